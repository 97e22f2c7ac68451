// "Lineare Regression": the whole report against lm(), summary(), anova(), the Durbin-Watson d by its
// formula and cor.test (tests/referenz/regression.R), the outlier question's three answers, the
// special cases of the data, and the faults that are mended: too few pairs after removing outliers,
// the chart's line when no line is given.
#include "kern/verfahren/zusammenhang/lin_reg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../zwei_stichproben/lauf.h"
#include "kern/verfahren/zusammenhang/regressionsgerade.h"

namespace vek {
namespace {

using test::Lauf;
using test::Zeilen;

const Zeilen X{"1,2", "2,5", "3,1", "4,8", "5,0", "6,3", "7,7", "8,1", "9,4", "10,6", "11,2", "12,9"};
const Zeilen Y{"3,1", "4,9", "6,2", "8,8", "9,1", "11,9", "13,8", "14,1", "17,2", "19,0", "20,3", "23,5"};

bool Enthaelt(const Zeilen& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

TEST(TLin_Reg, GanzerBerichtWieLmUndAnova) {
    // regression.R: a = 0.615967 (SE 0.205418, t 2.9986, p 0.0133756), b = 1.745271 (SE 0.0264734, t 65.925),
    // r = 0.998852, R² = 0.997704, adj. R² = 0.997475, sigma 0.325505; SS 460.4896 and 1.0595, F 4346.148;
    // DW d = 1.937032; Spearman of x and |e| p = 0.982792; Shapiro-Wilk p = 0.435768. Decimals of the
    // equation from the standard errors 0.205 (1) and 0.026 (2).
    Lauf lauf("Lin_Reg", X, Y);
    lauf.Feld("ANOVA", "an");
    EXPECT_EQ(lauf.Rechnen().Zeilen, test::Bericht("Lineare Regression", R"(Stichprobengröße n = 12

Voraussetzung Normalverteilung der Residuen ist erfüllt:
     Shapiro-Wilk-Test
     p = 0,435768 bei einem Signifikanzniveau von 0,1

Voraussetzung keine Autokorrelation der Residuen ist erfüllt:
     Durbin-Watson-Test
     d = 1,937 bei einer maximalen Abweichung von 2,0 um 0,5

Voraussetzung Homoskedastizität ist erfüllt:
     Spearmans Rang-Korrelationskoeffizient
     p = 0,982792 bei einem Signifikanzniveau von 0,05

Voraussetzung keine Ausreißer ist erfüllt.

Lineare Regressionsgerade: y = a + b x
     y = 0,6 + 1,75 x

Pearson Korrelationskoeffizient r = 0,999
     Bestimmtheitsmaß R² = 0,998
     Korrigiertes Bestimmtheitsmaß adj. R² = 0,997
     Standardfehler Korrelationskoeffizient SE[r] = 0,015
     Prüfgröße t = 65,925 mit 10 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000000
     Bei einem Signifikanzniveau von 0,05 besteht damit eine Korrelation
     zwischen den beiden Variablen.

Standardfehler der Regression s = 0,326

Achsenabschnitt a = 0,6
     Standardfehler Achsenabschnitt SE[a] = 0,205
     Prüfgröße t = 2,999 mit 10 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,013376
     Bei einem Signifikanzniveau von 0,05 ist damit der Achsenabschnitt a von Null verschieden.

Steigung b = 1,75
     Standardfehler Steigung SE[b] = 0,026
     Prüfgröße t = 65,925 mit 10 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000000
     Bei einem Signifikanzniveau von 0,05 hat die unabhängige Variable
     einen signifikanten Einfluss auf die abhängige Variable (b<>0).

Varianzanalyse
     FG: Anzahl der Freiheitsgrade
     SS: Sum of Squares, Summe der quadrierten Abweichungen
     MS: Mean Square, mittlere quadratische Abweichung

     Abweichungsquelle       FG        SS                    MS
     ------------------------------------------------------------------------------------------------------
     Lineare Regression      1       460,490               460,490
     Residuen                10      1,060                 0,106
     Gesamt                  11      461,549

     Prüfgröße F = 4346,148 mit 1,10 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p (einseitig) = 0,000000
     Bei einem Signifikanzniveau von 0,05 hat die unabhängige Variable
     einen signifikanten Einfluss auf die abhängige Variable (b<>0).)"));
}

TEST(Regressionsgerade, AnpassungUndPruefgroessenWieR) {
    // regression.R, relative 1e-12 (the sums in extended precision).
    std::vector<double> x, y;
    for (std::size_t i = 0; i < X.size(); ++i) {
        x.push_back(std::stod(std::string(X[i]).replace(X[i].find(','), 1, ".")));
        y.push_back(std::stod(std::string(Y[i]).replace(Y[i].find(','), 1, ".")));
    }
    const Geradenanpassung g = GeradeAnpassen(x, y);
    EXPECT_NEAR(static_cast<double>(g.a), 0.615966618159365, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.b), 1.745270538431010, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.r), 0.998851537446087, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.SEb), 0.0264734476930916, 1e-13);
    EXPECT_NEAR(static_cast<double>(std::sqrt(g.s2)), 0.325505007894631, 1e-12);
    EXPECT_NEAR(static_cast<double>(*DurbinWatson(Residuen(g, x, y))), 1.93703152729279, 1e-12);
    EXPECT_FALSE(DurbinWatson(std::vector<double>{0, 0, 0}));
}

TEST(Regressionsgerade, AusreisserZaeuneUndGleicheX) {
    // Quartiles of 1, 1, 2, 2, 60 (lower half 1, 1; upper 2, 60): Q1 = 1, Q3 = 31, fence 121.
    EXPECT_TRUE(OhneAusreisser(std::vector<double>{1, 1, 2, 2, 60}, std::vector<double>{1, 2, 3, 4, 5}));
    // 1, 2, 1, 60, 2, 1: Q1 = 1, Q3 = 2, upper fence 5; y -50 and 50 outside [-2, 12].
    std::vector<double> x{1, 2, 1, 60, 2, 1}, y{4, 6, 5, 5, -50, 50};
    EXPECT_FALSE(OhneAusreisser(x, y));
    EXPECT_EQ(AusreisserEntfernen(x, y), 3);
    EXPECT_EQ(x, (std::vector<double>{1, 2, 1}));
    EXPECT_EQ(y, (std::vector<double>{4, 6, 5}));
    // x = 1, 1, 2, 3, 4 with y = 1, 3, 2, 3, 4: (1, 1) and (1, 3) become (1, 2) at the end.
    std::vector<double> mx{1, 1, 2, 3, 4}, my{1, 3, 2, 3, 4};
    EXPECT_TRUE(GleicheXZusammenfassen(mx, my));
    EXPECT_EQ(mx, (std::vector<double>{2, 3, 4, 1}));
    EXPECT_EQ(my, (std::vector<double>{2, 3, 4, 2}));
    EXPECT_FALSE(GleicheXZusammenfassen(mx, my));
}

TEST(Regressionsgerade, StellenAusDemFehler) {
    const struct {
        long double se;
        int stellen;
    } faelle[] = {{5.2L, 0}, {1, 0}, {0.99L, 1}, {0.205L, 1}, {0.026L, 2}, {1e-12L, 9}, {0, 9}};
    for (const auto& f : faelle) EXPECT_EQ(StellenAusFehler(f.se), f.stellen) << static_cast<double>(f.se);
}

// An x outlier (60) with all other prerequisites fulfilled (Shapiro-Wilk p 0.768, d 2.194, Spearman
// p 0.354 in R).
const Zeilen XA{"1,2", "2,5", "3,1", "4,8", "5,0", "6,3", "7,7", "8,1", "9,4", "10,6", "11,2", "60"};
const Zeilen YA{"3,1", "4,9", "6,2", "8,8", "9,1", "11,9", "13,8", "14,1", "17,2", "19,0", "20,3", "105,4"};

TEST(TLin_Reg, AusreisserfrageMitIhrenDreiAntworten) {
    {
        Lauf lauf("Lin_Reg", XA, YA, {"abbrechen"});
        const Ergebnis e = lauf.Rechnen();
        ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u);
        EXPECT_TRUE(lauf.antworten.Protokoll()[0].vorgehen);
        EXPECT_EQ(lauf.antworten.Protokoll()[0].text,
                  "Die Ausgangsdaten enthalten Ausreißer.\n\rWie soll weiter vorgegangen werden?");
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Voraussetzung keine Ausreißer ist nicht erfüllt."));
        EXPECT_EQ(e.Zeilen.back(), "Regressionsgerade wird nicht angegeben.");
        // No line is given, so the chart shows the points only and there is no value table.
        ASSERT_EQ(e.Diagramme.size(), 1u);
        EXPECT_EQ(e.Diagramme[0].Punktreihen.at(0).Punkte.size(), 12u);
        EXPECT_TRUE(e.Diagramme[0].Linienreihen.empty());
        EXPECT_TRUE(e.Ergebnistabellen.empty());
    }
    {
        // The second pass is the line of the first eleven pairs: b = 1.723627, SE 0.029 in R (lm on them).
        Lauf lauf("Lin_Reg", XA, YA, {"entfernen"});
        const Ergebnis e = lauf.Rechnen();
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Es wurden insgesamt 1 Wertepaare entfernt."));
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Stichprobengröße n = 11"));
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Steigung b = 1,72"));
        EXPECT_EQ(e.Ergebnistabellen.at(0).Zeilen(), 11);
        EXPECT_EQ(e.Diagramme.at(0).Linienreihen.at(0).Punkte.size(), 2u);
    }
    {
        Lauf lauf("Lin_Reg", XA, YA, {"median"});
        const Ergebnis e = lauf.Rechnen();
        EXPECT_TRUE(
            Enthaelt(e.Zeilen, "Als Alternative wird eine Least Median of Squares Regression durchgeführt"));
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Das exakte Ergebnis beruht auf 66 Permutationen."));
        EXPECT_FALSE(Enthaelt(e.Zeilen, "Regressionsgerade wird nicht angegeben."));
        EXPECT_EQ(e.Ergebnistabellen.at(0).Zeilen(), 12);
    }
}

