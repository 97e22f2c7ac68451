// One-way analysis of variance for unpaired samples: the table against anova(lm()), Tukey's
// comparisons against ptukey, the paths to the Kruskal-Wallis alternative, the messages.
// Reference values from R 4.2: tests/referenz/kruskal_wallis.R (section ANOVA).
#include "kern/verfahren/mehrere_stichproben/anova_u.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "lauf.h"

namespace vek {
namespace {

using test::Mehrlauf;
using test::Zeilen;

const std::vector<Zeilen> A{{"4,2", "5,1", "3,9", "4,8", "5,5"},
                            {"6,1", "5,8", "6,9", "7,2", "6,4"},
                            {"5", "4,6", "5,9", "5,3", "4,4", "5,6"}};

std::vector<std::string> Ab(const Zeilen& z, const std::string& anfang) {
    const auto it =
        std::find_if(z.begin(), z.end(), [&](const std::string& s) { return s.starts_with(anfang); });
    return Zeilen(it, z.end());
}

TEST(ANOVA_U, TafelWieAnovaLm) {
    // anova(lm(y ~ g)): SS 8.7030416666666675 / 4.6813333333333338, MS 4.3515208333333337 /
    // 0.36010256410256414, F = 12.084115102534890, p = 0.001082716000750948.
    Mehrstichprobenfeld f;
    for (const Zeilen& spalte : A) {
        std::vector<double> s{0};
        for (std::string w : spalte) {
            std::replace(w.begin(), w.end(), ',', '.');
            s.push_back(std::stod(w));
        }
        f.Spalten.push_back(s);
    }
    const Varianztafel t = Varianzanalyse(f);
    EXPECT_NEAR(t.SSA, 8.7030416666666675L, 1e-14);
    EXPECT_NEAR(t.SSR, 4.6813333333333338L, 1e-14);
    EXPECT_NEAR(t.MSR, 0.36010256410256414L, 1e-15);
    EXPECT_NEAR(t.F, 12.084115102534890L, 1e-12);
    EXPECT_EQ(t.FG1, 2);
    EXPECT_EQ(t.FG2, 13);
    // The library's incomplete beta: 1e-9 relative.
    EXPECT_NEAR(t.p, 0.001082716000750948, 1e-9 * 0.0011);
}

TEST(ANOVA_U, GanzerBerichtMitTukey) {
    // Tukey: q = |m_a - m_b| / sqrt(MS_R/2 (1/n_a + 1/n_b)); TukeyHSD's p adj 0.0011442, 0.0069315,
    // 0.4779965.
    Mehrlauf lauf("ANOVA_U", A);
    lauf.Feld("Normal", "aus").Feld("Varianz", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen[1], "######   Einfaktorielle ANOVA für ungepaarte Stichproben   ######");
    EXPECT_EQ(
        Ab(e.Zeilen, "Mittelwert"),
        (Zeilen{"Mittelwert der Stichprobe 1 = 4,700",
                "Mittelwert der Stichprobe 2 = 6,480",
                "Mittelwert der Stichprobe 3 = 5,133",
                "",
                "Nullhypothese: Die Mittelwerte der Stichproben unterscheiden sich nicht.",
                "Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihren Mittelwerten.",
                "",
                "     FG: Anzahl der Freiheitsgrade",
                "     SS: Sum of Squares, Summe der quadrierten Abweichungen",
                "     MS: Mean Square, mittlere quadratische Abweichung",
                "",
                "     Abweichungsquelle\t\tFG\t  SS\t\t  MS",
                "     " + std::string(102, '-'),
                "     Zwischen Stichproben\t2\t8,703\t\t4,352",
                "     Innerhalb Stichproben\t13\t4,681\t\t0,360",
                "     Gesamt\t\t\t15\t13,384",
                "",
                "     Prüfgröße F = 12,084 mit 2,13 Freiheitsgraden.",
                "     Irrtumswahrscheinlichkeit p = 0,001083",
                "",
                "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.",
                "",
                "Alle 3 möglichen Paarvergleiche:",
                "     Tukey-Test",
                "     Signifikanzniveau = 0,05",
                "",
                "     Stichprobe 2  gegen  Stichprobe 1 :  q = 6,633   p' = 0,001144  signifikant",
                "     Stichprobe 2  gegen  Stichprobe 3 :  q = 5,241   p' = 0,006932  signifikant",
                "     Stichprobe 3  gegen  Stichprobe 1 :  q = 1,687   p' = 0,477997  nicht signifikant"}));
    // The p' printed above are TukeyHSD's to the printed digits.
    const double pStrich[] = {0.001144, 0.006932, 0.477997},
                 ptukey[] = {0.0011442212136267801, 0.0069315372885905297, 0.4779965164940663813};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(pStrich[i], ptukey[i], 5e-7);
    // Residuals x - m_j.
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(1, 1), "-0,5");
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(2, 4), "0,72");
}

