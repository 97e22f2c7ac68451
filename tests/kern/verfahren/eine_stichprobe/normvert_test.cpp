// "Test auf Normalverteilung" end to end and the prerequisite block. Reference values from
// tests/referenz/normalitaet.R (R 4.x); the Kolmogorov-Smirnov p of the sample n11 (0,995800) is the
// value pinned in normalitaetstests_test.cpp.
#include "kern/verfahren/eine_stichprobe/normvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kern/rechnung/voraussetzung.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;
// The eleven values used throughout this file, typed with a decimal comma. They are the same
// numbers as n11 in MomenteGegenR and EineUndZweiStichproben, so the R reference values quoted in
// the comments fit all three tests.
const Zeilen N11{"2,1", "3,4", "1,9", "5,6", "4,4", "3,3", "2,8", "4,9", "3,7", "4,1", "2,5"};

// Lauf holds one complete input for TNormvert::Rechnen. The clock is fixed so that the header line
// built by Bericht matches exactly. The level is 0,1 and the chosen test comes from the
// constructor. antworten plays back prepared replies to confirmation questions and records in
// Protokoll each question that is asked.
struct Lauf {
    // The report header prints the time as 06.05.2024 09:30:00, taken from this fixed reading, so
    // Bericht's first line must be changed along with it.
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    // vorgaben are handed to VorgegebeneAntworten unchanged. When they are empty, the test expects
    // that no question is asked at all.
    Lauf(const Zeilen& zellen, int test, std::vector<std::string> vorgaben = {})
        : antworten(std::move(vorgaben)) {
        Tabelle t(1, 1000);
        // Cells are addressed 1-based: column 1, rows 1 to n, in the order the values are given.
        for (std::size_t i = 0; i < zellen.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, zellen[i]);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        // The level is stored as typed text with a decimal comma, and it reappears verbatim in
        // Bleibt and Verworfen. If this value changes, those strings must change too.
        eingabe.Optionsfelder.Setzen("option1", "0,1");
        // The test index follows the order of faelle in BerichtJeTest: 0 Shapiro-Wilk, 1
        // Kolmogorov-Smirnov, 2 D'Agostino-Pearson K², 3 Jarque-Bera, 4 skewness and excess.
        eingabe.Optionsfelder.Setzen("Tests", std::to_string(test));
    }
    Ergebnis Rechnen() { return TNormvert::Rechnen(eingabe, antworten); }
};

// Builds an expected report of eight fixed lines followed by rest: header, title, blank, sample
// size, blank, the two hypotheses, blank. Index 5 is therefore the null hypothesis, and index 8 is
// the first line of rest. KolmogorovSmirnovStattGewaehltemTest relies on both offsets.
Zeilen Bericht(int n, const Zeilen& rest) {
    Zeilen z{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
             "######   Test auf Normalverteilung   ######",
             "",
             "Stichprobengröße n = " + std::to_string(n),
             "",
             "Nullhypothese: Die Population, aus der die Stichprobe stammt, ist normalverteilt.",
             "Alternativhypothese: Die Werte der Stichprobe sind nicht normalverteilt.",
             ""};
    z.insert(z.end(), rest.begin(), rest.end());
    return z;
}

// Bleibt and Verworfen differ only in "daher nicht … verworfen" against "damit … verworfen". A
// report with the wrong decision therefore fails on this line alone.
const std::string Bleibt =
    "Bei einem Signifikanzniveau von 0,1 kann die Nullhypothese daher nicht verworfen werden.";
const std::string Verworfen =
    "Bei einem Signifikanzniveau von 0,1 kann damit die Nullhypothese verworfen werden.";
const std::string Vorsicht =
    "Aufgrund der geringen Stichprobengröße ist das Ergebnis mit Vorsicht zu betrachten.";
