#pragma once
// "t-Test für eine Stichprobe": whether the mean of one sample differs from a comparison value.
// The normality prerequisite can be checked first; when it fails, or when the sample has no spread,
// the Wilcoxon test for one sample can run instead.
#include <span>

#include "kern/rechnung/rechnung.h"

namespace vek {

class TT_Test_1 {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// Student's one-sample t for the n >= 2 values against mu0: mean and standard deviation in extended
// precision (the squared deviations summed in a second pass), t = sqrt(n) (m - mu0) / s and the
// two-sided P from the t distribution with n - 1 degrees of freedom. A sample without variance
// (KeineVarianz: all values equal, or s zero relative to the values) has streuungslos set and neither
// t nor P.
struct EinstichprobenT {
    long double Mittelwert = 0, s = 0, t = 0, P = 1;
    int Freiheitsgrade = 0;
    bool streuungslos = false;
};
EinstichprobenT TTestEineStichprobe(std::span<const double> x, double mu0);

}  // namespace vek
