#include "kern/numerik/lilliefors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kern/numerik/integrationsfehler.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/spline.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/numerik/zentralsummen.h"

namespace vek {

double Subtraktivgenerator::Zufall3(int& idum) {
    if (idum < 0) {
        knuth_ = KnuthZufall(idum);
        idum = 1;
    }
    // The product in extended precision, as this generator has always given it.
    return static_cast<double>(knuth_.Zustand() * 2.5e-7L);
}

double Subtraktivgenerator::NormalZufall(int& idum) {
    if (hatGespeichert_) {
        hatGespeichert_ = false;
        return gespeichert_;
    }
    long double u1, u2, r;
    do {
        u1 = 2.0L * Zufall3(idum) - 1.0L;
        u2 = 2.0L * Zufall3(idum) - 1.0L;
        r = u1 * u1 + u2 * u2;
    } while (r >= 1 || r <= 0);
    const long double fac = std::sqrt(-2.0L * std::log(r) / r);
    gespeichert_ = static_cast<double>(u1 * fac);
    hatGespeichert_ = true;
    return static_cast<double>(u2 * fac);
}

namespace {

constexpr int Simulationen = 20000;
constexpr int Startwert = -13;

// Mean and standard deviation of a sample; without variance the values are only centred (sd = 0).
struct Lage {
    long double mittel = 0, sd = 0;

    // From the power sums in the values' own order: the simulation's samples scatter around 0, where
    // this loses nothing, and every simulated p stays as it was pinned. A sum of squares within 1e-9 of
    // 0 (or below, from cancellation) counts as 0: the samples are standard normal deviates, so this
    // bound depends on no unit of the user's data.
    static Lage AusPotenzsummen(std::span<const double> x) {
        long double s1 = 0, s2 = 0;
        for (const double v : x) {
            s1 += v;
            s2 += static_cast<long double>(v) * v;
        }
        const long double n = static_cast<long double>(x.size());
        long double quadratsumme = s2 - s1 * s1 / n;
        if (quadratsumme <= 1e-9L) quadratsumme = 0;
        return {s1 / n, std::sqrt(quadratsumme / (n - 1))};
    }

    // The observed values in two passes, the squares taken about the mean (they may share a large
    // offset, values around 1e8 with spread 1, which cancels the raw sums' digits away), with the
    // shared rule for no variance.
    static Lage UmDenMittelwert(std::span<const double> x) {
        const Zentralsummen z = ZentralsummenBerechnen(x);
        const long double n = static_cast<long double>(x.size());
        return {z.Mittelwert, z.KeineVarianz ? 0 : std::sqrt(z.S2 / (n - 1))};
    }

