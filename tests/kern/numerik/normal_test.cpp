// Normal distribution function and quantiles against R.
#include "kern/numerik/normal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kern/numerik/normal_quantil.h"

namespace vek {
namespace {

struct PhiFall {
    double z, unten, oben;
};

// Rscript -e 'z <- c(-8,-3.5,-1.96,-1,-0.3,0.3,1,1.28,1.5,2.5,5,6.9,10);
//   cat(sprintf("{%g, %.17g, %.17g},\n", z, pnorm(z), pnorm(z, lower.tail=FALSE)))'
constexpr PhiFall phiFaelle[] = {
    {-8, 6.2209605742717849e-16, 0.99999999999999933},
    {-3.5, 0.00023262907903552494, 0.99976737092096446},
    {-1.96, 0.024997895148220428, 0.97500210485177963},
    {-1, 0.15865525393145705, 0.84134474606854293},
    {-0.3, 0.38208857781104733, 0.61791142218895267},
    {0.3, 0.61791142218895267, 0.38208857781104733},
    {1, 0.84134474606854293, 0.15865525393145705},
    {1.28, 0.89972743204555794, 0.10027256795444206},
    {1.5, 0.93319279873114191, 0.066807201268858071},
    {2.5, 0.99379033467422384, 0.0062096653257761349},
    {5, 0.99999971334842808, 2.8665157187919391e-07},
    {6.9, 0.99999999999739986, 2.6001269656381665e-12},
    {10, 1, 7.6198530241605269e-24},
};

double RelFehler(double ist, double soll) { return std::fabs(ist - soll) / std::fabs(soll); }

TEST(Normalverteilung, GegenR) {
    for (const auto& f : phiFaelle) {
        SCOPED_TRACE(f.z);
        // Series and continued fraction stop at a relative change of 3e-7.
        EXPECT_LE(RelFehler(NormalVerteilung(f.z), f.unten), 3e-7);
        // AS 66's rational approximations give about 10 significant digits in the smaller tail within its
        // cut-offs (largest deviation from R in this table: 4e-11 relative).
        if (f.z <= 7) {
            EXPECT_LE(RelFehler(NormalP(f.z, false), f.unten), 1e-10);
        }
        EXPECT_LE(RelFehler(NormalP(f.z, true), f.oben), 1e-10);
        // Romberg stops when the five-point extrapolation changes by less than 1e-6 relative; on long
        // ranges (|z| = 4, 8) it stops on the coarse stages, leaving absolute errors up to 3e-6.
        EXPECT_NEAR(NormalVerteilungRomberg(f.z, true, FehlerNormalitaetstests), f.unten, 5e-6);
        EXPECT_NEAR(NormalVerteilungRomberg(f.z, false, FehlerBoxCox), f.oben, 5e-6);
    }
}

TEST(Normalverteilung, FesteWerteUndGrenzen) {
    EXPECT_EQ(NormalVerteilung(0), 0.5);
    EXPECT_EQ(NormalVerteilung(1e-9), 0.5);
    EXPECT_EQ(NormalVerteilung(-1e-9), 0.5);
    EXPECT_EQ(NormalP(0, false), 0.5);
    EXPECT_EQ(NormalP(7.01, false), 1.0);  // lower tail beyond ltone
    EXPECT_GT(NormalP(7.01, true), 0.0);   // upper tail still computed up to utzero
    EXPECT_EQ(NormalP(18.67, true), 0.0);
    EXPECT_EQ(NormalP(-18.67, false), 0.0);  // mirrored
    EXPECT_EQ(NormalVerteilungRomberg(0, true, FehlerNormalitaetstests), 0.5);
}

struct QuantilFall {
    double p, z;
};

// Rscript -e 'p <- c(1e-300,1e-20,1e-10,1e-5,0.001,0.02425,0.05,0.3,0.5,0.7,0.975,0.99999,1-1e-12);
//   cat(sprintf("{%.17g, %.17g},\n", p, qnorm(p)))'
constexpr QuantilFall quantilFaelle[] = {
    {1e-300, -37.047096299361201},
    {9.9999999999999995e-21, -9.2623400897984052},
    {1e-10, -6.3613409024040557},
    {1.0000000000000001e-05, -4.2648907939228256},
    {0.001, -3.0902323061678132},
    {0.024250000000000001, -1.9729610513118845},
    {0.050000000000000003, -1.6448536269514726},
    {0.29999999999999999, -0.52440051270804067},
    {0.5, 0},
    {0.69999999999999996, 0.52440051270804067},
    {0.97499999999999998, 1.9599639845400536},
    {0.99999000000000005, 4.2648907939238399},
    {0.99999999999900002, 7.0344869100478356},
};

TEST(Normalquantil, GegenR) {
    for (const auto& f : quantilFaelle) {
        SCOPED_TRACE(f.p);
        const double tol = std::max(std::fabs(f.z), 1.0);
        // PPND16 is accurate to about 1e-16 relative.
        EXPECT_NEAR(NormalQuantil(f.p, false), f.z, 1e-12 * tol);
        EXPECT_NEAR(NormalQuantil(f.p, true), std::fabs(f.z), 1e-12 * tol);
        // PPND7 is accurate to about 1 part in 1e7 (observed up to 1.2e-7).
        int fehler = -1;
        EXPECT_NEAR(NormalQuantil7(f.p, fehler), f.z, 2e-7 * tol);
        EXPECT_EQ(fehler, 0);
        // AS 111's tail formula is good to about 1.2e-6 relative down to p = 1e-5 (1e-4 absolute at 1e-10).
        if (f.p >= 1e-5 && f.p <= 1 - 1e-5) {
            EXPECT_NEAR(NormalQuantilKurz(f.p), f.z, 2e-6 * tol);
        }
    }
}

TEST(Normalquantil, Randwerte) {
    int fehler = 0;
    for (double p : {0.0, 1.0}) {
        EXPECT_EQ(NormalQuantil7(p, fehler), 0.0);
        EXPECT_EQ(fehler, 1);
        EXPECT_EQ(NormalQuantilKurz(p), 0.0);
        EXPECT_EQ(NormalQuantil(p, false), 0.0);
    }
}

}  // namespace
}  // namespace vek
