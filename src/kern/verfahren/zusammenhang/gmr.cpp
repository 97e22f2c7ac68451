#include "kern/verfahren/zusammenhang/gmr.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"

namespace vek {

namespace {

struct Koeffizientenstellen {
    int a = 0, b = 0;
};
struct Tabellenwert {
    std::string Text;
    double Wert = 0;
};
struct Geradentabelle {
    Tabelle Werte;
    std::vector<Punkt> Linie;
};

int Geradenstellen(long double se) {
    int stellen = 0;
    while (se < 1 && stellen < 9) {
        se *= 10;
        ++stellen;
    }
    return stellen;
}

Koeffizientenstellen Geradenstellen(std::span<const double> u, std::span<const double> v, long double a,
                                    long double b) {
    const long double n = static_cast<long double>(u.size());
    long double su = 0, suu = 0, ee = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const long double e = v[i] - (b * u[i] + a);
        su += u[i];
        suu += static_cast<long double>(u[i]) * u[i];
        ee += e * e;
    }
    const long double d = n * suu - su * su;
    const long double s = std::sqrt(ee / (n - 2));
    return {Geradenstellen(std::sqrt(suu / d) * s), Geradenstellen(std::sqrt(n / d) * s)};
}

std::string Geradenterm(const Zahlformat& zahlen, long double a, long double b, const std::string& variable,
                        Koeffizientenstellen stellen) {
    return zahlen.Fest(a, 10, stellen.a) + (b > 0 ? " + " : " - ") +
           zahlen.Fest(std::fabs(b), 10, stellen.b) + " " + variable;
}

int TextNachkommastellen(const std::vector<std::string>& texte, char dezimaltrenner) {
    std::size_t stellen = 0;
    for (const std::string& t : texte)
        if (const auto k = t.find(dezimaltrenner); k != std::string::npos)
            stellen = std::max(stellen, t.size() - k - 1);
    return static_cast<int>(std::min<std::size_t>(stellen, 9));
}

Geradentabelle GeradentabelleBilden(std::vector<Tabellenwert> x, long double a, long double b, int nachkomma,
                                    const Formateinstellungen& format) {
    std::stable_sort(x.begin(), x.end(),
                     [](const Tabellenwert& l, const Tabellenwert& r) { return l.Wert < r.Wert; });
    std::set<std::string> gesehen;
    std::vector<Tabellenwert> zeilen;
    for (Tabellenwert& w : x)
        if (gesehen.insert(w.Text).second) zeilen.push_back(std::move(w));
    Geradentabelle g;
    g.Werte = Tabelle(2, static_cast<int>(zeilen.size()));
    std::vector<double> y(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string text = Festkomma(a + b * zeilen[i].Wert, 10, nachkomma, format.Dezimaltrenner);
        y[i] = ZahlLesen(text, format).value_or(static_cast<double>(a + b * zeilen[i].Wert));
        g.Werte.Setzen(1, static_cast<int>(i) + 1, zeilen[i].Text);
        g.Werte.Setzen(2, static_cast<int>(i) + 1, text);
    }
    if (!zeilen.empty()) g.Linie = {{zeilen.front().Wert, y.front()}, {zeilen.back().Wert, y.back()}};
    return g;
}

// TEMPORARY: the pair-reading rule with this dialog's sentences.
std::optional<Eingabefehler> PaareLesenGmr(const Tabelle& tabelle, const Formateinstellungen& format,
                                           Rueckfragen& rueckfragen, std::vector<double>& x,
                                           std::vector<double>& y) {
    const auto gefuellt = [&](int spalte, int zeile) { return !tabelle.Zelle(spalte, zeile).empty(); };
    int n = 0;
    while (n < tabelle.Zeilen() && gefuellt(1, n + 1) && gefuellt(2, n + 1)) ++n;
    const std::string nurDieErsten =
        "\n\rEs werden nur die ersten " + std::to_string(n) + " Werte berücksichtigt.";
    if (n < tabelle.Zeilen() && (gefuellt(1, n + 1) || gefuellt(2, n + 1))) {
        rueckfragen.Hinweis("Es liegen nicht gleich viele Daten für beide Variablen vor." + nurDieErsten);
    } else {
        bool weiter = false;
        for (int zeile = n + 2; zeile <= tabelle.Zeilen() && !weiter; ++zeile)
            weiter = gefuellt(1, zeile) || gefuellt(2, zeile);
        if (weiter)
            rueckfragen.Hinweis("Die beiden Variablen enthalten mindestens ein leeres Feld." + nurDieErsten);
    }
    if (n <= 2)
        return Eingabefehler{"Zu wenig Daten (mindestens 3 Werte pro Variable erforderlich)!", SeiteDaten};
    x.assign(static_cast<std::size_t>(n) + 1, 0.0);
    y.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int zeile = 1; zeile <= n; ++zeile) {
        const auto a = ZahlLesen(tabelle.Zelle(1, zeile), format);
        const auto b = ZahlLesen(tabelle.Zelle(2, zeile), format);
        if (!a || !b) return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten};
        x[static_cast<std::size_t>(zeile)] = *a;
        y[static_cast<std::size_t>(zeile)] = *b;
    }
    return std::nullopt;
}

