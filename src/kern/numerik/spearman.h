#pragma once
// Spearman's rank correlation with tie corrections and its two-sided error probability from the t
// distribution with n - 2 degrees of freedom (Sachs, Angewandte Statistik, 5.3.1): each variable
// ranked with midranks (Rangbildung, ties by the common rule), rs from the squared rank differences with
// the tie sums of both variables, t = rs sqrt((n - 2) / (1 - rs^2)).
#include <span>

namespace vek {

struct Rangkorrelation {
    // False when a variable has all its values tied (a constant column): neither rs nor p exists.
    bool berechenbar = false;
    double rs = 0;
    double p = 1;  // two-sided; 0 for |rs| = 1
    // The sum of squared rank differences and the tie sums of x and y, for exact error probabilities.
    long double D = 0, Tx = 0, Ty = 0;
};

// x[i] and y[i] are the i-th pair, n = x.size() = y.size() >= 2 (0-based spans).
Rangkorrelation SpearmanRang(std::span<const double> x, std::span<const double> y);

}  // namespace vek
