// The shared machinery of the multiple comparisons: pair order, the stepwise range procedure and its
// skipping, Bonferroni/Holm/Hochberg and the stop between pairs.
// Adjusted values against R 4.2 p.adjust (tests/referenz/kruskal_wallis.R); the sets are chosen so
// that R's monotone smoothing (cummax/cummin) does not act, where both define the same numbers.
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lauf.h"

namespace vek::paarvergleich {
namespace {

using test::Minutenuhr;

const Zahlformat Zahl(GlobaleOptionen{}, Formateinstellungen{});

TEST(Paarvergleiche, PaarfolgeUndZeile) {
    const std::vector<Paar> erwartet{{4, 1}, {4, 2}, {4, 3}, {3, 1}, {3, 2}, {2, 1}};
    EXPECT_EQ(Paarfolge(4), erwartet);
    EXPECT_EQ(Paarzeile(4, 1, "x"), "     Stichprobe 4  gegen  Stichprobe 1 :  x");
}

TEST(Paarvergleiche, StufenfolgeGleicheWerteNachProbennummer) {
    // Equal statistics: the lower sample number takes the lower position; equal but for rounding (1e-13
    // of the largest mean) counts as equal only under Gleichheit::Toleranz.
    const std::vector<long double> lage{5, 2, 5, 1, 2 + 1e-14L};
    EXPECT_EQ(Stufenfolge(lage, Gleichheit::Toleranz), (std::vector<int>{4, 2, 5, 1, 3}));
    const std::vector<long double> exakt{3, 3 - 1e-14L, 1};
    EXPECT_EQ(Stufenfolge(exakt, Gleichheit::Exakt), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Stufenfolge(exakt, Gleichheit::Toleranz), (std::vector<int>{3, 1, 2}));
    // Means of order 1e-10 that differ keep their order (R's TukeyHSD compares them as they are).
    const std::vector<long double> klein{3e-10L, 2e-10L, 1e-10L};
    EXPECT_EQ(Stufenfolge(klein, Gleichheit::Toleranz), (std::vector<int>{3, 2, 1}));
}

TEST(Paarvergleiche, StufenverfahrenUeberspringtBereiche) {
    // k = 3, samples already in position order. Decisions by span: which pairs the procedure asks for
    // and what it writes.
    const std::vector<long double> lage{1, 2, 3};
    struct Fall {
        const char* name;
        bool sig31, sig32;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        // (3,1) significant, (3,2) not: positions 2 and 3 flagged, (2,1) still tested.
        {"31 signifikant",
         true,
         false,
         {"     Stichprobe 3  gegen  Stichprobe 1 :  3-1  signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  3-2  nicht signifikant",
          "     Stichprobe 2  gegen  Stichprobe 1 :  2-1  nicht signifikant"}},
        // (3,1) not significant: all flagged, nothing more computed.
        {"31 nicht signifikant",
         false,
         true,
         {"     Stichprobe 3  gegen  Stichprobe 1 :  3-1  nicht signifikant",
          "     Stichprobe 3  gegen  Stichprobe 2 :  Test unnötig (sicher nicht signifikant)",
          "     Stichprobe 2  gegen  Stichprobe 1 :  Test unnötig (sicher nicht signifikant)"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> gefragt;
        const auto zeilen = Stufenverfahren(lage, Gleichheit::Exakt, [&](int a, int b, int spanne) {
            gefragt.push_back(std::to_string(a) + std::to_string(b));
            EXPECT_EQ(spanne, a - b + 1);
            const bool sig = a == 3 && b == 1 ? f.sig31 : a == 3 ? f.sig32 : false;
            return Stufenvergleich{std::to_string(a) + "-" + std::to_string(b), sig};
        });
        EXPECT_EQ(zeilen, f.zeilen) << f.name;
    }
    // A zero difference that marks nothing: the range stays open.
    const auto zeilen = Stufenverfahren(lage, Gleichheit::Exakt, [](int a, int b, int) {
        return Stufenvergleich{"", false, !(a == 3 && b == 1)};
    });
    EXPECT_EQ(zeilen[1], "     Stichprobe 3  gegen  Stichprobe 2 :    nicht signifikant");
}

TEST(Paarvergleiche, HolmUndHochberg) {
    const double U = Ungeprueft, X = Fehlgeschlagen;
    struct Fall {
        const char* name;
        bool holm;
        std::vector<double> P, B;
    };
    const Fall faelle[] = {
        {"Holm gleiche p gemeinsam", true, {0.01, 0.04, 0.01}, {0.03, 0.04, 0.03}},
        {"Holm Stopp", true, {0.02, 0.30, 0.04}, {0.06, U, U}},
        {"Hochberg Stopp", false, {0.01, 0.03, 0.02}, {U, 0.03, U}},
        // p.adjust(c(0.004, 0.03, 0.012, 0.2, 0.041, 0.0015), "holm") up to the first value above 0.05
        {"Holm p.adjust", true, {0.004, 0.03, 0.012, 0.2, 0.041, 0.0015}, {0.02, 0.09, 0.048, U, U, 0.009}},
        // p.adjust(c(0.2, 0.5, 0.012, 0.1, 0.004, 0.06), "hochberg") down to the first value <= 0.05
        {"Hochberg p.adjust", false, {0.2, 0.5, 0.012, 0.1, 0.004, 0.06}, {0.4, 0.5, 0.06, 0.3, 0.024, 0.24}},
        // A failed test is settled first under Holm and no longer counted.
        {"Holm fehlgeschlagen", true, {X, 0.02, 0.01}, {X, 0.02, 0.02}},
        {"Hochberg fehlgeschlagen", false, {X, 0.2, 0.3}, {X, 0.4, 0.3}},
        {"Holm Deckel 1", true, {0.5, 0.6}, {1, U}},
    };
    for (const Fall& f : faelle) {
        const std::vector<double> B = f.holm ? HolmAnpassen(f.P, 0.05) : HochbergAnpassen(f.P, 0.05);
        ASSERT_EQ(B.size(), f.B.size()) << f.name;
        for (std::size_t t = 0; t < B.size(); ++t) EXPECT_NEAR(B[t], f.B[t], 1e-15) << f.name << " " << t;
    }
}

TEST(Paarvergleiche, AngepassteZeilen) {
    // k = 3: pairs (3,1), (3,2), (2,1); the second test fails.
    const std::vector<std::optional<double>> p{0.01, std::nullopt, 0.02};
    int t = 0;
    auto test = [&](int, int) { return p[static_cast<std::size_t>(t++ % 3)]; };
    const std::string a = "     Stichprobe 3  gegen  Stichprobe 1 :  ",
                      b = "     Stichprobe 3  gegen  Stichprobe 2 :  ",
                      c = "     Stichprobe 2  gegen  Stichprobe 1 :  ", x = "Test mathematisch nicht möglich";
    EXPECT_EQ(AngepassteVergleiche(3, Anpassung::Bonferroni, 0.05, test, Zahl),
              (std::vector<std::string>{a + "p' = 0,030000  signifikant", b + x,
                                        c + "p' = 0,060000  nicht signifikant"}));
    EXPECT_EQ(AngepassteVergleiche(3, Anpassung::Holm, 0.05, test, Zahl),
              (std::vector<std::string>{a + "p' = 0,020000  signifikant", b + x,
                                        c + "p' = 0,020000  signifikant"}));
    EXPECT_EQ(AngepassteVergleiche(3, Anpassung::Hochberg, 0.05, test, Zahl),
              (std::vector<std::string>{a + "Test unnötig (sicher signifikant)", b + x,
                                        c + "p' = 0,020000  signifikant"}));
    // Bonferroni caps m·p at 1.
    auto gross = [](int, int) { return std::optional<double>(0.5); };
    EXPECT_EQ(AngepassteVergleiche(3, Anpassung::Bonferroni, 0.05, gross, Zahl)[0],
              a + "p' = 1,000000  nicht signifikant");
}

TEST(Paarvergleiche, ZeitueberschreitungZwischenPaaren) {
    // k = 4 (6 pairs), checked after the row of sample 4 (3 pairs done): the limit of one minute is
    // already exceeded there.
    auto test = [](int, int) { return std::optional<double>(0.001); };
    for (const Anpassung a : {Anpassung::Bonferroni, Anpassung::Holm}) {
        Minutenuhr uhr;
        Zeitlimit limit(uhr, 1);
        const auto zeilen = AngepassteVergleiche(4, a, 0.05, test, Zahl, &limit, Zeitpruefung::NachZeile);
        const std::vector<std::string> ende{
            "Paarvergleiche wegen Zeitüberschreitung nach 1 Minute abgebrochen.",
            "Bislang wurden 3 Paarvergleiche durchgeführt."};
        if (a == Anpassung::Bonferroni) {
            ASSERT_EQ(zeilen.size(), 6u);
            EXPECT_EQ(zeilen[3], "");
        } else {
            ASSERT_EQ(zeilen.size(), 2u);
        }
        EXPECT_EQ(std::vector<std::string>(zeilen.end() - 2, zeilen.end()), ende);
    }
    // After every pair (d = m - (i - 1)i/2 + j after the pair (i, j)): the first pair.
    Minutenuhr uhr;
    Zeitlimit limit(uhr, 1);
    const auto zeilen =
        AngepassteVergleiche(4, Anpassung::Holm, 0.05, test, Zahl, &limit, Zeitpruefung::NachPaar);
    EXPECT_EQ(zeilen.back(), "Bislang wurden 1 Paarvergleiche durchgeführt.");
}

TEST(Paarvergleiche, WieGeschrieben) {
    GlobaleOptionen o;
    o.NachkommaIrrtum = 3;
    const Zahlformat drei(o, Formateinstellungen{});
    EXPECT_EQ(WieGeschrieben(0.01249, drei), 0.012);
    EXPECT_EQ(WieGeschrieben(0.0125, drei), 0.013);
}

}  // namespace
}  // namespace vek::paarvergleich
