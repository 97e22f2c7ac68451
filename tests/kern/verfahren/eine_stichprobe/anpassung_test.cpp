// "Anpassungstests": statistics against R, the prerequisite rules as a table, the faults of the
// first design as regression cases, and one whole report.
#include "kern/verfahren/eine_stichprobe/anpassung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

// Column 1 holds the observed counts ("Befund") and column 2 the expected values; test, check
// level and distribution are set as the integer values of their enums, and option1 holds the
// significance level as text.
struct Lauf {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    Lauf(const Zeilen& befund, const Zeilen& erwartung, Erwartung verteilung, Anpassungstest test,
         Pruefstufe stufe = Pruefstufe::Streng, const std::string& niveau = "0,05") {
        Tabelle t(2, 1000);
        for (std::size_t i = 0; i < befund.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, befund[i]);
        for (std::size_t i = 0; i < erwartung.size(); ++i) t.Setzen(2, static_cast<int>(i) + 1, erwartung[i]);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        eingabe.Optionsfelder.Setzen("Test", std::to_string(static_cast<int>(test)));
        eingabe.Optionsfelder.Setzen("Voraussetzungen", std::to_string(static_cast<int>(stufe)));
        eingabe.Optionsfelder.Setzen("Erwartungswerte", std::to_string(static_cast<int>(verteilung)));
        eingabe.Optionsfelder.Setzen("option1", niveau);
    }
    Ergebnis Rechnen() { return TAnpassung::Rechnen(eingabe, antworten); }
    // Unlike the histogram fixture, this keeps every logged message in order, so a warning before
    // an error can be checked too.
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const auto& e : antworten.Protokoll()) m.push_back(e.text);
        return m;
    }
};

// Turns a brace list into the long double vector that the statistic functions take.
std::vector<long double> L(std::initializer_list<long double> x) { return x; }

// The line of the report that begins with `anfang`, or "" when there is none.
std::string ZeileMit(const Ergebnis& e, const std::string& anfang) {
    // rfind with position 0 only matches at the start, so this is a prefix test; the first
    // matching line wins.
    for (const auto& z : e.Zeilen)
        if (z.rfind(anfang, 0) == 0) return z;
    return "";
}