TEST(ANOVA_U, RegressionTukeyZehnGruppenFG130) {
    // 10 groups x 14, error df 130: five groups at mean 0 and five at 5.05, the same spread in each, so
    // the 25 pairs across have q = 4.5169 and TukeyHSD's p adj 0.0537150861 (R:
    // e <- 1:14 - 7.5; y <- c(sapply(rep(c(0, 5.05), each = 5), function(m) m + e));
    // TukeyHSD(aov(y ~ factor(rep(1:10, each = 14))))): 0 of 45 pairs significant. AS 190 took the
    // infinite-df value above 120 df (p' = 0.047) and found 25.
    std::vector<Zeilen> spalten;
    for (int g = 0; g < 10; ++g) {
        Zeilen s;
        for (int j = 1; j <= 14; ++j) {
            const int hundertstel = (g < 5 ? 0 : 505) + 100 * j - 750;
            const int b = std::abs(hundertstel);
            s.push_back((hundertstel < 0 ? "-" : "") + std::to_string(b / 100) + "," +
                        (b % 100 < 10 ? "0" : "") + std::to_string(b % 100));
        }
        spalten.push_back(s);
    }
    Mehrlauf lauf("ANOVA_U", spalten);
    lauf.Feld("Normal", "aus").Feld("Varianz", "aus");
    const Ergebnis e = lauf.Rechnen();
    int paare = 0, signifikant = 0;
    for (const std::string& z : e.Zeilen) {
        if (z.find("  gegen  ") == std::string::npos) continue;
        ++paare;
        if (z.ends_with("  signifikant") && !z.ends_with("nicht signifikant")) ++signifikant;
        if (z.find("q = 4,517") != std::string::npos) {
            EXPECT_NE(z.find("p' = 0,053715"), std::string::npos) << z;
        }
    }
    EXPECT_EQ(paare, 45);
    EXPECT_EQ(signifikant, 0);
}

