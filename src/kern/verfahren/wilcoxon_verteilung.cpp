#include "kern/verfahren/wilcoxon_verteilung.h"

#include <algorithm>
#include <cmath>

namespace vek {

namespace {

// Probability mass below which a tail band of one step is left out: far below every digit a report
// prints (at most 7 decimals), and the left-out mass of all steps together bounds the error.
constexpr long double Vernachlaessigbar = 1e-40L;

// Counts are held as c(s) * 2^-e; every Reskalierung steps they are brought down by 2^-Reskalierung,
// exactly, so the total 2^(m - e) stays within [1, 2^Reskalierung] and nothing overflows.
constexpr int Reskalierung = 512;

// a[i] += b[i]; the two ranges do not overlap.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void Addieren(double* __restrict a, const double* __restrict b, long laenge) {
    for (long i = 0; i < laenge; ++i) a[i] += b[i];
}

}  // namespace

std::vector<long double> WilcoxonVerteilung(int n, long von, long bis) {
    std::vector<long double> F;
    if (bis < von) return F;
    F.reserve(static_cast<std::size_t>(bis - von + 1));
    const long N = static_cast<long>(n) * (n + 1) / 2;
    const long K = std::min(bis, N);
    if (K < 0) return std::vector<long double>(static_cast<std::size_t>(bis - von + 1), 0.0L);

    // c(s) for s = 0..K, the subsets of {1, ..., m} after step m; only [unten, oben] is held, the
    // rest is zero (never reached, or left out as a negligible tail).
    std::vector<double> c(static_cast<std::size_t>(K) + 1, 0.0);
    c[0] = 1;
    long unten = 0, oben = 0;
    int e = 0;  // c holds the counts times 2^-e
    for (int m = 1; m <= n; ++m) {
        // The distribution after step m is symmetric about m(m+1)/4: what lies below `unten` is
        // mirrored above Nm - unten and negligible there too.
        const long Nm = static_cast<long>(m) * (m + 1) / 2;
        const long neuOben = std::min(K, std::max(oben, Nm - unten));
        // c_new(s) = c(s) + c(s - m), in place from the top down in blocks of at most m, so that each
        // block reads only entries below it that are not yet updated.
        const long start = std::max<long>(m, unten);
        for (long hoch = neuOben; hoch >= start; hoch -= m) {
            const long tief = std::max(start, hoch - m + 1);
            Addieren(&c[static_cast<std::size_t>(tief)], &c[static_cast<std::size_t>(tief - m)],
                     hoch - tief + 1);
        }
        oben = neuOben;
        if (m - e >= Reskalierung) {
            const double faktor = std::ldexp(1.0, -Reskalierung);
            for (long s = unten; s <= oben; ++s) c[static_cast<std::size_t>(s)] *= faktor;
            e += Reskalierung;
        }
        // Leave out the lowest band while its mass stays negligible.
        const long double grenze = std::ldexp(Vernachlaessigbar, m - e);
        long double masse = 0;
        while (unten < oben && masse + c[static_cast<std::size_t>(unten)] < grenze) {
            masse += c[static_cast<std::size_t>(unten)];
            c[static_cast<std::size_t>(unten)] = 0;
            ++unten;
        }
    }

    const long double gesamt = std::ldexp(1.0L, n - e);
    long double summe = 0;
    long s = 0;
    for (long k = von; k <= bis; ++k) {
        if (k >= N) {
            F.push_back(1.0L);
            continue;
        }
        for (; s <= k; ++s) summe += c[static_cast<std::size_t>(s)];
        F.push_back(k < 0 ? 0.0L : summe / gesamt);
    }
    return F;
}

}  // namespace vek