const std::string PZ = "     Zweiseitige Irrtumswahrscheinlichkeit p = ";
// "\n\r" joins an error text and the follow-up question into one confirmation text. The tests
// compare it byte for byte.
const std::string NachKS = "\n\rSoll der Kolmogorov-Smirnov-Anpassungstest durchgeführt werden?";

// For every test on N11, the whole report is pinned, no question is asked, and exactly one diagram
// is produced. At n = 11, only K² and the moment tests append the Vorsicht warning. The moment
// tests indent their decision lines by five spaces and report skewness and excess as two blocks.
TEST(Normvert, BerichtJeTest) {
    // n11: shapiro.test W 0.973718, p 0.921392; K² 0.749076, p 0.687607; JB 0.505064, p 0.776831;
    // G1 0.308716 (p 0.626955), G2 -0.677038 (p 0.473902).
    const Zeilen faelle[5] = {
        {"Shapiro-Wilk-Test", "", "     Prüfgröße W = 0,974", PZ + "0,921392", "", Bleibt},
        {"Kolmogorov-Smirnov-Anpassungstest", "", "     Prüfgröße D = 0,094",
         "     Irrtumswahrscheinlichkeit (mit Lilliefors Korrektur) p (exakt) = 0,995800", "", Bleibt},
        {"D'Agostino-Pearson K²-Test", "", "     Prüfgröße K² = 0,749", PZ + "0,687607", "", Bleibt, "",
         Vorsicht},
        {"Jarque-Bera-Test", "", "     Prüfgröße JB = 0,505", PZ + "0,776831", "", Bleibt},
        {"Test auf nicht-normale Skewness (<>0)", "", "     Schiefe = 0,309", PZ + "0,626955", "",
         "     " + Bleibt, "     Die Skewness unterscheidet sich nicht von der einer Normalverteilung.", "",
         "Test auf nicht-normalen Exzess (<>0)", "", "     Exzess = -0,677", PZ + "0,473902", "",
         "     " + Bleibt, "     Der Exzess unterscheidet sich nicht von dem einer Normalverteilung.", "",
         Vorsicht},
    };
    for (int test = 0; test < 5; ++test) {
        Lauf lauf(N11, test);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, Bericht(11, faelle[test])) << test;
        EXPECT_EQ(e.Seite, SeiteErgebnis);
        // Valid data with a computable statistic must not trigger any dialog. A question here
        // would block an unattended run.
        EXPECT_TRUE(lauf.antworten.Protokoll().empty()) << test;
        EXPECT_EQ(e.Diagramme.size(), 1u) << test;
    }
}

