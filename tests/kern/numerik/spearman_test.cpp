// Spearman's rank correlation against R's cor.test(method = "spearman", exact = FALSE)
// (tests/referenz/t_test_2.R), with ties; constant columns and two pairs.
#include "kern/numerik/spearman.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vek {
namespace {

TEST(SpearmanRang, GegenR) {
    // rs relative 1e-12 (rank sums in extended precision); p relative 1e-6: the incomplete beta
    // continued fraction stops at a relative change of 3e-7.
    std::vector<double> x70, y70;
    for (int i = 1; i <= 70; ++i) {
        x70.push_back(i);
        y70.push_back((-10.0 * i + 17.0 * ((37 * i) % 71)) / 10);
    }
    const struct {
        const char* name;
        std::vector<double> x, y;
        double rs, p;
    } faelle[] = {
        {"Bindungen in beiden",
         {1, 2, 2, 3, 4, 4, 4, 5, 6, 7},
         {2, 1, 3, 3, 5, 4, 6, 6, 8, 7},
         0.93812095999546996,
         5.9502207076968475e-05},
        {"negativ",
         {1, 2, 3, 4, 5, 6, 7, 8},
         {8, 6, 7, 5, 3, 4, 2, 1},
         -0.95238095238095255,
         0.0002604000243872459},
        {"rs nahe -0,4", x70, y70, -0.39189922141544925, 0.00079332382543431126},
        {"Schlafdauer",
         {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0},
         {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4},
         0.78181818181818175,
         0.0075470077810678776},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rangkorrelation k = SpearmanRang(f.x, f.y);
        ASSERT_TRUE(k.berechenbar);
        EXPECT_NEAR(k.rs, f.rs, 1e-12 * std::fabs(f.rs));
        EXPECT_NEAR(k.p, f.p, 1e-6 * f.p);
        // Exchanging the variables changes nothing.
        const Rangkorrelation g = SpearmanRang(f.y, f.x);
        EXPECT_NEAR(g.rs, k.rs, 1e-15);
    }
}

TEST(SpearmanRang, KonstanteSpalteUndZweiPaare) {
    const std::vector<double> konstant{3, 3, 3, 3}, werte{1, 4, 2, 8};
    EXPECT_FALSE(SpearmanRang(konstant, werte).berechenbar);
    EXPECT_FALSE(SpearmanRang(werte, konstant).berechenbar);
    // Values equal but for rounding are one tie: also constant; typed digits apart are not.
    EXPECT_FALSE(
        SpearmanRang(std::vector<double>{0.3, 0.1 + 0.2, 0.3}, std::vector<double>{1, 2, 3}).berechenbar);
    EXPECT_TRUE(SpearmanRang(std::vector<double>{1, 1 + 1e-10, 1}, std::vector<double>{1, 2, 3}).berechenbar);
    // Two pairs: rs = +-1 exactly, p = 0.
    const Rangkorrelation plus = SpearmanRang(std::vector<double>{1, 2}, std::vector<double>{5, 7});
    const Rangkorrelation minus = SpearmanRang(std::vector<double>{1, 2}, std::vector<double>{7, 5});
    EXPECT_TRUE(plus.berechenbar && minus.berechenbar);
    EXPECT_EQ(plus.rs, 1.0);
    EXPECT_EQ(minus.rs, -1.0);
    EXPECT_EQ(plus.p, 0.0);
    EXPECT_EQ(minus.p, 0.0);
}

}  // namespace
}  // namespace vek
