#pragma once
// "Vergleich zweier Prozentwerte": two percentages, each with the size of its sample, compared by
// the G test (or the exact test over 2 x 2 tables), the chi-square and z test, the procedure of
// Hald, or the procedure of Bailey for large samples. Every evaluation is two-sided.
#include <cstdint>

#include "kern/rechnung/rechnung.h"

namespace vek {

class TProzentwerte {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The statistics of the evaluations on proportions p1 >= p2 of samples of n1 and n2 (and the counts
// x1, x2 where the evaluation needs them). When both proportions are 0 or both 1 (no spread) the
// statistic is 0 and p is 1.
struct Prozentstatistik {
    long double Wert = 0;  // z, u or d
    long double p = 1;
};
// Chi-square with Yates' correction as z: (p1 - p2 - min((1/n1 + 1/n2)/2, p1 - p2)) / se; the
// correction is capped at the difference, so equal proportions give z = 0.
Prozentstatistik ChiZTest(std::int64_t n1, long double p1, std::int64_t n2, long double p2);
// Hald: the mean of the corrected normal statistic u1 and the arcsine statistic u2 (the corrected
// proportions clamped to [0, 1]); p from the hypergeometric sum over l = x1..n1 when x1 + x2 > n1
// and N <= 500 (Exakt set), else from the normal distribution.
struct Haldstatistik : Prozentstatistik {
    bool Exakt = false;
};
Haldstatistik Hald(std::int64_t n1, std::int64_t x1, std::int64_t n2, std::int64_t x2);
// Bailey: d = (p1 - p2) / se with the pooled proportion.
Prozentstatistik Bailey(std::int64_t n1, long double p1, std::int64_t n2, long double p2);

}  // namespace vek
