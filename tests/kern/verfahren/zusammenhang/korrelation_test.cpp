// "Korrelationen": the four coefficients and their error probabilities against R, the prerequisites
// and the switch to Spearman, the adjustments, the messages of the dialog, the time limit, a whole
// report and the data of a scatter plot. Reference values from R 4.2: tests/referenz/korrelation.R
// (cor.test, an enumeration of the arrangements, the approximations by their formulas, wilcox.test).
#include "kern/verfahren/zusammenhang/korrelation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../mehrere_stichproben/lauf.h"
#include "kern/verfahren/zusammenhang/korrelationskoeffizienten.h"

namespace vek {
namespace {

using test::Mehrlauf;
using test::Minutenuhr;
using test::Zeilen;
using Werte = std::vector<double>;

Zeilen Texte(const Werte& w) {
    Zeilen z;
    for (const double v : w) {
        std::string s = std::to_string(v);
        for (char& c : s)
            if (c == '.') c = ',';
        z.push_back(s);
    }
    return z;
}

const Werte x7{2.1, 3.4, 1.9, 5.6, 4.4, 3.9, 6.2}, y7{1.5, 2.9, 2.2, 4.8, 3.1, 4.0, 5.9};
const Werte x9{3, 8, 1, 9, 4, 7, 2, 6, 5}, y9{2, 9, 3, 7, 1, 8, 4, 5, 6};
const Werte x11{4, 10, 1, 8, 6, 11, 2, 9, 3, 7, 5}, y11{2, 11, 3, 6, 7, 9, 1, 10, 5, 4, 8};
const Werte xt{1.2, 3.5, 2.2, 3.5, 5.1, 4.0, 0.7}, yt{2.0, 2.0, 1.1, 4.3, 3.3, 5.0, 0.9};
const Werte x13{5, 12, 1, 9, 3, 13, 7, 2, 11, 4, 8, 10, 6}, y13{3, 13, 2, 7, 6, 12, 10, 1, 9, 5, 4, 11, 8};
const Werte x20{10, 19, 7, 2, 15, 20, 6, 8, 13, 3, 12, 16, 14, 18, 11, 17, 4, 9, 5, 1};
const Werte y20{16, 18, 5, 9, 20, 15, 3, 4, 19, 13, 12, 11, 6, 17, 14, 8, 7, 1, 10, 2};
const Werte xk{1, 2, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 9, 10}, yk{2, 1, 3, 3, 5, 4, 6, 6, 8, 7, 9, 9, 10, 12};
const Werte xs{3.1, 4.5, 2.2, 6.7, 5.5, 4.5, 8.1, 7.3, 1.9, 6.0, 9.4, 3.8, 5.2, 7.7};
const Werte ys{2.5, 3.9, 3.3, 5.8, 6.1, 3.9, 7.5, 8.2, 1.2, 4.4, 8.8, 2.9, 6.6, 6.6};

Werte Folge(int von, int bis) {
    Werte w;
    for (int i = von; von <= bis ? i <= bis : i >= bis; von <= bis ? ++i : --i) w.push_back(i);
    return w;
}

Werte Mit(Werte w, std::initializer_list<double> mehr) {
    w.insert(w.end(), mehr);
    return w;
}

TEST(Korrelation, KoeffizientenUndIrrtumGegenR) {
    // Coefficients to 1e-12; exact p relative 1e-9; p from the t and normal distributions relative 1e-7
    // (the incomplete beta and gamma functions behind them converge to about 3e-8); AS 71 against its
    // formula in R (it lies within 5e-6 of cor.test's exact p there).
    enum Mass { P, S, K };
    struct Fall {
        const char* name;
        Mass mass;
        Werte x, y;
        double koeffizient, p;
        bool exakt;
    };
    const Werte x22 = Mit(x20, {21, 22}), y22 = [] {
        Werte y;
        for (const double v : y20) y.push_back(v + 0.5);
        return Mit(y, {3, 22});
    }();
    const Fall faelle[] = {
        // cor.test(x7, y7)
        {"Pearson n=7", P, x7, y7, 0.943216232007576, 0.00143111183409668, false},
        // cor.test(method = "spearman", exact = TRUE), exact for n <= 9
        {"Spearman exakt n=9", S, x9, y9, 0.783333333333333, 0.0172233245149912, true},
        // enumeration of all 11! permutations by D
        {"Spearman exakt n=11", S, x11, y11, 0.809090909090909, 0.00394079685746352, true},
        {"Spearman -1", S, Folge(1, 5), Folge(5, 1), -1, 2.0 / 120, true},
        // all 7! orders of y with ties, |rs| >= |rs_obs| - 1e-9
        {"Spearman Bindungen n=7", S, xt, yt, 0.790909090909091, 0.0428571428571429, true},
        // normal approximation of D, 2 * pnorm(-|z|)
        {"Spearman Normal n=14", S, xs, ys, 0.923925589118731, 0.000864534755143709, false},
        // cor.test(method = "spearman", exact = FALSE): t approximation
        {"Spearman t n=22", S, x22, y22, 0.471485036702428, 0.0267516005025261, false},
        {"Kendall exakt n=9", K, x9, y9, 0.555555555555556, 0.0446152998236331, true},
        {"Kendall Bindungen n=7", K, xt, yt, 0.65, 0.0603174603174603, true},
        // cor.test(method = "kendall", exact = TRUE)
        {"Kendall exakt n=13", K, x13, y13, 0.666666666666667, 0.000942590074534566, true},
        // 12 pairs in agreement: C = 66 mirrored to 0, p = 2/12!
        {"Kendall n=12 gleich", K, Folge(1, 12), Folge(1, 12), 1, 4.17535139757362e-09, true},
        // AS 71 as written (as71() in the R script)
        {"Kendall AS71 n=20", K, x20, y20, 0.368421052631579, 0.0237302145765312, false},
        {"Kendall AS71 n=20 gegenlaeufig", K, Folge(1, 20), Folge(20, 1), -1, 0, false},
        // cor.test(method = "kendall", exact = FALSE): tie-corrected variance
        {"Kendall Bindungen n=14", K, xk, yk, 0.896610955249821, 1.52141576899043e-05, false},
    };
    for (const Fall& f : faelle) {
        Korrelationsverteilungen v;
        Paarkorrelation k;
        if (f.mass == P)
            k = *PearsonKorrelation(f.x, f.y);
        else
            k = f.mass == S ? SpearmanKorrelation(f.x, f.y, v) : KendallKorrelation(f.x, f.y, v);
        ASSERT_TRUE(k.berechenbar) << f.name;
        EXPECT_NEAR(k.Koeffizient, f.koeffizient, 1e-12) << f.name;
        EXPECT_NEAR(k.p, f.p, (f.exakt ? 1e-9 : 1e-7) * f.p + 1e-15) << f.name;
        EXPECT_EQ(k.exakt, f.exakt) << f.name;
    }
    // Perfect disagreement of 20 pairs gives the p of perfect agreement.
    Korrelationsverteilungen v;
    EXPECT_EQ(KendallKorrelation(Folge(1, 20), Folge(20, 1), v).p,
              KendallKorrelation(Folge(1, 20), Folge(1, 20), v).p);
}

TEST(Korrelation, BiserialUndNichtBerechenbar) {
    // cor(rank(d), rank(w)); wilcox.test(w[d == 0], w[d == 1], exact = TRUE)$p.value
    const Paarkorrelation b = BiserialeKorrelation(Werte{0, 1, 0, 1, 1}, Werte{3.1, 4.2, 2.0, 5.5, 6.0}, 0.05,
                                                   GlobaleOptionen{}, Formateinstellungen{});
    EXPECT_NEAR(b.Koeffizient, 0.866025403784439, 1e-12);
    EXPECT_NEAR(b.p, 0.2, 1e-12);
    EXPECT_TRUE(b.exakt);
    EXPECT_TRUE(Dichotom(Werte{0, 1, 1}));
    EXPECT_FALSE(Dichotom(Werte{0, 1, 2}));
    EXPECT_FALSE(Dichotom(Werte{1, 1, 1}));
    // A constant run over the values of a pair: no coefficient, no failure.
    Korrelationsverteilungen v;
    EXPECT_FALSE(SpearmanKorrelation(Werte{1, 1, 1}, Werte{1, 2, 3}, v).berechenbar);
    EXPECT_FALSE(KendallKorrelation(Werte{1, 2, 3}, Werte{4, 4, 4}, v).berechenbar);
    EXPECT_FALSE(PearsonKorrelation(Werte{1, 1, 1}, Werte{1, 2, 3}));
}

TEST(Korrelation, Meldungen) {
    struct Fall {
        const char* name;
        std::vector<Zeilen> spalten;
        Zeilen meldungen;
        int seite;
    };
    const Fall faelle[] = {
        {"leer", {}, {"Das erste Feld der 1. Variable ist leer!"}, SeiteDaten},
        {"erstes Feld",
         {{"1", "2", "3"}, {}, {"1", "2", "4"}},
         {"Das erste Feld der 2. Variable ist leer!"},
         SeiteDaten},
        {"Luecke",
         {{"1", "2", "3", "", "5"}, {"3", "1", "2"}},
         {"Die 1. Variable enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten 3 Werte "
          "berücksichtigt."},
         SeiteErgebnis},
        {"zu wenig",
         {{"1", "2", "3"}, {"3", "1", "2"}, {"1", "2"}},
         {"Die 3. Variable enthält zu wenig Daten (mindestens 3 Werte erforderlich).\n\rEs werden nur die "
          "Variablen davor berücksichtigt."},
         SeiteErgebnis},
        {"eine Variable",
         {{"1", "2", "3"}, {"3", "1"}},
         {"Die 2. Variable enthält zu wenig Daten (mindestens 3 Werte erforderlich).\n\rEs werden nur die "
          "Variablen davor berücksichtigt.",
          "Zu wenige Variablen vorhanden (mindestens 2 erforderlich)!"},
         SeiteDaten},
        {"Format",
         {{"1", "x", "3"}, {"3", "1", "2"}},
         {"Datenformat nicht zur Berechnung geeignet!"},
         SeiteDaten},
        {"ohne Varianz",
         {{"1", "1", "1"}, {"3", "1", "2"}, {"2", "2", "2"}},
         {"Berechnung nicht durchführbar, da 2 Stichproben ohne Varianz!"},
         SeiteDaten},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("Korrelation", f.spalten);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), f.meldungen) << f.name;
        EXPECT_EQ(e.Seite, f.seite) << f.name;
    }
    struct Niveau {
        const char* feld;
        const char* text;
        const char* meldung;
    };
    const Niveau niveaus[] = {
        {"option1", "", "Kein Signifikanzniveau eingegeben!"},
        {"option1", "1", "Signifikanzniveau zu groß!"},
        {"option2", "a", "Signifikanzniveau für Normalverteilung ist keine Zahl!"},
        {"option2", "0", "Signifikanzniveau für Normalverteilung zu klein!"},
    };
    for (const Niveau& n : niveaus) {
        Mehrlauf lauf("Korrelation", {Texte(x7), Texte(y7)});
        lauf.Feld("Test", "1").Feld(n.feld, n.text);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{n.meldung}) << n.text;
        EXPECT_EQ(e.Seite, SeiteOptionen) << n.text;
    }
    // The level of the normality test is not read for Spearman.
    Mehrlauf spearman("Korrelation", {Texte(x7), Texte(y7)});
    spearman.Feld("option2", "a").Rechnen();
    EXPECT_TRUE(spearman.Meldungen().empty());
}

