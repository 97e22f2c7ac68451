#include "kern/numerik/dunnett.h"

#include <gtest/gtest.h>

#include "kern/fehler.h"

namespace vek {

TEST(DunnettP, WieNumerischeIntegrationInR) {
    // R 4.x, with Z_i = (X_i + Y) / sqrt(2) (common correlation 0.5):
    //   P <- function(k, d) integrate(function(y) dnorm(y) * (pnorm(sqrt(2) * d - y) -
    //          pnorm(-sqrt(2) * d - y))^k, -Inf, Inf, rel.tol = 1e-13, abs.tol = 0)$value
    //   1 - P(k, abs(d))
    // d = 2.212, 2.349 are the two-sided 5% points of Dunnett's table (df = Inf) for k = 2, 3.
    // Tolerance 1e-5 absolute, the error bound of AS 251.
    struct Fall {
        int k;
        double d, p;
    };
    const Fall faelle[] = {
        {1, 1.96, 0.0499957902964},  {2, 2.212, 0.0500158710345},
        {3, 2.349, 0.049996236379},  {4, 1, 0.710682880761},
        {5, 2.575, 0.0421802497023}, {9, 2.8, 0.0364058434731},
        {20, 3.2, 0.0207222236598},  {3, 0.5, 0.925031900809},
        {2, -2, 0.0828881473804},    {12, 4.5, 7.88925478408e-05},
        {50, 2, 0.588882810892},     {60, 3, 0.0824040693979},  // no limit of 50 variates
    };
    for (const auto& f : faelle) EXPECT_NEAR(DunnettP(f.k, f.d), f.p, 1e-5) << f.k << " " << f.d;
    EXPECT_EQ(DunnettP(3, 0.0), 1.0);  // P(|Z| < 0) = 0
}

TEST(DunnettP, Fehler16WennDasNormalquantilVersagt) {
    // An error bound of 0 asks the quantile for probability 0, which it refuses.
    try {
        DunnettP(3, 2.0, 0.0);
        ADD_FAILURE();
    } catch (const Programmabbruch& e) {
        EXPECT_EQ(e.Nummer(), 16);
    }
}

}  // namespace vek
