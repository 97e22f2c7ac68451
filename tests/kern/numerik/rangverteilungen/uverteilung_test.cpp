#include "kern/numerik/rangverteilungen/uverteilung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

TEST(SummenVerteilung, OhneBindungenWieDwilcoxMitBindungenWieAufzaehlung) {
    // Doubled ranks 2..2N: the sum of k of them is 2 U + k (k + 1), so P equals dwilcox(u, k, N - k)
    // (the counts of the first test, 3 against 5). With ties the doubled midranks of
    // 1 2 2 3 3 3 4 5 | 3 4 4 5 5 6 6, 8 drawn: R, r <- 2 * rank(c(1, 2, 2, 3, 3, 3, 4, 5, 3, 4, 4, 5, 5,
    // 6, 6)); table(combn(15, 8, function(i) sum(r[i]))) gives the counts {sum, count} below.
    std::vector<std::int64_t> raenge;
    for (int i = 1; i <= 8; ++i) raenge.push_back(2 * i);
    const auto v = SummenVerteilung(raenge, 3, 1000);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Minimum, 2 * 6);
    const double anzahl[] = {1, 1, 2, 3, 4, 5, 6, 6, 6, 6, 5, 4, 3, 2, 1, 1};
    for (int u = 0; u <= 15; ++u) {
        EXPECT_NEAR(v->P[static_cast<std::size_t>(2 * u)], anzahl[u] / 56, 1e-15) << u;
        if (u < 15) {
            EXPECT_EQ(v->P[static_cast<std::size_t>(2 * u + 1)], 0.0) << u;
        }
    }
    EXPECT_NEAR(v->Unten(2 * 6 + 2 * 2), 4.0 / 56, 1e-15);
    EXPECT_NEAR(v->Oben(2 * 6 + 2 * 13), 4.0 / 56, 1e-15);
    const int mitBindungen[][2] = {
        {74, 3},    {80, 3},    {81, 12},   {85, 2},    {87, 42},   {88, 6},    {90, 3},    {92, 24},
        {93, 30},   {94, 62},   {96, 9},    {97, 4},    {98, 36},   {99, 42},   {100, 127}, {101, 18},
        {102, 3},   {103, 42},  {104, 12},  {105, 156}, {106, 95},  {107, 78},  {108, 24},  {109, 56},
        {110, 36},  {111, 186}, {112, 114}, {113, 132}, {114, 87},  {115, 34},  {116, 120}, {117, 78},
        {118, 297}, {119, 90},  {120, 87},  {121, 126}, {122, 120}, {123, 90},  {124, 297}, {125, 96},
        {126, 72},  {127, 254}, {128, 60},  {129, 180}, {130, 113}, {131, 192}, {132, 96},  {133, 180},
        {134, 147}, {135, 120}, {136, 96},  {137, 156}, {138, 105}, {139, 86},  {140, 264}, {141, 30},
        {142, 135}, {143, 42},  {144, 69},  {145, 150}, {146, 147}, {147, 54},  {148, 68},  {149, 30},
        {150, 27},  {151, 148}, {152, 57},  {153, 84},  {154, 6},   {155, 42},  {157, 50},  {158, 93},
        {159, 36},  {160, 4},   {161, 12},  {162, 3},   {163, 4},   {164, 78},  {165, 6},   {166, 8},
        {168, 3},   {170, 18},  {171, 18},  {177, 12},  {184, 1}};
    std::vector<std::int64_t> mitte;
    for (const double r : {1.0, 2.5, 2.5, 5.5, 5.5, 5.5, 9.0, 12.0, 5.5, 9.0, 9.0, 12.0, 12.0, 14.5, 14.5})
        mitte.push_back(std::llround(2 * r));
    const auto b = SummenVerteilung(mitte, 8, 100000);
    ASSERT_TRUE(b.has_value());
    double gesamt = 0;
    for (const auto& [summe, zahl] : mitBindungen) {
        EXPECT_NEAR(b->P[static_cast<std::size_t>(summe - b->Minimum)], zahl / 6435.0, 1e-15) << summe;
        gesamt += b->P[static_cast<std::size_t>(summe - b->Minimum)];
    }
    EXPECT_NEAR(gesamt, 1.0, 1e-14);  // and nothing elsewhere
    // Past the bound of work: no distribution.
    EXPECT_FALSE(SummenVerteilung(raenge, 3, 10).has_value());
}

}  // namespace vek
