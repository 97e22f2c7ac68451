#include "kern/numerik/verteilungen.h"

#include <cmath>

#include "kern/fehler.h"
#include "kern/numerik/gamma_beta.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/integration.h"
#include "kern/numerik/normal_quantil.h"

namespace vek {

double TVerteilungP(double t, double df) {
    if (df < 1) throw Programmabbruch(Fehlernummer::TVerteilungPFreiheitsgrade);
    const long double d = df;
    return BetaI(df / 2.0, 0.5, static_cast<double>(d / (d + static_cast<long double>(t) * t)));
}

double ChiQuadratP(int df, double x) {
    if (x < 0 || df <= 0) throw Programmabbruch(Fehlernummer::ChiQuadratPArgument);
    if (x > 1e30) return 0.0;
    return GammaQ(df / 2.0, x / 2.0);
}

double ChiQuadratQuantil(int df, double alpha) {
    // AS 91 with the lower-tail probability p = 1 - alpha. LogGamma rejects df <= 0 (error 27), so the
    // published branch for v <= 0.32 cannot be reached with integral degrees of freedom.
    const long double v = df;
    const long double xx = v / 2.0L;
    const long double c = xx - 1.0L;
    const long double g = LogGamma(xx);
    constexpr long double aa = 0.6931471806L;
    constexpr long double e = 5e-7L;
    const long double p = 1.0L - alpha;

    if (p < 0.000002L) return 0.0;
    if (p > 0.999998L) return 999999.0;

    long double ch;
    if (v < -1.24L * std::log(p)) {
        ch = std::pow(p * xx * std::exp(g + xx * aa), 1.0L / xx);
        if (ch < e) return static_cast<double>(ch);
    } else {
        const long double x = NormalQuantilKurz(static_cast<double>(p));
        const long double p1 = 0.222222L / v;
        ch = v * std::pow(x * std::sqrt(p1) + 1.0L - p1, 3);
        if (ch > 2.2L * v + 6.0L) ch = -2.0L * (std::log(1.0L - p) - c * std::log(0.5L * ch) + g);
    }

    for (int i = 1; i <= 20; ++i) {
        const long double q = ch;
        const long double p1 = 0.5L * ch;
        const long double p2 = p - UnvollGammaReihe(xx, p1);
        const long double t = p2 * std::exp(xx * aa + g + p1 - c * std::log(ch));
        const long double b = t / ch;
        const long double a = 0.5L * t - b * c;
        const long double s1 = (210 + a * (140 + a * (105 + a * (84 + a * (70 + 60 * a))))) / 420;
        const long double s2 = (420 + a * (735 + a * (966 + a * (1141 + 1278 * a)))) / 2520;
        const long double s3 = (210 + a * (462 + a * (707 + 932 * a))) / 2520;
        const long double s4 = (252 + a * (672 + 1182 * a) + c * (294 + a * (889 + 1740 * a))) / 5040;
        const long double s5 = (84 + 264 * a + c * (175 + 606 * a)) / 2520;
        const long double s6 = (120 + c * (346 + 127 * c)) / 5040;
        ch += t * (1 + 0.5L * t * s1 - b * c * (s1 - b * (s2 - b * (s3 - b * (s4 - b * (s5 - b * s6))))));
        if (std::fabs(q / ch - 1.0L) <= e) break;
    }
    return static_cast<double>(ch);
}

double FVerteilungP(double F, double df1, double df2, bool zweiseitig) {
    if (F < 0 || df1 < 1 || df2 < 1) throw Programmabbruch(Fehlernummer::FVerteilungPArgument);
    const long double d1 = df1, d2 = df2;
    double p = BetaI(df2 / 2.0, df1 / 2.0, static_cast<double>(d2 / (d2 + d1 * F)));
    if (zweiseitig) {
        p = 2.0 * p;
        if (p > 1.0) p = 2.0 - p;
    }
    return p;
}

long double FisherZDichte(long double z, long double d1, long double d2) {
    return 2.0L * Potenz(d1, d1 / 2.0L) * Potenz(d2, d2 / 2.0L) * std::exp(d1 * z) /
           (Potenz(d2 + d1 * std::exp(2.0L * z), (d1 + d2) / 2.0L) * BetaFunktion(d2 / 2.0L, d1 / 2.0L));
}

double FisherZP(double z, double df1, double df2) {
    if (df1 < 1 || df2 < 1) throw Programmabbruch(Fehlernummer::FisherZPFreiheitsgrade);
    // The integral ends at 20: from there on nothing is left (integrating the empty range would never
    // converge, and beyond 20 it would come out negative).
    if (z >= 20.0) return 0.0;
    const long double d1 = df1, d2 = df2;
    const Integrand dichte = [d1, d2](long double t) { return FisherZDichte(t, d1, d2); };
    return static_cast<double>(Romberg(dichte, z, 20.0L, FehlerFisherZ));
}

}  // namespace vek