const char* const NichtMoeglich = "Berechnung mathematisch nicht möglich.";

bool AlleGleich(std::span<const double> w) {
    return std::all_of(w.begin(), w.end(), [&w](double v) { return v == w.front(); });
}

// The correlation block: r, R², adjusted R², SE[r], the t-test of r and its decision.
void Korrelationsblock(Rechnung& r, long double rk, int n, const Signifikanzniveau& niveau) {
    const long double r2 = rk * rk;
    const long double se = std::sqrt((1 - r2) / (n - 2));
    r.Leerzeile();
    r.Zeile("     Pearson Korrelationskoeffizient r = " + r.Pruef(rk));
    r.Zeile("     Bestimmtheitsmaß R² = " + r.Pruef(r2));
    r.Zeile("     Korrigiertes Bestimmtheitsmaß adj. R² = " + r.Pruef(((n - 1) * r2 - 1) / (n - 2)));
    r.Zeile("     Standardfehler Korrelationskoeffizient SE[r] = " + r.Pruef(se));
    long double p = 0;
    if (std::fabs(rk) != 1) {
        const long double t = rk / se;
        r.Zeile("     Prüfgröße t = " + r.Pruef(t) + " mit " + std::to_string(n - 2) + " Freiheitsgraden.");
        p = TVerteilungP(static_cast<double>(t), n - 2);
    } else {
        r.Zeile("     Angabe der Prüfgröße mathematisch nicht möglich.");
    }
    r.Zeile("     Irrtumswahrscheinlichkeit p (zweiseitig) = " + r.Irrtum(p));
    if (!r.Optionen().ZeigeHypothesen) return;
    const std::string anfang = "     Bei einem Signifikanzniveau von " + niveau.Text;
    if (!NullhypotheseVerwerfen(p, niveau.Wert)) {
        r.Zeile(anfang + " kann daher von keiner Korrelation");
        r.Zeile("     zwischen den beiden Variablen ausgegangen werden.");
    } else {
        r.Zeile(anfang + " besteht damit eine Korrelation");
        r.Zeile("     zwischen den beiden Variablen.");
    }
}

}  // namespace

const Verfahren& TGmr::Beschreibung() {
    static const Verfahren v{
        .Name = "Gmr",
        .Fenstertitel = "Geometric Mean Regression GMR",
        .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"Variable 1", "Variable 2"}}},
        .Felder = {Signifikanzfeld(),
                   {.Name = "Regress",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Einfache lineare Regressionsgeraden",
                    .Vorgabe = "an"},
                   {.Name = "Pearson",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Korrelation und Bestimmtheitsmaß",
                    .Vorgabe = "an"},
                   {.Name = "Wertetabelle",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Wertetabelle für Regressionsgerade der GMR",
                    .Vorgabe = "an",
                    .Seite = "Wertetabelle"},
                   {.Name = "Nachkomma",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Nachkommastellen Geradengleichung",
                    .Eintraege = {"  maximale Anzahl  (eventuell leere Genauigkeit)",
                                  "  in Abhängigkeit vom mittleren Fehler"},
                    .Vorgabe = "1"}},
        .Hilfekontexte = {270, 271, 272, 273, 274},
        .Rechnen = &TGmr::Rechnen,
        .Grafikseiten = {"Grafik"},
        .Ergebnistabellen = {"Wertetabelle"},
        .Berichtstitel = "Geometric Mean Regression",
        .Ergebnisformen = {{.Spalten = 2,
                            .Spaltenkoepfe = {"x-Werte", "y-Werte"},
                            .Ueberschrift = "Daten für die Regressionsgerade der Geometric Mean Regression"}},
    };
    return v;
}