TEST(Korrelation, WechselZuSpearman) {
    // An extreme outlier in variable 2 (beyond Q3 + 3 IQR): Yes computes Spearman, No keeps the report.
    const Zeilen x = Texte(x7), y = Texte({1.5, 2.9, 2.2, 4.8, 3.1, 4.0, 59});
    const std::string frage =
        "Voraussetzung keine Ausreißer ist für Variable 2 nicht erfüllt!\n\rSoll der Spearman "
        "Rang-Korrelationskoeffizient für alle Variablen berechnet werden?";
    for (const char* antwort : {"ja", "nein"}) {
        Mehrlauf lauf("Korrelation", {x, y}, {antwort});
        lauf.Feld("Test", "1").Feld("Normal", "aus");
        const Zeilen z = lauf.Rechnen().Zeilen;
        EXPECT_EQ(lauf.Meldungen(), Zeilen{frage});
        EXPECT_EQ(z.at(6), "Voraussetzung keine Ausreißer ist für Variable 2 nicht erfüllt.");
        if (std::string(antwort) == "ja") {
            EXPECT_EQ(z.at(7),
                      "Daher wird der Spearman Rang-Korrelationskoeffizient für alle Variablen berechnet.");
            EXPECT_EQ(z.at(11), "     Spearman Rang-Korrelationskoeffizient rs = 0,929");
        } else {
            EXPECT_EQ(z.size(), 7u);
        }
    }
    // Pearson not computable over the values of a pair (variable 1 constant in its first 3 rows).
    Mehrlauf konstant("Korrelation", {{"2", "2", "2", "5"}, {"1", "2", "3"}}, {"nein"});
    konstant.Feld("Test", "1").Feld("Normal", "aus").Feld("Ausr", "aus");
    EXPECT_EQ(konstant.Rechnen().Zeilen.back(),
              "Berechnung des Pearson Korrelationskoeffizienten ist mathematisch nicht möglich.");
    // The biserial coefficient without a dichotomous variable.
    Mehrlauf biserial("Korrelation", {Texte(x7), Texte(y7)}, {"ja"});
    biserial.Feld("Test", "3");
    const Zeilen b = biserial.Rechnen().Zeilen;
    EXPECT_EQ(biserial.Meldungen(),
              Zeilen{"Keine der Stichproben besteht aus dichotomen Daten!\n\rSoll der Spearman "
                     "Rang-Korrelationskoeffizient für alle Variablen berechnet werden?"});
    EXPECT_EQ(b.at(8).rfind("     Spearman Rang-Korrelationskoeffizient rs = ", 0), 0u);
}