// Where the chosen test cannot run, the report turns to Kolmogorov-Smirnov. Constant or nearly
// constant data switch over silently, with a note and no diagram. For K² or the moment tests with
// too few values, a yes/no question is asked first. Answering yes runs Kolmogorov-Smirnov, and
// answering no reports the failure. Both answers keep the diagram.
TEST(Normvert, KolmogorovSmirnovStattGewaehltemTest) {
    const Zeilen ks{"Kolmogorov-Smirnov-Anpassungstest",
                    "",
                    "     Prüfgröße D = 0,500",
                    "     Irrtumswahrscheinlichkeit (mit Lilliefors Korrektur) p (exakt) = 0,000000",
                    "",
                    Verworfen};
    const Zeilen kopfKonstant{
        "Test kann nicht durchgeführt werden, da die Stichprobe keine Varianz aufweist.",
        "Stattdessen wird der Kolmogorov-Smirnov-Anpassungstest durchgeführt.", ""};
    struct Fall {
        const char* name;
        Zeilen zellen;
        int test;
        std::vector<std::string> antworten;
        Zeilen rest;        // the report after the hypotheses, or after the sample size line when constant
        std::string frage;  // the confirmation asked, if any
        bool diagramm;
    };
    // Five distinct values: enough to have a spread, but too few for K² and the moment tests to be
    // computed.
    const Zeilen fuenf{"5,1", "4,9", "6,2", "5,8", "7,4"};
    const Fall faelle[] = {
        {"fünf gleiche Werte", {"3", "3", "3", "3", "3"}, 0, {}, ks, "", false},
        // 1, 1 + 1e-14, 1: no variance by the common rule (equal but for rounding).
        {"fast konstant, Shapiro-Wilk", {"1", "1,00000000000001", "1"}, 0, {}, ks, "", false},
        {"fast konstant, K²", {"1", "1,00000000000001", "1"}, 2, {}, ks, "", false},
        {"fast konstant, Jarque-Bera", {"1", "1,00000000000001", "1"}, 3, {}, ks, "", false},
        {"fast konstant, Momente", {"1", "1,00000000000001", "1", "1"}, 4, {}, ks, "", false},
        // 1e8 in steps of its last place: constant relative to the values' size.
        {"1e8 in Schritten von 1,5e-8",
         {"100000000", "100000000,000000015", "100000000,00000003", "100000000,000000045", "100000000"},
         0,
         {},
         ks,
         "",
         false},
        {"K² mit 5 Werten, ja",
         fuenf,
         2,
         {"ja"},
         {},
         "Auswertung mathematisch nicht möglich!" + NachKS,
         true},
        {"K² mit 5 Werten, nein",
         fuenf,
         2,
         {"nein"},
         {"D'Agostino-Pearson K²-Test", "", "Auswertung mathematisch nicht möglich."},
         "Auswertung mathematisch nicht möglich!" + NachKS,
         true},
        // n5: G1 0.890806, G2 0.351274 (normalitaet.R).
        {"Momente mit 5 Werten, nein",
         fuenf,
         4,
         {"nein"},
         {"Test auf nicht-normale Skewness (<>0)", "", "     Schiefe = 0,891", "",
          "Auswertung mathematisch nicht möglich.", "", "Test auf nicht-normalen Exzess (<>0)", "",
          "     Exzess = 0,351", "", "Auswertung mathematisch nicht möglich."},
         "Auswertung mathematisch nicht möglich!" + NachKS,
         true},
        {"K² mit 3 Werten, nein",
         {"1", "2", "4"},
         2,
         {"nein"},
         {"D'Agostino-Pearson K²-Test", "", "Zu wenig Daten für den Test."},
         "Zu wenig Daten für den Test (mindestens 4 Werte erforderlich)!" + NachKS,
         true},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.zellen, f.test, f.antworten);
        const Ergebnis e = lauf.Rechnen();
        const int n = static_cast<int>(f.zellen.size());
        Zeilen erwartet;
        // The silent switch is recognised by rest == ks together with no diagram. The "K² mit 5
        // Werten, ja" case also expects a diagram, and its rest is empty, so it is not mistaken
        // for a constant case. The constancy note is inserted at index 5, between the sample size
        // block and the hypotheses.
        if (f.rest == ks && !f.diagramm) {
            erwartet = Bericht(n, {});
            erwartet.insert(erwartet.begin() + 5, kopfKonstant.begin(), kopfKonstant.end());
            erwartet.insert(erwartet.end(), ks.begin(), ks.end());
        } else {
            erwartet = Bericht(n, f.rest);
        }
        if (f.rest.empty()) {  // answered Yes: Kolmogorov-Smirnov instead, D and p not pinned here
            ASSERT_GE(e.Zeilen.size(), 10u) << f.name;
            EXPECT_EQ(e.Zeilen[8], "Kolmogorov-Smirnov-Anpassungstest") << f.name;
        } else {
            EXPECT_EQ(e.Zeilen, erwartet) << f.name;
        }
        const auto& protokoll = lauf.antworten.Protokoll();
        // A non-empty frage means exactly one question was asked. ASSERT stops the case here, so
        // protokoll[0] below is never read past the end.
        ASSERT_EQ(protokoll.size(), f.frage.empty() ? 0u : 1u) << f.name;
        if (!f.frage.empty()) {
            EXPECT_EQ(protokoll[0].text, f.frage) << f.name;
            EXPECT_EQ(protokoll[0].knoepfe, Knoepfe::JaNein) << f.name;
        }
        // A diagram is expected whenever the data have a spread, whatever the answer to the
        // question.
        EXPECT_EQ(e.Diagramme.size(), f.diagramm ? 1u : 0u) << f.name;
    }
}

