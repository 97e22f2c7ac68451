// "Vergleich zweier Prozentwerte": the four evaluations against R (tests/referenz/kontingenz.R:
// prop.test, Bailey's d by its formula, Hald's exact sum by phyper), the repaired corner cases, the
// messages, and whole reports.
#include "kern/verfahren/haeufigkeiten/prozentwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "../zwei_stichproben/lauf.h"

namespace vek {
namespace {

using test::Zeilen;

test::Lauf Prozent(const std::string& n1, const std::string& p1, const std::string& n2, const std::string& p2,
                   std::vector<std::string> antworten = {}) {
    return test::Lauf("Prozentwerte", test::Spalten(2, 2, {{n1, n2}, {p1, p2}}), std::move(antworten));
}

TEST(Prozentwerte, GegenR) {
    // prop.test(correct = TRUE)$statistic = z^2 (R caps the correction at |p1 - p2| too), its p;
    // d and 2 pnorm(-|d|). Statistics relative 1e-12; p relative 1e-6 (the normal distribution comes
    // from the incomplete gamma function, whose continued fraction stops at a relative change of 3e-7).
    const struct {
        std::int64_t n1;
        double p1;
        std::int64_t n2;
        double p2, chi2, pchi, d, pd;
    } faelle[] = {
        {50, 0.4, 50, 0.2, 3.8571428571428577, 0.04953461343562679, 2.1821789023599241, 0.029096331741252198},
        {10, 0.5, 10, 0.5, 0, 1, 0, 1},
        {120, 0.35, 80, 0.25, 1.8008804737416237, 0.17960608633518105, 1.498011772546276,
         0.13413019182454686},
        {30, 0.333, 45, 0.1, 4.8634926679698314, 0.027430751253344876, 2.5038347798791771,
         0.012285538983873218},
    };
    for (const auto& f : faelle) {
        const Prozentstatistik z = ChiZTest(f.n1, f.p1, f.n2, f.p2);
        EXPECT_NEAR(static_cast<double>(z.Wert * z.Wert), f.chi2, 1e-12 * std::max(1.0, f.chi2)) << f.n1;
        EXPECT_NEAR(static_cast<double>(z.p), f.pchi, 1e-6 * f.pchi) << f.n1;
        const Prozentstatistik d = Bailey(f.n1, f.p1, f.n2, f.p2);
        EXPECT_NEAR(static_cast<double>(d.Wert), f.d, 1e-12 * std::max(1.0, f.d)) << f.n1;
        EXPECT_NEAR(static_cast<double>(d.p), f.pd, 1e-6 * f.pd) << f.n1;
    }
    // Hald exact: 2 * phyper(7, 10, 10, 13, lower.tail = FALSE); relative 1e-12.
    const Haldstatistik h = Hald(10, 8, 10, 5);
    EXPECT_TRUE(h.Exakt);
    EXPECT_NEAR(static_cast<double>(h.p), 0.34984520123838941, 1e-12);
    EXPECT_FALSE(Hald(10, 7, 10, 2).Exakt);  // x1 + x2 = 9 is not above n1
}

TEST(Prozentwerte, EckfaelleOhneAbbruch) {
    // Hald with x1 = 0 (root of a negative number) and x2 = n2 (arcsine of more than 1): clamped.
    const Haldstatistik a = Hald(10, 0, 100, 3);
    EXPECT_TRUE(std::isfinite(static_cast<double>(a.Wert)));
    const Haldstatistik b = Hald(10, 10, 100, 100);
    EXPECT_TRUE(std::isfinite(static_cast<double>(b.Wert)));
    // Equal proportions: z = 0 and p = 1 (an uncapped Yates correction gives z = -0.447).
    EXPECT_EQ(ChiZTest(10, 0.5, 10, 0.5).p, 1.0L);
    // Hald's continuity correction capped at the difference as well: identical or nearer
    // proportions give u = 0 and p = 1 (10 of 50 % against 10 of 50 % gave p = 0.654); a larger
    // difference keeps the formula (u and 2 pnorm(-|u|) by it in R: 1.9742660565006074,
    // 0.048351498372393588).
    for (const auto& [n1, x1, n2, x2] : {std::array<std::int64_t, 4>{10, 5, 10, 5}, {12, 5, 10, 4},
                                          {10, 5, 12, 5}, {200, 37, 100, 18}}) {
        const Haldstatistik h = Hald(n1, x1, n2, x2);
        EXPECT_EQ(h.Wert, 0.0L) << n1 << " " << x1 << " " << n2 << " " << x2;
        EXPECT_EQ(h.p, 1.0L) << n1 << " " << x1 << " " << n2 << " " << x2;
    }
    const Haldstatistik h = Hald(50, 20, 50, 10);
    EXPECT_NEAR(static_cast<double>(h.Wert), 1.9742660565006074, 1e-12);
    EXPECT_NEAR(static_cast<double>(h.p), 0.048351498372393588, 1e-6 * 0.0484);
    // No spread at all: both 0 % or both 100 %.
    for (const double p : {0.0, 1.0}) {
        EXPECT_EQ(ChiZTest(20, p, 30, p).p, 1.0L);
        EXPECT_EQ(Bailey(20, p, 30, p).p, 1.0L);
        EXPECT_EQ(Hald(20, static_cast<std::int64_t>(20 * p), 30, static_cast<std::int64_t>(30 * p)).p, 1.0L);
    }
}

// Equal percentages of equal samples give a proportional table: G = 0 and p = 1 (34 of 88 such pairs
// once ended with "Fehler 13" as rounding left G below zero).
TEST(Prozentwerte, GleichePWerteGebenGNull) {
    int gtests = 0;
    for (int n = 21; n <= 108; ++n) {
        auto lauf = Prozent(std::to_string(n), "36", std::to_string(n), "36");
        const Ergebnis e = lauf.Rechnen();
        EXPECT_TRUE(lauf.Meldungen().empty()) << n;
        if (std::find(e.Zeilen.begin(), e.Zeilen.end(), "Vergleich mittels G-Test:") == e.Zeilen.end()) continue;
        ++gtests;
        EXPECT_NE(std::find(e.Zeilen.begin(), e.Zeilen.end(),
                            "     Zweiseitige Irrtumswahrscheinlichkeit p = 1,000000"),
                  e.Zeilen.end())
            << n;
    }
    EXPECT_GT(gtests, 80);
}

TEST(Prozentwerte, BerichtGTest) {
    // 20 % of 50 against 40 % of 50: swapped, N = 100, G test (G / q = 4.74225185702, p = 0.02943052451
    // by the formula in R).
    auto lauf = Prozent("50", "20", "50", "40");
    EXPECT_EQ(lauf.Rechnen().Zeilen,
              test::Bericht("Vergleich zweier Prozentwerte", R"(Gesamtstichprobengröße n = 100

Nullhypothese: Die beiden Prozentwerte unterscheiden sich nicht.
Alternativhypothese: Die beiden Prozentwerte unterscheiden sich.

Vergleich mittels G-Test:

     Prüfgröße G (mit Williams Korrektur) = 4,742 (mit einem Freiheitsgrad)
     Zweiseitige Irrtumswahrscheinlichkeit p = 0,029431

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.)"));
}

TEST(Prozentwerte, FisherStattG) {
    // 10 % of 10 against 50 % of 10: N = 20, the exact test; fisher.test(rbind(c(5, 5), c(1, 9)))
    // gives p = 0.14086687306501544.
    auto lauf = Prozent("10", "10", "10", "50");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen.at(8), "Voraussetzungen für den G-Test sind nicht erfüllt.");
    EXPECT_EQ(e.Zeilen.at(9), "Stattdessen wird ein Fisher-Test durchgeführt:");
    EXPECT_NE(std::find(e.Zeilen.begin(), e.Zeilen.end(),
                        "Die Wahrscheinlichkeit, den beobachteten p-Wert oder einen extremeren zufällig zu "
                        "erhalten, beträgt p (zweiseitig) = 0,140867"),
              e.Zeilen.end());
    auto null = Prozent("10", "0", "10", "50");
    EXPECT_EQ(null.Rechnen().Zeilen.at(8), "Durchführung des G-Tests ist mathematisch nicht möglich.");
}

// 0 % with sample sizes above 1750: neither the G test (a count of 0) nor the exact test (a total
// above its 1750) can be computed; the chi-square and z test can, after their prerequisites
// (tests/referenz/kontingenz.R: prop.test chi2 100.52307692307693, p 1.1702550949248584e-23).
// Without it the report once ended with "Die Zahlen sind zu groß." and no p.
TEST(Prozentwerte, NullProzentMitGrossenStichproben) {
    auto lauf = Prozent("2000", "5", "2000", "0");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(lauf.Meldungen().empty());
    const Zeilen ab(std::find(e.Zeilen.begin(), e.Zeilen.end(), "Die Zahlen sind zu groß."), e.Zeilen.end());
    EXPECT_EQ(ab, (Zeilen{"Die Zahlen sind zu groß.",
                          "Eine Berechnung ist leider nicht möglich.",
                          "",
                          "Stattdessen wird ein Chi²-Test und z-Test durchgeführt:",
                          "",
                          "Testen der Voraussetzungen:",
                          "     Bei FG=1 muss die Gesamtstichprobengröße mindestens 21 betragen.",
                          "     Gesamtstichprobengröße = 4000",
                          "",
                          "     Keine Zelle darf einen Erwartungswert unter 1,0 haben.",
                          "     Keine Zelle hat einen Erwartungswert unter 1,0.",
                          "",
                          "     Maximal 20,000% aller Zellen dürfen einen Erwartungswert unter 5,0 haben.",
                          "     0,000% aller Zellen haben einen Erwartungswert unter 5,0.",
                          "",
                          "     Prüfgröße Chi² (mit Yates Korrektur) = 100,523 (mit einem Freiheitsgrad)",
                          "     Prüfgröße z = 10,026",
                          "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,000000",
                          "",
                          "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden."}));
}

TEST(Prozentwerte, BaileyZuKlein) {
    auto lauf = Prozent("10", "30", "100", "30", {"nein"});
    lauf.Feld("Auswertung", "3");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen.back(), "Stichproben für eine korrekte Anwendung des Tests zu klein.");
    EXPECT_EQ(lauf.Meldungen(),
              Zeilen{"Stichproben für eine korrekte Anwendung des Tests zu klein!\n\rSoll ein "
                     "Chi²-Test / z-Test durchgeführt werden?"});
}

TEST(Prozentwerte, Eingabefehler) {
    const struct {
        std::string n1, p1, n2, p2, meldung;
    } faelle[] = {
        {"", "10", "10", "10", "Es müssen zwei Stichprobenumfänge angegeben werden!"},
        {"x", "10", "10", "10", "Datenformat nicht zur Berechnung geeignet!"},
        {"3,5", "10", "10", "10", "Es können nur ganze Zahlen als Stichprobenumfang eingegeben werden!"},
        {"0", "10", "10", "10", "Es können nur positive Zahlen eingegeben werden!"},
        {"3,0", "10", "10", "10", "Datenformat nicht zur Berechnung geeignet!"},
        {"10", "10", "10", "", "Es müssen zwei Prozentwerte angegeben werden!"},
        {"10", "100,5", "10", "10", "Prozentwerte müssen zwischen 0,0 und 100,0 liegen!"},
    };
    for (const auto& f : faelle) {
        auto lauf = Prozent(f.n1, f.p1, f.n2, f.p2);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung}) << f.meldung;
        EXPECT_EQ(e.Seite, SeiteDaten) << f.meldung;
    }
}

}  // namespace
}  // namespace vek
