// "t-Test für eine Stichprobe": t, df and p against R's t.test (tests/referenz/t_test_1.R), whole
// reports for both questions, the prerequisite and no-spread questions, input errors.
#include "kern/verfahren/eine_stichprobe/t_test_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kern/verfahren/eine_stichprobe/wilcoxon.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

// Checks t, df and two-sided P against t.test for six samples. The cases include n = 2, negative
// data, 40 roots and values close to 100.
TEST(TTestEineStichprobe, GegenR) {
    // tests/referenz/t_test_1.R: t.test(x, mu = mu)$statistic, $parameter, $p.value, and the p-values
    // of alternative = "greater" (p1) and "less" (p2). t relative 1e-12 (extended-precision sums);
    // P relative 1e-6: the incomplete beta continued fraction stops at a relative change of 3e-7, and
    // p1, p2 = P / 2 or 1 - P / 2 carry half of P's error.
    std::vector<double> wurzeln;
    // sqrt(1) to sqrt(40): forty values, hence df 39 in the fifth case.
    for (int i = 1; i <= 40; ++i) wurzeln.push_back(std::sqrt(static_cast<double>(i)));
    const struct {
        std::vector<double> x;
        double mu, t;
        int df;
        double p, p1, p2;
    } faelle[] = {
        {{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5},
         3,
         1.4717336715588181,
         10,
         0.17185046638529167,
         0.085925233192645833,
         0.91407476680735411},
        {{1, 4}, 0, 1.6666666666666667, 1, 0.34404173924526132, 0.17202086962263066, 0.82797913037736937},
        {{12, 15, 11, 19, 14, 13, 16, 12, 18, 14, 13},
         16,
         -2.2612639048974503,
         10,
         0.047266923630288983,
         0.97636653818485553,
         0.023633461815144492},
        {{-1.5, -0.2, 0.7, -2.3, -1.1},
         -1,
         0.23076923076923075,
         4,
         0.82881684311125758,
         0.41440842155562879,
         0.58559157844437126},
        {wurzeln, 4.2, 0.39024842279082589, 39, 0.69847625840117722, 0.34923812920058861,
         0.65076187079941139},
        {{100.01, 100.02, 100.03, 100.015},
         100,
         4.3915503282685178,
         3,
         0.021875398782756236,
         0.010937699391378118,
         0.98906230060862188},
    };
    for (const auto& f : faelle) {
        const EinstichprobenT e = TTestEineStichprobe(f.x, f.mu);
        // ASSERT, because t and P are not checked for data without spread.
        ASSERT_FALSE(e.streuungslos) << f.t;
        EXPECT_NEAR(static_cast<double>(e.t), f.t, 1e-12 * std::fabs(f.t)) << f.t;
        EXPECT_EQ(e.Freiheitsgrade, f.df) << f.t;
        EXPECT_NEAR(static_cast<double>(e.P), f.p, 1e-6 * f.p) << f.t;
        // p1 and p2 as the report derives them from P.
        const long double p1 = e.Mittelwert >= f.mu ? e.P / 2 : 1 - e.P / 2;
        // The tolerance scales with f.p, not f.p1. P's relative error carries into p1 as an
        // absolute error of half that size.
        EXPECT_NEAR(static_cast<double>(p1), f.p1, 0.5e-6 * f.p) << f.t;
        EXPECT_NEAR(static_cast<double>(1 - p1), f.p2, 0.5e-6 * f.p) << f.t;
    }
}

// No spread is judged relative to the size of the values. Spreads of 1e-10 at 1, and of 0.001 at
// 1.7e9, must still count as a spread.
TEST(TTestEineStichprobe, OhneStreuung) {
    // Equal values, also where the mean carries a rounding residue; s of 1e-14 of the values counts as
    // none, values typed with different digits have one at any offset.
    const std::vector<double> faelle[] = {
        {5, 5, 5}, {0.1, 0.1, 0.1}, {1e10 / 3, 1e10 / 3, 1e10 / 3}, {1, 1 + 1e-14, 1, 1 + 1e-14}};
    for (const auto& x : faelle) EXPECT_TRUE(TTestEineStichprobe(x, 0).streuungslos) << x[0];
    EXPECT_FALSE(TTestEineStichprobe(std::vector<double>{1, 1 + 1e-10, 1}, 0).streuungslos);
    EXPECT_FALSE(TTestEineStichprobe(std::vector<double>{1.7e9 + 0.001, 1.7e9 + 0.002, 1.7e9}, 0).streuungslos);
}

