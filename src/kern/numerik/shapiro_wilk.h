#pragma once
// Shapiro-Wilk W test for normality: algorithm AS R94 (Royston 1995) with these differences: n = 2
// hands over to the Kolmogorov-Smirnov test with Lilliefors' correction, n = 3 uses a[1] = 0.70711
// and the arcsine p with five-digit constants (a negative p is raised to 0), the expected normal
// order statistics come from AS 111, the p floor for an impossible y is 1e-19, and data without
// variance (KeineVarianz, zentralsummen.h) give W = 0.5, p = 0 and count as handed over.
#include <span>

namespace vek {

// p-value of the W test for the n >= 2 values (not changed). W receives the statistic (D when the
// Kolmogorov-Smirnov test took over); ersatzKS tells that p does not come from W.
double ShapiroWilk(std::span<const double> x, long double& W, bool& ersatzKS);

}  // namespace vek
