// x as time stamps in seconds (1,7e9 + i): the fit, Pearson's r and the geometric mean regression's
// slope as R gives them (tests/referenz/versatz.R). Raw sums n·Σx² − (Σx)² lose every digit here
// (slope 1.998 instead of 1.974 at 1e9, 1.61 at 1e10).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kern/verfahren/zusammenhang/korrelationskoeffizienten.h"
#include "kern/verfahren/zusammenhang/regressionsgerade.h"

namespace vek {
namespace {

TEST(Versatz, GeradeUndKorrelationWieOhneVersatz) {
    std::vector<double> x;
    for (int i = 1; i <= 10; ++i) x.push_back(1.7e9 + i);
    const std::vector<double> y = {2.3, 3.9, 6.4, 7.7, 10.2, 12.1, 13.8, 16.3, 18.1, 19.7};
    const Geradenanpassung g = GeradeAnpassen(x, y);
    EXPECT_NEAR(static_cast<double>(g.b), 1.973939393939394, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.SEb), 0.0288404623426169, 1e-12);
    EXPECT_NEAR(static_cast<double>(g.a), -3355696969.50364, 1e-3);
    EXPECT_NEAR(static_cast<double>(g.s2 * 8), 0.548969697, 1e-9);
    EXPECT_NEAR(static_cast<double>(g.r), 0.999147212195225, 1e-13);
    // The geometric mean regression's slope sign(r)·sqrt(SSy/SSx).
    EXPECT_NEAR(static_cast<double>(std::sqrt(g.SSy / g.SSx)), 1.97562418214875, 1e-12);
    const auto r = PearsonKorrelation(x, y);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Koeffizient, 0.999147212195225, 1e-13);
    EXPECT_NEAR(r->p, 2.31151906166278e-12, 1e-16);
}

// y of order 1e-6: the residual sum is zero only against the total sum of squares, not against an
// absolute bound (R: anova(lm(y ~ x)), F = 0.10107, p = 0.76133).
TEST(Versatz, KleineEinheitBehaeltDieResiduen) {
    const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<double> y = {0.0000052, 0.0000031, 0.0000067, 0.0000018,
                                   0.0000049, 0.0000060, 0.0000025, 0.0000044};
    const Geradenanpassung g = GeradeAnpassen(x, y);
    ASSERT_GT(g.s2, 0);
    const long double F = (g.SPxy * g.SPxy / g.SSx) / g.s2;
    EXPECT_NEAR(static_cast<double>(F), 0.10107, 5e-5);
}

}  // namespace
}  // namespace vek
