/*
 * Computes Pearson, Spearman, Kendall tau-b and the biserial rank correlation of two equally long
 * series, each with a two-sided p value in a Paarkorrelation whose berechenbar flag stays false
 * when a series gives no usable spread. Spearman and Kendall choose the p value by sample size and
 * ties: exact shares from rank distributions taken from the caller's Korrelationsverteilungen for
 * small samples, and otherwise normal, Edgeworth or t approximations. The biserial coefficient
 * reuses Spearman's rs and takes its p value from the U test on the midranks of the second series,
 * split by the first.
 */
#include "kern/verfahren/zusammenhang/korrelationskoeffizienten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kern/numerik/gamma_beta.h"
#include "kern/numerik/gleichheit.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/rangbildung.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/spearman.h"
#include "kern/numerik/verteilungen.h"
#include "kern/verfahren/zwei_stichproben/u_test.h"

namespace vek {

namespace {

std::vector<double> Sortiert(std::span<const double> werte) {
    std::vector<double> s(werte.begin(), werte.end());
    Sortiere(std::span<double>(s));
    return s;
}

// Neighbours of the sorted values exactly equal.
bool Gebunden(const std::vector<double>& sortiert) {
    // Exact equality only, unlike the scale-relative test KendallKorrelation uses when counting
    // pairs.
    return std::adjacent_find(sortiert.begin(), sortiert.end()) != sortiert.end();
}

// Lengths of the runs of exactly equal sorted values.
std::vector<long double> Laeufe(const std::vector<double>& sortiert) {
    // Example: 1, 2, 2, 5, 5, 5 gives 1, 2, 3; runs of length 1 add nothing to the tie terms, as
    // each has a factor t(t − 1).
    std::vector<long double> t;
    for (std::size_t i = 0; i < sortiert.size();) {
        std::size_t j = i + 1;
        while (j < sortiert.size() && sortiert[j] == sortiert[i]) ++j;
        t.push_back(static_cast<long double>(j - i));
        i = j;
    }
    return t;
}

long double Fakultaet(int n) {
    // Called here with n of at most 15, where long double holds n! (15! is about 1.3e12).
    long double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// Share of the arrangements whose statistic satisfies `zaehlt`.
template <class Bedingung>
double Anteil(const Rangverteilung& v, Bedingung zaehlt) {
    // Bin i of Anzahl counts arrangements whose statistic is Versatz + Schritt·i, and the share is
    // hits over Gesamt. Example: 3 hits among 24 arrangements give 0.125.
    std::uint64_t treffer = 0;
    for (std::size_t i = 0; i < v.Anzahl.size(); ++i)
        if (v.Anzahl[i] != 0 && zaehlt(v.Versatz + v.Schritt * static_cast<long>(i))) treffer += v.Anzahl[i];
    return static_cast<double>(static_cast<long double>(treffer) / static_cast<long double>(v.Gesamt));
}

// AS 71 (Best & Gipps 1974): the Edgeworth series for the upper tail of Kendall's S without ties,
// doubled for the two-sided p and limited to 0..1.
double KendallEdgeworth(long double S, int n) {
    const long double nn = n;
    // X is |S| less 1 as continuity correction, divided by the root of (2n³ + 3n² − 5n − 6)/18, as
    // the expression expands.
    const long double X = (std::fabs(S) - 1) / std::sqrt((6 + nn * (5 - nn * (3 + 2 * nn))) / -18.0L);
    long double H[16];
    H[1] = X;
    H[2] = X * X - 1;
    // Hermite polynomials by the recurrence H_i = X·H_{i-1} − (i−1)·H_{i-2}; only odd indices
    // enter SC, and H[0] is not used.
    for (int i = 3; i <= 15; ++i) H[i] = X * H[i - 1] - (i - 1) * H[i - 2];
    const long double r = 1 / nn;
    const long double SC =
        r * (H[3] * (-0.09L + r * (0.045L + r * (-0.5325L + r * 0.506L))) +
             r * (H[5] * (0.036735L + r * (-0.036735L + r * 0.3214L)) +
                  H[7] * (0.00405L + r * (-0.023336L + r * 0.07787L)) +
                  r * (H[9] * (-0.0033061L - r * 0.0065166L) + H[11] * (-0.0001215L + r * 0.0025927L) +
                       r * (H[13] * 0.00014878L + H[15] * 0.0000027338L))));
    // The correction SC is scaled by 0.398942·exp(−X²/2), the standard normal density at X, before
    // doubling; the clamp keeps the series result within 0..1.
    const long double p = 2 * (NormalP(static_cast<double>(X), true) + SC * 0.398942L * std::exp(-X * X / 2));
    return static_cast<double>(std::clamp(p, 0.0L, 1.0L));
}

}  // namespace

std::optional<Paarkorrelation> PearsonKorrelation(std::span<const double> x, std::span<const double> y) {
    const long double m = static_cast<long double>(x.size());
    // Two-pass centred sums: raw sums lose every digit when the offset is large against the spread.
    long double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
    }
    const long double mx = sx / m, my = sy / m;
    long double A = 0, B = 0, C = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double dx = x[i] - mx, dy = y[i] - my;
        A += dx * dx;
        B += dy * dy;
        C += dx * dy;
    }
    // A series constant over these values has a zero centred sum of squares; nullopt lets the
    // caller offer Spearman.
    if (A == 0 || B == 0) return std::nullopt;
    // Rounding can push |r| a hair past 1; such an r is 1.
    const long double r = std::clamp(C / std::sqrt(A * B), -1.0L, 1.0L);
    Paarkorrelation k{.berechenbar = true, .Koeffizient = static_cast<double>(r), .p = 0};
    // An r of ±1 would divide by zero in t, so p is left at 0. Otherwise t has m − 2 degrees of
    // freedom: m = 5 and r = 0.9 give t ≈ 3.58 with 3.
    if (std::fabs(r) != 1) {
        const long double t = r / std::sqrt((1 - r * r) / (m - 2));
        k.p = TVerteilungP(static_cast<double>(t), static_cast<double>(m - 2));
    }
    return k;
}

