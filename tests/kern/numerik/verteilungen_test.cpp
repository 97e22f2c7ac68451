// t, chi-square, F and Fisher's z tail probabilities and the chi-square quantile against R.
#include "kern/numerik/verteilungen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vek {
namespace {

double RelFehler(double ist, double soll) { return std::fabs(ist - soll) / std::fabs(soll); }

// The incomplete beta continued fraction stops at a relative change of 3e-7; what remains of the
// fraction after that step is of the same order.
constexpr double betaGenauigkeit = 1e-6;

TEST(TVerteilung, ZweiseitigGegenR) {
    struct Fall {
        double t, df, p;
    };
    // Rscript -e 't <- c(0,0.5,-1.2,2,2.5,-4,10); df <- c(1,3,5.5,10,30,100,2);
    //   cat(sprintf("{%g, %g, %.17g},\n", t, df, 2*pt(-abs(t), df)))'
    constexpr Fall faelle[] = {
        {0, 1, 1},
        {0.5, 3, 0.65144796484815104},
        {-1.2, 5.5, 0.27926325110339162},
        {2, 10, 0.073388034770740393},
        {2.5, 30, 0.018115649068066706},
        {-4, 100, 0.00012152364430076165},
        {10, 2, 0.0098524570233256923},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t);
        EXPECT_LE(RelFehler(TVerteilungP(f.t, f.df), f.p), betaGenauigkeit);
    }
}

TEST(ChiQuadrat, OberesEndeGegenR) {
    struct Fall {
        int df;
        double x, p;
    };
    // Rscript -e 'df <- c(1,1,2,3,5,10,30,100,1); x <- c(0.5,3.841458820694124,0.1,7.5,1,18.3,50,80,40);
    //   cat(sprintf("{%d, %.17g, %.17g},\n", as.integer(df), x, pchisq(x, df, lower.tail=FALSE)))'
    constexpr Fall faelle[] = {
        {1, 0.5, 0.47950012218695348},   {1, 3.841458820694124, 0.049999999999999975},
        {2, 0.1, 0.95122942450071402},   {3, 7.5, 0.057558451972636406},
        {5, 1, 0.96256577324729642},     {10, 18.3, 0.050109061411462472},
        {30, 50, 0.012402060718900583},  {100, 80, 0.92966493334060507},
        {1, 40, 2.5396285894708649e-10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        EXPECT_LE(RelFehler(ChiQuadratP(f.df, f.x), f.p), 1e-6);
    }
    EXPECT_EQ(ChiQuadratP(3, 0), 1.0);
    EXPECT_EQ(ChiQuadratP(3, 1.1e30), 0.0);
}

TEST(ChiQuadrat, QuantilGegenRUndGrenzen) {
    struct Fall {
        int df;
        double alpha, x, dichte;
    };
    // Rscript -e 'df <- c(1,1,2,3,5,10,30,100,1,4); a <-
    // c(0.05,0.5,0.01,0.9,0.001,0.95,0.05,0.01,0.99999,1e-5);
    //   x <- qchisq(a, df, lower.tail=FALSE);
    //   cat(sprintf("{%d, %.17g, %.17g, %.3g},\n", as.integer(df), a, x, dchisq(x, df)), sep="")'
    constexpr Fall faelle[] = {
        {1, 0.05, 3.8414588206941258, 0.0298},          {1, 0.5, 0.45493642311957283, 0.471},
        {2, 0.01, 9.2103403719761818, 0.005},           {3, 0.9, 0.58437437415518323, 0.228},
        {5, 0.001, 20.515005652432876, 0.000434},       {10, 0.95, 3.9402991361190609, 0.0438},
        {30, 0.05, 43.772971825742182, 0.0104},         {100, 0.01, 135.80672317102679, 0.00154},
        {1, 0.99999, 1.5707963268628434e-10, 3.18e+04}, {4, 1e-5, 28.473255424006037, 4.67e-06},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.df);
        SCOPED_TRACE(f.alpha);
        // The Newton steps stop at a relative change of 5e-7 and solve P(x) = 1 - alpha with the series
        // for P truncated at 1e-6 of its sum, which moves the root by about 1e-6 / density (far upper
        // tail: df 4, alpha 1e-5 is off by 0.3 %).
        EXPECT_NEAR(ChiQuadratQuantil(f.df, f.alpha), f.x, 2e-6 / f.dichte + 5e-7 * f.x);
    }
    EXPECT_EQ(ChiQuadratQuantil(1, 1e-7), 999999.0);
    EXPECT_EQ(ChiQuadratQuantil(1, 0.9999999), 0.0);
}

