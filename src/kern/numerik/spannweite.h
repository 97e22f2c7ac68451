#pragma once
// Upper tail of the studentized range distribution.

#include <limits>

namespace vek {

// v for the limit of infinitely many degrees of freedom (the range of r standard normal means).
inline constexpr int kSpannweiteUnendlich = std::numeric_limits<int>::max();

// P(Q >= q) for the studentized range of r means with v degrees of freedom, by the double integral of
// Copenhaver and Holland (1988) with Gauss-Legendre quadrature, accurate to about 1e-9 absolute.
// 1 for q <= 0 without further checks; error 25 for v < 1 or r < 2.
double SpannweiteP(int v, int r, double q);

}  // namespace vek