Paarkorrelation SpearmanKorrelation(std::span<const double> x, std::span<const double> y,
                                    Korrelationsverteilungen& verteilungen) {
    // SpearmanRang supplies the sum of squared rank differences D and the tie terms Tx and Ty.
    const Rangkorrelation rk = SpearmanRang(x, y);
    Paarkorrelation k;
    if (!rk.berechenbar) return k;
    const int n = static_cast<int>(x.size());
    const long double nn = n, N3 = nn * nn * nn - nn;
    const long double TX = rk.Tx, TY = rk.Ty;
    const long double c = (1 - TX / N3) * (1 - TY / N3);
    // Tie-corrected rs from a value of D; without ties it reduces to 1 − 6D/(n³ − n), so n = 4 and
    // D = 2 give 0.8.
    const auto rsVon = [&](long double D) { return (1 - (6 / N3) * (D + (TX + TY) / 12)) / std::sqrt(c); };
    const long double rs = rsVon(rk.D);
    k.berechenbar = true;
    k.Koeffizient = static_cast<double>(std::clamp(rs, -1.0L, 1.0L));

    const std::vector<double> sx = Sortiert(x), sy = Sortiert(y);
    const bool bindungen = Gebunden(sx) || Gebunden(sy);
    // Exact test for untied samples below 12: the share of rank orders whose D reaches D*, doubled
    // and capped at 1.
    if (!bindungen && n < 12) {
        // D* on the upper tail of D: D itself for a negative rs, else its mirror N3/3 - D.
        long long Dstern = std::llround(rs < 0 ? rk.D : (rs + 1) * N3 / 6);
        // An odd D* is raised to the next even number.
        if (Dstern % 2 != 0) ++Dstern;
        const long long Dmax = std::llround(N3 / 3);
        long double p = 0;
        // D* equal to the largest possible D, N3/3, is reached by a single one of the n! orders,
        // so p is 1/n!.
        if (Dstern == Dmax) {
            p = 1 / Fakultaet(n);
        } else {
            const Bindungsmuster einzeln(static_cast<std::size_t>(n), 1);
            // The distribution is counted in units of 4D, hence the bound 4·D*.
            p = Anteil(verteilungen.SpearmanD4(einzeln, einzeln), [&](long v) { return v >= 4 * Dstern; });
        }
        k.p = static_cast<double>(std::min(1.0L, 2 * p));
        k.exakt = true;
    } else if (n <= 10) {
        const Rangverteilung& v = verteilungen.SpearmanD4(BindungsmusterVon(sx), BindungsmusterVon(sy));
        const long double grenze = std::fabs(rs) - ToleranzOhneEinheit;
        k.p = Anteil(v, [&](long v4) { return std::fabs(rsVon(v4 / 4.0L)) >= grenze; });
        k.exakt = true;
    } else if (n <= 19) {
        const long double E = N3 / 6 - (TX + TY) / 12;
        const long double V = nn * nn * (nn - 1) * (nn + 1) * (nn + 1) / 36 * c;
        const long double z = (rk.D - E) / std::sqrt(V);
        k.p = Erfc(static_cast<double>(std::fabs(z) / std::sqrt(2.0L)));
    } else {
        // From n = 20 on, t with n − 2 degrees of freedom is used; |rs| = 1 makes q zero and p 0.
        const long double q = 1 - rs * rs;
        if (q <= 0) {
            k.p = 0;
        } else {
            const long double t = rs * std::sqrt((nn - 2) / q);
            k.p = TVerteilungP(static_cast<double>(t), static_cast<double>(nn - 2));
        }
    }
    return k;
}