// Every report starts with these three lines. An input error leaves only them.
const Zeilen Kopf{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
                  "######   t-Test für eine Stichprobe   ######", ""};

// Lauf sets up a valid run by default. Fragestellung 1 is the two-sided question, option1 the test
// level 0,05, option2 the comparison value 3,0, Normal switches the prerequisite check on, and
// option3 is its level 0,1. Feld returns *this so that overrides can be chained.
struct Lauf {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    Lauf(const Zeilen& zellen, std::vector<std::string> vorgaben = {}) : antworten(std::move(vorgaben)) {
        Tabelle t(1, 1000);
        for (std::size_t i = 0; i < zellen.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, zellen[i]);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        Feld("Fragestellung", "1");
        Feld("option1", "0,05");
        Feld("option2", "3,0");
        Feld("Normal", "an");
        Feld("option3", "0,1");
    }
    Lauf& Feld(const std::string& name, const std::string& wert) {
        eingabe.Optionsfelder.Setzen(name, wert);
        return *this;
    }
    Ergebnis Rechnen() { return TT_Test_1::Rechnen(eingabe, antworten); }
};

// Concatenates the parts in the given order. This is how expected reports are assembled from Kopf,
// the prerequisite block and the result lines.
Zeilen Verbunden(std::initializer_list<Zeilen> teile) {
    Zeilen z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

const Zeilen N11{"2,1", "3,4", "1,9", "5,6", "4,4", "3,3", "2,8", "4,9", "3,7", "4,1", "2,5"};

// Each case changes only the question and ZeigeHypothesen. The prerequisite block and the mean
// block must stay the same. Without hypotheses, the decision sentences are dropped as well,
// leaving only t and p.
TEST(TT_Test_1, GanzeBerichte) {
    // N11 against 3: t.test as in GegenR (t 1.47173, p 0.171850, p1 0.085925, p2 0.914075);
    // shapiro.test(x)$p.value 0.9213917.
    const Zeilen erfuellt{"Voraussetzung Normalverteilung ist erfüllt:", "     Shapiro-Wilk-Test",
                          "     p = 0,921392 bei einem Signifikanzniveau von 0,1", ""};
    // "Vergleichswert = 3,0" repeats option2 as typed, with its trailing zero, not as the
    // reformatted number.
    const Zeilen anfang{"Stichprobengröße n = 11", "", "Vergleichswert = 3,0",
                        "Mittelwert der Stichprobe = 3,518", ""};
    const std::string t = "     Prüfgröße t = 1,472 (mit 10 Freiheitsgraden)";
    const std::string bleibt = "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese";
    const struct {
        const char* name;
        std::string frage;
        bool hypothesen;
        Zeilen rest;
    } faelle[] = {
        {"zweiseitig",
         "1",
         true,
         {"Zweiseitige Fragestellung:",
          "Nullhypothese: Die Werte der Stichprobe unterscheiden sich nicht vom Vergleichswert.",
          "Alternativhypothese: Die Werte der Stichprobe unterscheiden sich vom Vergleichswert.", "", t,
          "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,171850", "",
          bleibt + " daher nicht verworfen werden."}},
        {"zweiseitig ohne Hypothesen",
         "1",
         false,
         {t, "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,171850"}},
        {"einseitig",
         "0",
         true,
         {"Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:", "",
          "Nullhypothese 1: Die Werte der Stichprobe sind höchstens so groß wie der Vergleichswert.",
          "Alternativhypothese 1: Die Werte der Stichprobe sind größer als der Vergleichswert.", "", t,
          "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,085925", "",
          "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 1 daher nicht verworfen werden.", "",
          "Nullhypothese 2: Die Werte der Stichprobe sind mindestens so groß wie der Vergleichswert.",
          "Alternativhypothese 2: Die Werte der Stichprobe sind kleiner als der Vergleichswert.", "", t,
          "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,914075", "",
          "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen werden."}},
        {"einseitig ohne Hypothesen",
         "0",
         false,
         {t, "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,085925", "", t,
          "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,914075"}},
    };
    for (const auto& f : faelle) {
        Lauf lauf(N11);
        lauf.Feld("Fragestellung", f.frage);
        lauf.eingabe.Optionen.ZeigeHypothesen = f.hypothesen;
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, Verbunden({Kopf, erfuellt, anfang, f.rest})) << f.name;
        EXPECT_EQ(e.Seite, SeiteErgebnis) << f.name;
        EXPECT_TRUE(lauf.antworten.Protokoll().empty()) << f.name;
    }
}

