#include "kern/numerik/rangverteilungen/wilcoxon_verteilung.h"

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

// The two kernels below carry all the time. The build's -O2 leaves such loops scalar; with GCC on x86-64
// they are vectorised, in an AVX2 version chosen at run time where the processor has it.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define VEK_VEKTORISIERT __attribute__((target_clones("avx2", "default"), optimize("O3")))
#else
#define VEK_VEKTORISIERT
#endif

// One step (1 + x^m): z[i] += q[i], q = z - m.
VEK_VEKTORISIERT
void Schritt(double* __restrict z, const double* __restrict q, long laenge) {
    for (long i = 0; i < laenge; ++i) z[i] += q[i];
}

// Two steps (1 + x^m)(1 + x^(m+1)) in one pass: z[i] += q[i] + q[i - 1] + q[i - m - 1], q = z - m.
// Halves the passes over the counts.
VEK_VEKTORISIERT
void Doppelschritt(double* __restrict z, const double* __restrict q, const double* __restrict q1,
                   const double* __restrict qm1, long laenge) {
    for (long i = 0; i < laenge; ++i) z[i] += (q[i] + q1[i]) + qm1[i];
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
    // rest is zero (never reached, or left out as a negligible tail). n + 2 zeros in front stand for
    // the sums below 0 that the steps read.
    const long vorlauf = n + 2;
    std::vector<double> feld(static_cast<std::size_t>(vorlauf + K + 1), 0.0);
    double* const c = feld.data() + vorlauf;
    c[0] = 1;
    long unten = 0, oben = 0;
    int e = 0;  // c holds the counts times 2^-e
    for (int m = 1; m <= n;) {
        const int schritte = m < n ? 2 : 1;
        const int letzter = m + schritte - 1;
        // The distribution after step m is symmetric about m(m+1)/4: what lies below `unten` is
        // mirrored above Nm - unten and negligible there too.
        const long Nm = static_cast<long>(letzter) * (letzter + 1) / 2;
        const long neuOben = std::min(K, std::max(oben, Nm - unten));
        // In place from the top down in blocks of at most m, so that each block reads only entries
        // below it that are not yet updated; below m nothing changes.
        const long start = std::max<long>(m, unten);
        for (long hoch = neuOben; hoch >= start; hoch -= m) {
            const long tief = std::max(start, hoch - m + 1);
            double* z = c + tief;
            if (schritte == 2)
                Doppelschritt(z, z - m, z - m - 1, z - 2 * m - 1, hoch - tief + 1);
            else
                Schritt(z, z - m, hoch - tief + 1);
        }
        oben = neuOben;
        m += schritte;
        if (letzter - e >= Reskalierung) {
            const double faktor = std::ldexp(1.0, -Reskalierung);
            for (long s = unten; s <= oben; ++s) c[s] *= faktor;
            e += Reskalierung;
        }
        // Leave out the lowest band while its mass stays negligible.
        const long double grenze = std::ldexp(Vernachlaessigbar, letzter - e);
        long double masse = 0;
        while (unten < oben && masse + c[unten] < grenze) {
            masse += c[unten];
            c[unten] = 0;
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
        for (; s <= k; ++s) summe += c[s];
        F.push_back(k < 0 ? 0.0L : summe / gesamt);
    }
    return F;
}

}  // namespace vek
