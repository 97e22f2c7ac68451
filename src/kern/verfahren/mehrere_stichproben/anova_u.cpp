#include "kern/verfahren/mehrere_stichproben/anova_u.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kern/bericht/entscheidung.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/spannweite.h"
#include "kern/numerik/varianzgleichheit.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/mehrere_stichproben/kruskal_wallis.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"
#include "kern/verfahren/zwei_stichproben/t_test_2.h"

namespace vek {

Varianztafel Varianzanalyse(const Mehrstichprobenfeld& feld) {
    Varianztafel t;
    const int k = feld.k();
    long double T = 0;
    int N = 0;
    for (int j = 1; j <= k; ++j) {
        long double Tj = 0;
        for (const double x : feld.Probe(j)) Tj += x;
        t.Mittel.push_back(static_cast<double>(Tj / feld.n(j)));
        T += Tj;
        N += feld.n(j);
    }
    const long double M = T / N;
    for (int j = 1; j <= k; ++j) {
        const long double mj = t.Mittel[static_cast<std::size_t>(j - 1)];
        t.SSA += feld.n(j) * (mj - M) * (mj - M);
        for (const double x : feld.Probe(j)) t.SSR += (x - mj) * (x - mj);
    }
    t.FG1 = k - 1;
    t.FG2 = N - k;
    t.MSA = t.SSA / t.FG1;
    t.MSR = t.SSR / t.FG2;
    t.ohneRestvarianz = t.SSR <= 1e-12L * (t.SSA + t.SSR);
    if (!t.ohneRestvarianz) {
        t.F = t.MSA / t.MSR;
        t.p = FVerteilungP(static_cast<double>(t.F), t.FG1, t.FG2, false);
    }
    return t;
}

namespace {

using namespace paarvergleich;

constexpr const char* KruskalFrage = "\n\rSoll der Kruskal-Wallis-Test durchgeführt werden?";

// Columns of the table in a fixed-pitch rendering with tab stops every 8 characters: `zeile` gets tabs
// (at least one) until it reaches column `spalte`.
std::string Tabulieren(std::string zeile, std::size_t spalte) {
    std::size_t breite = 0;
    for (const unsigned char c : zeile) {
        if (c == '\t')
            breite = (breite / 8 + 1) * 8;
        else
            breite += (c & 0xC0) != 0x80;  // UTF-8 characters
    }
    do {
        zeile += '\t';
        breite = (breite / 8 + 1) * 8;
    } while (breite < spalte);
    return zeile;
}

// A residual for the grid: 12 significant digits without trailing zeros, so the binary noise of x - m_j
// (6.15 - 5.526 = 0.6240000000000006) does not show.
std::string Residuum(long double wert, const Zahlformat& zahl) {
    std::string text = zahl.Fest(wert, 12, 12);
    if (text.find(zahl.Dezimaltrenner()) != std::string::npos && text.find('E') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == zahl.Dezimaltrenner()) text.pop_back();
    }
    return text;
}

std::string Tafelzeile(const std::string& quelle, int fg, const std::string& ss, const std::string& ms) {
    std::string zeile = Tabulieren(Tabulieren(Tabulieren(quelle, 32) + std::to_string(fg), 40) + ss, 56);
    return ms.empty() ? zeile.substr(0, zeile.find_last_not_of('\t') + 1) : zeile + ms;
}

// The residual grid has the shape of the data grid, its rows captioned "Residuum i".
Tabellenbeschreibung Residuenform() {
    Tabellenbeschreibung form = Probentabelle();
    form.Zeilenkopf = "Residuum ";
    return form;
}

}  // namespace

const Verfahren& TANOVA_U::Beschreibung() {
    static const Verfahren v{
        .Name = "ANOVA_U",
        .Fenstertitel = "Einfaktorielle Varianzanalyse für ungepaarte Stichproben",
        .Tabellen = {Probentabelle()},
        .Felder = {Signifikanzfeld(),
                   Normalverteilungsfeld("  Normalverteilung:"),
                   Normalverteilungsniveau("option2"),
                   {.Name = "Varianz",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Varianzgleichheit:",
                    .Vorgabe = "an"},
                   {.Name = "option3",
                    .Vorgabe = "0.1",
                    .Freigabe = "Varianz",
                    .Meldungsname = "Signifikanzniveau für Varianzvergleich"},
                   {.Name = "Resi",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Residuen",
                    .Vorgabe = "an",
                    .Seite = "Residuen"},
                   {.Name = "Paarvergleiche",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Paarvergleiche",
                    .Eintraege = {"  Keine Paarvergleiche", "  Tukey-Test", "  Student-Newman-Keuls-Test",
                                  "  t-Tests nach Bonferroni", "  t-Tests nach Holm",
                                  "  t-Tests nach Hochberg"},
                    .Vorgabe = "1"}},
        .Hilfekontexte = {200, 201, 202, 203},
        .Rechnen = &TANOVA_U::Rechnen,
        .Ergebnistabellen = {"Residuen"},
        .Berichtstitel = "Einfaktorielle ANOVA für ungepaarte Stichproben",
        .Ergebnisformen = {Residuenform()},
        .Drucktitel = "einfaktorielle ANOVA für ungepaarte Stichproben",
        .Ergebnisdrucktitel = "ANOVA für ungepaarte Stichproben",
    };
    return v;
}