TEST(TT_Test_1, MittelwertUnterVergleichswertEinseitigOhneVoraussetzung) {
    // x = 12, 15, 11, 19, 14, 13, 16, 12, 18, 14, 13 against 16 (GegenR): t -2.26126, p1 0.976367,
    // p2 0.023633; the level 0,05 rejects hypothesis 2 only. No sample size line when switched off.
    Lauf lauf({"12", "15", "11", "19", "14", "13", "16", "12", "18", "14", "13"});
    // Normal aus with option3 empty must not produce an error. The level for the prerequisite is
    // only read when the check is on.
    lauf.Feld("Fragestellung", "0").Feld("option2", "16").Feld("Normal", "aus").Feld("option3", "");
    // Without the sample size line, the report goes straight from Kopf to the comparison value.
    // Both the size line and its blank are omitted.
    lauf.eingabe.Optionen.ZeigeStichprobengroesse = false;
    const Ergebnis e = lauf.Rechnen();
    const std::string t = "     Prüfgröße t = -2,261 (mit 10 Freiheitsgraden)";
    EXPECT_EQ(
        e.Zeilen,
        Verbunden(
            {Kopf,
             {"Vergleichswert = 16",
              "Mittelwert der Stichprobe = 14,273",
              "",
              "Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:",
              "",
              "Nullhypothese 1: Die Werte der Stichprobe sind höchstens so groß wie der Vergleichswert.",
              "Alternativhypothese 1: Die Werte der Stichprobe sind größer als der Vergleichswert.",
              "",
              t,
              "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,976367",
              "",
              "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 1 daher nicht verworfen werden.",
              "",
              "Nullhypothese 2: Die Werte der Stichprobe sind mindestens so groß wie der Vergleichswert.",
              "Alternativhypothese 2: Die Werte der Stichprobe sind kleiner als der Vergleichswert.",
              "",
              t,
              "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,023633",
              "",
              "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 2 verworfen werden."}}));
}

// The three Wilcoxon texts differ in their cause: a failed prerequisite, or no spread. The test
// checks which of the two is asked.
const std::string NichtNormal =
    "Voraussetzung Normalverteilung ist nicht erfüllt!\n\rSoll der Wilcoxon-Test für eine Stichprobe "
    "durchgeführt werden?";
const std::string KeineStreuung =
    "Auswertung mathematisch nicht möglich!\n\rSoll der Wilcoxon-Test für eine Stichprobe durchgeführt "
    "werden?";
const std::string Alternative = "Als Alternative wird der Wilcoxon-Test für eine Stichprobe durchgeführt.";

