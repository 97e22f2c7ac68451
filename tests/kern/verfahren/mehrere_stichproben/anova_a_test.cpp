// One-way analysis of variance for paired samples: the two-way table and the sphericity epsilons
// against R, the ways through the corrections and the Friedman alternative, the pairwise procedures,
// the messages. Reference values from R 4.2: tests/referenz/anova_a.R.
#include "kern/verfahren/mehrere_stichproben/anova_a.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lauf.h"

namespace vek {
namespace {

using test::Mehrlauf;
using test::Zeilen;

// The data sets of anova_a.R, one column per sample.
const std::vector<Zeilen> A{{"8,2", "3", "14,6", "5,9", "12,2", "11,1", "13,6", "10,5"},
                            {"15", "3,4", "13,3", "11,2", "12,6", "9,8", "16,8", "7,3"},
                            {"13,8", "4,7", "15,5", "11,1", "18,6", "10,5", "17,4", "16,9"}};
const std::vector<Zeilen> B{{"10,3", "8", "9,1", "9,1", "12,2", "9,8", "9,6", "9,5"},
                            {"11,4", "9,2", "10,3", "11,2", "10,8", "12,4", "11,8", "8,3"},
                            {"12", "10,1", "7,9", "13,8", "8,8", "10,6", "11,2", "13,4"},
                            {"8,4", "16,2", "14,2", "16,7", "16,5", "13,1", "9,9", "11,9"}};
const std::vector<Zeilen> C{{"9,5", "7,9", "10,8", "14,7", "4,3", "12,1", "12,5", "8,1"},
                            {"11,1", "9,1", "10,7", "14", "6,5", "15,3", "12,5", "8,6"},
                            {"12,1", "9,9", "13,1", "16,6", "6,8", "12", "13", "6,6"},
                            {"15,3", "9,9", "12,1", "13,9", "12,5", "16,4", "17,6", "12,6"}};
const std::vector<Zeilen> H{{"18,9", "20,4", "18,5", "19,6", "22,3", "20", "20", "24", "19,7", "15,7"},
                            {"22,2", "20,2", "19,6", "18,3", "22,4", "20,8", "24,8", "22,6", "20,2", "21,1"},
                            {"23", "20,5", "25,7", "17,9", "25,8", "19,8", "24,2", "32,1", "26,1", "18,4"}};

Mehrstichprobenfeld Feld(const std::vector<Zeilen>& spalten) {
    Mehrstichprobenfeld f;
    for (const Zeilen& spalte : spalten) {
        std::vector<double> s{0};
        for (std::string w : spalte) {
            std::replace(w.begin(), w.end(), ',', '.');
            s.push_back(std::stod(w));
        }
        f.Spalten.push_back(s);
    }
    return f;
}

Zeilen Ab(const Zeilen& z, const std::string& anfang) {
    const auto it =
        std::find_if(z.begin(), z.end(), [&](const std::string& s) { return s.starts_with(anfang); });
    return Zeilen(it, z.end());
}

Zeilen Bis(const Zeilen& z, const std::string& anfang) {
    const auto it =
        std::find_if(z.begin(), z.end(), [&](const std::string& s) { return s.starts_with(anfang); });
    return Zeilen(z.begin(), it);
}

TEST(ANOVA_A, TafelUndEpsilonWieR) {
    // anova(lm(y ~ id + g)) for the SS; the epsilons by the published formulas from cov(X), the same as
    // anova.mlm(test = "Spherical") uses (HF uncapped 1.1921525769850845 for A).
    struct Fall {
        const char* name;
        const std::vector<Zeilen>& daten;
        long double ssInd, ssProben, ssRest, ssGesamt, ssInnen, F, p, gg, hf, s11, s1k;
    };
    const Fall faelle[] = {
        {"A", A, 312.778333333333364L, 55.635833333333252L, 75.804166666666603L, 444.21833333333331L, 131.44L,
         5.1375913813004974L, 0.0212206504491626L, 0.89992232511799286L, 1, 15.624107142857142L,
         14.830892857142857L},
        {"B", B, 19.362187500000015L, 58.005937500000023L, 102.546562500000007L, 179.91468749999999L,
         160.55249999999998L, 3.9595823848312821L, 0.022029509757311563L, 0.65102944549226105L,
         0.89987089136031784L, 1.46857142857142842L, -0.26428571428571485L},
        {"C", C, 201.597187499999961L, 62.818437500000059L, 56.334062500000009L, 320.74968750000005L,
         119.15250000000002L, 7.8057403103140368L, 0.0010943775711190133L, 0.54624007893376048L,
         0.69074066796953193L, 10.5926785714285714L, 4.4569642857142853L},
        {"H", H, 149.912000000000091L, 60.288666666666835L, 95.578000000000088L, 305.77866666666671L,
         155.8666666666667L, 5.6770177237439681L, 0.012258637898560401L, 0.78628368309980845L,
         0.92398506581763329L, 4.8410000000000011L, 6.5550000000000015L},
    };
    for (const Fall& f : faelle) {
        const Mehrstichprobenfeld feld = Feld(f.daten);
        const GepaarteTafel t = GepaarteVarianzanalyse(feld);
        // Sums of squares and F to 1e-12 relative (R's 17 digits carry its own double rounding).
        for (const auto& [wert, erwartet] : {std::pair{t.SSInd, f.ssInd},
                                             {t.SSProben, f.ssProben},
                                             {t.SSRest, f.ssRest},
                                             {t.SSGesamt, f.ssGesamt},
                                             {t.SSInnen, f.ssInnen},
                                             {t.F, f.F}})
            EXPECT_NEAR(wert, erwartet, 1e-12L * erwartet) << f.name;
        EXPECT_FALSE(t.ohneRestvarianz) << f.name;
        // The library's incomplete beta: a few 1e-9 relative.
        EXPECT_NEAR(t.p, f.p, 5e-9 * f.p) << f.name;
        const Sphaerizitaet s = Sphaerizitaetsschaetzung(feld, t.ohneRestvarianz);
        ASSERT_TRUE(s.moeglich) << f.name;
        EXPECT_NEAR(s.GG, f.gg, 1e-12) << f.name;
        EXPECT_NEAR(s.HF, f.hf, 1e-12) << f.name;
        EXPECT_NEAR(s.S[0][0], f.s11, 1e-12 * f.s11) << f.name;
        EXPECT_NEAR(s.S.back()[0], f.s1k, 1e-12) << f.name;
        EXPECT_EQ(s.S[0].back(), s.S.back()[0]) << f.name;
    }
}

// The epsilons are free of scale: data B times 1e-170 .. 1e150 give R's epsilons of B (at 1e-170 the
// covariances once fell below the doubles and GG was printed as NAN).
TEST(ANOVA_A, EpsilonFreiVonDerSkala) {
    for (const double faktor : {1e-170, 1e-100, 1e-20, 1e20, 1e150}) {
        Mehrstichprobenfeld feld = Feld(B);
        for (auto& spalte : feld.Spalten)
            for (std::size_t i = 1; i < spalte.size(); ++i) spalte[i] *= faktor;
        const GepaarteTafel t = GepaarteVarianzanalyse(feld);
        ASSERT_FALSE(t.ohneRestvarianz) << faktor;
        const Sphaerizitaet s = Sphaerizitaetsschaetzung(feld, t.ohneRestvarianz);
        ASSERT_TRUE(s.moeglich) << faktor;
        EXPECT_NEAR(s.GG, 0.65102944549226105, 1e-12) << faktor;
        EXPECT_NEAR(s.HF, 0.89987089136031784, 1e-12) << faktor;
    }
}

TEST(ANOVA_A, GanzerBerichtMitGreenhouseGeisser) {
    // B: eps_GG = 0.651 < 0.75, so Greenhouse-Geisser: df 1.953088336476783, 13.671618355337483,
    // p = 0.044786483206936817 (anova.mlm: 0.044786483206936706). Tukey's p' are ptukey's
    // (0.016054794939799999, 0.10145375420747016, 0.66130160053436193) to the printed digits.
    Mehrlauf lauf("ANOVA_A", B);
    lauf.Feld("Normal", "aus").Feld("Varianz", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen, test::Bericht("Einfaktorielle ANOVA für gepaarte Stichproben",
                                      R"(Voraussetzung Spherizität ist erfüllt:
     Greenhouse-Geisser Epsilon = 0,651
     Huynh-Feldt Epsilon = 0,900
     Bei einem minimal zugelassenen Wert von Epsilon = 0,6
     Der kleinste mögliche Wert von Epsilon beträgt hier 0,333

Varianz-Kovarianz-Matrix
          		Stichprobe 1	Stichprobe 2	Stichprobe 3	Stichprobe 4
     Stichprobe 1	1,469		0,529		-0,533		-0,264
     Stichprobe 2	0,529		1,859		-0,251		-0,975
     Stichprobe 3	-0,533		-0,251		4,294		-1,681
     Stichprobe 4	-0,264		-0,975		-1,681		9,794
     In der Diagonalen sind die Varianzschätzungen der jeweiligen Stichprobe;
     die übrigen Elemente sind Kovarianzschätzungen von jeweils zwei Stichproben.
     Die Varianzanalyse für gepaarte Stichproben setzt voraus, dass:
          - die Varianzschätzungen ungefähr alle gleich gross sind
          - die Kovarianzschätzungen ungefähr alle gleich gross sind

Stichprobengröße n = 8

Mittelwert der Stichprobe 1 = 9,700
Mittelwert der Stichprobe 2 = 10,675
Mittelwert der Stichprobe 3 = 10,975
Mittelwert der Stichprobe 4 = 13,363

Nullhypothese: Die Mittelwerte der Stichproben unterscheiden sich nicht.
Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihren Mittelwerten.

     FG: Anzahl der Freiheitsgrade
     SS: Sum of Squares, Summe der quadrierten Abweichungen
     MS: Mean Square, mittlere quadratische Abweichung

     Abweichungsquelle			FG	  SS		  MS
     ----------------------------------------------------------------------------------------------------------------
     Zwischen Werten/Individuen		7	19,362		2,766
     Innerhalb Werten/Individuen	24	160,552		6,690
          Zwischen Stichproben		3	58,006		19,335
          Restfehler			21	102,547		4,883
     Gesamt				31	179,915

     Ergebnis mit Korrektur der Freiheitsgrade nach Greenhouse-Geisser:
     Prüfgröße F = 3,960 mit 1,953 und 13,672 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p = 0,044786

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.

Alle 6 möglichen Paarvergleiche:
     Tukey-Test
     Signifikanzniveau = 0,05

     Stichprobe 4  gegen  Stichprobe 1 :  q = 4,688   p' = 0,016055  signifikant
     Stichprobe 4  gegen  Stichprobe 2 :  q = 3,440   p' = 0,101454  nicht signifikant
     Stichprobe 4  gegen  Stichprobe 3 :  Test unnötig (sicher nicht signifikant)
     Stichprobe 3  gegen  Stichprobe 1 :  q = 1,632   p' = 0,661302  nicht signifikant
     Stichprobe 3  gegen  Stichprobe 2 :  Test unnötig (sicher nicht signifikant)
     Stichprobe 2  gegen  Stichprobe 1 :  Test unnötig (sicher nicht signifikant))"));
    // Residuals x - (m_j + b_i - T/(nk)); R: 1.2531249999999989 3.03... for row 1.
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(1, 1), "1,253125");
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(4, 1), "-4,309375");
}

TEST(ANOVA_A, WegeDerKorrektur) {
    // What follows the table, by the epsilons and the options. A: eps_GG 0.900 > 0.75 and eps_HF capped
    // at 1: the corrected result (Huynh-Feldt, eps = 1) is the uncorrected one, F = 5.1375913813004974,
    // p = 0.0212206504491626. H: Huynh-Feldt 0.92398506581763329, df 1.8479701316352666 and
    // 16.631731184717399, p = 0.014698180092271937. Two individuals: eps_GG = 1/(k - 1) and the
    // Huynh-Feldt denominator 0, no correction; anova(lm(y ~ id + g)): F = 5.57143, p = 0.15217.
    struct Fall {
        const char* name;
        std::vector<Zeilen> daten;
        std::vector<std::pair<const char*, const char*>> felder;
        Zeilen erwartet;  // from its first line to the decision
    };
    const Fall faelle[] = {
        {"A mit Korri",
         A,
         {{"Korri", "an"}},
         {"     Ergebnisse ohne und mit Korrektur der Freiheitsgrade sind identisch.",
          "     Ergebnis mit Korrektur der Freiheitsgrade nach Huynh-Feldt:",
          "     Prüfgröße F = 5,138 mit 2,000 und 14,000 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p = 0,021221", ""}},
        {"H mit Korri",
         H,
         {{"Varianz", "aus"}, {"Korri", "an"}},
         {"     Ergebnis ohne Korrektur der Freiheitsgrade:",
          "     Prüfgröße F = 5,677 mit 2,18 Freiheitsgraden.", "     Irrtumswahrscheinlichkeit p = 0,012259",
          "", "     Ergebnis mit Korrektur der Freiheitsgrade nach Huynh-Feldt:",
          "     Prüfgröße F = 5,677 mit 1,848 und 16,632 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p = 0,014698", ""}},
        {"zwei Individuen",
         {{"1,2", "2"}, {"2,3", "2,5"}, {"3,9", "3,1"}},
         {{"Normal", "aus"}, {"Varianz", "aus"}, {"Spherizitaet", "aus"}, {"Korri", "an"}},
         {"     Ergebnis ohne Korrektur der Freiheitsgrade:",
          "     Prüfgröße F = 5,571 mit 2,2 Freiheitsgraden.", "     Irrtumswahrscheinlichkeit p = 0,152174",
          ""}},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("ANOVA_A", f.daten);
        lauf.Feld("Paarvergleiche", "0");
        for (const auto& [name, wert] : f.felder) lauf.Feld(name, wert);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_TRUE(lauf.Meldungen().empty()) << f.name;
        EXPECT_EQ(Bis(Ab(e.Zeilen, f.erwartet[0]), "Bei einem"), f.erwartet) << f.name;
    }
    // Samples 1 and 2 differ by 1 in every row: eps_GG is 1/(k - 1) (R's doubles give 0.5 - 1.5e-14, and
    // (k - 1)·eps below 1 degree of freedom would end in error 14); kept at its bound, the corrected
    // test has 1 and 4 degrees of freedom: F = 67.248720573183178, p = 0.0012047889878131688.
    Mehrlauf unten("ANOVA_A", {{"1,1", "2,3", "3,2", "4,6", "5,1"},
                               {"2,1", "3,3", "4,2", "5,6", "6,1"},
                               {"5,3", "7,4", "6,1", "9,4", "8,2"}});
    unten.Feld("Normal", "aus")
        .Feld("Varianz", "aus")
        .Feld("Spherizitaet", "aus")
        .Feld("Paarvergleiche", "0");
    const Zeilen u = unten.Rechnen().Zeilen;
    EXPECT_EQ(Bis(Ab(u, "     Ergebnis"), "Bei einem"),
              (Zeilen{"     Ergebnis mit Korrektur der Freiheitsgrade nach Greenhouse-Geisser:",
                      "     Prüfgröße F = 67,249 mit 1,000 und 4,000 Freiheitsgraden.",
                      "     Irrtumswahrscheinlichkeit p = 0,001205", ""}));
    // Without the correction the table is preceded by its line.
    Mehrlauf zwei("ANOVA_A", {{"1,2", "2"}, {"2,3", "2,5"}, {"3,9", "3,1"}});
    zwei.Feld("Normal", "aus").Feld("Varianz", "aus").Feld("Spherizitaet", "aus").Feld("Korri", "an");
    const Ergebnis e = zwei.Rechnen();
    EXPECT_EQ(e.Zeilen[3], "Korrektur der Freiheitsgrade mathematisch nicht möglich.");
}

TEST(ANOVA_A, FriedmanAlsAlternative) {
    // C: eps_GG = 0.54624007893376048 below the least epsilon 0.6. No ends after the block; Yes runs the
    // Friedman test with Dunnett's comparisons on the same data.
    const std::string frage =
        "Voraussetzung Spherizität ist nicht erfüllt!\n\rSoll der Friedman-Test durchgeführt werden?";
    Mehrlauf nein("ANOVA_A", C, {"nein"});
    const Ergebnis n = nein.Rechnen();
    EXPECT_EQ(nein.Meldungen(), Zeilen{frage});
    EXPECT_EQ(Ab(n.Zeilen, "Voraussetzung Spherizität"),
              (Zeilen{"Voraussetzung Spherizität ist nicht erfüllt:",
                      "     Greenhouse-Geisser Epsilon = 0,546", "     Huynh-Feldt Epsilon = 0,691",
                      "     Bei einem minimal zugelassenen Wert von Epsilon = 0,6",
                      "     Der kleinste mögliche Wert von Epsilon beträgt hier 0,333333333333333"}));
    Mehrlauf ja("ANOVA_A", C, {"ja"});
    const Ergebnis j = ja.Rechnen();
    const Zeilen z = Ab(j.Zeilen, "Als Alternative");
    ASSERT_GE(z.size(), 11u);
    EXPECT_EQ(Zeilen(z.begin(), z.begin() + 9),
              (Zeilen{"Als Alternative wird der Friedman-Test durchgeführt.", "", "Stichprobengröße n = 8",
                      "", "Median der Stichprobe 1 = 10,150", "Median der Stichprobe 2 = 10,900",
                      "Median der Stichprobe 3 = 12,050", "Median der Stichprobe 4 = 13,250", ""}));
    EXPECT_NE(std::find(z.begin(), z.end(), "     Dunnett-Test"), z.end());
    EXPECT_TRUE(j.Ergebnistabellen.empty());
    // With the sphericity check off the same data get the Greenhouse-Geisser correction (anova.mlm:
    // p = 0.0094247974025642063).
    Mehrlauf aus("ANOVA_A", C);
    aus.Feld("Spherizitaet", "aus");
    const Zeilen a = aus.Rechnen().Zeilen;
    EXPECT_NE(std::ranges::find(a, "     Irrtumswahrscheinlichkeit p = 0,009425"), a.end());
}

TEST(ANOVA_A, RegressionRestfehlerNullOhneFehler14) {
    // Columns that differ by the same amount for every individual: SS_res is 0, but the chain
    // SS_total - SS_ind - SS_samples leaves -5.6e-17 here, F < 0 and error 14. The direct sum is 0;
    // the sphericity cannot be checked, and without that check the analysis is refused.
    const std::vector<Zeilen> D{
        {"8,6", "5,2", "6,5", "8,3"}, {"7,3", "3,9", "5,2", "7"}, {"5,9", "2,5", "3,8", "5,6"}};
    Mehrlauf mit("ANOVA_A", D, {"nein"});
    const Ergebnis m = mit.Rechnen();
    EXPECT_EQ(mit.Meldungen(), Zeilen{"Voraussetzung Spherizität kann nicht überprüft werden!\n\rSoll der "
                                      "Friedman-Test durchgeführt werden?"});
    EXPECT_EQ(m.Zeilen.back(), "Voraussetzung Spherizität kann nicht überprüft werden.");

    Mehrlauf ohne("ANOVA_A", D, {"ja"});
    ohne.Feld("Spherizitaet", "aus").Feld("Korri", "an").Feld("Vari", "aus");
    const Ergebnis o = ohne.Rechnen();
    EXPECT_EQ(ohne.Meldungen(),
              Zeilen{"Durchführung der Varianzanalyse mathematisch nicht möglich!\n\rSoll der "
                     "Friedman-Test durchgeführt werden?"});
    const Zeilen z = Ab(o.Zeilen, "Korrektur");
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(Zeilen(z.begin(), z.begin() + 6),
              (Zeilen{"Korrektur der Freiheitsgrade mathematisch nicht möglich.", "",
                      "Durchführung der Varianzanalyse ist mathematisch nicht möglich.", "",
                      "Als Alternative wird der Friedman-Test durchgeführt.", ""}));
}

TEST(ANOVA_A, PaarvergleicheMitGepaartenTTests) {
    // Student's t of each pair's differences. C: t.test(paired = TRUE) p for 4-1, 4-2, 4-3, 3-1, 3-2,
    // 2-1: 0.0068460105707421406, 0.010011315104634967, 0.067622037065059579, 0.045410787889046123,
    // 0.70009968786620513, 0.070597922316220765; p.adjust bonferroni and holm. H: 0.009033613233010768,
    // 0.11952230707904292, 0.11806844083430551; Hochberg here multiplies the second largest by 2
    // (0.2361368816686110) where p.adjust takes the running minimum. The last data: samples 1 and 2
    // differ by 1 in every row, their t-test cannot be computed; R for the other two 0.00081072735678690646,
    // 0.0024007958162872785, Holm over those two 0.0016214547135738129, 0.0024007958162872785.
    const std::vector<Zeilen> konstant{{"1,1", "2,3", "3,2", "4,6", "5,1"},
                                       {"2,1", "3,3", "4,2", "5,6", "6,1"},
                                       {"5,3", "7,4", "6,1", "9,4", "8,2"}};
    struct Fall {
        const char* name;
        const std::vector<Zeilen>& daten;
        const char* verfahren;
        Zeilen paare;
    };
    const Fall faelle[] = {
        {"C Bonferroni",
         C,
         "3",
         {"     Stichprobe 4  gegen  Stichprobe 1 :  p' = 0,041076  signifikant",
          "     Stichprobe 4  gegen  Stichprobe 2 :  p' = 0,060068  nicht signifikant",
          "     Stichprobe 4  gegen  Stichprobe 3 :  p' = 0,405732  nicht signifikant",
          "     Stichprobe 3  gegen  Stichprobe 1 :  p' = 0,272465  nicht signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 1,000000  nicht signifikant",
          "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,423588  nicht signifikant"}},
        {"C Holm",
         C,
         "4",
         {"     Stichprobe 4  gegen  Stichprobe 1 :  p' = 0,041076  signifikant",
          "     Stichprobe 4  gegen  Stichprobe 2 :  p' = 0,050057  nicht signifikant",
          "     Stichprobe 4  gegen  Stichprobe 3 :  Test unnötig (sicher nicht signifikant)",
          "     Stichprobe 3  gegen  Stichprobe 1 :  Test unnötig (sicher nicht signifikant)",
          "     Stichprobe 3  gegen  Stichprobe 2 :  Test unnötig (sicher nicht signifikant)",
          "     Stichprobe 2  gegen  Stichprobe 1 :  Test unnötig (sicher nicht signifikant)"}},
        {"H Hochberg",
         H,
         "5",
         {"     Stichprobe 3  gegen  Stichprobe 1 :  p' = 0,027101  signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 0,119522  nicht signifikant",
          "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,236137  nicht signifikant"}},
        {"konstante Differenzen",
         konstant,
         "4",
         {"     Stichprobe 3  gegen  Stichprobe 1 :  p' = 0,001621  signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 0,002401  signifikant",
          "     Stichprobe 2  gegen  Stichprobe 1 :  Test mathematisch nicht möglich"}},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("ANOVA_A", f.daten);
        lauf.Feld("Normal", "aus")
            .Feld("Varianz", "aus")
            .Feld("Spherizitaet", "aus")
            .Feld("Paarvergleiche", f.verfahren);
        const Ergebnis e = lauf.Rechnen();
        const Zeilen z = Ab(e.Zeilen, "     Stichprobe " + std::to_string(f.daten.size()) + "  gegen");
        EXPECT_EQ(z, f.paare) << f.name;
    }
}

TEST(ANOVA_A, Meldungen) {
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, const char*>> felder;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"Epsilon leer", {{"option4", ""}}, "Kein minimales Epsilon eingegeben!"},
        {"Epsilon Text", {{"option4", "a"}}, "Minimales Epsilon ist keine Zahl!"},
        {"Varianzniveau", {{"option3", "1"}}, "Signifikanzniveau für Varianzvergleich zu groß!"},
        {"Normalniveau vor Epsilon",
         {{"option2", "0"}, {"option4", "a"}},
         "Signifikanzniveau für Normalverteilung zu klein!"},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("ANOVA_A", A);
        for (const auto& [name, wert] : f.felder) lauf.Feld(name, wert);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung}) << f.name;
        EXPECT_EQ(e.Zeilen.size(), 3u) << f.name;
        EXPECT_EQ(e.Seite, SeiteOptionen) << f.name;
    }
    // The least epsilon is not read while its box is unticked.
    Mehrlauf aus("ANOVA_A", A);
    aus.Feld("Spherizitaet", "aus").Feld("option4", "a");
    aus.Rechnen();
    EXPECT_TRUE(aus.Meldungen().empty());
    // Rows are individuals: the first incomplete row ends the data.
    Mehrlauf ungleich("ANOVA_A", {A[0], A[1], {"1", "2", "3"}});
    ungleich.Feld("Normal", "aus").Feld("Varianz", "aus").Feld("Spherizitaet", "aus");
    const Ergebnis u = ungleich.Rechnen();
    EXPECT_EQ(
        ungleich.Meldungen(),
        Zeilen{
            "Die 3 Stichproben sind nicht gleich groß.\n\rEs werden nur die ersten 3 Werte berücksichtigt."});
    EXPECT_NE(std::ranges::find(u.Zeilen, "Stichprobengröße n = 3"), u.Zeilen.end());
    Mehrlauf zwei("ANOVA_A", {A[0], A[1]});
    zwei.Rechnen();
    EXPECT_EQ(zwei.Meldungen(), Zeilen{"Zu wenig Stichproben (mindestens 3 erforderlich)!"});
}

}  // namespace
}  // namespace vek