// Tolerances are the R values times 1e-12, a relative bound.
TEST(Anpassung, StatistikenGegenR) {
    // Relative 1e-12. R 4.x:
    //   chisq.test(c(18,22,30,30), p = rep(0.25, 4))                          4.32, p 0.228918864336105
    //   o <- c(30,14,34,45,57,20); p <- c(.1,.1,.2,.25,.25,.1); chisq.test(o, p = p)
    //                                                                         9.18, p 0.102096387038456
    //   e <- sum(o) * p; G <- 2 * sum(o * log(o / e)); q <- 1 + (k^2 - 1) / (6 * N * (k - 1))
    //   G / q  8.69378262351186, pchisq(G / q, 5, lower.tail = FALSE)  0.121919373605189
    //   o <- c(18,22,30,30): G / q  4.39117890034346, p 0.222204703136044
    const auto gleich = L({18, 22, 30, 30});
    // The uniform expectation for a total of 100 over 4 categories is 25 each: (49 + 9 + 25 + 25)
    // / 25 = 4.32.
    EXPECT_NEAR(ChiQuadratAnpassung(gleich, Gleichverteilung(gleich)), 4.32, 4.32e-12);
    // The third argument is the sample size N. With k = 4 and N = 100 the R divisor is q = 1 + 15
    // / 1800, and the expected value is R's G / q.
    EXPECT_NEAR(GAnpassung(gleich, Gleichverteilung(gleich), 100), 4.39117890034346, 4.4e-12);
    const auto o = L({30, 14, 34, 45, 57, 20});
    std::vector<long double> e;
    // Expectations are 200 times the proportions, 20 20 40 50 50 20: 100/20 + 36/20 + 36/40 +
    // 25/50 + 49/50 + 0 = 9.18.
    for (const long double p : {0.1L, 0.1L, 0.2L, 0.25L, 0.25L, 0.1L}) e.push_back(200 * p);
    EXPECT_NEAR(ChiQuadratAnpassung(o, e), 9.18, 9.18e-12);
    EXPECT_NEAR(GAnpassung(o, e, 200), 8.69378262351186, 8.7e-12);

    // The p-values of whole runs, to the report's six decimals.
    struct Fall {
        Zeilen befund;
        Anpassungstest test;
        const char* p;
    } faelle[] = {{{"18", "22", "30", "30"}, Anpassungstest::ChiQuadrat, "0,228919"},
                  {{"18", "22", "30", "30"}, Anpassungstest::G, "0,222205"}};
    // The report prints p with six decimals and a decimal comma, so the string match also checks
    // the rounding.
    for (const auto& f : faelle) {
        Lauf lauf(f.befund, {}, Erwartung::Gleich, f.test);
        EXPECT_EQ(ZeileMit(lauf.Rechnen(), "     Irrtums"),
                  std::string("     Irrtumswahrscheinlichkeit p = ") + f.p);
    }
    // The given column equals 200 times the R proportions, so the whole run must match R's 9.18
    // with 6 - 1 = 5 degrees of freedom.
    Lauf gegeben({"30", "14", "34", "45", "57", "20"}, {"20", "20", "40", "50", "50", "20"},
                 Erwartung::Vorgegeben, Anpassungstest::ChiQuadrat);
    const Ergebnis g = gegeben.Rechnen();
    EXPECT_EQ(ZeileMit(g, "     Prüfgröße"), "     Prüfgröße Chi² = 9,180 (mit 5 Freiheitsgraden)");
    EXPECT_EQ(ZeileMit(g, "     Irrtums"), "     Irrtumswahrscheinlichkeit p = 0,102096");
}

TEST(Anpassung, PoissonUndBenfordNachFormel) {
    // R: o <- c(35,40,15,7,3); lam <- sum((0:4) * o) / sum(o); e <- sum(o) * dpois(0:4, lam)
    //   lam 1.03; e 35.7006960569147 36.7717169386222 18.9374342233904 6.50185241669738 1.67422699729958
    //   x <- sum((o - e)^2 / e)  2.20384370999647; pchisq(x, 3, lower.tail = FALSE)  0.531191677077323
    const auto o = L({35, 40, 15, 7, 3});
    long double lambda = 0;
    // Poissonverteilung returns the expected counts and writes the estimated lambda through the
    // pointer: (0·35 + 1·40 + 2·15 + 3·7 + 4·3) / 100 = 103 / 100 = 1.03.
    const auto e = Poissonverteilung(o, &lambda);
    EXPECT_NEAR(lambda, 1.03, 1e-15);
    const double r[] = {35.7006960569147, 36.7717169386222, 18.9374342233904, 6.50185241669738,
                        1.67422699729958};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(e[i], r[i], r[i] * 1e-13) << i;
    EXPECT_NEAR(ChiQuadratAnpassung(o, e), 2.20384370999647, 2.2e-12);
    // With checks off, the run reaches the statistic and the verdict. Five categories with an
    // estimated lambda give 5 - 1 - 1 = 3 degrees of freedom, as in R.
    Lauf lauf({"35", "40", "15", "7", "3"}, {}, Erwartung::Poisson, Anpassungstest::ChiQuadrat,
              Pruefstufe::Keine);
    const Ergebnis p = lauf.Rechnen();
    EXPECT_EQ(ZeileMit(p, "     Prüfgröße"), "     Prüfgröße Chi² = 2,204 (mit 3 Freiheitsgraden)");
    EXPECT_EQ(ZeileMit(p, "     Irrtums"), "     Irrtumswahrscheinlichkeit p = 0,531192");
    EXPECT_EQ(p.Zeilen.back(), "Die beobachteten Werte sind poissonverteilt.");

    // R: 4 * log10(1 + 1 / (1:9))
    const double b[] = {1.20411998265592,  0.704365036222725, 0.4997549464332,
                        0.387640052032226, 0.316724984190499, 0.267787158522453,
                        0.231967787910747, 0.204610089789525, 0.183029962242701};
    // Each value is n·log10(1 + 1/d) for d = 1..9 with n = 4; digit 1 gets 4·log10 2 ≈ 1.204.
    const auto benford = Benfordverteilung(4);
    for (std::size_t d = 0; d < 9; ++d) EXPECT_NEAR(benford[d], b[d], 1e-14) << d + 1;
    // The leading digit skips a sign, leading zeros and the decimal comma; "0" has none and gives
    // 0.
    EXPECT_EQ(FuehrendeZiffer("12"), 1);
    EXPECT_EQ(FuehrendeZiffer("0009"), 9);
    EXPECT_EQ(FuehrendeZiffer("-0,023"), 2);
    EXPECT_EQ(FuehrendeZiffer("0"), 0);
}

