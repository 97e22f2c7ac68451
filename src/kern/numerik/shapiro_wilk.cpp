#include "kern/numerik/shapiro_wilk.h"

#include <array>
#include <cmath>
#include <vector>

#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/lilliefors.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/normal_quantil.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/zentralsummen.h"

namespace vek {

namespace {

// Coefficients of AS R94.
constexpr std::array<long double, 6> C1{0, 0.221157L, -0.147981L, -2.07119L, 4.434685L, -2.706056L};
constexpr std::array<long double, 6> C2{0, 0.042981L, -0.293762L, -1.752461L, 5.682633L, -3.582633L};
constexpr std::array<long double, 4> C3{0.544L, -0.39978L, 0.025054L, -0.0006714L};
constexpr std::array<long double, 4> C4{1.3822L, -0.77857L, 0.062767L, -0.0020322L};
constexpr std::array<long double, 4> C5{-1.5861L, -0.31082L, -0.083751L, 0.0038915L};
constexpr std::array<long double, 3> C6{-0.4803L, -0.082676L, 0.0030302L};
constexpr std::array<long double, 2> G{-2.273L, 0.459L};
constexpr double Untergrenze = 1e-19;

// The coefficients a[1..n/2] (index 0 unused).
std::vector<long double> Koeffizienten(int n) {
    const int nn2 = n / 2;
    std::vector<long double> a(static_cast<std::size_t>(nn2) + 1, 0.0L);
    if (n == 3) {
        a[1] = 0.70711L;
        return a;
    }
    std::vector<long double> m(a.size(), 0.0L);
    long double summ2 = 0;
    for (int i = 1; i <= nn2; ++i) {
        m[i] = NormalQuantilKurz((i - 0.375L) / (n + 0.25L));
        summ2 += m[i] * m[i];
    }
    summ2 *= 2;
    const long double ssumm2 = std::sqrt(summ2);
    const long double rsn = 1 / std::sqrt(static_cast<long double>(n));
    const long double a1 = Polynom(C1, rsn) - m[1] / ssumm2;
    int erstes = 2;
    long double fac;
    if (n >= 6) {
        const long double a2 = -m[2] / ssumm2 + Polynom(C2, rsn);
        fac = std::sqrt((summ2 - 2 * m[1] * m[1] - 2 * m[2] * m[2]) / (1 - 2 * a1 * a1 - 2 * a2 * a2));
        a[2] = a2;
        erstes = 3;
    } else {
        fac = std::sqrt((summ2 - 2 * m[1] * m[1]) / (1 - 2 * a1 * a1));
    }
    a[1] = a1;
    for (int i = erstes; i <= nn2; ++i) a[i] = -m[i] / fac;
    return a;
}

int Vorzeichen(int d) { return (d > 0) - (d < 0); }

}  // namespace

double ShapiroWilk(std::span<const double> werte, long double& W, bool& ersatzKS) {
    const int n = static_cast<int>(werte.size());
    if (n == 2) {
        ersatzKS = true;
        return KolmogorovSmirnovLilliefors(werte, W);
    }
    ersatzKS = false;
    std::vector<double> x(werte.size() + 1);  // 1-based sorted copy
    std::copy(werte.begin(), werte.end(), x.begin() + 1);
    Sortiere(EinsBisN(x, werte.size()));
    const std::vector<long double> a = Koeffizienten(n);

    if (KeineVarianz(werte)) {
        W = 0.5L;
        ersatzKS = true;
        return 0.0;
    }

    const long double range = static_cast<long double>(x[n]) - x[1];
    // a[] of the symmetric position i (1-based), with its sign.
    auto koeff = [&](int i) {
        const int j = n + 1 - i;
        return i == j ? 0.0L : Vorzeichen(i - j) * a[std::min(i, j)];
    };
    long double sa = -a[1], sx = x[1] / range;
    for (int i = 2; i <= n; ++i) {
        sx += x[i] / range;
        sa += koeff(i);
    }
    sa /= n;
    sx /= n;
    long double ssa = 0, ssx = 0, sax = 0;
    for (int i = 1; i <= n; ++i) {
        const long double asa = koeff(i) - sa;
        const long double xsx = x[i] / range - sx;
        ssa += asa * asa;
        ssx += xsx * xsx;
        sax += asa * xsx;
    }
    const long double ssassx = std::sqrt(ssa * ssx);
    const long double w1 = (ssassx - sax) * (ssassx + sax) / (ssa * ssx);
    W = 1 - w1;

    if (n == 3) {
        // Exact for n = 3; at W = 0.75 the rounded constants give about -8.6e-7, which is no probability.
        const long double p = 1.909859L * (ArcusSinus(std::sqrt(W)) - 1.047198L);
        return p < 0 ? 0.0 : static_cast<double>(p);
    }
    long double y = std::log(w1);
    const long double xx = std::log(static_cast<long double>(n));
    long double m, s;
    if (n <= 11) {
        const long double gamma = Polynom(G, n);
        if (y >= gamma) return Untergrenze;
        y = -std::log(gamma - y);
        m = Polynom(C3, n);
        s = std::exp(Polynom(C4, n));
    } else {
        m = Polynom(C5, xx);
        s = std::exp(Polynom(C6, xx));
        if (y >= 0) return Untergrenze;
    }
    return NormalP(static_cast<double>((y - m) / s), true);
}

}  // namespace vek
