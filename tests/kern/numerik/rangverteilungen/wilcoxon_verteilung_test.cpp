// Exact null distribution of the Wilcoxon signed-rank sum. Reference values from R 4.x:
// tests/referenz/wilcoxon.R and tests/referenz/wilcoxon_gross.R (n beyond psignrank's reach).
#include "kern/numerik/rangverteilungen/wilcoxon_verteilung.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(WilcoxonVerteilung, GegenR) {
    // Rscript -e 'cat(sprintf("%.17g\n", psignrank(k, n)))'; up to n = 50 every count is exact in
    // double (as in R), beyond that both round each count: 1e-12 absolute. From n = 1500 on
    // tests/referenz/wilcoxon_gross.R (probabilities halved step by step over the whole support).
    struct Fall {
        int n;
        long k;
        double F;
    };
    const Fall faelle[] = {
        {1, 0, 0.5},
        {4, 3, 0.3125},
        {4, 4, 0.4375},
        {10, 0, 0.0009765625},
        {10, 27, 0.5},
        {20, 60, 0.048653602600097656},
        {30, 150, 0.045974813401699073},
        {50, 300, 0.00042378544918264533},
        {50, 637, 0.49999999999999994},
        {100, 2000, 0.035608620255782257},
        {100, 2524, 0.49931723141785361},
        {500, 55000, 0.0091214385480195524},
        {1000, 230000, 0.013304823326501998},
        {1000, 250249, 0.49997817522961824},
        {1500, 520000, 0.0052916088895844709},
        {1500, 562875, 0.50001188465100299},
        {3000, 2140000, 0.009784596422180691},
        {3000, 2250749, 0.499995796460727},
    };
    for (const Fall& f : faelle) {
        const auto F = WilcoxonVerteilung(f.n, f.k, f.k);
        ASSERT_EQ(F.size(), 1u);
        EXPECT_NEAR(static_cast<double>(F[0]), f.F, f.n <= 50 ? 1e-16 : 1e-12) << f.n << " " << f.k;
    }
}

TEST(WilcoxonVerteilung, RaenderUndSymmetrie) {
    // Below 0 nothing, from n(n+1)/2 on everything; P(S <= k) = 1 - P(S <= N - k - 1) (S and N - S
    // have the same distribution).
    const auto F = WilcoxonVerteilung(12, -2, 80);
    EXPECT_EQ(F[0], 0.0L);
    EXPECT_EQ(F[1], 0.0L);
    EXPECT_EQ(F[2], 1.0L / 4096);
    for (long k = 0; k <= 77; ++k) EXPECT_EQ(F[k + 2], 1 - F[78 - k - 1 + 2]) << k;
    EXPECT_EQ(F.back(), 1.0L);
}

}  // namespace
}  // namespace vek