// With eight values, the Vorsicht warning appears twice. For N11 the moment-test report carries it
// once, so the warning depends on n and not only on the test.
TEST(Normvert, MomenteMitAchtWertenMitVorsicht) {
    Lauf lauf({"1", "2", "4", "3", "7", "5", "2", "9"}, 4);
    const Zeilen z = lauf.Rechnen().Zeilen;
    EXPECT_EQ(std::count(z.begin(), z.end(), Vorsicht), 2);
}

// Feeds MomenttestsBerechnen the power sums and the standard deviation directly, as the report
// code would, and checks G1, G2, Z1 and Z2 against R within a relative 1e-9.
TEST(Normvert, MomenteGegenR) {
    // normalitaet.R, momente(): G1, G2, Z1, Z2. Relative 1e-9 (power sums in extended precision).
    const struct {
        std::vector<double> x;
        double G1, G2, Z1, Z2;
    } faelle[] = {
        {{12, 15, 11, 19, 14, 13, 35, 16, 12, 18, 14, 13},
         2.66774762033066,
         7.94218836406628,
         3.61013820543959,
         3.25278602102242},
        {{1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 9, 12},
         0.955429221636127,
         1.16930929199481,
         1.85346517621232,
         1.23359479184883},
        {{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5},
         0.308715659304671,
         -0.677037777777779,
         0.486017633125116,
         0.716144547683013},
    };
    for (const auto& f : faelle) {
        // S[k] accumulates the sum of x^k for k = 1 to 4 in long double. Index 0 stays zero so
        // that the index equals the power.
        long double S[5] = {};
        for (const double v : f.x)
            for (int k = 1; k <= 4; ++k) S[k] += std::pow(static_cast<long double>(v), k);
        const long double n = f.x.size();
        // Sample standard deviation from the sums: sqrt((S2 − S1²/n)/(n − 1)). For x = 1, 4 this
        // is sqrt((17 − 25/2)/1) = sqrt(4.5).
        const long double s = std::sqrt((S[2] - S[1] * S[1] / n) / (n - 1));
        const Momenttests m = MomenttestsBerechnen(n, S[1], S[2], S[3], S[4], s);
        // All three samples have enough values for the Z transforms. transformierbar must hold, or
        // Z1 and Z2 would not be meaningful.
        EXPECT_TRUE(m.transformierbar);
        EXPECT_NEAR(m.G1, f.G1, 1e-9 * std::fabs(f.G1));
        EXPECT_NEAR(m.G2, f.G2, 1e-9 * std::fabs(f.G2));
        EXPECT_NEAR(m.Z1, f.Z1, 1e-9 * std::fabs(f.Z1));
        EXPECT_NEAR(m.Z2, f.Z2, 1e-9 * std::fabs(f.Z2));
    }
}