// The median regression stopped (here by a cancel before it began): a and b keep their least-squares
// values, and the value table and the chart show that line, as the report says (both were empty).
TEST(TLin_Reg, GestoppteMedianRegressionZeigtDieKleinsteQuadrateGerade) {
    Laufsteuerung steuerung;
    steuerung.Abbrechen();
    Lauf lauf("Lin_Reg", XA, YA, {"median"});
    lauf.eingabe.Steuerung = &steuerung;
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(Enthaelt(e.Zeilen, "Berechnung vom Benutzer abgebrochen."));
    EXPECT_TRUE(Enthaelt(e.Zeilen, "Wertetabelle und Grafik zeigen die Regressionsgerade nach der Methode der"));
    EXPECT_EQ(e.Ergebnistabellen.at(0).Zeilen(), 12);
    ASSERT_EQ(e.Diagramme.size(), 1u);
    EXPECT_EQ(e.Diagramme[0].Linienreihen.at(0).Punkte.size(), 2u);
}

TEST(TLin_Reg, ZuWenigPaareNachDemEntfernen) {
    // Three of six pairs lie outside the fences; the second pass would divide by n - 2 = 1 with
    // three pairs left, and by 0 with two: the removal is checked like the input.
    Lauf lauf("Lin_Reg", {"1", "2", "1", "60", "2", "1"}, {"4", "6", "5", "5", "-50", "50"}, {"entfernen"});
    lauf.Feld("Normal", "aus").Feld("Resi_unab", "aus").Feld("Homo", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(lauf.Meldungen().back(), "Zu wenig Daten (mindestens 4 Werte erforderlich)!");
    // Ended by the box: vek-rechnen ends with status 1 (it was 0), the report as far as written.
    EXPECT_TRUE(e.Abgebrochen);
    EXPECT_EQ(e.Zeilen.back(), "");
    EXPECT_TRUE(Enthaelt(e.Zeilen, "Es wurden insgesamt 3 Wertepaare entfernt."));
}

TEST(TLin_Reg, SonderfaelleDerDaten) {
    {
        // s² = 0: no tests of a and b; |r| = 1.
        Lauf lauf("Lin_Reg", {"1", "2", "3", "4"}, {"2", "4", "6", "8"});
        lauf.Feld("Normal", "aus").Feld("Resi_unab", "aus").Feld("Homo", "aus").Feld("Ausr", "aus");
        const Zeilen z = lauf.Rechnen().Zeilen;
        EXPECT_TRUE(Enthaelt(z, "     Angabe der Prüfgröße mathematisch nicht möglich."));
        EXPECT_FALSE(Enthaelt(z, "Achsenabschnitt a = 0"));
        // Only the independence check: the residuals are all 0, so it cannot be tested.
        Lauf nurUnab("Lin_Reg", {"1", "2", "3", "4"}, {"2", "4", "6", "8"});
        nurUnab.Feld("Normal", "aus").Feld("Homo", "aus").Feld("Ausr", "aus");
        const Zeilen u = nurUnab.Rechnen().Zeilen;
        EXPECT_TRUE(Enthaelt(u, "Voraussetzung keine Autokorrelation der Residuen ist nicht testbar."));
        EXPECT_EQ(u.back(), "Regressionsgerade wird nicht angegeben.");
    }
    {
        Lauf lauf("Lin_Reg", {"1", "2", "3", "4"}, {"5", "5", "5", "5"});
        const Ergebnis e = lauf.Rechnen();
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Sonderfall: abhängige Variable ist Konstante"));
        EXPECT_EQ(e.Zeilen.back(), "     y = 5,000 + 0 x");
        EXPECT_EQ(e.Diagramme.at(0).Linienreihen.at(0).Punkte, (std::vector<Punkt>{{1, 5}, {4, 5}}));
    }
    {
        Lauf lauf("Lin_Reg", {"3", "3", "3", "3"}, {"1", "2", "3", "4"});
        EXPECT_EQ(lauf.Rechnen().Zeilen.back(), "Berechnung mathematisch nicht möglich! (1)");
        Lauf ersetzt("Lin_Reg", {"3", "3", "3", "3"}, {"1", "2", "3", "4"});
        ersetzt.Feld("Multiple_x", "1");
        EXPECT_EQ(ersetzt.Rechnen().Seite, SeiteDaten);
        EXPECT_EQ(ersetzt.Meldungen().back(),
                  "Zu wenig Daten nach Ersatz gleichgroßer Werte\n\rder unabhängigen Variablen durch den "
                  "Mittelwert.");
    }
    {
        Lauf lauf("Lin_Reg", {"1", "1", "2", "3", "4"}, {"1", "3", "2", "3", "4"});
        lauf.Feld("Multiple_x", "1");
        const Zeilen z = lauf.Rechnen().Zeilen;
        EXPECT_EQ(
            Zeilen(z.begin() + 3, z.begin() + 7),
            (Zeilen{"Größe der Ausgangsstichprobe = 5",
                    "Es traten jedoch gleichgroße Werte der unabhängigen Variablen auf.",
                    "Die entsprechenden Werte der abhängigen Variablen wurden durch den Mittelwert ersetzt.",
                    "Stichprobengröße n = 4"}));
    }
}

TEST(TLin_Reg, Optionsfehler) {
    const struct {
        const char* feld;
        const char* wert;
        const char* meldung;
    } faelle[] = {
        {"option4", "2,5", "Abweichung für Test auf Unabhängigkeit zu groß (höchstens 2,0)!"},
        {"option4", "", "Keine Abweichung für Test auf Unabhängigkeit eingegeben!"},
        {"option4", "-0,1", "Abweichung für Test auf Unabhängigkeit zu klein!"},
        {"option3", "1", "Signifikanzniveau für Test auf Homoskedastizität zu groß!"},
        {"option2", "x", "Signifikanzniveau für Test auf Normalverteilung ist keine Zahl!"},
        {"option1", "0", "Signifikanzniveau zu klein!"},
    };
    for (const auto& f : faelle) {
        Lauf lauf("Lin_Reg", X, Y);
        lauf.Feld(f.feld, f.wert);
        EXPECT_EQ(lauf.Rechnen().Seite, SeiteOptionen) << f.feld;
        EXPECT_EQ(lauf.Meldungen(), (Zeilen{f.meldung}));
    }
}

}  // namespace
}  // namespace vek