TEST(FVerteilung, OberesEndeUndFaltung) {
    struct Fall {
        double F, df1, df2, p;
    };
    // Rscript -e 'F <- c(0,0.5,1,2.5,4.2,10,1.3,0.2); d1 <- c(1,2,3,4,1,5,20,7); d2 <-
    // c(1,10,7,12.5,30,3,40,9);
    //   cat(sprintf("{%g, %g, %g, %.17g},\n", F, d1, d2, pf(F, d1, d2, lower.tail=FALSE)))'
    constexpr Fall faelle[] = {
        {0, 1, 1, 1},
        {0.5, 2, 10, 0.62092132305915526},
        {1, 3, 7, 0.44707961346848379},
        {2.5, 4, 12.5, 0.095892192977427196},
        {4.2, 1, 30, 0.049256111769269195},
        {10, 5, 3, 0.043418655665730027},
        {1.3, 20, 40, 0.23460834844741382},
        {0.2, 7, 9, 0.97728946594706245},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.F);
        const double p = FVerteilungP(f.F, f.df1, f.df2, false);
        EXPECT_LE(RelFehler(p, f.p), betaGenauigkeit);
        // Two-sided: twice the smaller tail, folded back below 1.
        const double zweiseitig = std::min(2 * f.p, 2 - 2 * f.p);
        EXPECT_NEAR(FVerteilungP(f.F, f.df1, f.df2, true), zweiseitig, 2 * betaGenauigkeit * f.p);
    }
}

TEST(FisherZ, OberesEndeGegenR) {
    struct Fall {
        double z, df1, df2, p, tol;
    };
    // P(z' >= z) = P(F >= exp(2z)):
    // Rscript -e 'z <- c(-0.5,0,0.25,0.5,1,2); d1 <- c(2,3,1.5,4,2,6); d2 <- c(5,10,8,20,6,30);
    //   cat(sprintf("{%g, %g, %g, %.17g},\n", z, d1, d2, pf(exp(2*z), d1, d2, lower.tail=FALSE)))'
    // Romberg stops at a relative change of 1e-6 of the extrapolated integral from z to 20; with a
    // peaked density on that long range the five-point extrapolation can stop on coarse stages
    // (z = 0.5: 8e-7 absolute). Tolerance: 1e-6 absolute, or relative for the far tail.
    constexpr Fall faelle[] = {
        {-0.5, 2, 5, 0.70949247725905873, 1e-6},
        {0, 3, 10, 0.4323372030216972, 1e-6},
        {0.25, 1.5, 8, 0.24665492061605507, 1e-6},
        {0.5, 4, 20, 0.058858908218860549, 1e-6},
        {1, 2, 6, 0.0240788360685102, 1e-6},
        {2, 6, 30, 8.2881443939732145e-15, 1e-6 * 8.29e-15},
        // The integral ends at 20, so from there on the result is 0 (same command, z <- c(20, 25),
        // d1 <- c(1, 3), d2 <- c(1, 5)).
        {20, 1, 1, 1.3121711499314503e-09, 1e-6},
        {25, 3, 5, 3.7743462375967745e-54, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.z);
        const double p = FisherZP(f.z, f.df1, f.df2);
        if (f.z >= 20)
            EXPECT_EQ(p, 0.0);
        else
            EXPECT_NEAR(p, f.p, f.tol);
    }
}

}  // namespace
}  // namespace vek