// Adding 1e6 to every value must leave the report unchanged. G2 = −1.07777… prints as −1,078, and
// the symmetric data give skewness 0,000. Comparing the two runs line for line shows that no
// precision is lost to the large mean.
TEST(Normvert, MomenteBeiGrossemMittelwert) {
    // Values 1000000.05 to 1000000.95: Rscript -e 'x <- 1e6 + c(...); d <- x - mean(x); n <- 20;
    // n*(n+1)/((n-1)*(n-2)*(n-3))*sum(d^4)/sd(x)^4 - 3*(n-1)^2/((n-2)*(n-3))' gives G2 = -1.0777777779
    // (G1 = 0, symmetric); the report shows them with 3 decimals, as for the same values without 1e6.
    const char* const nachkomma[] = {"1",  "5",  "3",  "9",  "2",  "7",  "4",  "6",  "8",  "35",
                                     "55", "15", "45", "65", "25", "75", "85", "05", "95", "5"};
    Zeilen gross, klein;
    for (const char* k : nachkomma) {
        // gross and klein get the same fractional digits, so the two samples differ exactly by the
        // offset 1e6.
        gross.push_back(std::string("1000000,") + k);
        klein.push_back(std::string("0,") + k);
    }
    Lauf mitVersatz(gross, 4), ohne(klein, 4);
    const Zeilen z = mitVersatz.Rechnen().Zeilen;
    EXPECT_NE(std::find(z.begin(), z.end(), "     Schiefe = 0,000"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "     Exzess = -1,078"), z.end());
    EXPECT_EQ(z, ohne.Rechnen().Zeilen);
}

// Scaling every value by 1e-6 must give identical report lines for all five tests. The check
// covers both the lines and the x coordinates of the quantile plot.
TEST(Normvert, GleicherBerichtInKleinenEinheiten) {
    // The nine values 0, 2, ..., 30, once as they are and once in units of 1e-6 (normalitaet.R, "neun"):
    // W 0.74363816981926, p 0.00457421314409263; D 0.29522598876792; K2 16.2801912884706,
    // p 0.000291609306152646; JB 7.50062697869344, p 0.0235103744487136; G1 2.26018856932471,
    // p 0.00279750874488782; G2 5.84547064245056, p 0.00672439872097572. Every test reports the same
    // lines for both; the simulated Kolmogorov-Smirnov p is ours (its D against R), and the skewness p
    // is left out: R's 0.0027975087 lies 9e-12 above a rounding boundary of the sixth decimal, less
    // than the dialog's Romberg Phi (stopping at a relative change of 1e-6) is accurate.
    const Zeilen eins{"0", "2", "3", "4", "6", "7", "9", "10", "30"};
    const Zeilen mikro{"0",        "0,000002", "0,000003", "0,000004", "0,000006",
                       "0,000007", "0,000009", "0,00001",  "0,00003"};
    // One expected line set per test index. For the moment tests, the p listed is the excess p
    // 0,006724. The skewness p is not checked, for the reason given above.
    const Zeilen statistik[5] = {
        {"     Prüfgröße W = 0,744", PZ + "0,004574"},
        {"     Prüfgröße D = 0,295"},
        {"     Prüfgröße K² = 16,280", PZ + "0,000292"},
        {"     Prüfgröße JB = 7,501", PZ + "0,023510"},
        {"     Schiefe = 2,260", "     Exzess = 5,845", PZ + "0,006724"},
    };
    for (int test = 0; test < 5; ++test) {
        Lauf grob(eins, test), fein(mikro, test);
        const Ergebnis g = grob.Rechnen(), f = fein.Rechnen();
        // Comparing the full line lists also catches any extra or missing line in the fine run.
        EXPECT_EQ(f.Zeilen, g.Zeilen) << test;
        for (const auto& zeile : statistik[test])
            EXPECT_NE(std::find(f.Zeilen.begin(), f.Zeilen.end(), zeile), f.Zeilen.end()) << zeile;
        EXPECT_TRUE(fein.antworten.Protokoll().empty()) << test;
        ASSERT_EQ(f.Diagramme.size(), 1u) << test;
        ASSERT_EQ(g.Diagramme.size(), 1u) << test;
        const auto& pf = f.Diagramme[0].Punktreihen[0].Punkte;
        const auto& pg = g.Diagramme[0].Punktreihen[0].Punkte;
        ASSERT_EQ(pf.size(), pg.size());
        // Only x is compared, with exact equality. The x values are normal quantiles that depend
        // on ranks alone, while y carries the data and differs by the factor 1e-6.
        for (std::size_t i = 0; i < pf.size(); ++i) EXPECT_EQ(pf[i].x, pg[i].x) << i;
    }
}

