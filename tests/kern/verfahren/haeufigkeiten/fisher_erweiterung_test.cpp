// The exact test over 2 x c tables: T and K against a brute-force enumeration in R, p against
// fisher.test (tests/referenz/fisher_erweiterung.R), the report slots, the bounds.
#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vek {
namespace {

struct Umgebung {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Zeitlimit limit{uhr, 1};
    GlobaleOptionen optionen;
    Formateinstellungen format;
    Zahlformat zahlen{optionen, format};
    Fisherergebnis Rechnen(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b,
                           bool hypothesen = true) {
        return FisherErweiterung(TafelAus(a, b), 0.05, limit, zahlen, hypothesen);
    }
};

TEST(FisherErweiterung, GegenAufzaehlungUndFisherTest) {
    // T and K by enumeration, p from fisher.test: relative 1e-10 (sums of logarithms of factorials).
    const struct {
        std::vector<std::int64_t> a, b;
        std::uint64_t T, K;
        double p;
    } faelle[] = {
        {{3, 1}, {1, 3}, 5, 4, 0.48571428571428582},
        {{10, 2, 3}, {1, 8, 4}, 75, 30, 0.0034193005959057819},
        {{5, 5, 5, 5}, {5, 5, 5, 5}, 891, 891, 1},
        {{0, 4, 7, 2, 9}, {6, 3, 1, 5, 2}, 2975, 1266, 0.0017876570705419577},
        {{12, 0, 3, 8, 1, 2}, {4, 6, 2, 1, 5, 3}, 15666, 6684, 0.001019360483037089},
        // Many tables share the observed probability through other products; the tolerance counts them.
        {{2, 3, 2, 3, 2, 3, 2}, {3, 2, 3, 2, 3, 2, 3}, 24017, 24017, 1},
        {{3, 0, 2, 4, 1, 2, 3, 1, 5}, {1, 3, 2, 0, 3, 1, 0, 4, 2}, 145227, 101488, 0.055742281951568134},
        // Partial tables counted at once in the back and carried over two or more categories.
        {{4, 3, 2, 0, 3, 5, 7}, {4, 2, 4, 4, 0, 0, 7}, 40336, 30675, 0.042344394163047298},
        {{3, 3, 2, 2, 2, 3, 1, 4}, {2, 2, 6, 0, 0, 1, 4, 2}, 47589, 43672, 0.27073887996652474},
    };
    for (const auto& f : faelle) {
        Umgebung u;
        const Fisherergebnis e = u.Rechnen(f.a, f.b);
        ASSERT_TRUE(e.Gezaehlt());
        EXPECT_EQ(e.Tafeln, Zaehler(f.T)) << f.T;
        EXPECT_EQ(e.Extreme, Zaehler(f.K)) << f.T;
        EXPECT_NEAR(static_cast<double>(e.p), f.p, 1e-10 * f.p) << f.T;
        // The samples swapped: the same tables.
        const Fisherergebnis g = u.Rechnen(f.b, f.a);
        EXPECT_EQ(g.Extreme, Zaehler(f.K)) << f.T;
    }
    const struct {
        std::vector<std::int64_t> a, b;
        double p;
    } grosse[] = {
        {{20, 15, 12, 30, 8, 14, 11, 9}, {10, 22, 18, 12, 16, 9, 13, 21}, 0.0021257647699276399},
        // Small p far in the tail, where a step over the last two categories once gave p = 1.
        {{19, 18, 9, 19, 15, 20, 1, 6}, {21, 18, 21, 13, 4, 20, 20, 6}, 4.9783229696197163e-05},
        {{10, 18, 25, 15, 23, 1, 21, 14}, {10, 22, 10, 18, 0, 21, 11, 15}, 2.3372447814162884e-10},
    };
    for (const auto& f : grosse) {
        Umgebung u;
        const Fisherergebnis e = u.Rechnen(f.a, f.b);
        ASSERT_TRUE(e.Gezaehlt());
        EXPECT_NEAR(static_cast<double>(e.p), f.p, 1e-9 * f.p) << f.p;
    }
}

TEST(FisherErweiterung, ZwanzigKategorien) {
    // fisher.test gives 0.0831 here (and 0.1821 for the first 19 categories), its simulation
    // fisher.test(t, simulate.p.value = TRUE, B = 2e5) after set.seed(1) 0.1217194 (after set.seed(2),
    // 19 categories: 0.196504); four standard errors of the simulation, 0.003, as tolerance.
    const std::vector<std::int64_t> a{4, 2, 5, 1, 3, 6, 2, 4, 5, 3, 2, 1, 4, 3, 5, 2, 3, 4, 1, 6};
    const std::vector<std::int64_t> b{2, 4, 1, 5, 3, 1, 4, 2, 2, 4, 5, 3, 2, 4, 1, 5, 3, 2, 5, 1};
    Umgebung u;
    const Fisherergebnis e = u.Rechnen(a, b);
    ASSERT_TRUE(e.Gezaehlt());
    EXPECT_NEAR(static_cast<double>(e.p), 0.1217194, 0.003);
    const Fisherergebnis f = u.Rechnen({a.begin(), a.end() - 1}, {b.begin(), b.end() - 1});
    EXPECT_NEAR(static_cast<double>(f.p), 0.196504, 0.003);
}

TEST(FisherErweiterung, TausendBeobachtungenGegenSimulation) {
    // 2 x 20 tables with N = 1000 and a few large categories, as tables whose expected frequencies
    // call for the exact test are. Reference: fisher.test(m, simulate.p.value = TRUE, B = 1e6) after
    // set.seed(1); tolerance four standard errors of the simulation. fisher.test's own exact p is
    // 0.4327580731 for the first table (workspace = 2e8) and fails on the second (FEXACT error 7).
    const struct {
        std::vector<std::int64_t> a, b;
        double p;
    } faelle[] = {
        {{388, 5, 6, 5, 2, 4, 5, 2, 3, 3, 5, 8, 4, 6, 3, 6, 4, 5, 5, 4},
         {422, 5, 4, 5, 8, 6, 5, 8, 7, 7, 5, 2, 6, 4, 7, 4, 6, 5, 5, 6},
         0.6083354},
        {{246, 94, 46, 20, 14, 16, 10, 5, 6, 4, 2, 3, 3, 0, 1, 1, 1, 1, 0, 1},
         {254, 106, 54, 30, 26, 14, 10, 10, 4, 4, 4, 2, 1, 3, 2, 1, 1, 0, 1, 0},
         0.7733792},
    };
    for (const auto& f : faelle) {
        Umgebung u;
        const Fisherergebnis e = u.Rechnen(f.a, f.b);
        ASSERT_TRUE(e.Gezaehlt());
        EXPECT_NEAR(static_cast<double>(e.p), f.p, 4 * std::sqrt(f.p * (1 - f.p) / 1e6)) << f.p;
    }
}

TEST(FisherErweiterung, ExtremeTafelGrosserSummen) {
    // 2 x 6, every category total 1750, the observed table the least probable: only the 20 tables that
    // fill 3 of the 6 categories entirely share its probability. The back holds no category then (it
    // once read factorials out of range and crashed). T by exact integer arithmetic in Python:
    //   p = [1]; for _ in range(6): p = [sum(p[i - x] for x in range(1751) if 0 <= i - x < len(p))
    //                                    for i in range(len(p) + 1750)]; print(p[5250])
    Umgebung u;
    const Fisherergebnis e = u.Rechnen({1750, 1750, 1750, 0, 0, 0}, {0, 0, 0, 1750, 1750, 1750});
    ASSERT_TRUE(e.Gezaehlt());
    EXPECT_EQ(e.Tafeln.Text(), "9053020093365851");
    EXPECT_EQ(e.Extreme, Zaehler(20));
    EXPECT_LT(e.p, 1e-300L);
}

TEST(FisherErweiterung, Berichtszeilen) {
    Umgebung u;
    const Fisherergebnis e = u.Rechnen({10, 2, 3}, {1, 8, 4});
    std::vector<std::string> z;
    e.Zeilen.Anhaengen(z, 1, 11);
    EXPECT_EQ(z,
              (std::vector<std::string>{
                  "Die Wahrscheinlichkeit, die beobachteten Häufigkeiten zufällig zu erhalten "
                  "(Punktwahrscheinlichkeit), beträgt p' = 0,000463",
                  "",
                  "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht.",
                  "Alternativhypothese: Die beiden Stichproben unterscheiden sich.",
                  "",
                  "Bei fixierten Randsummen können 75 verschiedene Tafeln gebildet werden.",
                  "Davon haben 30 eine höchstens so große Punktwahrscheinlichkeit wie die beobachtete Tafel.",
                  "",
                  "Die Wahrscheinlichkeit, den beobachteten p-Wert oder einen extremeren zufällig zu "
                  "erhalten, beträgt p (zweiseitig) = 0,003419",
                  "",
                  "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.",
              }));
    std::vector<std::string> ohne;
    u.Rechnen({10, 2, 3}, {1, 8, 4}, false).Zeilen.Anhaengen(ohne, 1, 11);
    EXPECT_EQ(ohne.size(), 6u);
}

TEST(FisherErweiterung, ZuGrosseSumme) {
    Umgebung u;
    const Fisherergebnis e = u.Rechnen({1000, 3, 2}, {751, 4, 5});
    EXPECT_TRUE(e.ZuGross);
    std::vector<std::string> z;
    e.Zeilen.Anhaengen(z, 1, 11);
    EXPECT_EQ(z, (std::vector<std::string>{"Die Zahlen sind zu groß.",
                                           "Eine Berechnung ist leider nicht möglich."}));
    EXPECT_FALSE(u.Rechnen({1000, 3, 2}, {750, 4, 5}).ZuGross);
}

// The time limit and the cancel are polled in every stage (the merges of the network's steps were
// not, and a cancel waited for the memory stop): a clock past the minute from its N-th reading on
// stops the run at the N-th poll, wherever that falls, with the stop line; beyond the last poll the
// run completes. 2 x 8, every category total 30: equal neighbouring totals take the hashing merge.
TEST(FisherErweiterung, HaeltAnJederAbfrage) {
    struct Abfrageuhr : Uhr {
        std::uint64_t grenze;
        mutable std::uint64_t gelesen = 0;
        explicit Abfrageuhr(std::uint64_t g) : grenze(g) {}
        Zeitpunkt Jetzt() const override { return {}; }
        std::uint32_t Tickzahl() const override { return ++gelesen > grenze ? 3'700'000u : 0u; }
    };
    const std::vector<std::int64_t> a{20, 15, 12, 30, 8, 14, 11, 9}, b{10, 15, 18, 0, 22, 16, 19, 21};
    const GlobaleOptionen optionen;
    const Formateinstellungen format;
    const Zahlformat zahlen(optionen, format);
    Abfrageuhr ganz(std::numeric_limits<std::uint64_t>::max());
    Zeitlimit ohneGrenze(ganz, 1);
    ASSERT_TRUE(FisherErweiterung(TafelAus(a, b), 0.05, ohneGrenze, zahlen, true).Gezaehlt());
    const std::uint64_t abfragen = ganz.gelesen;
    ASSERT_GT(abfragen, 20u);
    for (const std::uint64_t n : {std::uint64_t{2}, std::uint64_t{3}, abfragen / 7, abfragen / 3, abfragen / 2,
                                  2 * abfragen / 3, abfragen - 1}) {
        Abfrageuhr uhr(n);
        Zeitlimit limit(uhr, 1);
        const Fisherergebnis e = FisherErweiterung(TafelAus(a, b), 0.05, limit, zahlen, true);
        EXPECT_TRUE(e.Gestoppt) << n << " von " << abfragen;
        EXPECT_EQ(uhr.gelesen, n + 1) << "weitergerechnet nach der Abfrage " << n;
        EXPECT_EQ(e.Zeilen[3], "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.") << n;
    }
}

TEST(FisherErweiterung, ZaehlerUeber64Bit) {
    // 2 x 20 with 60 per category and m = 600: T = sum over compositions, far above 2^64. The count
    // against a product of binomials: with R_i = 1 for all i, T = C(c, m) exactly; here a check of
    // the 256-bit arithmetic on C(20, 10) * 3^... is indirect, so compare with the closed form for
    // R_i = 1: 2 x 20 table of ones and zeros with m = 10 gives C(20, 10) = 184756 tables.
    Umgebung u;
    std::vector<std::int64_t> a(20, 0), b(20, 0);
    for (int i = 0; i < 10; ++i) a[static_cast<std::size_t>(i)] = 1;
    for (int i = 10; i < 20; ++i) b[static_cast<std::size_t>(i)] = 1;
    const Fisherergebnis e = u.Rechnen(a, b);
    EXPECT_EQ(e.Tafeln, Zaehler(184756));
    EXPECT_EQ(e.Extreme, Zaehler(184756));  // all equally probable
    Zaehler gross(1ULL << 63);
    gross = gross * Zaehler(1ULL << 63) * Zaehler(1000);
    EXPECT_EQ(gross.Text(), "85070591730234615865843651857942052864000");
}

TEST(FisherErweiterung, ZaehlerUeber128BitAufDemBand) {
    // 2 x 20, every category total 60, m = 600: T = the coefficient of z^600 in (1 + ... + z^60)^20,
    // by exact integer arithmetic in Python:
    //   p = [1]; for _ in range(20): p = [sum(p[i - x] for x in range(61) if 0 <= i - x < len(p))
    //                                     for i in range(len(p) + 60)]; print(p[600])
    // The observed table at the mode: every table counts. One count moved from a category to another:
    // only the mode is more probable, and the 380 tables of that kind tie with the observed one
    // through other products, so K = T - 1 (bundle counts and prefix sums far beyond 64 bits).
    const Zaehler T =
        Zaehler(2558747920342543912ULL) * Zaehler(1000000000000000ULL) + Zaehler(212114882657991ULL);
    std::vector<std::int64_t> a(20, 30), b(20, 30);
    Umgebung u;
    const Fisherergebnis mitte = u.Rechnen(a, b);
    ASSERT_TRUE(mitte.Gezaehlt());
    EXPECT_EQ(mitte.Tafeln.Text(), "2558747920342543912212114882657991");
    EXPECT_EQ(mitte.Tafeln, T);
    EXPECT_EQ(mitte.Extreme, T);
    a[0] = 31;
    a[1] = 29;
    b[0] = 29;
    b[1] = 31;
    const Fisherergebnis daneben = u.Rechnen(a, b);
    ASSERT_TRUE(daneben.Gezaehlt());
    EXPECT_EQ(daneben.Extreme.Text(), "2558747920342543912212114882657990");
}

}  // namespace
}  // namespace vek