Paarkorrelation KendallKorrelation(std::span<const double> x, std::span<const double> y,
                                   Korrelationsverteilungen& verteilungen) {
    const std::size_t n = x.size();
    long konkordant = 0, diskordant = 0, nx = 0, ny = 0;
    // Differences count as zero relative to each series' scale from Massstab, so near-equal values
    // are treated as tied.
    const long double massX = Massstab(x), massY = Massstab(y);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            const long double dx = static_cast<long double>(x[a]) - x[b];
            const long double dy = static_cast<long double>(y[a]) - y[b];
            const bool bx = !Null(dx, massX), by = !Null(dy, massY);
            // nx and ny count pairs untied in x and in y, S is concordant minus discordant over
            // pairs untied in both, and tau-b = S/√(nx·ny). Example: x = 1, 2, 3 and y = 1, 3, 2
            // give S = 1, nx = ny = 3, tau = 1/3.
            if (bx && by) ((dx > 0) == (dy > 0) ? konkordant : diskordant) += 1;
            nx += bx;
            ny += by;
        }
    Paarkorrelation k;
    // All x or all y tied leaves no coefficient.
    if (nx == 0 || ny == 0) return k;
    const long S = konkordant - diskordant;
    const long double wurzel = std::sqrt(static_cast<long double>(nx) * static_cast<long double>(ny));
    const long double tau = S / wurzel;
    k.berechenbar = true;
    k.Koeffizient = static_cast<double>(tau);

    const std::vector<double> sx = Sortiert(x), sy = Sortiert(y);
    const bool bindungen = Gebunden(sx) || Gebunden(sy);
    const long double nn = static_cast<long double>(n);
    // For n ≤ 10, with or without ties, p is the exact share of arrangements whose |S|/√(nx·ny)
    // reaches |tau|, which is already two-sided.
    if (n <= 10) {
        const Rangverteilung& v = verteilungen.KendallS(BindungsmusterVon(sx), BindungsmusterVon(sy));
        const long double grenze = std::fabs(tau) - ToleranzOhneEinheit;
        k.p = Anteil(v, [&](long s) { return std::fabs(s / wurzel) >= grenze; });
        k.exakt = true;
    } else if (bindungen) {
        const auto summe = [](const std::vector<long double>& laeufe, auto glied) {
            long double s = 0;
            for (const long double t : laeufe) s += glied(t);
            return s;
        };
        const std::vector<long double> t = Laeufe(sx), u = Laeufe(sy);
        const auto v1 = [](long double t) { return t * (t - 1) * (2 * t + 5); };
        const auto v2 = [](long double t) { return t * (t - 1) * (t - 2); };
        const auto v3 = [](long double t) { return t * (t - 1); };
        const long double V = (v1(nn) - summe(t, v1) - summe(u, v1)) / 18 +
                              summe(t, v2) * summe(u, v2) / (9 * nn * (nn - 1) * (nn - 2)) +
                              summe(t, v3) * summe(u, v3) / (2 * nn * (nn - 1));
        const long double z = S / std::sqrt(V);
        double p = 2 * (1 - NormalVerteilung(static_cast<double>(z)));
        if (p > 1) p = 2 - p;
        k.p = p;
    } else if (n <= 15) {
        const long double N = nn * (nn - 1) / 2;
        long double C = (tau + 1) * nn * (nn - 1) / 4;
        if (C > N / 2) C = N - C;
        const long long c = std::llround(C);
        const long long Nganz = std::llround(N);
        if (Nganz % 2 == 0 && c == Nganz / 2) {
            k.p = 1;
        } else {
            const std::vector<std::uint64_t>& I = verteilungen.Inversionen(static_cast<int>(n));
            std::uint64_t bis = 0;
            for (long long i = 0; i <= c; ++i) bis += I[static_cast<std::size_t>(i)];
            k.p = static_cast<double>(
                std::min(1.0L, 2 * static_cast<long double>(bis) / Fakultaet(static_cast<int>(n))));
        }
        k.exakt = true;
    } else if (n <= 50) {
        // Untied n from 16 to 50 uses the Edgeworth series; above 50 the plain normal
        // approximation of tau with variance (4n + 10)/(9n(n − 1)) is used.
        k.p = KendallEdgeworth(S, static_cast<int>(n));
    } else {
        const long double z = tau / std::sqrt((4 * nn + 10) / (9 * nn * (nn - 1)));
        k.p = Erfc(static_cast<double>(std::fabs(z) / std::sqrt(2.0L)));
    }
    return k;
}