TEST(Anpassung, YatesUndAutomatischeWahl) {
    // Two categories: (|8 - 5| - 0.5)^2 / 5 twice = 2.5; R: pchisq(2.5, 1, lower.tail = FALSE)
    // 0.113846298006658.
    Lauf yates({"8", "2"}, {}, Erwartung::Gleich, Anpassungstest::ChiQuadrat);
    const Ergebnis y = yates.Rechnen();
    EXPECT_EQ(ZeileMit(y, "     Prüfgröße"),
              "     Prüfgröße Chi² (mit Yates Korrektur) = 2,500 (mit 1 Freiheitsgraden)");
    EXPECT_EQ(ZeileMit(y, "     Irrtums"), "     Irrtumswahrscheinlichkeit p = 0,113846");
    // Regression: |O - E| = 0.2 < 0.5 over-corrected to (0.3)^2 / E; the correction stops at 0.
    EXPECT_EQ(ChiQuadratAnpassung(L({5, 5}), L({5, 5})), 0);
    // For |O - E| below 0.5 the corrected difference is held at 0. For 6, 4 the difference 1
    // becomes 0.5, and 0.25 / 5 twice gives 0.1.
    EXPECT_NEAR(ChiQuadratAnpassung(L({5.2L, 4.8L}), L({5, 5})), 0, 1e-18);
    EXPECT_NEAR(ChiQuadratAnpassung(L({6, 4}), L({5, 5})), 2 * 0.25 / 5, 1e-18);

    // Both samples have the same total as their expectations; the second, with an observed 0, is
    // sent to G.
    EXPECT_EQ(AutomatischeWahl(L({1, 9, 10, 10}), L({7.5, 7.5, 7.5, 7.5})), Anpassungstest::ChiQuadrat);
    EXPECT_EQ(AutomatischeWahl(L({0, 20, 10, 10}), L({10, 10, 10, 10})), Anpassungstest::G);
    // The report's fourth line announces the automatic choice. With an observed 0 the G statistic
    // cannot be computed, and the report ends with that message instead of a verdict.
    Lauf g({"0", "20", "10", "10"}, {}, Erwartung::Gleich, Anpassungstest::Automatisch, Pruefstufe::Keine);
    const Ergebnis ge = g.Rechnen();
    EXPECT_EQ(ge.Zeilen[3], "Aufgrund der vorliegenden Daten wird ein G-Test durchgeführt.");
    EXPECT_EQ(ge.Zeilen.back(), "Berechnung der Prüfgröße G mathematisch nicht möglich.");
}