TEST(Normvert, Quantilplot) {
    // 3, 1, 2, 2: midranks 1, 2.5, 2.5, 4; qnorm(0.125) = -1.15034938037601; mean 2, sd sqrt(2/3).
    Lauf lauf({"3", "1", "2", "2"}, 1);
    const Ergebnis e = lauf.Rechnen();
    ASSERT_EQ(e.Diagramme.size(), 1u);
    const Diagramm& d = e.Diagramme[0];
    EXPECT_TRUE(d.Titel.empty() && d.AchseX.empty() && d.AchseY.empty());
    ASSERT_EQ(d.Punktreihen.size(), 1u);
    // Points follow the sorted values, and the x values fit (rank − 0.5)/n: (1 − 0.5)/4 = 0.125
    // gives −1.150, (2.5 − 0.5)/4 = 0.5 gives 0, and (4 − 0.5)/4 = 0.875 gives +1.150. The tied 2s
    // share rank 2.5 and therefore the same point.
    const std::vector<Punkt> erwartet{{-1.15034938037601, 1}, {0, 2}, {0, 2}, {1.15034938037601, 3}};
    ASSERT_EQ(d.Punktreihen[0].Punkte.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(d.Punktreihen[0].Punkte[i].x, erwartet[i].x, 1e-12);
        EXPECT_EQ(d.Punktreihen[0].Punkte[i].y, erwartet[i].y);
    }
    ASSERT_EQ(d.Linienreihen.size(), 1u);
    ASSERT_EQ(d.Linienreihen[0].Punkte.size(), 2u);
    // ±sqrt(1.5) equals ±1/sd for sd = sqrt(2/3), so the two end points of the line lie one
    // standard deviation of y from the mean on each side.
    EXPECT_NEAR(d.Linienreihen[0].Punkte[0].x, -std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(d.Linienreihen[0].Punkte[1].x, std::sqrt(1.5), 1e-12);

    // Scales over the data: values 1..3 on 0..4, quantiles within ±1.23 on -2..2; the labels carry
    // the decimal separator in use.
    const auto texte = [](const Skala& s) {
        std::vector<std::string> t;
        for (const Teilstrich& x : s.Teilstriche) t.push_back(x.Text);
        return t;
    };
    EXPECT_EQ(texte(d.SkalaY), (std::vector<std::string>{"0,0", "1,0", "2,0", "3,0", "4,0"}));
    EXPECT_EQ(texte(d.SkalaX), (std::vector<std::string>{"-2,0", "-1,0", "0,0", "1,0", "2,0"}));
    // The level must be retyped as 0.1 along with the separator. It is read under the new format,
    // and a comma-typed level would no longer match it.
    lauf.eingabe.Format.Dezimaltrenner = '.';
    lauf.eingabe.Optionsfelder.Setzen("option1", "0.1");
    EXPECT_EQ(texte(lauf.Rechnen().Diagramme.at(0).SkalaX),
              (std::vector<std::string>{"-2.0", "-1.0", "0.0", "1.0", "2.0"}));
}

// Each rejected input ends the run with only the three header lines and exactly one message. It
// also sets the page the user is sent back to: data errors go to SeiteDaten, level errors to
// SeiteOptionen.
TEST(Normvert, AbgewieseneEingaben) {
    const struct {
        Zeilen zellen;
        const char* niveau;
        const char* meldung;
        int seite;
    } faelle[] = {
        {{"1", "2"}, "0,1", "Zu wenig Daten (mindestens 3 Werte erforderlich)!", SeiteDaten},
        {{"1", "2", "x"}, "0,1", "Datenformat nicht zur Berechnung geeignet!", SeiteDaten},
        {{"1", "2", "3"}, "", "Kein Signifikanzniveau eingegeben!", SeiteOptionen},
        {{"1", "2", "3"}, "1", "Signifikanzniveau zu groß!", SeiteOptionen},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.zellen, 0);
        lauf.eingabe.Optionsfelder.Setzen("option1", f.niveau);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen.size(), 3u) << f.meldung;
        EXPECT_EQ(e.Seite, f.seite) << f.meldung;
        ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u) << f.meldung;
        EXPECT_EQ(lauf.antworten.Protokoll()[0].text, f.meldung);
    }
}

