// Shapiro-Wilk, Kolmogorov-Smirnov with Lilliefors' correction, the subtractive generator and the
// table spline. Reference values: tests/referenz/normalitaet.R (R 4.x shapiro.test, pnorm, qnorm)
// and tests/referenz/ran3.py; Lilliefors p-values checked against Dallal and Wilkinson (1986).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kern/fehler.h"
#include "kern/numerik/lilliefors.h"
#include "kern/numerik/shapiro_wilk.h"

namespace vek {
namespace {

std::vector<double> Formel(int n, bool exponent) {  // the generated samples of normalitaet.R
    std::vector<double> x;
    for (int i = 1; i <= n; ++i)
        x.push_back((exponent ? std::exp(std::sin(i)) : std::sin(i)) + 0.1 * (i % 7));
    return x;
}

const std::map<std::string, std::vector<double>> Stichproben{
    {"n3", {1.2, 3.4, 2.0}},
    {"n4", {2.3, 1.1, 4.5, 3.0}},
    {"n5", {5.1, 4.9, 6.2, 5.8, 7.4}},
    {"n11", {2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5}},
    {"n12", {12, 15, 11, 19, 14, 13, 35, 16, 12, 18, 14, 13}},
    {"n20bind", {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 9, 12}},
    {"n50", Formel(50, false)},
    {"n1000", Formel(1000, true)},
};

TEST(ShapiroWilk, GegenR) {
    // shapiro.test(x): W and p. Our coefficients take the expected order statistics from AS 111
    // (about 7 digits) where R uses qnorm, so W agrees to 1e-6; p comes through the same AS R94
    // approximations, relative 1e-4 (n = 3: five-digit constants for 6/pi and pi/3 and a[1] = 0.70711).
    struct Fall {
        const char* name;
        double W, p;
    };
    const Fall faelle[] = {
        {"n3", 0.975806451612903, 0.701724147845759},     {"n4", 0.995099911054033, 0.981894727439094},
        {"n5", 0.931216625218443, 0.604690374984004},     {"n11", 0.973717646577663, 0.921391702558781},
        {"n12", 0.671353893125877, 0.000452625690584136}, {"n20bind", 0.941533390219295, 0.256287202050861},
        {"n50", 0.942656949863761, 0.0171844424324513},   {"n1000", 0.919368162785115, 1.12596506751614e-22},
    };
    for (const auto& f : faelle) {
        const std::vector<double>& x = Stichproben.at(f.name);
        const std::vector<double> kopie = x;
        long double W = 0;
        bool ersatz = true;
        const double p = ShapiroWilk(x, W, ersatz);
        EXPECT_NEAR(W, f.W, 1e-6) << f.name;
        EXPECT_NEAR(p, f.p, 1e-4 * f.p) << f.name;
        EXPECT_FALSE(ersatz) << f.name;
        EXPECT_EQ(x, kopie) << f.name;
    }
}

TEST(ShapiroWilk, Sonderfaelle) {
    long double W = 0, D = 0;
    bool ersatz = false;
    // Two equal values and a third: W = 3/4 exactly, where the rounded arcsine constants would give -8.6e-7.
    EXPECT_EQ(ShapiroWilk(std::vector<double>{1, 1, 2}, W, ersatz), 0.0);
    EXPECT_NEAR(W, 0.75L, 1e-12L);
    EXPECT_FALSE(ersatz);
    // n = 2 hands over to Kolmogorov-Smirnov.
    const std::vector<double> zwei{1.5, 2.5};
    const double pKS = KolmogorovSmirnovLilliefors(zwei, D);
    EXPECT_EQ(ShapiroWilk(zwei, W, ersatz), pKS);
    EXPECT_EQ(W, D);
    EXPECT_TRUE(ersatz);
    // No variance by the common rule (equal but for rounding).
    for (const auto& x : {std::vector<double>{4, 4, 4, 4, 4}, std::vector<double>{1, 1 + 1e-14, 1, 1}}) {
        EXPECT_EQ(ShapiroWilk(x, W, ersatz), 0.0);
        EXPECT_EQ(W, 0.5L);
        EXPECT_TRUE(ersatz);
        EXPECT_EQ(KolmogorovSmirnovLilliefors(x, D), 0.0);
        EXPECT_EQ(D, 0.5L);
    }
}

TEST(KolmogorovSmirnov, DistanzGegenR) {
    // max(i/n - F, F - (i-1)/n) with F = pnorm((sort(x) - mean(x))/sd(x)). Romberg's Phi stops at a
    // relative change of 1e-6 and is off by up to 3.3e-6, hence 5e-6.
    const std::map<std::string, double> D{
        {"n11", 0.0943636810059495}, {"n50", 0.10133176220662}, {"n1000", 0.126876247745211}};
    for (const auto& [name, d] : D) EXPECT_NEAR(KolmogorovSmirnovD(Stichproben.at(name)), d, 5e-6) << name;
}

TEST(KolmogorovSmirnov, GrosserGemeinsamerVersatzVerliertKeineStellen) {
    // Mean and spread once came from raw power sums, which lose their digits for values around 1e8
    // with spread 1 (D moved in the fifth digit). y <- 1e8 + x; the same R expression as above on y:
    // n11 0.0943636811732906, n50 0.10133176283148 (y holds x only to 1.5e-8, so these differ from
    // the unshifted D by up to 6e-10). Romberg's Phi: 5e-6 against R; the shifted and the unshifted D
    // pass the same Phi at nearly the same z, so they agree to 1e-8.
    const std::map<std::string, double> D{{"n11", 0.0943636811732906}, {"n50", 0.10133176283148}};
    for (const auto& [name, d] : D) {
        std::vector<double> y = Stichproben.at(name);
        for (double& v : y) v += 1e8;
        const long double verschoben = KolmogorovSmirnovD(y);
        EXPECT_NEAR(verschoben, d, 5e-6) << name;
        EXPECT_NEAR(verschoben, KolmogorovSmirnovD(Stichproben.at(name)), 1e-8) << name;
    }
}

TEST(KolmogorovSmirnov, GeneratorstromWieReferenz) {
    // ran3.py: the integer states of the first draws from seed -13, and the 200th.
    const long erwartet[] = {3776094, 2251773, 2643740, 3151661, 2663826, 3095583, 1273134, 232683};
    Subtraktivgenerator g;
    int idum = -13;
    for (const long e : erwartet) EXPECT_EQ(std::lround(g.Zufall3(idum) * 4e6), e);
    EXPECT_EQ(idum, 1);
    for (int i = 9; i < 200; ++i) g.Zufall3(idum);
    EXPECT_EQ(std::lround(g.Zufall3(idum) * 4e6), 912912);
}

TEST(KolmogorovSmirnov, SimulierterPWiederholbarUndFestgehalten) {
    // Pinned once from this implementation (20000 samples from seed -13); a change means the stream
    // or the decision per sample changed.
    long double D1 = 0, D2 = 0;
    const double p1 = KolmogorovSmirnovLilliefors(Stichproben.at("n11"), D1);
    const double p2 = KolmogorovSmirnovLilliefors(Stichproben.at("n11"), D2);
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(D1, D2);
    EXPECT_EQ(p1, 0.9958);
}

TEST(KolmogorovSmirnov, SimulationZaehltWieDieVolleRechnung) {
    // The simulation decides most samples without the Romberg integral; it must count exactly the
    // samples whose full D (sorted, Romberg's Phi at every value) reaches the observed D.
    const std::vector<double> x = Formel(20, false);
    const long double D = KolmogorovSmirnovD(x);
    Subtraktivgenerator g;
    int idum = -13;
    std::vector<double> stichprobe(20);
    int erreicht = 0;
    for (int k = 0; k < 20000; ++k) {
        for (double& v : stichprobe) v = g.NormalZufall(idum);
        if (KolmogorovSmirnovD(stichprobe) >= D) ++erreicht;
    }
    EXPECT_EQ(LillieforsSimuliert(20, D), erreicht / 20000.0);
}

TEST(KolmogorovSmirnov, SimulierterPGegenDallalWilkinson) {
    // Dallal and Wilkinson (1986), Am. Stat. 40, 294-296: for p below 0.1,
    // p = exp(-7.01256 D^2 (n + 2.78019) + 2.99587 D sqrt(n + 2.78019) - 0.122119 + 0.974598/sqrt(n)
    //         + 1.67997/n).
    // 20000 samples give a standard error of at most 0.002 at p = 0.1; the formula itself is good to
    // about 0.005 there, so 0.01.
    auto dw = [](double n, double D) {
        const double m = n + 2.78019;
        return std::exp(-7.01256 * D * D * m + 2.99587 * D * std::sqrt(m) - 0.122119 +
                        0.974598 / std::sqrt(n) + 1.67997 / n);
    };
    const struct {
        int n;
        double D;
    } faelle[] = {{10, 0.27}, {10, 0.30}, {20, 0.19}, {20, 0.22}, {40, 0.14}, {40, 0.16}};
    for (const auto& f : faelle) {
        const double p = LillieforsSimuliert(f.n, f.D);
        EXPECT_LT(dw(f.n, f.D), 0.1) << f.n << " " << f.D;
        EXPECT_NEAR(p, dw(f.n, f.D), 0.01) << f.n << " " << f.D;
    }
}

TEST(KolmogorovSmirnov, TabelleAnKnotenUndRand) {
    // Values of the Lilliefors table at its knots; clamped to [0, 1]; above the last row (D = 0.3) the
    // last row's 0, not the end cubic's rise (0.04 at D = 0.6, n = 41).
    const struct {
        int n;
        double D, p;
    } faelle[] = {
        {100, 0.0, 1.0},     {100, 0.3, 0.0},       {100, 0.05, 0.78449},
        {40, 0.1, 0.38686},  {1000, 0.02, 0.44542}, {200, 0.09, 0.00045},
        {60, 0.12, 0.03096}, {41, 0.6, 0.0},        {41, 0.31, 0.0},
    };
    for (const auto& f : faelle) EXPECT_NEAR(LillieforsTabelle(f.n, f.D), f.p, 1e-12) << f.n << " " << f.D;
    // Between the knots the spline stays between its neighbours in this monotone region.
    const double mitte = LillieforsTabelle(110, 0.052);
    EXPECT_LT(mitte, LillieforsTabelle(100, 0.05));
    EXPECT_GT(mitte, LillieforsTabelle(125, 0.055));
}

TEST(KolmogorovSmirnov, SimulationBis40TabelleAb41) {
    std::vector<double> x = Formel(41, false);
    long double D = 0;
    const double p41 = KolmogorovSmirnovLilliefors(x, D);
    EXPECT_EQ(p41, LillieforsTabelle(41, static_cast<double>(D)));
    x.pop_back();
    const double p40 = KolmogorovSmirnovLilliefors(x, D);
    EXPECT_EQ(p40, LillieforsSimuliert(40, D));
    EXPECT_EQ(std::fmod(p40 * 20000, 1.0), 0.0);
}

}  // namespace
}  // namespace vek