// The first two pairs differ only in the answer. A no answer ends the report after the failed
// check, and a yes answer continues with the Alternative line and the Wilcoxon result. For
// constant data the prerequisite check runs first, so with Normal on the question is about
// normality, not spread.
TEST(TT_Test_1, FragenNachDemWilcoxonTest) {
    // shapiro.test(c(12, 15, 11, 19, 14, 13, 35, 16, 12, 18, 14, 13))$p.value = 0.000452626.
    const Zeilen schief{"12", "15", "11", "19", "14", "13", "35", "16", "12", "18", "14", "13"};
    const Zeilen nichtErfuellt{"Voraussetzung Normalverteilung ist nicht erfüllt:", "     Shapiro-Wilk-Test",
                               "     p = 0,000453 bei einem Signifikanzniveau von 0,1", ""};
    // Five equal values fail the prerequisite (p = 0 for values within 1e-9) before the spread is looked at.
    const Zeilen konstantGeprueft{"Voraussetzung Normalverteilung ist nicht erfüllt:",
                                  "     Kolmogorov-Smirnov-Anpassungstest (mit Lilliefors Korrektur)",
                                  "     p = 0,000000 bei einem Signifikanzniveau von 0,1", ""};
    const Zeilen fuenfen{"5", "5", "5"};
    const struct {
        const char* name;
        Zeilen zellen;
        bool normal;
        std::string antwort;
        std::string frage;
        Zeilen bericht;  // up to the Wilcoxon lines
    } faelle[] = {
        {"nicht normal, nein", schief, true, "nein", NichtNormal, Verbunden({Kopf, nichtErfuellt})},
        {"nicht normal, ja", schief, true, "ja", NichtNormal,
         Verbunden({Kopf, nichtErfuellt, {Alternative, ""}})},
        {"ohne Streuung, nein", fuenfen, false, "nein", KeineStreuung, Kopf},
        {"ohne Streuung, ja", fuenfen, false, "ja", KeineStreuung, Verbunden({Kopf, {Alternative, ""}})},
        {"ohne Streuung geprüft, nein", fuenfen, true, "nein", NichtNormal,
         Verbunden({Kopf, konstantGeprueft})},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.zellen, {f.antwort});
        lauf.Feld("Normal", f.normal ? "an" : "aus");
        const Ergebnis e = lauf.Rechnen();
        if (f.antwort == "nein") {
            EXPECT_EQ(e.Zeilen, f.bericht) << f.name;
        } else {
            // With a yes answer, only the report up to and including the Alternative block is
            // pinned. The Wilcoxon lines are checked in WilcoxonAlsAlternative and
            // WilcoxonMitKorrektur.
            ASSERT_GE(e.Zeilen.size(), f.bericht.size()) << f.name;
            EXPECT_EQ(Zeilen(e.Zeilen.begin(), e.Zeilen.begin() + static_cast<long>(f.bericht.size())),
                      f.bericht)
                << f.name;
        }
        EXPECT_EQ(e.Seite, SeiteErgebnis) << f.name;
        const auto& protokoll = lauf.antworten.Protokoll();
        ASSERT_EQ(protokoll.size(), 1u) << f.name;
        // Both questions are confirmations with yes and no buttons, not error messages.
        // Eingabefehler expects Meldungsart::Fehler instead.
        EXPECT_EQ(protokoll[0].art, Meldungsart::Bestaetigung) << f.name;
        EXPECT_EQ(protokoll[0].knoepfe, Knoepfe::JaNein) << f.name;
        EXPECT_EQ(protokoll[0].text, f.frage) << f.name;
    }
}

// With twelve values the ranks sum to 12·13/2 = 78, so T− = 78 − 63 = 15, and T reports the
// smaller of the two rank sums.
TEST(TT_Test_1, WilcoxonAlsAlternative) {
    // Not normal (shapiro.test p 6.9e-5), no ties, no zero differences against 4,5. R:
    // wilcox.test(x, mu = 4.5, exact = TRUE)$statistic V = 63 (so T- = 78 - 63 = 15), $p.value two-sided
    // 0.06396484375, alternative = "greater" 0.031982421875, "less" 0.973876953125.
    const Zeilen x{"1,2", "2,3", "3,1", "4,4", "5,6", "6,2", "7,9", "8,1", "9,7", "10,5", "11,3", "48,8"};
    const struct {
        const char* frage;
        Zeilen zeilen;
    } faelle[] = {
        {"0",
         {"     Die Rangsumme der positiven Differenzen beträgt T+ = 63", "     Prüfgröße T = 15",
          "     Einseitige Irrtumswahrscheinlichkeit p1 = 0,031982",
          "     Einseitige Irrtumswahrscheinlichkeit p2 = 0,973877"}},
        {"1",
         {"     Die Rangsumme der positiven Differenzen beträgt T+ = 63",
          "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,063965"}},
    };
    for (const auto& f : faelle) {
        Lauf lauf(x, {"ja"});
        lauf.Feld("option2", "4,5").Feld("Fragestellung", f.frage);
        const Zeilen z = lauf.Rechnen().Zeilen;
        for (const auto& zeile : f.zeilen) EXPECT_NE(std::find(z.begin(), z.end(), zeile), z.end()) << zeile;
        // rfind with position 0 only matches at the start, so the last line must be the decision
        // sentence at the 0,05 level.
        EXPECT_EQ(z.back().rfind("Bei einem Signifikanzniveau von 0,05 kann", 0), 0u) << f.frage;
    }
}

