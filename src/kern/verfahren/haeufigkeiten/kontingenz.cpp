/*
 * Computes margins, expected counts, Pearson's chi-square and the G statistic with Williams'
 * factor for a k x c table stored sample by sample in Zellen. No margin is cached: each call loops
 * again, so ChiQuadratPearson recomputes two margins and N for every cell.
 */
#include "kern/verfahren/haeufigkeiten/kontingenz.h"

#include <algorithm>
#include <cmath>

namespace vek {

std::int64_t Kontingenztafel::Kategoriesumme(int i) const {
    std::int64_t s = 0;
    for (int j = 0; j < k; ++j) s += O(j, i);
    return s;
}

std::int64_t Kontingenztafel::Stichprobensumme(int j) const {
    std::int64_t s = 0;
    for (int i = 0; i < c; ++i) s += O(j, i);
    return s;
}

std::int64_t Kontingenztafel::N() const {
    std::int64_t s = 0;
    for (auto z : Zellen) s += z;
    return s;
}

// Divides by N, so callers must keep N > 0; a zero margin gives E = 0 and a division by zero in
// ChiQuadratPearson.
long double Kontingenztafel::Erwartet(int j, int i) const {
    return static_cast<long double>(Stichprobensumme(j)) * static_cast<long double>(Kategoriesumme(i)) /
           static_cast<long double>(N());
}

long double ChiQuadratPearson(const Kontingenztafel& t) {
    long double chi = 0;
    for (int j = 0; j < t.k; ++j)
        for (int i = 0; i < t.c; ++i) {
            const long double e = t.Erwartet(j, i);
            const long double d = static_cast<long double>(t.O(j, i)) - e;
            chi += d * d / e;
        }
    return chi;
}

GStatistik GTest(const Kontingenztafel& t) {
    // Zero counts are excluded because 0 * ln 0 is 0 * -inf, which gives NaN and not 0.
    const auto xlnx = [](std::int64_t x) {
        const long double v = static_cast<long double>(x);
        return v * std::log(v);
    };
    const long double N = static_cast<long double>(t.N());
    // N ln N starts the sum; each cell adds O ln O, and each margin subtracts R ln R or C ln C
    // below.
    long double summe = xlnx(t.N()), kehrR = 0, kehrC = 0;
    for (auto o : t.Zellen) summe += xlnx(o);
    for (int i = 0; i < t.c; ++i) {
        summe -= xlnx(t.Kategoriesumme(i));
        kehrR += 1.0L / static_cast<long double>(t.Kategoriesumme(i));
    }
    for (int j = 0; j < t.k; ++j) {
        summe -= xlnx(t.Stichprobensumme(j));
        kehrC += 1.0L / static_cast<long double>(t.Stichprobensumme(j));
    }
    GStatistik g;
    // G >= 0 (a divergence); rounding leaves exactly proportional tables slightly below zero.
    g.G = std::max(0.0L, 2 * summe);
    // q exceeds 1 because each sum of reciprocals times N is at least the number of margins; for
    // example, a 2 x 2 table with all margins 50 (N 100) gives q = 1 + 3*3/600 = 1.015.
    g.q = 1 + (N * kehrR - 1) * (N * kehrC - 1) / (6 * N * (t.k - 1) * (t.c - 1));
    return g;
}

}  // namespace vek
