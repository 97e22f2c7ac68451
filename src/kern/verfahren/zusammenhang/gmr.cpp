#include "kern/verfahren/zusammenhang/gmr.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "kern/eingabe/paare_lesen.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zusammenhang/regressionsgerade.h"
#include "kern/verfahren/zusammenhang/wertetabelle.h"

namespace vek {

namespace {

const char* const NichtMoeglich = "Berechnung mathematisch nicht möglich.";

bool AlleGleich(std::span<const double> w) {
    return std::all_of(w.begin(), w.end(), [&w](double v) { return v == w.front(); });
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
                    .Vorgabe = "an",
                    .Gruppe = "Zusatzinformationen"},
                   {.Name = "Pearson",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Korrelation und Bestimmtheitsmaß",
                    .Vorgabe = "an",
                    .Gruppe = "Zusatzinformationen"},
                   {.Name = "Wertetabelle",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Wertetabelle für Regressionsgerade der GMR",
                    .Vorgabe = "an",
                    .Seite = "Wertetabelle",
                    .Gruppe = "Zusatzinformationen"},
                   Nachkommafeld()},
        .Hilfekontexte = {270, 271, 272, 273, 274},
        .Rechnen = &TGmr::Rechnen,
        .Grafikseiten = {"Grafik"},
        .Ergebnistabellen = {"Wertetabelle"},
        .Berichtstitel = "Geometric Mean Regression",
        .Ergebnisformen = {Wertetabellenform(
            "Daten für die Regressionsgerade der Geometric Mean Regression")},
    };
    return v;
}

Ergebnis TGmr::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& daten = eingabe.Tabellen.at(0);
    std::vector<double> xf, yf;
    if (const auto fehler =
            PaareLesen(daten, 1, 2, eingabe.Format, rueckfragen, xf, yf,
                       {.Ungleich = "Es liegen nicht gleich viele Daten für beide Variablen vor.",
                        .Luecke = "Die beiden Variablen enthalten mindestens ein leeres Feld.",
                        .Mindestzahl = 3,
                        .ZuWenig = "Zu wenig Daten (mindestens 3 Werte pro Variable erforderlich)!"})) {
        r.Fehler(*fehler);
        return r.Ende();
    }
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const std::span<const double> x = std::span<const double>(xf).subspan(1);
    const std::span<const double> y = std::span<const double>(yf).subspan(1);
    const int n = static_cast<int>(x.size());

    // Equal values have no spread, although the sums of squares may miss 0 by a rounding.
    const Geradenanpassung g = GeradeAnpassen(x, y);
    if (!g.Berechenbar() || AlleGleich(x) || AlleGleich(y) || g.r == 0 || g.SSx == 0) {
        r.Zeile(NichtMoeglich);
        return r.Ende();
    }
    const long double rk = std::clamp(g.r, -1.0L, 1.0L);

    r.Stichprobengroesse(n);
    const bool fest = r.Index("Nachkomma") == 0;
    const int irrtum = r.Optionen().NachkommaIrrtum;
    const Geradenstellen stellen1 = StellenBestimmen(g, Residuen(g, x, y), fest, irrtum);
    if (r.An("Regress")) {
        r.Zeile("Lineare Regression 1:");
        r.Zeile("     Unabhängige Variable x: Variable 1");
        r.Zeile("     Abhängige Variable y: Variable 2");
        r.Zeile("     y = " + Geradenterm(r.Zahlen(), g.a, g.b, stellen1, "x"));
        r.Leerzeile();
        // x on y: the same fit with the roles exchanged.
        const Geradenanpassung g2 = GeradeAnpassen(y, x);
        const Geradenstellen stellen2 = StellenBestimmen(g2, Residuen(g2, y, x), fest, irrtum);
        r.Zeile("Lineare Regression 2:");
        r.Zeile("     Unabhängige Variable y: Variable 2");
        r.Zeile("     Abhängige Variable x: Variable 1");
        r.Zeile("     x = " + Geradenterm(r.Zahlen(), g2.a, g2.b, stellen2, "y"));
        if (g2.b != 0) r.Zeile("     y = " + Geradenterm(r.Zahlen(), -g2.a / g2.b, 1 / g2.b, stellen2, "x"));
        r.Leerzeile();
    }

    // The geometric mean of b and 1/b' carries the sign of r.
    const long double bgm = g.b / std::fabs(rk);
    const long double agm = g.Sy / n - bgm * g.Sx / n;
    r.Zeile("Geometric Mean Regression: y = a + b x");
    r.Zeile("     y = " + Geradenterm(r.Zahlen(), agm, bgm, stellen1, "x"));
    r.Leerzeile();
    if (r.Optionen().ZeigeHypothesen) {
        r.Zeile("     Nullhypothese: Es besteht kein Zusammenhang zwischen den beiden Variablen (b=0).");
        r.Zeile(
            "     Alternativhypothese: Es besteht ein Zusammenhang zwischen den beiden Variablen (b<>0).");
        r.Leerzeile();
    }
    r.Zeile("     Steigung b = " + r.Zahlen().Fest(bgm, 10, stellen1.b));
    r.Leerzeile();
    r.Zeile("     Standardfehler der Steigung SE[b] = " + r.Pruef(g.SEb));
    r.Leerzeile();
    // b_GM / SE[b] would be t_OLS / |r|, at least sqrt(n - 2) whatever the data: the slope of the GMR is
    // never 0, and "no linear relation" is tested by the t of r (the t of the least-squares slope).
    if (g.SEb != 0 && std::fabs(rk) != 1) {
        const long double t = KorrelationT(rk, n);
        const double p = TVerteilungP(static_cast<double>(t), n - 2);
        r.Zeile("     Prüfgröße t = " + r.Pruef(t) + " mit " + std::to_string(n - 2) + " Freiheitsgraden.");
        r.Zeile("     Irrtumswahrscheinlichkeit p (zweiseitig) = " + r.Irrtum(p));
        if (r.Optionen().ZeigeHypothesen)
            r.Zeile("     " + Entscheidungszeile(NullhypotheseVerwerfen(p, niveau->Wert), *niveau));
    } else {
        r.Zeile("Berechnung der Irrtumswahrscheinlichkeit für b mathematisch nicht möglich.");
        r.Leerzeile();
    }
    if (r.An("Pearson")) {
        r.Leerzeile();
        Korrelationsblock(r, rk, n, *niveau, "     ", "den beiden Variablen");
    }

    const int stellen = fest ? irrtum : YNachkommastellen(daten, 2, n, eingabe.Format);
    Wertetabelle tabelle =
        WertetabelleFuellen(TexteDerSpalte(daten, 1, n), agm, bgm, stellen, eingabe.Format);
    Ergebnis e = r.Ende();
    if (r.An("Wertetabelle")) e.Ergebnistabellen.push_back(std::move(tabelle.Tafel));
    e.Diagramme.push_back(
        Geradendiagramm(x, y, GmrReihe::Daten, tabelle.Linie, GmrReihe::Gerade, eingabe.Format));
    return e;
}

}  // namespace vek