TEST(TT_Test_1, WilcoxonMitKorrektur) {
    // Differences -1, 1, 2, 3, -4, 5, 40 from 0: tied ranks make T- = 6,5, where the correction for
    // non-integer rank sums changes p. The level 0,99 lets the prerequisite fail.
    const Zeilen x{"-1", "1", "2", "3", "-4", "5", "40"};
    Lauf lauf(x, {"ja"});
    // option3 0,99 makes the normality check fail on these data, so the answer "ja" leads to the
    // Wilcoxon test.
    lauf.Feld("option2", "0").Feld("option3", "0,99").Feld("Fragestellung", "0");
    const Zeilen z = lauf.Rechnen().Zeilen;
    const auto anfang = std::find(z.begin(), z.end(), Alternative);
    ASSERT_NE(anfang, z.end());
    // The Wilcoxon lines start two after Alternative, skipping the blank line that follows it.
    const Zeilen wilcoxon(anfang + 2, z.end());
    Zeilen mit, ohne;
    for (const bool korrektur : {true, false}) {
        // Seven values follow a leading element, matching the count 7 passed below, with mu 0 like
        // option2.
        Zweistichprobenfeld feld{{0, -1, 1, 2, 3, -4, 5, 40}, {}};
        const Wilcoxonergebnis e = WilcoxonEineStichprobe(feld, 7, true, korrektur, 0, 0.05,
                                                          GlobaleOptionen{}, Formateinstellungen{});
        e.Ergebniszeilen.Anhaengen(korrektur ? mit : ohne, 1, 27);
    }
    // The report matches the run with the correction and differs from the run without it. This
    // shows that tied ranks switch the correction on inside TT_Test_1.
    EXPECT_EQ(wilcoxon, mit);
    EXPECT_NE(wilcoxon, ohne);
}

// Each case sets its error along with a later one, so the expected message proves the order. For
// example, "option2" empty together with "option3" "x" must report the comparison value, not the
// prerequisite level.
TEST(TT_Test_1, Eingabefehler) {
    // The first faulty input in the order data, option1, option2, option3 (only with Normal ticked).
    const struct {
        Zeilen zellen;
        std::vector<std::pair<std::string, std::string>> felder;
        std::string meldung;
        int seite;
    } faelle[] = {
        {{"3"}, {{"option1", ""}}, "Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten},
        {{"1", "1.5"}, {{"option2", ""}}, "Datenformat nicht zur Berechnung geeignet!", SeiteDaten},
        {N11, {{"option1", ""}, {"option2", ""}}, "Kein Signifikanzniveau eingegeben!", SeiteOptionen},
        {N11, {{"option1", "1"}}, "Signifikanzniveau zu groß!", SeiteOptionen},
        {N11, {{"option2", ""}, {"option3", "x"}}, "Kein Vergleichswert eingegeben!", SeiteOptionen},
        {N11, {{"option2", "drei"}}, "Vergleichswert ist keine Zahl!", SeiteOptionen},
        {N11, {{"option3", ""}}, "Kein Signifikanzniveau für Normalverteilung eingegeben!", SeiteOptionen},
        {N11, {{"option3", "0,1x"}}, "Signifikanzniveau für Normalverteilung ist keine Zahl!", SeiteOptionen},
        {N11, {{"option3", "0"}}, "Signifikanzniveau für Normalverteilung zu klein!", SeiteOptionen},
        {N11, {{"option3", "1,5"}}, "Signifikanzniveau für Normalverteilung zu groß!", SeiteOptionen},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.zellen);
        for (const auto& [name, wert] : f.felder) lauf.Feld(name, wert);
        const Ergebnis e = lauf.Rechnen();
        // An error leaves only Kopf in the report. It sets the page: SeiteDaten for data errors,
        // SeiteOptionen for option errors.
        EXPECT_EQ(e.Zeilen, Kopf) << f.meldung;
        EXPECT_EQ(e.Seite, f.seite) << f.meldung;
        const auto& protokoll = lauf.antworten.Protokoll();
        ASSERT_EQ(protokoll.size(), 1u) << f.meldung;
        EXPECT_EQ(protokoll[0].art, Meldungsart::Fehler) << f.meldung;
        EXPECT_EQ(protokoll[0].text, f.meldung);
    }
    // Without the prerequisite its level is not read.
    Lauf lauf(N11);
    lauf.Feld("Normal", "aus").Feld("option3", "");
    // Index 3 is the sample size, right after the three Kopf lines. This shows that no
    // prerequisite block or error message came first.
    EXPECT_EQ(lauf.Rechnen().Zeilen.at(3), "Stichprobengröße n = 11");
    EXPECT_TRUE(lauf.antworten.Protokoll().empty());
}

}  // namespace
}  // namespace vek