Ergebnis TANOVA_U::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto gelesen = ProbenLesen(r, 2);
    if (!gelesen) return r.Ende();
    const Mehrstichprobenfeld& feld = *gelesen;
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const bool normal = r.An("Normal"), varianz = r.An("Varianz");
    std::optional<double> niveauNormal, niveauVarianz;
    if (normal && !(niveauNormal = r.Niveau("option2"))) return r.Ende();
    if (varianz && !(niveauVarianz = r.Niveau("option3"))) return r.Ende();
    const double alpha = niveau->Wert;
    const int k = feld.k();
    const int verfahren = std::max(0, r.Index("Paarvergleiche"));
    // The t-test pairs use option3 as their variance level even when the variance check is off; a
    // text that is no level there counts as 0.1.
    double alphaVarianz = 0.1;
    if (niveauVarianz) {
        alphaVarianz = *niveauVarianz;
    } else if (const auto z = ZahlLesen(r.Text("option3"), r.Format()); z && *z > 0 && *z < 1) {
        alphaVarianz = *z;
    }

    bool kruskal = false;
    auto ausweichen = [&](const std::string& grund) {
        if (!rueckfragen.FrageJaNein(grund + KruskalFrage)) return false;
        kruskal = true;
        return true;
    };
    if (normal) {
        std::string nummern;
        for (int j = 1; j <= k; ++j)
            if (!VoraussetzungErfuellt(NormalitaetPruefen(feld.Probe(j), r.Optionen().StandardNV).p,
                                       *niveauNormal))
                nummern += std::to_string(j) + " ";
        if (nummern.empty()) {
            r.Zeile("Voraussetzung univariate Normalverteilung ist für alle Stichproben erfüllt.");
        } else {
            const std::string satz =
                "Voraussetzung Normalverteilung ist für Stichprobe " + nummern + "nicht erfüllt";
            r.Zeile(satz + ".");
            if (!ausweichen(satz + "!")) return r.Ende();
        }
        r.Leerzeile();
    }
    if (varianz && !kruskal) {
        std::vector<std::vector<double>> gruppen;
        for (int j = 1; j <= k; ++j) gruppen.emplace_back(feld.Probe(j).begin(), feld.Probe(j).end());
        bool korrigiert = false;
        const long double p = BrownForsythe(gruppen, korrigiert);
        const bool gegeben = VarianzgleichheitGegeben(p, *niveauVarianz);
        r.Zeilen(VarianzgleichheitBlock(p, korrigiert, gegeben, r.Irrtum(p), r.Text("option3"),
                                        {"Voraussetzung Varianzgleichheit ist erfüllt:",
                                         "Voraussetzung Varianzgleichheit ist nicht erfüllt:",
                                         "Voraussetzung Varianzgleichheit kann nicht überprüft werden:",
                                         "     Stichprobenumfänge für Brown-Forsythe-Test zu gering", ""}));
        if (!gegeben && !ausweichen(p == BrownForsytheNichtPruefbar
                                        ? "Voraussetzung Varianzgleichheit kann nicht überprüft werden!"
                                        : "Voraussetzung Varianzgleichheit ist nicht erfüllt!"))
            return r.Ende();
        r.Leerzeile();
    }
    if (kruskal) {
        r.Zeile("Als Alternative wird der Kruskal-Wallis-Test durchgeführt.");
        r.Leerzeile();
    }
    Stichprobengroessen(r, feld);
    const Varianztafel t = Varianzanalyse(feld);
    if (kruskal) {
        Medianzeilen(r, feld);
    } else {
        for (int j = 1; j <= k; ++j)
            r.Zeile("Mittelwert der Stichprobe " + std::to_string(j) + " = " +
                    r.Pruef(t.Mittel[static_cast<std::size_t>(j - 1)]));
        r.Leerzeile();
        if (t.ohneRestvarianz) {
            r.Zeile("Durchführung der Varianzanalyse ist mathematisch nicht möglich.");
            if (!ausweichen("Durchführung der Varianzanalyse mathematisch nicht möglich!")) return r.Ende();
            r.Leerzeile();
        }
    }
    if (kruskal) {
        const Kruskalergebnis e =
            KruskalWallisKern(feld, kruskal::Dunn, alpha, r.Limit(), rueckfragen, r.Optionen(), r.Format());
        r.Zeilen(e.Mehrstichprobenzeilen, 1, e.Zeilen);
        return r.Ende();
    }

    if (r.Optionen().ZeigeHypothesen) {
        r.Zeilen(
            {"Nullhypothese: Die Mittelwerte der Stichproben unterscheiden sich nicht.",
             "Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihren Mittelwerten.", "",
             "     FG: Anzahl der Freiheitsgrade",
             "     SS: Sum of Squares, Summe der quadrierten Abweichungen",
             "     MS: Mean Square, mittlere quadratische Abweichung", ""});
    }
    r.Zeile(Tabulieren(Tabulieren(Tabulieren("     Abweichungsquelle", 32) + "FG", 40) + "  SS", 56) +
            "  MS");
    r.Zeile("     " + std::string(102, '-'));
    r.Zeile(Tafelzeile("     Zwischen Stichproben", t.FG1, r.Pruef(t.SSA), r.Pruef(t.MSA)));
    r.Zeile(Tafelzeile("     Innerhalb Stichproben", t.FG2, r.Pruef(t.SSR), r.Pruef(t.MSR)));
    r.Zeile(Tafelzeile("     Gesamt", t.FG1 + t.FG2, r.Pruef(t.SSA + t.SSR), ""));
    r.Leerzeile();
    r.Zeile("     Prüfgröße F = " + r.Pruef(t.F) + " mit " + std::to_string(t.FG1) + "," +
            std::to_string(t.FG2) + " Freiheitsgraden.");
    r.Zeile("     Irrtumswahrscheinlichkeit p = " + r.Irrtum(t.p));
    r.Leerzeile();
    const bool verworfen = NullhypotheseVerwerfen(t.p, alpha);
    if (r.Optionen().ZeigeHypothesen) r.Zeile(Entscheidungszeile(verworfen, *niveau));

    Ergebnis ergebnis;
    if (r.An("Resi")) {
        Tabelle residuen(15, 300);
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= feld.n(j); ++i)
                residuen.Setzen(j, i,
                                Residuum(feld.Probe(j)[static_cast<std::size_t>(i - 1)] -
                                             t.Mittel[static_cast<std::size_t>(j - 1)],
                                         r.Zahlen()));
        ergebnis.Ergebnistabellen.push_back(std::move(residuen));
    }

    if (verfahren > anova::Keine) {
        r.Leerzeile();
        if (!verworfen) {
            r.Zeile("Einzelvergleiche nicht erforderlich, da das Ergebnis nicht signifikant ist.");
        } else {
            const bool snk = verfahren == anova::SNK;
            static const char* const namen[] = {"",
                                                "     Tukey-Test",
                                                "     Student-Newman-Keuls-Test",
                                                "     t-Tests nach Bonferroni",
                                                "     t-Tests nach Holm",
                                                "     t-Tests nach Hochberg"};
            r.Zeile("Alle " + std::to_string(k * (k - 1) / 2) + " möglichen Paarvergleiche:");
            r.Zeile(namen[verfahren]);
            r.Zeile("     Signifikanzniveau = " + niveau->Text);
            r.Leerzeile();
            if (verfahren >= anova::TBonferroni) {
                const Anpassung anpassung = verfahren == anova::TBonferroni ? Anpassung::Bonferroni
                                            : verfahren == anova::THolm     ? Anpassung::Holm
                                                                            : Anpassung::Hochberg;
                // The two-sided p of the unpaired t-test, as that test writes it.
                const Paartest test = [&](int i, int j) -> std::optional<double> {
                    const TTestUngepaartErgebnis e = TTestUngepaart(
                        feld.Probe(i), feld.Probe(j), false, alpha, alphaVarianz, r.Optionen(), r.Format());
                    if (!e.Berechenbar) return std::nullopt;
                    return WieGeschrieben(static_cast<double>(e.p), r.Zahlen());
                };
                r.Zeilen(AngepassteVergleiche(k, anpassung, alpha, test, r.Zahlen(), &r.Limit(),
                                              Zeitpruefung::NachPaar));
                Ergebnis bericht = r.Ende();
                bericht.Ergebnistabellen = std::move(ergebnis.Ergebnistabellen);
                return bericht;
            }
            std::vector<long double> lage(t.Mittel.begin(), t.Mittel.end());
            r.Zeilen(Stufenverfahren(lage, Gleichheit::Toleranz, [&](int a, int b, int spanne) {
                const long double ma = t.Mittel[static_cast<std::size_t>(a - 1)];
                const long double mb = t.Mittel[static_cast<std::size_t>(b - 1)];
                const long double q =
                    (ma - mb) / std::sqrt(t.MSR / 2 * (1.0L / feld.n(a) + 1.0L / feld.n(b)));
                const int mittel = snk ? spanne : k;
                const double p = q == 0 ? 1.0 : SpannweiteP(t.FG2, mittel, static_cast<double>(q));
                const std::string inhalt = (snk ? "r = " + std::to_string(spanne) + "   " : std::string()) +
                                           "q = " + r.Pruef(q) + "   p' = " + r.Irrtum(p);
                return Stufenvergleich{inhalt, q != 0 && p <= alpha, q != 0};
            }));
        }
    }
    Ergebnis bericht = r.Ende();
    bericht.Ergebnistabellen = std::move(ergebnis.Ergebnistabellen);
    return bericht;
}

}  // namespace vek