TEST(Korrelation, GanzerBerichtMitHolm) {
    // Three variables of 7, 5 and 7 values: pairs of 5, 7 and 5 observations; Holm from the smallest
    // exact p (pair 1-3, 3 p = 0.1988 > 0.05) stops at once, the others are surely not significant
    // (tests/referenz/korrelation.R, p.adjust).
    Mehrlauf lauf("Korrelation", {Texte(x7), Texte({1.5, 2.9, 2.2, 4.8, 3.1}), Texte(Folge(7, 1))});
    lauf.Feld("Mehrfachvergleiche", "2");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen,
              test::Bericht(
                  "Korrelationen",
                  R"(Nullhypothese: Es besteht keine Korrelation zwischen den beiden betrachteten Variablen.
Alternativhypothese: Es besteht eine Korrelation zwischen den beiden betrachteten Variablen.

Insgesamt werden 3 Korrelationen zwischen jeweils 2 Variablen durchgeführt.
Eine Anpassung der Irrtumswahrscheinlichkeit erfolgt gemäß Holm.

Korrelation zwischen Variable 1 und Variable 2:
     Bei der Auswertung wurde eine Stichprobengröße von jeweils n = 5 berücksichtigt.
     Spearman Rang-Korrelationskoeffizient rs = 0,900
     Korrigiertes p' (zweiseitig) ist sicher nicht signifikant
     Bei einem Signifikanzniveau von 0,05 ist die positive Korrelation nicht signifikant.

Korrelation zwischen Variable 1 und Variable 3:
     Bei der Auswertung wurde eine Stichprobengröße von jeweils n = 7 berücksichtigt.
     Spearman Rang-Korrelationskoeffizient rs = -0,750
     Korrigiertes p' (zweiseitig) = 0,198810
     Bei einem Signifikanzniveau von 0,05 ist die negative Korrelation nicht signifikant.

Korrelation zwischen Variable 2 und Variable 3:
     Bei der Auswertung wurde eine Stichprobengröße von jeweils n = 5 berücksichtigt.
     Spearman Rang-Korrelationskoeffizient rs = -0,800
     Korrigiertes p' (zweiseitig) ist sicher nicht signifikant
     Bei einem Signifikanzniveau von 0,05 ist die negative Korrelation nicht signifikant.

)"));
    // The scatter plot of pair 2: variable 1 against variable 3, all 7 rows.
    ASSERT_EQ(e.Diagramme.size(), 3u);
    const Diagramm& d = e.Diagramme[1];
    EXPECT_EQ(d.AchseX, "Variable 1");
    EXPECT_EQ(d.AchseY, "Variable 3");
    ASSERT_EQ(d.Punktreihen.size(), 1u);
    EXPECT_EQ(d.Punktreihen[0].Name, KorrelationReihe::Daten);
    ASSERT_EQ(d.Punktreihen[0].Punkte.size(), 7u);
    EXPECT_EQ(d.Punktreihen[0].Punkte[3], (Punkt{5.6, 4}));
}

TEST(Korrelation, ZeitlimitZwischenPaaren) {
    // A clock that moves a minute at every reading, MaxRechenzeit 1: stop after the first pair.
    Mehrlauf lauf("Korrelation", {Texte(x7), Texte(y7), Texte(x9)});
    Minutenuhr uhr;
    lauf.eingabe.Zeit = &uhr;
    lauf.eingabe.Optionen.MaxRechenzeit = 1;
    const Ergebnis e = lauf.Rechnen();
    ASSERT_GE(e.Zeilen.size(), 2u);
    EXPECT_EQ(e.Zeilen[e.Zeilen.size() - 2],
              "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
    EXPECT_EQ(e.Zeilen.back(), "Bislang wurden 1 von insgesamt 3 Paarvergleichen durchgeführt.");
    EXPECT_TRUE(e.Diagramme.empty());
}

}  // namespace
}  // namespace vek
