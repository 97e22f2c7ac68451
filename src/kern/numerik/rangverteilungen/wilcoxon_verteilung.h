#pragma once
// Exact null distribution of the Wilcoxon signed-rank sum: S is the sum of a subset of {1, ..., n}
// drawn with probability 2^-n each, so P(S = s) = c(s) / 2^n with c(s) the number of subsets with
// sum s (c = product of (1 + x^m), m = 1..n).
//
// Counted in double and rescaled by exact powers of two, only up to the largest sum asked for and
// without the band of either tail whose probability mass is below 1e-40 (the dropped mass bounds the
// error of every value returned); so time and memory follow n and the sums asked for, and n in the
// thousands neither overflows nor underflows.
#include <vector>

namespace vek {

// F(k) = P(S <= k) for k = von, ..., bis (von <= bis; F is 0 below 0 and 1 from n(n+1)/2 on).
std::vector<long double> WilcoxonVerteilung(int n, long von, long bis);

}  // namespace vek
