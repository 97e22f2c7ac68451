// Elementary routines, gamma and beta family against R, and the error number of every failure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "kern/fehler.h"
#include "kern/numerik/gamma_beta.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/integration.h"
#include "kern/numerik/verteilungen.h"

namespace vek {
namespace {

double RelFehler(double ist, double soll) { return std::fabs(ist - soll) / std::fabs(soll); }

TEST(Elementar, RegelnUndRaender) {
    EXPECT_EQ(Runden(2.4999999999L), 3);  // fraction within 1e-9 of 0.5
    EXPECT_EQ(Runden(2.4999L), 2);
    EXPECT_EQ(Runden(2.5L), 3);
    EXPECT_EQ(Runden(-2.7L), -2);  // negative values are truncated
    EXPECT_EQ(Runden(7.0L), 7);

    // x^0 = 1 for every x (R: 0^0 is 1); 0^k = 0 only for k > 0.
    EXPECT_EQ(Potenz(0, 0), 1.0L);
    EXPECT_EQ(Potenz(1e-10L, 0), 1.0L);
    EXPECT_EQ(Potenz(0, 1), 0.0L);
    EXPECT_EQ(Potenz(1e-10L, 2), 0.0L);
    EXPECT_NEAR(static_cast<double>(Potenz(-2, 3)), -8.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Potenz(-2, 4)), 16.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Potenz(2, 0.5)), std::numbers::sqrt2, 1e-15);

    EXPECT_EQ(Kubikwurzel(-1e-10L), 0.0L);
    EXPECT_NEAR(static_cast<double>(Kubikwurzel(27)), 3.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Zehnerlogarithmus(1000)), 3.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(ArcusSinus(0.5L)), std::numbers::pi / 6, 1e-15);
    EXPECT_EQ(ArcusSinus(1), std::numbers::pi_v<long double> / 2);
    EXPECT_EQ(ArcusSinus(-1), -std::numbers::pi_v<long double> / 2);
    EXPECT_EQ(Betrag(-3.5L), 3.5L);

    // choose(50,25), choose(10,3), factorial(20), factorial(30) in R.
    EXPECT_EQ(Binomialkoeffizient(5, 7), 0.0L);
    EXPECT_EQ(Binomialkoeffizient(10, 0), 1.0L);
    EXPECT_EQ(Binomialkoeffizient(10, 10), 1.0L);
    EXPECT_EQ(Binomialkoeffizient(5, -1), 0.0L);
    EXPECT_NEAR(static_cast<double>(Binomialkoeffizient(10, 3)), 120.0, 1e-12);
    EXPECT_LE(RelFehler(static_cast<double>(Binomialkoeffizient(50, 25)), 126410606437752.0), 1e-15);
    EXPECT_EQ(Fakultaet(0), 1.0L);
    EXPECT_EQ(Fakultaet(-3), 1.0L);
    EXPECT_EQ(Fakultaet(20), 2432902008176640000.0L);
    EXPECT_LE(RelFehler(static_cast<double>(Fakultaet(30)), 2.6525285981219103e+32), 1e-15);

    EXPECT_EQ(Dreieckszahl(100000), 5000050000);
    const std::vector<double> feld{3, -1, 7, -1, 7, 9};
    EXPECT_EQ(FeldMinimum(feld, 5), -1);
    EXPECT_EQ(FeldMaximum(feld, 5), 7);  // the 9 lies beyond n
}