TEST(Anpassung, Voraussetzungsregeln) {
    struct Fall {
        const char* name;
        std::vector<long double> e;
        // The total observed count, used for the n ≥ 10 and n² / categories rules.
        long double n;
        Anpassungstest test;
        Pruefstufe stufe;
        Erwartung verteilung;
        double alpha;
        // The exact lines the check must write, blank lines and "ODER" included.
        Zeilen zeilen;
        bool erfuellt;
    };
    // Four expectations of 4.5 with n = 18 fail the strict minimum of 5 but pass the mild minimum
    // of 1 at alpha 0.05.
    const std::vector<long double> viereinhalb(4, 4.5L);
    // The rows show that the mild chi² minimum rises with smaller alpha (1 at 0,05, 2 at 0,01, 5
    // at 0,005). Rule A needs n ≥ 10 and n² / categories ≥ 10 (121 / 3 ≈ 40 passes). Rule B needs
    // every expectation ≥ 1 and at least 80% of them ≥ 5 (4 of 5 passes). Benford with n = 8, one
    // value below 1 and only 1 of 4 reaching 5 fails both. G needs 3 at mild and 5 at strict.
    const Fall faelle[] = {
        {"streng 4,5",
         viereinhalb,
         18,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Streng,
         Erwartung::Gleich,
         0.05,
         {"     Alle Erwartungswerte müssen mindestens 5,0 betragen.", "     Erwartungswert 1 < 5,0",
          "     Erwartungswert 2 < 5,0", "     Erwartungswert 3 < 5,0", "     Erwartungswert 4 < 5,0"},
         false},
        {"mild gleich alpha 0,05",
         viereinhalb,
         18,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Mild,
         Erwartung::Gleich,
         0.05,
         {"     Alle Erwartungswerte müssen mindestens 1,0 betragen.",
          "     Kein Erwartungswerte ist kleiner als 1,0."},
         true},
        {"mild gleich alpha 0,01",
         {1.5, 1.5},
         3,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Mild,
         Erwartung::Gleich,
         0.01,
         {"     Alle Erwartungswerte müssen mindestens 2,0 betragen.", "     Erwartungswert 1 < 2,0",
          "     Erwartungswert 2 < 2,0"},
         false},
        {"mild gleich alpha 0,005 streng",
         {4.5, 4.5},
         9,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Mild,
         Erwartung::Gleich,
         0.005,
         {"     Alle Erwartungswerte müssen mindestens 5,0 betragen.", "     Erwartungswert 1 < 5,0",
          "     Erwartungswert 2 < 5,0"},
         false},
        {"mild A",
         {0.5, 2, 8},
         11,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Mild,
         Erwartung::Poisson,
         0.05,
         {"     Es müssen mindestens n=10 beobachtete Werte vorliegen.",
          "     Es liegen 11 beobachtete Werte vor.", "", "     Es muss gelten: n² / Kategorienzahl >= 10.",
          "     Ungleichung ist erfüllt."},
         true},
        {"mild B",
         {1, 5, 5, 5, 5},
         9,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Mild,
         Erwartung::Vorgegeben,
         0.05,
         {"     Alle Erwartungswerte müssen mindestens 1,0 betragen.",
          "     Kein Erwartungswerte ist kleiner als 1,0.", "",
          "     Mindestens 80% alle Erwartungswerte müssen mindestens 5,0 betragen.",
          "     80,0% der Erwartungswerte betragen 5,0 oder mehr."},
         true},
        {"mild weder A noch B",
         {0.5, 0.9, 2, 5},
         8,
         Anpassungstest::ChiQuadrat,
         Pruefstufe::Mild,
         Erwartung::Benford,
         0.05,
         {"     Es müssen mindestens n=10 beobachtete Werte vorliegen.",
          "     Es liegen nur 8 beobachtete Werte vor.", "",
          "     Es muss gelten: n² / Kategorienzahl >= 10.", "     Ungleichung ist erfüllt.", "", "   ODER",
          "", "     Alle Erwartungswerte müssen mindestens 1,0 betragen.", "     Erwartungswert 2 < 1,0", "",
          "     Mindestens 80% alle Erwartungswerte müssen mindestens 5,0 betragen.",
          "     25,0% der Erwartungswerte betragen 5,0 oder mehr."},
         false},
        {"G fuenf Kategorien",
         {2.9, 3, 3, 3, 3},
         15,
         Anpassungstest::G,
         Pruefstufe::Mild,
         Erwartung::Gleich,
         0.05,
         {"     Alle Erwartungswerte müssen mindestens 3,0 betragen.", "     Erwartungswert 1 < 3,0"},
         false},
        {"G vier Kategorien",
         {5, 5, 5, 5},
         20,
         Anpassungstest::G,
         Pruefstufe::Streng,
         Erwartung::Gleich,
         0.05,
         {"     Alle Erwartungswerte müssen mindestens 5,0 betragen.",
          "     Kein Erwartungswerte ist kleiner als 5,0."},
         true},
    };
    for (const auto& f : faelle) {
        // The last argument is the decimal separator used in the written numbers, as in "5,0".
        const auto b =
            AnpassungsvoraussetzungenPruefen(f.e, f.n, f.test, f.stufe, f.verteilung, f.alpha, ',');
        EXPECT_EQ(b.Zeilen, f.zeilen) << f.name;
        // The flag must agree with the lines; in "mild A" a single expectation of 0.5 still passes
        // through rule A.
        EXPECT_EQ(b.Erfuellt, f.erfuellt) << f.name;
    }
}

