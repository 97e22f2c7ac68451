#pragma once
// "Test auf Normalverteilung": one sample tested with the Shapiro-Wilk test, the Kolmogorov-Smirnov
// test with Lilliefors' correction, D'Agostino-Pearson's K² test, the Jarque-Bera test, or separate
// tests of skewness and excess; the Kolmogorov-Smirnov test takes over where the chosen one cannot
// work. The result carries a normal quantile plot of the sample.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TNormvert {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The series of the normal quantile plot by role, as the chart data and the chart's form name them.
namespace NormvertReihe {
inline constexpr char Daten[] = "Series1";   // the sorted values at their normal quantiles
inline constexpr char Gerade[] = "Series2";  // the reference line
}  // namespace NormvertReihe

// Moment statistics of a sample as the dialog computes them from its power sums: the skewness G1,
// the excess G2, and the normal scores of D'Agostino's skewness transform (Z1) and Anscombe and
// Glynn's kurtosis transform of |G2| (Z2). Needs n >= 4 and s > 0; transformierbar is false when
// the skewness transform has no solution (n <= 7). The statistics do not change when every value is
// shifted, so the dialog passes the sums about the mean (S1 = 0), which keep their digits.
struct Momenttests {
    long double G1 = 0, G2 = 0, Z1 = 0, Z2 = 0;
    bool transformierbar = false;
};
Momenttests MomenttestsBerechnen(long double n, long double S1, long double S2, long double S3,
                                 long double S4, long double s);

}  // namespace vek
