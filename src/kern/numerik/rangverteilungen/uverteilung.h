#pragma once
// Exact null distribution of the Mann-Whitney U statistic: the frequency generator of AS 62
// (Dinneen & Blakesley 1973), counts held as doubles.
#include <vector>

namespace vek {

// Frequencies of U = 0..m*n for sample sizes m and n (either order): element u holds the number of
// arrangements with U = u; they sum to C(m + n, m). Sizes below 1 give the single frequency 1 of U = 0.
std::vector<double> UHaeufigkeiten(int m, int n);

// P(U <= u) when unten, P(U >= u) otherwise. Inside 0..m*n the upper tail counts from Trunc(u), as the
// table lookup of AS 62 does; below 0 and above m*n the tails are 0 or 1.
double UVerteilungExakt(int m, int n, double u, bool unten);

}  // namespace vek
