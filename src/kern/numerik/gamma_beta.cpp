#include "kern/numerik/gamma_beta.h"

#include <cmath>
#include <numbers>

#include "kern/fehler.h"
#include "kern/numerik/gleichheit.h"

namespace vek {

namespace {
constexpr int maxIterationen = 100;
constexpr long double relGenauigkeit = 3e-7L;
}  // namespace

long double GammaLn(long double x) {
    const long double y = x - 1.0L;
    const long double t = y + 5.5L;
    const long double reihe = 1.0L + 76.18009173L / (y + 1.0L) - 86.50532033L / (y + 2.0L) +
                              24.01409822L / (y + 3.0L) - 1.231739516L / (y + 4.0L) +
                              0.120858003e-2L / (y + 5.0L) - 0.536382e-5L / (y + 6.0L);
    return (y + 0.5L) * std::log(t) - t + std::log(2.50662827465L * reihe);
}

long double LogGamma(long double x) {
    if (x <= 0) throw Programmabbruch(Fehlernummer::LogGammaArgument);
    long double f = 0.0L;
    long double z = x;
    if (x < 7.0L) {
        long double produkt = 1.0L;
        while (z < 7.0L) {
            produkt *= z;
            z += 1.0L;
        }
        f = -std::log(produkt);
    }
    const long double w = 1.0L / (z * z);
    return f + (z - 0.5L) * std::log(z) - z + 0.5L * std::log(2.0L * std::numbers::pi_v<long double>) +
           (((-w / 1680.0L + 1.0L / 1260.0L) * w - 1.0L / 360.0L) * w + 1.0L / 12.0L) / z;
}

double GammaReihe(double a, double x, long double* gln) {
    const long double lng = GammaLn(a);
    if (gln) *gln = lng;
    if (x < 0) throw Programmabbruch(Fehlernummer::GammaReiheNegativ);
    if (x == 0) return 0.0;
    long double ap = a;
    long double summand = 1.0L / a;
    long double summe = summand;
    for (int n = 1; n <= maxIterationen; ++n) {
        ap += 1.0L;
        summand *= x / ap;
        summe += summand;
        if (std::fabs(summand) < std::fabs(summe) * relGenauigkeit)
            return static_cast<double>(summe *
                                       std::exp(-x + a * std::log(static_cast<long double>(x)) - lng));
    }
    throw Programmabbruch(Fehlernummer::GammaReiheKonvergiertNicht);
}

double GammaKettenbruch(double a, double x, long double* gln) {
    const long double lng = GammaLn(a);
    if (gln) *gln = lng;
    long double gAlt = 0.0L, fac = 1.0L, b1 = 1.0L, b0 = 0.0L, a0 = 1.0L, a1 = x;
    for (int n = 1; n <= maxIterationen; ++n) {
        const long double an = n;
        const long double ana = an - a;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        const long double anf = an * fac;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        if (std::fabs(a1) > ToleranzOhneEinheit) {
            fac = 1.0L / a1;
            const long double g = b1 * fac;
            if (std::fabs((g - gAlt) / g) < relGenauigkeit)
                return static_cast<double>(g *
                                           std::exp(-x + a * std::log(static_cast<long double>(x)) - lng));
            gAlt = g;
        }
    }
    throw Programmabbruch(Fehlernummer::GammaKettenbruchKonvergiertNicht);
}

double GammaP(double a, double x) {
    if (x < 0 || a <= 0) throw Programmabbruch(Fehlernummer::GammaPArgument);
    if (x < a + 1) return GammaReihe(a, x);
    return 1.0 - GammaKettenbruch(a, x);
}

double GammaQ(double a, double x) {
    if (x < 0 || a <= 0) throw Programmabbruch(Fehlernummer::GammaQArgument);
    if (x < a + 1) return 1.0 - GammaReihe(a, x);
    return GammaKettenbruch(a, x);
}

long double UnvollGammaReihe(long double p, long double y) {
    if (y <= 0 || p <= 0) throw Programmabbruch(Fehlernummer::UnvollGammaReiheArgument);
    const long double f = std::exp(p * std::log(y) - LogGamma(p + 1.0L) - y);
    if (f == 0) throw Programmabbruch(Fehlernummer::UnvollGammaReiheArgument);
    long double c = 1.0L, g = 1.0L, s = p;
    do {
        s += 1.0L;
        c *= y / s;
        g += c;
    } while (c / g > 1e-6L);
    return f * g;
}

long double BetaFunktion(long double a, long double b) {
    return std::exp(GammaLn(a) + GammaLn(b) - GammaLn(a + b));
}

long double BetaKettenbruch(long double a, long double b, long double x) {
    const long double qab = a + b, qap = a + 1.0L, qam = a - 1.0L;
    long double am = 1.0L, bm = 1.0L, az = 1.0L;
    long double bz = 1.0L - qab * x / qap;
    for (int m = 1; m <= maxIterationen; ++m) {
        const long double em = m, tem = 2.0L * m;
        long double d = em * (b - em) * x / ((qam + tem) * (a + tem));
        const long double ap = az + d * am;
        const long double bp = bz + d * bm;
        d = -(a + em) * (qab + em) * x / ((a + tem) * (qap + tem));
        const long double app = ap + d * az;
        const long double bpp = bp + d * bz;
        const long double aAlt = az;
        am = ap / bpp;
        bm = bp / bpp;
        az = app / bpp;
        bz = 1.0L;
        if (std::fabs(az - aAlt) < relGenauigkeit * std::fabs(az)) return az;
    }
    throw Programmabbruch(Fehlernummer::BetaKettenbruchKonvergiertNicht);
}

double BetaI(double a, double b, double x) {
    if (x < 0 || x > 1) throw Programmabbruch(Fehlernummer::BetaIArgument);
    const long double la = a, lb = b, lx = x;
    long double bt = 0.0L;
    if (std::fabs(lx) > ToleranzOhneEinheit && std::fabs(lx - 1.0L) > ToleranzOhneEinheit)
        bt = std::exp(GammaLn(la + lb) - GammaLn(la) - GammaLn(lb) + la * std::log(lx) +
                      lb * std::log(1.0L - lx));
    if (lx < (la + 1.0L) / (la + lb + 2.0L))
        return static_cast<double>(bt * BetaKettenbruch(la, lb, lx) / la);
    return static_cast<double>(1.0L - bt * BetaKettenbruch(lb, la, 1.0L - lx) / lb);
}

double Erf(double x) {
    if (x < -ToleranzOhneEinheit) return -GammaP(0.5, x * x);
    return GammaP(0.5, x * x);
}

double Erfc(double x) {
    if (x < -ToleranzOhneEinheit) return 1.0 + GammaP(0.5, x * x);
    return GammaQ(0.5, x * x);
}

}  // namespace vek
