#include "kern/numerik/rangverteilungen/uverteilung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vek {

TEST(UHaeufigkeiten, WieDwilcoxInBeidenReihenfolgen) {
    // R 4.x: round(dwilcox(0:(m*n), m, n) * choose(m + n, m))
    struct Fall {
        int m, n;
        std::vector<double> haeufigkeiten;
    };
    const Fall faelle[] = {
        {2, 2, {1, 1, 2, 1, 1}},
        {3, 5, {1, 1, 2, 3, 4, 5, 6, 6, 6, 6, 5, 4, 3, 2, 1, 1}},
        {1, 4, {1, 1, 1, 1, 1}},
        {4, 4, {1, 1, 2, 3, 5, 5, 7, 7, 8, 7, 7, 5, 5, 3, 2, 1, 1}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(UHaeufigkeiten(f.m, f.n), f.haeufigkeiten) << f.m << "," << f.n;
        EXPECT_EQ(UHaeufigkeiten(f.n, f.m), f.haeufigkeiten) << f.n << "," << f.m;
    }
}

TEST(UVerteilungExakt, BeideSeitenWiePwilcox) {
    // R 4.x: lower = pwilcox(u, m, n), upper P(U >= u) = pwilcox(u - 1, m, n, lower.tail = FALSE).
    // Counts are doubles (C(80, 40) ~ 1e23 is not exact), so relative tolerance 1e-12.
    struct Fall {
        int m, n;
        double u, unten, oben;
    };
    const Fall faelle[] = {
        {40, 40, 600, 0.027288094288250155, 0.97332082811129061},
        {40, 40, 800, 0.50190854006617613, 0.50190854006617647},
        {40, 40, 1000, 0.97332082811129061, 0.027288094288250155},
        {10, 7, 12, 0.012494858083093377, 0.990744549568079},
        {7, 10, 12, 0.012494858083093377, 0.990744549568079},
        {10, 7, 50, 0.93346359522830114, 0.080625257095845337},
        {12, 3, 0, 0.0021978021978021978, 1},
        {3, 12, 36, 1, 0.0021978021978021978},
        {25, 30, 250, 0.017291725066238859, 0.98343998075881767},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(UVerteilungExakt(f.m, f.n, f.u, true), f.unten, 1e-12 * f.unten) << f.m << "," << f.n;
        EXPECT_NEAR(UVerteilungExakt(f.m, f.n, f.u, false), f.oben, 1e-12 * f.oben) << f.m << "," << f.n;
    }
}

TEST(UVerteilungExakt, RaenderUndNichtganzzahligesU) {
    // m = n = 2: frequencies 1, 1, 2, 1, 1 of 6.
    struct Fall {
        double u;
        bool unten;
        double p;
    };
    const Fall faelle[] = {
        {0, false, 1},         {4, true, 1},   {0, true, 1.0 / 6}, {4, false, 1.0 / 6},
        {2.5, true, 4.0 / 6},   // P(U <= 2)
        {2.5, false, 4.0 / 6},  // counted from Trunc(u): P(U >= 2)
        {-1, true, 0},         {-1, false, 1}, {7, true, 1},       {7, false, 0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(UVerteilungExakt(2, 2, f.u, f.unten), f.p) << f.u << " " << f.unten;
}

}  // namespace vek
