// "t-Test für ungepaarte / gepaarte Stichproben": the unpaired engine's Brown-Forsythe decision, t, df
// and p against R's t.test (tests/referenz/t_test_2.R), the edge cases of both dialogs, and whole
// reports with and without hypotheses.
#include "kern/verfahren/zwei_stichproben/t_test_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lauf.h"

namespace vek {
namespace {

using test::Lauf;
using test::Zeilen;

// Checks the two-sample t-tests: the unpaired engine TTestUngepaart against reference
// Brown-Forsythe p, pooling decision, t, df and p, then the procedures T_Test_2_U and T_Test_2_A
// run through Lauf with their reports compared as line lists. Values reach the procedures as
// comma-decimal text built by Texte, and expected reports are joined by Verbunden from the header
// KopfU or KopfA and body blocks. The tests follow the prerequisite paths of normality, variance
// equality and no negative correlation, the fallback tests offered by dialogs whose answers are
// passed to Lauf in order, and invalid option fields. Enthaelt lets a test check single lines
// without fixing the rest of a report.
const std::vector<double> Pflanzen1{4.17, 5.58, 5.18, 6.11, 4.50, 4.61, 5.17, 4.53, 5.33, 5.14};
// The two plant samples have similar spread, so Brown-Forsythe gives p 0.442, above 0.1, and the
// pooled test with 10 + 10 − 2 = 18 df is used.
const std::vector<double> Pflanzen2{4.81, 4.17, 4.41, 3.59, 5.87, 3.83, 6.03, 4.89, 4.32, 4.69};
// Welch1 varies by tenths around 10 while Welch2 spans 3 to 20, so Brown-Forsythe p 0.0022 rejects
// equal variances and Welch's df of 8.021 is fractional.
const std::vector<double> Welch1{10.1, 10.3, 9.9, 10.2, 10.0, 10.4, 9.8, 10.1};
const std::vector<double> Welch2{7, 15, 3, 18, 11, 5, 14, 9, 20};

// Turns numbers into the comma-decimal strings a grid cell would hold, so the procedure parses
// them like typed input.
Zeilen Texte(const std::vector<double>& werte) {
    Zeilen z;
    for (double w : werte) {
        std::string s = Allgemein(w, ',');
        z.push_back(s);
    }
    return z;
}

bool Enthaelt(const Zeilen& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

// 1e-12 for t and df and 1e-6 for p.
TEST(TTestUngepaart, GegenR) {
    // t_test_2.R: Brown-Forsythe p (Satterthwaite's df for two samples under 20 values, else
    // leveneTest(center = median), checked there against oneway.test), its decision at 0.1, then
    // t.test(x, y, var.equal = decision). t and df relative 1e-12 (extended-precision sums);
    // p relative 1e-6 (incomplete beta continued fraction, relative change 3e-7).
    std::vector<double> wurzeln;
    // 24 values against 7: this case takes Brown-Forsythe without the Satterthwaite correction,
    // the other branch named above.
    for (int i = 1; i <= 24; ++i) wurzeln.push_back(3 * std::sqrt(static_cast<double>(i)));
    const struct {
        const char* name;
        std::vector<double> x, y;
        double pBF;
        bool gepoolt;
        double t, df, p;
    } faelle[] = {
        {"gepoolt", Pflanzen1, Pflanzen2, 0.44198190732356413, true, 1.1912603818487038, 18,
         0.2490231659730055},
        {"Welch", Welch1, Welch2, 0.0022121809459339, false, -0.63180974545665458, 8.0210198834829942,
         0.54509337464881025},
        {"je zwei Werte: Brown-Forsythe nicht prüfbar, Welch",
         {1, 4},
         {2, 9},
         999,
         false,
         -0.78783859715833526,
         1.35535858178888,
         0.54502487873548411},
        {"gleiche Mittelwerte", {1, 2, 3, 4, 5}, {2, 3, 4}, 0.37692983099178246, true, 0, 6, 1},
        {"Brown-Forsythe ohne Korrektur",
         wurzeln,
         {5.1, 6.3, 4.8, 7.2, 5.9, 6.6, 5.4},
         0.0086541583061861826,
         false,
         5.4874437154005626,
         28.893095271979202,
         6.6285692957045964e-06},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The fifth argument, 0.1, is the level at which pVarianz decides pooling, matching the
        // reference decision at 0.1.
        const TTestUngepaartErgebnis e = TTestUngepaart(f.x, f.y, false, 0.05, 0.1, {}, {});
        ASSERT_TRUE(e.Berechenbar);
        // 999 in pVarianz marks a variance check that could not run (two values per sample) and is
        // compared exactly, as long double.
        if (f.pBF == 999)
            EXPECT_EQ(e.pVarianz, 999.0L);
        else
            EXPECT_NEAR(static_cast<double>(e.pVarianz), f.pBF, 1e-6 * f.pBF);
        EXPECT_EQ(e.Gepoolt, f.gepoolt);
        // The bounds are relative, so where t is 0 ("gleiche Mittelwerte") the tolerance is 0 and
        // t must be exactly 0.
        EXPECT_NEAR(static_cast<double>(e.t), f.t, 1e-12 * std::fabs(f.t));
        EXPECT_NEAR(static_cast<double>(e.df), f.df, 1e-12 * f.df);
        EXPECT_NEAR(static_cast<double>(e.p), f.p, 1e-6 * f.p);
    }
}

// A header with an empty body; Verbunden puts it in front of each expected unpaired or paired
// report.
const Zeilen KopfU = test::Bericht("t-Test für 2 ungepaarte Stichproben", "");
const Zeilen KopfA = test::Bericht("t-Test für gepaarte Stichproben", "");

// Joins the line lists in the given order into one report.
Zeilen Verbunden(std::initializer_list<Zeilen> teile) {
    Zeilen z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

TEST(TT_Test_2_U, GanzeBerichte) {
    // Pflanzen: shapiro.test p 0.7474734 and 0.451944; the rest as in GegenR.
    Lauf zweiseitig("T_Test_2_U", Texte(Pflanzen1), Texte(Pflanzen2));
    // Full two-sided report: normality block, variance block, sample sizes, means, hypotheses, t
    // with df, p and the decision at 0.05.
    EXPECT_EQ(
        zweiseitig.Rechnen().Zeilen,
        Verbunden(
            {KopfU,
             {"Voraussetzung univariate Normalverteilung ist für beide Stichproben erfüllt:",
              "     Shapiro-Wilk-Test",
              "     p(1) = 0,747473 bei einem Signifikanzniveau von 0,1",
              "     Shapiro-Wilk-Test",
              "     p(2) = 0,451944 bei einem Signifikanzniveau von 0,1",
              "",
              "Varianzgleichheit ist gegeben:",
              "     Brown-Forsythe-Test (mit Satterthwaite Korrektur)",
              "     p = 0,441982 bei einem Signifikanzniveau von 0,1",
              "",
              "Stichprobengröße n(1) = 10",
              "Stichprobengröße n(2) = 10",
              "",
              "Mittelwert der Stichprobe 1 = 5,032",
              "Mittelwert der Stichprobe 2 = 4,661",
              "",
              "Zweiseitige Fragestellung:",
              "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Mittelwerten.",
              "Alternativhypothese: Die Mittelwerte der beiden Stichproben unterscheiden sich.",
              "",
              "     Prüfgröße t = 1,191 mit 18 Freiheitsgraden",
              "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,249023",
              "",
              "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden."}}));
    EXPECT_TRUE(zweiseitig.Meldungen().empty());

    // Welch, one-sided, without hypotheses and the normality check: p1 = 1 - p/2, p2 = p/2 for m1 < m2.
    Lauf einseitig("T_Test_2_U", Texte(Welch1), Texte(Welch2));
    // With the normality check off, an empty normality level (option2) must not stop the run, as
    // the full report that follows shows.
    einseitig.Feld("Fragestellung", "0").Feld("Normal", "aus").Feld("option2", "");
    einseitig.eingabe.Optionen.ZeigeHypothesen = false;
    // The t line repeats for each one-sided probability; mean 1 (10.100) is below mean 2 (11.333),
    // so p1 = 1 − 0.545093 / 2 = 0.727453 and p2 = 0.272547.
    const std::string t = "     Prüfgröße t = -0,632 mit 8,021 Freiheitsgraden";
    EXPECT_EQ(einseitig.Rechnen().Zeilen,
              Verbunden({KopfU,
                         {"Varianzgleichheit ist nicht gegeben:",
                          "     Brown-Forsythe-Test (mit Satterthwaite Korrektur)",
                          "     p = 0,002212 bei einem Signifikanzniveau von 0,1", "",
                          "Stichprobengröße n(1) = 8", "Stichprobengröße n(2) = 9", "",
                          "Mittelwert der Stichprobe 1 = 10,100", "Mittelwert der Stichprobe 2 = 11,333", "",
                          t, "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,727453", "", t,
                          "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,272547"}}));
}

TEST(TT_Test_2_U, Grenzfaelle) {
    // Two values each: no Brown-Forsythe, Welch with fractional df (R: 1.35535858).
    {
        Lauf l("T_Test_2_U", {"1", "4"}, {"2", "9"});
        l.Feld("Normal", "aus");
        const Zeilen z = l.Rechnen().Zeilen;
        EXPECT_EQ(Zeilen(z.begin() + 3, z.begin() + 7),
                  (Zeilen{"Kriterium Varianzgleichheit kann nicht überprüft werden:",
                          "     Stichprobenumfänge für Brown-Forsythe-Test zu gering.",
                          "     Es wird der t-Test für ungleiche Varianzen verwendet.", ""}));
        EXPECT_TRUE(Enthaelt(z, "     Prüfgröße t = -0,788 mit 1,355 Freiheitsgraden"));
    }
    // Equal means: t = 0, p = 1, one-sided p1 = p2 = 0.5.
    {
        // Both means are 3, so t = 0, and the pooled test has 5 + 3 − 2 = 6 df.
        Lauf l("T_Test_2_U", {"1", "2", "3", "4", "5"}, {"2", "3", "4"});
        l.Feld("Normal", "aus").Feld("Fragestellung", "0");
        const Zeilen z = l.Rechnen().Zeilen;
        EXPECT_TRUE(Enthaelt(z, "     Prüfgröße t = 0,000 mit 6 Freiheitsgraden"));
        EXPECT_TRUE(Enthaelt(z, "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,500000"));
        EXPECT_TRUE(Enthaelt(z, "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,500000"));
    }
    // Constant samples: Brown-Forsythe 1 (no spread), the pooled test, se = 0: the failure line ends the
    // report, with nothing not a number on the way.
    for (const bool einseitig : {false, true}) {
        // Zero spread in both samples: Brown-Forsythe reports p 1, the pooled test is chosen, and
        // its standard error of 0 ends the report with the failure line.
        Lauf l("T_Test_2_U", {"4", "4", "4"}, {"7", "7"});
        l.Feld("Normal", "aus").Feld("Fragestellung", einseitig ? "0" : "1");
        const Zeilen z = l.Rechnen().Zeilen;
        EXPECT_EQ(z[3], "Varianzgleichheit ist gegeben:");
        EXPECT_EQ(z[5], "     p = 1,000000 bei einem Signifikanzniveau von 0,1");
        EXPECT_EQ(Zeilen(z.end() - 3, z.end()),
                  (Zeilen{"Mittelwert der Stichprobe 2 = 7,000", "",
                          "Berechnung der Prüfgröße mathematisch nicht möglich."}));
        // No formatted NaN may reach any line.
        for (const auto& zeile : z) EXPECT_EQ(zeile.find("NAN"), std::string::npos) << zeile;
    }
    // Normality fails: up to 1000 values together the randomization test is offered, beyond it the
    // robust rank-order test. Squares are far from normal.
    const auto quadrate = [](int n) {
        Zeilen z;
        for (int i = 1; i <= n; ++i) z.push_back(std::to_string(i * i));
        return z;
    };
    const struct {
        int n1, n2;
        const char* frage;
    } groessen[] = {
        {600, 401,
         "Voraussetzung Normalverteilung ist für Stichprobe 1 2 nicht erfüllt!\n\rSoll der robuste Rangtest "
         "durchgeführt werden?"},
        {500, 500,
         "Voraussetzung Normalverteilung ist für Stichprobe 1 2 nicht erfüllt!\n\rSoll der "
         "Randomisierungstest "
         "für ungepaarte Stichproben durchgeführt werden?"},
    };
    for (const auto& g : groessen) {
        // The fourth argument lists dialog answers in order; "nein" declines the offer.
        Lauf l("T_Test_2_U", quadrate(g.n1), quadrate(g.n2), {"nein"});
        const Ergebnis e = l.Rechnen();
        EXPECT_EQ(l.Meldungen(), Zeilen{g.frage});
        EXPECT_EQ(e.Seite, SeiteErgebnis);
        // Declining leaves the report ending with the prerequisite block's blank line.
        EXPECT_EQ(e.Zeilen.back(), "");  // the prerequisite block ends the report
    }
    // Yes beyond 1000 values: the robust rank-order test on the samples in the grid's order.
    Lauf robust("T_Test_2_U", quadrate(600), quadrate(401), {"ja"});
    const Zeilen z = robust.Rechnen().Zeilen;
    const auto als = std::find(z.begin(), z.end(), "Als Alternative wird der robuste Rangtest durchgeführt.");
    ASSERT_NE(als, z.end());
    // n(1) = 600 and n(2) = 401 appear as entered in the grid, not reordered by size.
    EXPECT_EQ(Zeilen(als + 1, als + 4),
              (Zeilen{"", "Stichprobengröße n(1) = 600", "Stichprobengröße n(2) = 401"}));
    EXPECT_TRUE(Enthaelt(z, "Zweiseitige Fragestellung:"));
}

TEST(TT_Test_2_U, Alternativen) {
    // Only sample 2 fails; Yes: the randomization test with the exact number of splits C(n1 + n2, n1),
    // the mean placement when the sizes differ by less than 4, else the median.
    const Zeilen x{"4,1", "5,3", "4,8", "5,9", "5"};
    const struct {
        Zeilen y;
        const char* anzahl;
        const char* test;
    } faelle[] = {
        {{"1", "1", "1", "1", "1", "1,1", "30"},
         "Insgesamt sind 792 Permutationen möglich.",
         "Exakter Permutationstest auf Platzierungsunterschiede:"},
        {{"1", "1", "1", "1", "1", "1,1", "9", "1", "1,2", "1", "1", "30"},
         "Insgesamt sind 6188 Permutationen möglich.",
         "Exakter Permutationstest auf Medianunterschiede:"},
    };
    // "ja" accepts the randomization test and "ok" confirms the dialog that states the number of
    // splits.
    for (const auto& f : faelle) {
        // 5 + 7 values: C(12, 5) = 792 splits and sizes 2 apart give the placement test; 5 + 12
        // values: C(17, 5) = 6188 and sizes 7 apart give the median test.
        Lauf l("T_Test_2_U", x, f.y, {"ja", "ok"});
        const Zeilen z = l.Rechnen().Zeilen;
        ASSERT_EQ(l.Meldungen().size(), 2u);
        EXPECT_EQ(l.Meldungen()[0],
                  "Voraussetzung Normalverteilung ist für Stichprobe 2 nicht erfüllt!\n\rSoll der "
                  "Randomisierungstest für ungepaarte Stichproben durchgeführt werden?");
        // Only the second message's first line, up to '\n', is compared.
        EXPECT_EQ(l.Meldungen()[1].substr(0, l.Meldungen()[1].find('\n')), f.anzahl);
        EXPECT_TRUE(Enthaelt(
            z, "Als Alternative wird der Randomisierungstest für ungepaarte Stichproben durchgeführt."));
        EXPECT_TRUE(Enthaelt(z, f.test));
    }
}

TEST(TT_Test_2_A, GanzeBerichte) {
    // Schlafdauer without the normality check: t.test(x, y, paired = TRUE) t -4.0621277, p 0.0028329;
    // cor.test spearman rs 0.7818182, p 0.007547.
    const Zeilen x{"0,7", "-1,6", "-0,2", "-1,2", "-0,1", "3,4", "3,7", "0,8", "0", "2"};
    const Zeilen y{"1,9", "0,8", "1,1", "0,1", "-0,1", "4,4", "5,5", "1,6", "4,6", "3,4"};
    const Zeilen anfang{"Voraussetzung keine negative Korrelation ist erfüllt:",
                        "     Spearmans Rang-Korrelationskoeffizient rs = 0,782",
                        "     p = 0,007547 bei einem Signifikanzniveau von 0,05",
                        "",
                        "Stichprobengröße n = 10",
                        "",
                        "Mittelwert der Stichprobe 1 = 0,750",
                        "Mittelwert der Stichprobe 2 = 2,330",
                        "",
                        "Mittlere Differenz = -1,580",
                        ""};
    // Paired t uses n − 1 = 9 df.
    const std::string t = "     Prüfgröße t = -4,062 mit 9 Freiheitsgraden";
    // Two-sided without hypotheses: the question is still named.
    Lauf ohne("T_Test_2_A", x, y);
    ohne.Feld("Normal", "aus");
    ohne.eingabe.Optionen.ZeigeHypothesen = false;
    // Even without hypotheses the line naming the two-sided question stays.
    EXPECT_EQ(ohne.Rechnen().Zeilen,
              Verbunden({KopfA,
                         anfang,
                         {"Zweiseitige Fragestellung:", t,
                          "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,002833"}}));
    // One-sided with hypotheses: d < 0, so p1 = 1 - p/2 and p2 = p/2.
    Lauf mit("T_Test_2_A", x, y);
    mit.Feld("Normal", "aus").Feld("Fragestellung", "0");
    EXPECT_EQ(
        mit.Rechnen().Zeilen,
        Verbunden(
            {KopfA,
             anfang,
             {"Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:", "",
              "Nullhypothese 1: Die Werte der ersten Stichprobe sind höchstens so groß wie die der zweiten.",
              "Alternativhypothese 1: Die Werte der ersten Stichprobe sind größer als die der zweiten.", "",
              t, "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,998584", "",
              "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 1 daher nicht verworfen werden.",
              "",
              "Nullhypothese 2: Die Werte der ersten Stichprobe sind mindestens so groß wie die der zweiten.",
              "Alternativhypothese 2: Die Werte der ersten Stichprobe sind kleiner als die der zweiten.", "",
              t, "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,001416", "",
              "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 2 verworfen werden."}}));
}

TEST(TT_Test_2_A, Grenzfaelle) {
    // All differences equal: no spread, the randomization test is offered; No ends after the blocks.
    {
        // Every difference is 1, so the differences have no spread and the paired t cannot be
        // formed.
        Lauf l("T_Test_2_A", {"1", "2", "3", "5"}, {"0", "1", "2", "4"}, {"nein"});
        l.Feld("Normal", "aus");
        const Ergebnis e = l.Rechnen();
        EXPECT_EQ(l.Meldungen(),
                  Zeilen{"Auswertung mathematisch nicht möglich!\n\rSoll der Randomisierungstest "
                         "für gepaarte Stichproben durchgeführt werden?"});
        EXPECT_EQ(e.Zeilen.back(), "");
    }
    // rs = -0.392 with p = 0.000793 (R, t_test_2.R): not below -0.5, so the prerequisite holds.
    {
        Zeilen x, y;
        // The correlation rs = −0.392 is significant (p 0.000793) but not below −0.5, so the
        // prerequisite still holds and no dialog appears.
        for (int i = 1; i <= 70; ++i) {
            x.push_back(std::to_string(i));
            y.push_back(Allgemein((-10.0 * i + 17.0 * ((37 * i) % 71)) / 10, ','));
        }
        Lauf l("T_Test_2_A", x, y);
        l.Feld("Normal", "aus");
        const Zeilen z = l.Rechnen().Zeilen;
        EXPECT_EQ(Zeilen(z.begin() + 3, z.begin() + 6),
                  (Zeilen{"Voraussetzung keine negative Korrelation ist erfüllt:",
                          "     Spearmans Rang-Korrelationskoeffizient rs = -0,392",
                          "     p = 0,000793 bei einem Signifikanzniveau von 0,05"}));
        EXPECT_TRUE(l.Meldungen().empty());
        // R: t.test(x, y, paired = TRUE) t 1.7770289, p 0.0799709.
        EXPECT_TRUE(Enthaelt(z, "     Prüfgröße t = 1,777 mit 69 Freiheitsgraden"));
    }
    // rs = -0.952, p = 0.00026: the prerequisite fails and the randomization test is offered.
    {
        // y runs almost exactly against x, giving rs = −0.952.
        Lauf l("T_Test_2_A", {"1", "2", "3", "4", "5", "6", "7", "8"},
               {"8", "6", "7", "5", "3", "4", "2", "1"}, {"nein"});
        l.Feld("Normal", "aus");
        const Zeilen z = l.Rechnen().Zeilen;
        EXPECT_EQ(z[3], "Voraussetzung keine negative Korrelation ist nicht erfüllt:");
        EXPECT_EQ(l.Meldungen(),
                  Zeilen{"Voraussetzung keine negative Korrelation ist nicht erfüllt!\n\rSoll der "
                         "Randomisierungstest für gepaarte Stichproben durchgeführt werden?"});
    }
    // A constant column has no rank correlation: one line says so, no p, and the t-test follows.
    {
        // With a constant first column the mean difference is 5 − (1 + 4 + 2 + 8) / 4 = 5 − 3.75 =
        // 1.25.
        Lauf l("T_Test_2_A", {"5", "5", "5", "5"}, {"1", "4", "2", "8"});
        l.Feld("Normal", "aus");
        const Zeilen z = l.Rechnen().Zeilen;
        EXPECT_EQ(
            Zeilen(z.begin() + 3, z.begin() + 5),
            (Zeilen{
                "Voraussetzung keine negative Korrelation kann nicht überprüft werden: Stichprobe konstant.",
                ""}));
        EXPECT_TRUE(l.Meldungen().empty());
        EXPECT_TRUE(Enthaelt(z, "Mittlere Differenz = 1,250"));
        for (const auto& zeile : z) EXPECT_EQ(zeile.find("-100"), std::string::npos) << zeile;
    }
}

TEST(TT_Test_2_A, Randomisierung) {
    // The differences fail normality; Yes and 16 of 16 sign patterns (2^4).
    Lauf l("T_Test_2_A", {"1", "2", "3", "40"}, {"0", "1", "2", "4"}, {"ja", "16"});
    const Zeilen z = l.Rechnen().Zeilen;
    ASSERT_EQ(l.Meldungen().size(), 2u);
    EXPECT_EQ(l.Meldungen()[0],
              "Voraussetzung Normalverteilung der Differenzen ist nicht erfüllt!\n\rSoll der "
              "Randomisierungstest für gepaarte Stichproben durchgeführt werden?");
    // The 36-byte prefix ends at "mög" because ö takes two bytes in UTF-8.
    EXPECT_EQ(l.Meldungen()[1].substr(0, 36), "Insgesamt sind 16 Permutationen mög");
    EXPECT_EQ(z[3], "Voraussetzung Normalverteilung der Differenzen ist nicht erfüllt:");
    EXPECT_TRUE(
        Enthaelt(z, "Als Alternative wird der Randomisierungstest für gepaarte Stichproben durchgeführt."));
    // Once normality of the differences fails, the correlation block does not appear in the
    // report.
    EXPECT_FALSE(Enthaelt(z, "Voraussetzung keine negative Korrelation ist erfüllt:"));
}

TEST(TT_Test_2, Eingabefehler) {
    // option1 is the main significance level; option3 is the variance level for the unpaired test
    // and the correlation level for the paired one; option2 is the normality level.
    const struct {
        const char* name;
        const char* feld;
        const char* wert;
        const char* meldung;
    } faelle[] = {
        {"T_Test_2_U", "option3", "", "Kein Signifikanzniveau für Varianzvergleich eingegeben!"},
        {"T_Test_2_U", "option3", "1", "Signifikanzniveau für Varianzvergleich zu groß!"},
        {"T_Test_2_U", "option2", "x", "Signifikanzniveau für Normalverteilung ist keine Zahl!"},
        {"T_Test_2_A", "option3", "0", "Signifikanzniveau für Korrelation zu klein!"},
        {"T_Test_2_A", "option1", "", "Kein Signifikanzniveau eingegeben!"},
    };
    for (const auto& f : faelle) {
        Lauf l(f.name, {"1", "2", "3"}, {"2", "2", "5"});
        l.Feld(f.feld, f.wert);
        const Ergebnis e = l.Rechnen();
        EXPECT_EQ(l.Meldungen(), Zeilen{f.meldung}) << f.name << " " << f.feld;
        // An input error leaves only the header and switches to the options page.
        EXPECT_EQ(e.Zeilen.size(), 3u);
        EXPECT_EQ(e.Seite, SeiteOptionen);
    }
    // One value in sample 2 is below the minimum of two per sample.
    Lauf zuWenig("T_Test_2_U", {"1", "2", "3"}, {"2"});
    zuWenig.Rechnen();
    EXPECT_EQ(zuWenig.Meldungen(),
              Zeilen{"Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!"});
}

}  // namespace
}  // namespace vek