// Covers the prerequisite block used by other procedures. The one-sample form uses Shapiro-Wilk by
// default. In the two-sample form, samples that Shapiro-Wilk cannot handle fall back to
// Kolmogorov-Smirnov and are labelled as such. StandardNV = 1 selects Kolmogorov-Smirnov outright.
TEST(Voraussetzung, EineUndZweiStichproben) {
    const std::vector<double> n11{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5};
    const std::vector<double> zwei{1.5, 2.5}, konstant{2, 2, 2};
    GlobaleOptionen optionen;
    const Formateinstellungen format;
    const Signifikanzniveau fuenf{0.05, "0,05"};
    {
        vek::Bericht b(optionen, format);
        EXPECT_TRUE(VoraussetzungNormalverteilung(b, n11, fuenf));
        EXPECT_EQ(b.Zeilen(), (Zeilen{"Voraussetzung Normalverteilung ist erfüllt:", "     Shapiro-Wilk-Test",
                                      "     p = 0,921392 bei einem Signifikanzniveau von 0,05", ""}));
    }
    {  // Shapiro-Wilk chosen, but n = 2 and constant data are handed over and named so.
        vek::Bericht b(optionen, format);
        EXPECT_FALSE(VoraussetzungNormalverteilung(b, zwei, konstant, fuenf));
        const std::string ks = "     Kolmogorov-Smirnov-Anpassungstest (mit Lilliefors Korrektur)";
        ASSERT_EQ(b.Zeilen().size(), 6u);
        EXPECT_EQ(b.Zeilen()[0], "Voraussetzung univariate Normalverteilung ist nicht erfüllt:");
        EXPECT_EQ(b.Zeilen()[1], ks);
        // Only the prefix of p(1) is pinned, because the p of the two-value sample is not checked
        // here.
        EXPECT_EQ(b.Zeilen()[2].substr(0, 12), "     p(1) = ");
        EXPECT_EQ(b.Zeilen()[3], ks);
        // Constant data give a Kolmogorov-Smirnov p of exactly 0, which fails at any level.
        EXPECT_EQ(b.Zeilen()[4], "     p(2) = 0,000000 bei einem Signifikanzniveau von 0,05");
        EXPECT_EQ(b.Zeilen()[5], "");
    }
    {  // StandardNV = 1; a p equal to the level does not fulfil the prerequisite.
        optionen.StandardNV = 1;
        vek::Bericht b(optionen, format);
        // p = 0,995800 against a level of 0,9958 is not enough. The prerequisite needs p strictly
        // above the level.
        EXPECT_FALSE(VoraussetzungNormalverteilung(b, n11, Signifikanzniveau{0.9958, "0,9958"}));
        EXPECT_EQ(b.Zeilen(), (Zeilen{"Voraussetzung Normalverteilung ist nicht erfüllt:",
                                      "     Kolmogorov-Smirnov-Anpassungstest (mit Lilliefors Korrektur)",
                                      "     p = 0,995800 bei einem Signifikanzniveau von 0,9958", ""}));
        vek::Bericht b2(optionen, format);
        EXPECT_TRUE(VoraussetzungNormalverteilung(b2, n11, n11, fuenf));
        EXPECT_EQ(b2.Zeilen()[0],
                  "Voraussetzung univariate Normalverteilung ist für beide Stichproben erfüllt:");
        EXPECT_EQ(b2.Zeilen()[4], "     p(2) = 0,995800 bei einem Signifikanzniveau von 0,05");
    }
}

}  // namespace
}  // namespace vek