TEST(Anpassung, BenfordLaesstDieDatenStehen) {
    // Regression: the digit counts overwrote the first nine "Befund" cells; a second run then
    // counted the counts.
    Lauf lauf({"12", "15", "230", "9"}, {"", "", "7"}, Erwartung::Benford, Anpassungstest::ChiQuadrat,
              Pruefstufe::Keine);
    const Tabelle vorher = lauf.eingabe.Tabellen[0];
    const Ergebnis erster = lauf.Rechnen();
    // A second run on the same input must give the same report, and rows 1..10 of both columns
    // must be unchanged.
    const Ergebnis zweiter = lauf.Rechnen();
    EXPECT_EQ(erster.Zeilen, zweiter.Zeilen);
    for (int s = 1; s <= 2; ++s)
        for (int z = 1; z <= 10; ++z) EXPECT_EQ(lauf.eingabe.Tabellen[0].Zelle(s, z), vorher.Zelle(s, z));
    EXPECT_EQ(ZeileMit(erster, "     Ziffer 1:"), "     Ziffer 1:  beobachtet 2,  erwartet 1,204");
    EXPECT_EQ(ZeileMit(erster, "     Ziffer 9:"), "     Ziffer 9:  beobachtet 1,  erwartet 0,183");
    EXPECT_EQ(ZeileMit(erster, "Stichprobengröße"), "Stichprobengröße n = 4");
    ASSERT_EQ(erster.Ergebnistabellen.size(), 1u);
    // The result table has one row per digit 1..9; row d holds the observed count in column 1 and
    // the expectation in column 2, so row 2 is 1 and 0,704.
    EXPECT_EQ(erster.Ergebnistabellen[0].Zeilen(), 9);
    EXPECT_EQ(erster.Ergebnistabellen[0].Zelle(1, 2), "1");
    EXPECT_EQ(erster.Ergebnistabellen[0].Zelle(2, 2), "0,704");

    // "0" has no leading digit from 1 to 9, so category 2 is refused and the user is sent back to
    // the data page.
    Lauf null({"12", "0"}, {}, Erwartung::Benford, Anpassungstest::ChiQuadrat);
    EXPECT_EQ(null.Rechnen().Seite, SeiteDaten);
    EXPECT_EQ(null.Meldungen().back(),
              "Der Wert in Kategorie 2 hat keine führende Ziffer von 1 bis 9 (Benford Verteilung)!");
}