    double z(double v) const { return static_cast<double>(sd == 0 ? v - mittel : (v - mittel) / sd); }
};

double Phi(double z) { return NormalVerteilungRomberg(z, true, FehlerNormalitaetstests); }

// The larger distance of the empirical distribution function around the i-th (1-based) of n sorted
// values from F.
long double Abstand(int i, int n, double F) {
    const long double oben = std::fabs(static_cast<long double>(i) / n - F);
    const long double unten = std::fabs(static_cast<long double>(i - 1) / n - F);
    return std::max(oben, unten);
}

// Insertion sort: for at most 40 values faster than QuickSort, and sorted doubles are the same
// whatever the method.
void KurzSortieren(std::vector<double>& a) {
    for (std::size_t i = 1; i < a.size(); ++i) {
        const double v = a[i];
        std::size_t j = i;
        for (; j > 0 && a[j - 1] > v; --j) a[j] = a[j - 1];
        a[j] = v;
    }
}

// Romberg's Phi (stopping at a relative change of 1e-6) and Phi from erfc differ by at most 3.3e-6 for
// z in [-9, 9], which holds every standardised value of n <= 40 (|z| <= (n - 1)/sqrt(n)); only a
// distance within this margin of D needs the Romberg value to decide.
constexpr long double Sicherheit = 1e-4L;

// Whether the sorted sample reaches D, with the decision of the full computation (D of the sample
// from Romberg's Phi compared with D) but Romberg's Phi computed only where the decision hangs on it.
bool ErreichtD(const std::vector<double>& sortiert, const Lage& lage, long double D) {
    const int n = static_cast<int>(sortiert.size());
    for (int i = 1; i <= n; ++i) {
        const double z = lage.z(sortiert[static_cast<std::size_t>(i - 1)]);
        const double schnell = 0.5 * std::erfc(-z / std::numbers::sqrt2);
        const long double abstand = Abstand(i, n, schnell);
        if (abstand >= D + Sicherheit) return true;
        if (abstand > D - Sicherheit && Abstand(i, n, Phi(z)) >= D) return true;
    }
    return false;
}

// Rows D, columns n.
constexpr std::array<double, 32> TabelleD{
    -0.03, -0.02, -0.01, 0,   0.01, 0.02, 0.025, 0.03, 0.035, 0.04, 0.045, 0.05, 0.055, 0.06, 0.065, 0.07,
    0.075, 0.08,  0.09,  0.1, 0.11, 0.12, 0.13,  0.14, 0.15,  0.16, 0.17,  0.18, 0.19,  0.2,  0.25,  0.3};
constexpr std::array<double, 15> TabelleN{40,  60,  80,  100, 125, 150, 200, 300,
                                          400, 500, 600, 700, 800, 900, 1000};
// clang-format off
constexpr double TabelleP[32][15] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // D = -0.03
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // D = -0.02
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // D = -0.01
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // D = 0
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.99998, 0.99996, 0.99982, 0.99948},  // D = 0.01
    {1, 1, 1, 1, 1, 1, 0.99993, 0.99557, 0.97173, 0.9169, 0.8351, 0.73657, 0.63489, 0.53599, 0.44542},  // D = 0.02
    {1, 1, 1, 1, 0.99993, 0.99959, 0.99365, 0.93389, 0.80612, 0.64737, 0.49914, 0.37355, 0.274, 0.19582, 0.14138},  // D = 0.025
    {1, 1, 0.99998, 0.99959, 0.9968, 0.98867, 0.94451, 0.75231, 0.52935, 0.34609, 0.22104, 0.1355, 0.08387, 0.0521, 0.03193},  // D = 0.03
    {1, 0.99998, 0.99865, 0.99322, 0.9736, 0.93699, 0.80947, 0.50761, 0.28231, 0.14877, 0.07786, 0.03937, 0.01993, 0.01115, 0.00503},  // D = 0.035
    {0.99999, 0.99901, 0.9902, 0.96513, 0.90494, 0.81982, 0.61542, 0.29344, 0.12709, 0.05296, 0.02267, 0.00896, 0.00382, 0.00175, 0.00073},  // D = 0.04
    {0.99972, 0.99263, 0.96056, 0.8966, 0.77912, 0.65395, 0.41988, 0.15047, 0.04941, 0.01621, 0.00529, 0.00177, 0.00066, 0.00026, 0.00006},  // D = 0.045
    {0.99809, 0.97199, 0.89887, 0.78449, 0.62573, 0.47809, 0.25912, 0.06866, 0.01726, 0.00449, 0.00114, 0.00031, 0.00006, 0.00003, 0},  // D = 0.05
    {0.99166, 0.92846, 0.80117, 0.64492, 0.46771, 0.32584, 0.14747, 0.02908, 0.00546, 0.00092, 0.00017, 0.00003, 0.00001, 0, 0},  // D = 0.055
    {0.97427, 0.85739, 0.67953, 0.50048, 0.32934, 0.20773, 0.07847, 0.01089, 0.00138, 0.00021, 0.00003, 0, 0, 0, 0},  // D = 0.06
    {0.94262, 0.76175, 0.54927, 0.36923, 0.21829, 0.12669, 0.04018, 0.00367, 0.00044, 0.00004, 0, 0, 0, 0, 0},  // D = 0.065
    {0.8926, 0.65286, 0.42547, 0.26084, 0.13938, 0.07259, 0.01907, 0.00114, 0.00009, 0, 0, 0, 0, 0, 0},  // D = 0.07
    {0.8249, 0.54055, 0.31758, 0.17684, 0.08432, 0.03872, 0.0084, 0.00037, 0, 0, 0, 0, 0, 0, 0},  // D = 0.075
    {0.74352, 0.43453, 0.22854, 0.11642, 0.04901, 0.01969, 0.00343, 0.00013, 0, 0, 0, 0, 0, 0, 0},  // D = 0.08
    {0.56163, 0.25648, 0.10846, 0.04532, 0.01486, 0.00469, 0.00045, 0.00001, 0, 0, 0, 0, 0, 0, 0},  // D = 0.09
    {0.38686, 0.1376, 0.04597, 0.01484, 0.00373, 0.00096, 0.00005, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.1
    {0.24884, 0.0678, 0.01791, 0.00463, 0.0009, 0.00021, 0.00002, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.11
    {0.15076, 0.03096, 0.00606, 0.0012, 0.00019, 0.00004, 0.00001, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.12
    {0.08567, 0.01291, 0.00186, 0.00031, 0.00006, 0.00001, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.13
    {0.04618, 0.00506, 0.00045, 0.00003, 0.00001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.14
    {0.02334, 0.00162, 0.00013, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.15
    {0.01172, 0.0006, 0.00001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.16
    {0.00526, 0.0002, 0.00001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.17
    {0.00239, 0.00005, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.18
    {0.00118, 0.00001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.19
    {0.00046, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.2
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.25
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // D = 0.3
};
// clang-format on

}  // namespace

long double KolmogorovSmirnovD(std::span<const double> x) {
    const Lage lage = Lage::UmDenMittelwert(x);
    std::vector<double> sortiert(x.begin(), x.end());
    Sortiere(std::span<double>(sortiert));
    const int n = static_cast<int>(sortiert.size());
    long double D = 0;
    for (int i = 1; i <= n; ++i)
        D = std::max(D, Abstand(i, n, Phi(lage.z(sortiert[static_cast<std::size_t>(i - 1)]))));
    return D;
}

double LillieforsSimuliert(int n, long double D, Zeitlimit* fortschritt) {
    Subtraktivgenerator generator;
    int idum = Startwert;
    std::vector<double> stichprobe(static_cast<std::size_t>(n));
    int erreicht = 0;
    for (int k = 1; k <= Simulationen; ++k) {
        for (double& v : stichprobe) v = generator.NormalZufall(idum);
        const Lage lage = Lage::AusPotenzsummen(stichprobe);
        KurzSortieren(stichprobe);
        if (ErreichtD(stichprobe, lage, D)) ++erreicht;
        if (fortschritt && k % 1000 == 0) fortschritt->Fortschritt(static_cast<double>(k) / Simulationen);
    }
    return static_cast<double>(erreicht) / Simulationen;
}

double LillieforsTabelle(int n, double D) {
    Gitterwerte p(TabelleD.size());
    for (std::size_t i = 0; i < TabelleD.size(); ++i)
        p[i].assign(std::begin(TabelleP[i]), std::end(TabelleP[i]));
    const Gitterwerte y2 = Spline2D(TabelleN, p);
    // Beyond the last row every p of the table is 0, but the end interval's cubic climbs again (to
    // about 0.04 at D = 0.6 for n = 41, a D that one outlier among equal values reaches): read there
    // at the last row instead.
    const double d = std::min(D, TabelleD.back());
    return std::clamp(Spline2DWert(TabelleD, TabelleN, p, y2, d, n), 0.0, 1.0);
}

double KolmogorovSmirnovLilliefors(std::span<const double> x, long double& D, Zeitlimit* fortschritt) {
    if (KeineVarianz(x)) {
        D = 0.5L;
        return 0.0;
    }
    D = KolmogorovSmirnovD(x);
    const int n = static_cast<int>(x.size());
    return n <= 40 ? LillieforsSimuliert(n, D, fortschritt) : LillieforsTabelle(n, static_cast<double>(D));
}

}  // namespace vek