bool Dichotom(std::span<const double> werte) {
    const std::vector<double> s = Sortiert(werte);
    // Requires exactly two distinct values; an empty series has none and is not dichotomous.
    std::size_t verschiedene = s.empty() ? 0 : 1;
    for (std::size_t i = 1; i < s.size(); ++i) verschiedene += s[i] != s[i - 1];
    return verschiedene == 2;
}

Paarkorrelation BiserialeKorrelation(std::span<const double> d, std::span<const double> w, double alpha,
                                     const GlobaleOptionen& optionen, const Formateinstellungen& format) {
    Paarkorrelation k;
    const std::vector<double> sd = Sortiert(d);
    // A constant d leaves nothing to split.
    if (sd.front() == sd.back()) return k;
    const Rangkorrelation rk = SpearmanRang(d, w);
    if (!rk.berechenbar) return k;
    // The midranks of w in data order, split by the value of d.
    std::vector<double> rang(w.begin(), w.end());
    std::vector<std::size_t> ordnung(w.size());
    for (std::size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = i;
    // The stable sort keeps equal w values in data order; Rangbildung turns the sorted copy into
    // midranks, which are written back to each value's original position.
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](std::size_t a, std::size_t b) { return w[a] < w[b]; });
    std::vector<double> sortiert(w.size());
    for (std::size_t i = 0; i < ordnung.size(); ++i) sortiert[i] = w[ordnung[i]];
    Rangbildung(sortiert);
    for (std::size_t i = 0; i < ordnung.size(); ++i) rang[ordnung[i]] = sortiert[i];
    std::vector<double> gruppe1, gruppe2;
    // Group 1 holds the ranks where d has its smaller value, group 2 the rest.
    for (std::size_t i = 0; i < d.size(); ++i) (d[i] == sd.front() ? gruppe1 : gruppe2).push_back(rang[i]);
    const UTestergebnis u = UTest(gruppe1, gruppe2, false, alpha, false, optionen, format);
    k.berechenbar = true;
    // The coefficient is Spearman's rs of d and w, while p and exakt come from the U test.
    k.Koeffizient = rk.rs;
    k.p = u.p;
    k.exakt = u.exakt;
    return k;
}

}  // namespace vek