TEST(Anpassung, GleicheVorgabenBleibenVorgaben) {
    // Regression: equal given expectations switched the option to "uniform" for good. The run uses
    // the uniform rules and wording; the options and the "Erwartung" cells stay.
    Lauf lauf({"20", "30", "25", "25"}, {"25", "25", "25", "25"}, Erwartung::Vorgegeben,
              Anpassungstest::ChiQuadrat, Pruefstufe::Mild);
    // A copy of all options taken before the run, to show the run leaves them and the column 2
    // cells as they were.
    const Felder vorher = lauf.eingabe.Optionsfelder;
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(ZeileMit(e, "     Alle"), "     Alle Erwartungswerte müssen mindestens 1,0 betragen.");
    EXPECT_EQ(e.Zeilen.back(), "Die beobachteten Werte sind gleichverteilt.");
    EXPECT_EQ(lauf.eingabe.Optionsfelder.Alle(), vorher.Alle());
    EXPECT_EQ(lauf.eingabe.Tabellen[0].Zelle(2, 1), "25");
}

// Each case must stop on the data page after only the three opening report lines, for chi² and G
// alike.
TEST(Anpassung, ErwartungNullWirdAbgelehnt) {
    // Regression: under "Keine Prüfung" an expected frequency of 0 divided by zero.
    struct Fall {
        Zeilen befund, erwartung;
        Erwartung verteilung;
        const char* meldung;
    } faelle[] = {
        {{"3", "4", "5"},
         {"4", "0", "8"},
         Erwartung::Vorgegeben,
         "Der Erwartungswert der Kategorie 2 ist 0. Ein Anpassungstest ist nicht möglich!"},
        {{"0", "0", "0"},
         {},
         Erwartung::Gleich,
         "Der Erwartungswert der Kategorie 1 ist 0. Ein Anpassungstest ist nicht möglich!"},
        // lambda = 0: every observation in category 0, none expected beyond it.
        {{"9", "0", "0"},
         {},
         Erwartung::Poisson,
         "Der Erwartungswert der Kategorie 2 ist 0. Ein Anpassungstest ist nicht möglich!"},
    };
    for (const auto& f : faelle)
        for (const auto test : {Anpassungstest::ChiQuadrat, Anpassungstest::G}) {
            Lauf lauf(f.befund, f.erwartung, f.verteilung, test, Pruefstufe::Keine);
            const Ergebnis e = lauf.Rechnen();
            EXPECT_EQ(e.Seite, SeiteDaten) << f.meldung;
            EXPECT_EQ(e.Zeilen.size(), 3u);
            ASSERT_FALSE(lauf.Meldungen().empty());
            EXPECT_EQ(lauf.Meldungen().back(), f.meldung);
        }
}