TEST(GammaFamilie, GegenR) {
    struct Fall {
        double a, x, p, q;
    };
    // Rscript -e 'a <- c(0.5,1,2.5,5,10,0.5,30); x <- c(0.1,2,1,8,12,4,25);
    //   cat(sprintf("{%g, %g, %.17g, %.17g},\n", a, x, pgamma(x, a), pgamma(x, a, lower.tail=FALSE)))'
    constexpr Fall faelle[] = {
        {0.5, 0.1, 0.34527915398142295, 0.65472084601857694},
        {1, 2, 0.8646647167633873, 0.1353352832366127},
        {2.5, 1, 0.15085496391539036, 0.84914503608460967},
        {5, 8, 0.90036759951295398, 0.099632400487046024},
        {10, 12, 0.75760783832948764, 0.24239216167051233},
        {0.5, 4, 0.99532226501895271, 0.004677734981047268},
        {30, 25, 0.18210391597745512, 0.81789608402254488},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.a);
        // The series and the continued fraction stop at a relative change of 3e-7; the remaining terms
        // add up to a few times that.
        EXPECT_LE(RelFehler(GammaP(f.a, f.x), f.p), 1e-6);
        EXPECT_LE(RelFehler(GammaQ(f.a, f.x), f.q), 1e-6);
    }
    EXPECT_EQ(GammaP(2, 0), 0.0);
    EXPECT_EQ(GammaQ(2, 0), 1.0);

    // Rscript -e 'x <- c(-2,-0.5,0.1,1,3);
    //   cat(sprintf("{%g, %.17g, %.17g},\n", x, 2*pnorm(x*sqrt(2))-1, 2*pnorm(-x*sqrt(2))))'
    constexpr double erf[][3] = {
        {-2, -0.99532226501895271, 1.9953222650189528},   {-0.5, -0.52049987781304652, 1.5204998778130465},
        {0.1, 0.11246291601828484, 0.88753708398171516},  {1, 0.84270079294971478, 0.15729920705028513},
        {3, 0.99997790950300147, 2.2090496998585394e-05},
    };
    for (const auto& f : erf) {
        SCOPED_TRACE(f[0]);
        EXPECT_LE(RelFehler(Erf(f[0]), f[1]), 1e-6);
        EXPECT_LE(RelFehler(Erfc(f[0]), f[2]), 1e-6);
    }
}

TEST(GammaFamilie, LogarithmusGegenR) {
    // Rscript -e 'x <- c(0.1,0.5,1,1.5,3,6.5,7,10,50.5,171); cat(sprintf("{%g, %.17g},\n", x, lgamma(x)))'
    constexpr double faelle[][2] = {
        {0.1, 2.252712651734206},    {0.5, 0.57236494292470008}, {1, 0},
        {1.5, -0.12078223763524518}, {3, 0.69314718055994529},   {6.5, 5.6625620598571418},
        {7, 6.5792512120101012},     {10, 12.801827480081469},   {50.5, 146.51925549072064},
        {171, 706.57306224578747},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f[0]);
        // Six-term series: |error| < 2e-10 for x >= 1 (Lanczos); ACM 291 after the shift to x >= 7:
        // the first omitted Stirling term 1/(1188 z^9) is 2.1e-11 at z = 7.
        const double tolGammaLn = f[0] < 1 ? 1e-9 : 2e-10;
        EXPECT_NEAR(static_cast<double>(GammaLn(f[0])), f[1], tolGammaLn * std::max(1.0, std::fabs(f[1])));
        EXPECT_NEAR(static_cast<double>(LogGamma(f[0])), f[1], 3e-11 * std::max(1.0, std::fabs(f[1])));
    }
}

TEST(BetaFamilie, GegenR) {
    struct Fall {
        double a, b, x, i, beta;
    };
    // Rscript -e 'a <- c(0.5,2,5,1.5,10,0.5); b <- c(0.5,3,1,4.5,10,20); x <- c(0.2,0.4,0.9,0.05,0.55,0.01);
    //   cat(sprintf("{%g, %g, %g, %.17g, %.17g},\n", a, b, x, pbeta(x, a, b), beta(a, b)))'
    constexpr Fall faelle[] = {
        {0.5, 0.5, 0.2, 0.29516723530086642, 3.1415926535897936},
        {2, 3, 0.4, 0.52480000000000004, 0.083333333333333329},
        {5, 1, 0.9, 0.59049000000000007, 0.20000000000000001},
        {1.5, 4.5, 0.05, 0.078055536426969177, 0.085902924121595919},
        {10, 10, 0.55, 0.67103591242160809, 1.0825088224469029e-06},
        {0.5, 20, 0.01, 0.47136993548501577, 0.39881730689488126},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.a);
        EXPECT_LE(RelFehler(BetaI(f.a, f.b, f.x), f.i), 1e-6);  // continued fraction to 3e-7
        EXPECT_LE(RelFehler(static_cast<double>(BetaFunktion(f.a, f.b)), f.beta), 1e-9);  // GammaLn
        EXPECT_EQ(BetaI(f.a, f.b, 0), 0.0);
        EXPECT_EQ(BetaI(f.a, f.b, 1), 1.0);
    }
}