Ergebnis TGmr::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& daten = eingabe.Tabellen.at(0);
    std::vector<double> xf, yf;
    if (const auto fehler = PaareLesenGmr(daten, eingabe.Format, rueckfragen, xf, yf)) {
        r.Fehler(*fehler);
        return r.Ende();
    }
    const int n = static_cast<int>(xf.size()) - 1;
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const std::span<const double> x = std::span<const double>(xf).subspan(1);
    const std::span<const double> y = std::span<const double>(yf).subspan(1);

    long double sx = 0, sxx = 0, sy = 0, syy = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        const long double u = x[i], v = y[i];
        sx += u;
        sxx += u * u;
        sy += v;
        syy += v * v;
        sxy += u * v;
    }
    // Equal values give no spread although the sums of squares may miss zero by a rounding.
    const long double sxxn = AlleGleich(x) ? 0 : n * sxx - sx * sx;
    const long double syyn = AlleGleich(y) ? 0 : n * syy - sy * sy;
    if (sxxn == 0 || syyn == 0) {
        r.Zeile(NichtMoeglich);
        return r.Ende();
    }
    const long double sxyn = n * sxy - sx * sy;
    const long double b = sxyn / sxxn;
    const long double a = sy / n - (sx / n) * b;
    const long double rk = std::clamp(sxyn / std::sqrt(sxxn * syyn), -1.0L, 1.0L);
    const long double sp = sxy - sx * sy / n, ssx = sxx - sx * sx / n, ssy = syy - sy * sy / n;
    if (rk == 0 || ssx == 0) {
        r.Zeile(NichtMoeglich);
        return r.Ende();
    }
    long double s2 = (ssy - sp * sp / ssx) / (n - 2);
    if (!(s2 > 1e-9)) s2 = 0;
    const long double seb = std::sqrt(s2 / ssx);

    r.Stichprobengroesse(n);
    const bool maximal = r.Index("Nachkomma") == 0;
    const int irrtum = r.Optionen().NachkommaIrrtum;
    const auto stellen = [&](std::span<const double> u, std::span<const double> v, long double aa,
                             long double bb) {
        return maximal ? Koeffizientenstellen{irrtum, irrtum} : Geradenstellen(u, v, aa, bb);
    };
    const Koeffizientenstellen stellen1 = stellen(x, y, a, b);
    if (r.An("Regress")) {
        r.Zeile("Lineare Regression 1:");
        r.Zeile("     Unabhängige Variable x: Variable 1");
        r.Zeile("     Abhängige Variable y: Variable 2");
        r.Zeile("     y = " + Geradenterm(r.Zahlen(), a, b, "x", stellen1));
        r.Leerzeile();
        const long double b2 = sxyn / syyn;
        const long double a2 = sx / n - (sy / n) * b2;
        const Koeffizientenstellen stellen2 = stellen(y, x, a2, b2);
        r.Zeile("Lineare Regression 2:");
        r.Zeile("     Unabhängige Variable y: Variable 2");
        r.Zeile("     Abhängige Variable x: Variable 1");
        r.Zeile("     x = " + Geradenterm(r.Zahlen(), a2, b2, "y", stellen2));
        if (b2 != 0) r.Zeile("     y = " + Geradenterm(r.Zahlen(), -a2 / b2, 1 / b2, "x", stellen2));
        r.Leerzeile();
    }

    // The geometric mean of b and 1/b' carries the sign of r.
    const long double bgm = b / std::fabs(rk);
    const long double agm = sy / n - bgm * sx / n;
    r.Zeile("Geometric Mean Regression: y = a + b x");
    r.Zeile("     y = " + Geradenterm(r.Zahlen(), agm, bgm, "x", stellen1));
    r.Leerzeile();
    if (r.Optionen().ZeigeHypothesen) {
        r.Zeile("     Nullhypothese: Es besteht kein Zusammenhang zwischen den beiden Variablen (b=0).");
        r.Zeile(
            "     Alternativhypothese: Es besteht ein Zusammenhang zwischen den beiden Variablen (b<>0).");
        r.Leerzeile();
    }
    r.Zeile("     Steigung b = " + r.Zahlen().Fest(bgm, 10, stellen1.b));
    r.Leerzeile();
    r.Zeile("     Standardfehler der Steigung SE[b] = " + r.Pruef(seb));
    r.Leerzeile();
    if (seb != 0) {
        const long double t = bgm / seb;
        const double p = TVerteilungP(static_cast<double>(t), n - 2);
        r.Zeile("     Prüfgröße t = " + r.Pruef(t) + " mit " + std::to_string(n - 2) + " Freiheitsgraden.");
        r.Zeile("     Irrtumswahrscheinlichkeit p (zweiseitig) = " + r.Irrtum(p));
        if (r.Optionen().ZeigeHypothesen)
            r.Zeile("     " + Entscheidungszeile(NullhypotheseVerwerfen(p, niveau->Wert), *niveau));
    } else {
        r.Zeile("Berechnung der Irrtumswahrscheinlichkeit für b mathematisch nicht möglich.");
        r.Leerzeile();
    }
    if (r.An("Pearson")) Korrelationsblock(r, rk, n, *niveau);

    // Value table over the x texts as typed, the y decimals from the y texts.
    std::vector<Tabellenwert> werte;
    std::vector<std::string> ytexte;
    for (int i = 1; i <= n; ++i) {
        werte.push_back({daten.Zelle(1, i), x[static_cast<std::size_t>(i - 1)]});
        ytexte.push_back(daten.Zelle(2, i));
    }
    const int nachkomma = maximal ? irrtum : TextNachkommastellen(ytexte, eingabe.Format.Dezimaltrenner);
    Geradentabelle tabelle = GeradentabelleBilden(std::move(werte), agm, bgm, nachkomma, eingabe.Format);

    Ergebnis e = r.Ende();
    if (r.An("Wertetabelle")) e.Ergebnistabellen.push_back(std::move(tabelle.Werte));
    Diagramm d;
    Diagrammreihe punkte{GmrReihe::Daten, {}};
    for (int i = 0; i < n; ++i)
        punkte.Punkte.push_back({x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]});
    d.Punktreihen.push_back(std::move(punkte));
    d.Linienreihen.push_back({GmrReihe::Gerade, std::move(tabelle.Linie)});
    AchsenSetzen(d, eingabe.Format);
    e.Diagramme.push_back(std::move(d));
    return e;
}

}  // namespace vek