// Poisson needs 3 categories and uniform needs 2. Non-numbers, fractions and negatives are refused
// in the observed column, and negatives in the expectations too.
TEST(Anpassung, Eingabepruefungen) {
    struct Fall {
        Zeilen befund, erwartung;
        Erwartung verteilung;
        std::string meldung;
    } faelle[] = {
        {{"3", "4"}, {}, Erwartung::Poisson, "Zu wenig Kategorien (mindestens 3 Kategorien erforderlich)!"},
        {{"3", "4", "5"},
         {"1", "2"},
         Erwartung::Vorgegeben,
         "Zu wenig Erwartungswerte (mindestens 3 erforderlich)!"},
        {{"3"}, {}, Erwartung::Gleich, "Zu wenig Kategorien (mindestens 2 Kategorien erforderlich)!"},
        {{"3", "x"}, {}, Erwartung::Gleich, "Datenformat nicht zur Berechnung geeignet!"},
        {{"3", "4,5"}, {}, Erwartung::Gleich, "Es können nur ganze Zahlen eingegeben werden!"},
        {{"3", "-4"}, {}, Erwartung::Gleich, "Es können nur positive Zahlen eingegeben werden!"},
        {{"3", "4", "5"},
         {"1", "-2", "3"},
         Erwartung::Vorgegeben,
         "Es können nur positive Zahlen eingegeben werden!"},
        // Counts bounded as in the contingency dialogs (1e300 once printed "Stichprobengröße n =
        // -9223372036854775808"): 2147483647 in all passes, one more does not.
        {{"1e300", "4"}, {}, Erwartung::Gleich, "Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!"},
        {{"2147483647", "1"},
         {},
         Erwartung::Gleich,
         "Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!"},
        {{"1073741824", "1073741824", "1"},
         {"1", "2", "3"},
         Erwartung::Vorgegeben,
         "Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!"},
    };
    // Every case must return to the data page with its message as the last one logged.
    for (const auto& f : faelle) {
        Lauf lauf(f.befund, f.erwartung, f.verteilung, Anpassungstest::ChiQuadrat);
        EXPECT_EQ(lauf.Rechnen().Seite, SeiteDaten) << f.meldung;
        ASSERT_FALSE(lauf.Meldungen().empty());
        EXPECT_EQ(lauf.Meldungen().back(), f.meldung);
    }
    // 2147483646 + 1 is exactly 2147483647, the largest allowed total, so it passes with no
    // message. By contrast 2147483647 + 1, and 1073741824·2 + 1, go one or two above and are
    // refused.
    Lauf grenze({"2147483646", "1"}, {}, Erwartung::Gleich, Anpassungstest::ChiQuadrat, Pruefstufe::Keine);
    EXPECT_EQ(ZeileMit(grenze.Rechnen(), "Stichprobengröße"), "Stichprobengröße n = 2147483647");
    EXPECT_TRUE(grenze.Meldungen().empty());
    // Fewer expectations than counts: the first m categories; fractions allowed there.
    Lauf weniger({"10", "12", "9", "11"}, {"10,5", "10,5", "10"}, Erwartung::Vorgegeben,
                 Anpassungstest::ChiQuadrat, Pruefstufe::Keine);
    const Ergebnis w = weniger.Rechnen();
    EXPECT_EQ(weniger.Meldungen().front(),
              "Es liegen weniger Erwartungswerte als beobachtete Werte vor.\n\rEs werden nur die ersten 3 "
              "Kategorien "
              "berücksichtigt.");
    EXPECT_EQ(ZeileMit(w, "     Prüfgröße"), "     Prüfgröße Chi² = 0,338 (mit 2 Freiheitsgraden)");
}

TEST(Anpassung, GanzerBericht) {
    // The automatic choice with mild checks and alpha 0,05 leads to chi² on 18, 22, 30, 30 and the
    // full report below.
    Lauf lauf({"18", "22", "30", "30"}, {}, Erwartung::Gleich, Anpassungstest::Automatisch, Pruefstufe::Mild);
    const Ergebnis e = lauf.Rechnen();
    const Zeilen erwartet{
        "######   Vek  7.2c           06.05.2024           09:30:00   ######",
        "######   Anpassungstests   ######",
        "",
        "Aufgrund der vorliegenden Daten wird ein Chi²-Test durchgeführt.",
        "",
        "Testen der Voraussetzungen:",
        "     Alle Erwartungswerte müssen mindestens 1,0 betragen.",
        "     Kein Erwartungswerte ist kleiner als 1,0.",
        "",
        "Stichprobengröße n = 100",
        "",
        "Nullhypothese: Die Verteilung der beobachteten Werte unterscheidet sich nicht von der der "
        "Erwartungswerte.",
        "Alternativhypothese: Die beiden Verteilungen unterscheiden sich.",
        "",
        "     Prüfgröße Chi² = 4,320 (mit 3 Freiheitsgraden)",
        "     Irrtumswahrscheinlichkeit p = 0,228919",
        "",
        "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.",
        "Die beobachteten Werte sind gleichverteilt.",
    };
    EXPECT_EQ(e.Zeilen, erwartet);
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    // Column 2, row 4 holds the uniform expectation 100 / 4 printed with three decimals.
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(2, 4), "25,000");
}

}  // namespace
}  // namespace vek