TEST(ANOVA_U, PaarvergleicheMitTTests) {
    // Each pair through the unpaired t-test (Brown-Forsythe lets the variances count as equal here:
    // pooled). R: t.test(a[[i]], a[[j]], var.equal = TRUE)$p.value for (3,1), (3,2), (2,1):
    // 0.2724704, 0.003823465, 0.001778974; adjusted from the p as written (6 decimals).
    struct Fall {
        const char* verfahren;
        Zeilen paare;
    };
    const Fall faelle[] = {
        {"3",
         {"     t-Tests nach Bonferroni", "     Signifikanzniveau = 0,05", "",
          "     Stichprobe 3  gegen  Stichprobe 1 :  p' = 0,817410  nicht signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 0,011469  signifikant",
          "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,005337  signifikant"}},
        {"5",
         {"     t-Tests nach Hochberg", "     Signifikanzniveau = 0,05", "",
          "     Stichprobe 3  gegen  Stichprobe 1 :  p' = 0,272470  nicht signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 0,007646  signifikant",
          "     Stichprobe 2  gegen  Stichprobe 1 :  Test unnötig (sicher signifikant)"}},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("ANOVA_U", A);
        lauf.Feld("Normal", "aus").Feld("Paarvergleiche", f.verfahren);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(Ab(e.Zeilen, "     t-Tests nach"), f.paare) << f.verfahren;
        // The pairs have no time limit: a clock a minute further at every reading (a user who
        // thought longer than MaxRechenzeit over a question) once stopped them after one pair.
        Mehrlauf langsam("ANOVA_U", A);
        test::Minutenuhr uhr;
        langsam.eingabe.Zeit = &uhr;
        langsam.eingabe.Optionen.MaxRechenzeit = 1;
        langsam.Feld("Normal", "aus").Feld("Paarvergleiche", f.verfahren);
        EXPECT_EQ(Ab(langsam.Rechnen().Zeilen, "     t-Tests nach"), f.paare) << f.verfahren;
    }
}

TEST(ANOVA_U, RegressionRestvarianzNullOhneFehler14) {
    // Q - C - SS_A left a tiny negative remainder here, F < 0 and error 14; the direct sum is 0 and
    // the procedure offers the Kruskal-Wallis test.
    Mehrlauf lauf("ANOVA_U", {{"0,1", "0,1"}, {"0,2", "0,2"}, {"0,3", "0,3"}}, {"ja"});
    lauf.Feld("Normal", "aus").Feld("Varianz", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(lauf.Meldungen(),
              Zeilen{"Durchführung der Varianzanalyse mathematisch nicht möglich!\n\rSoll der "
                     "Kruskal-Wallis-Test durchgeführt werden?"});
    const Zeilen z = Ab(e.Zeilen, "Durchführung");
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[1], "");
    EXPECT_EQ(z[2], "Nullhypothese: Die Mediane der Stichproben unterscheiden sich nicht.");
}

TEST(ANOVA_U, VoraussetzungenUndMeldungen) {
    // Sample 2 far from normal (Shapiro-Wilk p < 0.1): the question; No ends after the line.
    Mehrlauf nein("ANOVA_U",
                  {{"1", "2", "3", "4", "5"}, {"1", "1", "1", "1", "9"}, {"2", "3", "4", "5", "6"}},
                  {"nein"});
    const Ergebnis e = nein.Rechnen();
    EXPECT_EQ(nein.Meldungen(),
              Zeilen{"Voraussetzung Normalverteilung ist für Stichprobe 2 nicht erfüllt!\n\rSoll der "
                     "Kruskal-Wallis-Test durchgeführt werden?"});
    EXPECT_EQ(e.Zeilen.back(), "Voraussetzung Normalverteilung ist für Stichprobe 2 nicht erfüllt.");
    // A fourth sample of one value: the information box, samples 1 to 3 analysed.
    Mehrlauf kurz("ANOVA_U", {A[0], A[1], A[2], {"7"}, {"1", "2"}});
    kurz.Feld("Normal", "aus").Feld("Varianz", "aus").Feld("Paarvergleiche", "0");
    const Ergebnis k = kurz.Rechnen();
    EXPECT_EQ(kurz.Meldungen(),
              Zeilen{"Die 4. Stichprobe enthält zu wenig Daten (mindestens 2 Werte erforderlich).\n\r"
                     "Es werden nur die Stichproben davor berücksichtigt."});
    EXPECT_EQ(k.Zeilen.back(),
              "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.");
    // Options in order.
    Mehrlauf niveau("ANOVA_U", A);
    niveau.Feld("option3", "1,5");
    niveau.Rechnen();
    EXPECT_EQ(niveau.Meldungen(), Zeilen{"Signifikanzniveau für Varianzvergleich zu groß!"});
}

}  // namespace
}  // namespace vek