TEST(Integration, PolynomUndRomberg) {
    // Neville through a cubic reproduces it exactly; the error estimate is the last correction.
    const std::vector<long double> xa{0, 1, 2, 3}, ya{1, 2, 9, 28};  // 1 + x^3
    long double y = 0, dy = 0;
    PolynomInterpolation(xa, ya, 4, 1.5L, y, dy);
    EXPECT_NEAR(static_cast<double>(y), 1 + 1.5 * 1.5 * 1.5, 1e-15);
    // integral of sin over [0, pi] is 2
    const Integrand sinus = [](long double t) { return std::sin(t); };
    EXPECT_NEAR(static_cast<double>(Romberg(sinus, 0, std::numbers::pi_v<long double>)), 2.0, 2e-6);
}

TEST(Programmabbruch, FehlernummernJeRoutine) {
    const std::vector<long double> doppelt{1, 1, 2, 3, 4}, werte{1, 2, 3, 4, 5};
    const std::vector<long double> nah{1, 1 + 5e-10L, 2, 3, 4};
    const Integrand unruhig = [](long double t) { return std::sin(1e6L * t * t); };
    long double y = 0, dy = 0;
    struct Fall {
        int nummer;
        std::function<void()> aufruf;
    };
    const Fall faelle[] = {
        {1, [] { Potenz(-2, 0.5L); }},
        {2, [] { Kubikwurzel(-1); }},
        {3, [] { Zehnerlogarithmus(0); }},
        {4, [] { GammaReihe(1, -1); }},
        {5, [] { GammaReihe(1, 1e4); }},
        {6, [] { GammaKettenbruch(1e4, 1.001e4); }},
        {7, [] { GammaP(0, 1); }},
        {7, [] { GammaP(1, -1); }},
        {8, [] { GammaQ(-1, 1); }},
        {9, [] { BetaKettenbruch(1e5, 1e5, 0.5L); }},
        {10, [] { BetaI(1, 1, 1.5); }},
        {11, [&] { PolynomInterpolation(doppelt, werte, 5, 0, y, dy, FehlerFisherZ); }},
        {12, [&] { Romberg(unruhig, 0, 10, FehlerFisherZ); }},
        {13, [] { ChiQuadratP(0, 1); }},
        {13, [] { ChiQuadratP(1, -1); }},
        {14, [] { FVerteilungP(-1, 1, 1, false); }},
        {14, [] { FVerteilungP(1, 0.5, 1, false); }},
        {14, [] { FVerteilungP(1, 1, 0.5, false); }},
        {15, [] { TVerteilungP(1, 0.5); }},
        {17, [] { FisherZP(0, 0.5, 3); }},
        {19, [&] { PolynomInterpolation(nah, werte, 5, 0, y, dy, FehlerNormalitaetstests); }},
        {19, [&] { Romberg(unruhig, 0, 10, FehlerNormalitaetstests); }},
        {21, [&] { PolynomInterpolation(nah, werte, 5, 0, y, dy, FehlerNormalverteilungsdialog); }},
        {21, [&] { Romberg(unruhig, 0, 10, FehlerNormalverteilungsdialog); }},
        {23, [&] { PolynomInterpolation(nah, werte, 5, 0, y, dy, FehlerBoxCox); }},
        {23, [&] { Romberg(unruhig, 0, 10, FehlerBoxCox); }},
        {27, [] { LogGamma(0); }},
        {27, [] { ChiQuadratQuantil(0, 0.05); }},
        {28, [] { UnvollGammaReihe(1, 0); }},
        {28, [] { UnvollGammaReihe(1, 1e5); }},  // leading factor underflows
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        try {
            f.aufruf();
            ADD_FAILURE() << "kein Abbruch";
        } catch (const Programmabbruch& e) {
            EXPECT_EQ(e.Nummer(), f.nummer);
        }
    }
    // In the families with a tolerance the step sizes 4^(1-j) of stages 16 and 17 differ by less than
    // 1e-9, so a Romberg run that does not converge ends with their interpolation number, never
    // reaching its own (20, 22, 24).
    // Only the families with a tolerance treat nearly equal abscissae as equal.
    EXPECT_NO_THROW(PolynomInterpolation(nah, werte, 5, 0, y, dy, FehlerFisherZ));
    EXPECT_THROW(ArcusSinus(1.0000001L), Programmabbruch);
}

}  // namespace
}  // namespace vek
