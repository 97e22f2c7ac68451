#pragma once
// Ranks with midranks for ties. Arrays as in sortieren.h: a span over the n values (positions 1..n of
// a 1-based array).
#include <span>

namespace vek {

// Replaces the sorted (ascending) values by their ranks 1..n; tied values (equal to the FIRST value of
// their group by the rule of gleichheit.h, so a chain of small steps does not grow one group without
// end) get the mean of their positions. Returns the tie sum, the sum of t^3 - t over all groups of
// t >= 2 tied values. `massstab`: the magnitude of the data the values were computed from (for
// differences the data's largest |x|); negative: the values' own.
double Rangbildung(std::span<double> a, long double massstab = -1);

// Joint ranking of two samples: the values of both are sorted together and ranked with Rangbildung;
// each value gets the rank at the first position of the sorted values that holds exactly that value.
// rangX and rangY must have the sizes of x and y. Returns the tie sum.
double GemeinsameRaenge(std::span<const double> x, std::span<const double> y, std::span<double> rangX,
                        std::span<double> rangY);

}  // namespace vek
