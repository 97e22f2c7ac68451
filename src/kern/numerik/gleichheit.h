#pragma once
// Equal and zero in the unit of the data: the one rule by which every procedure decides that two
// values are tied, that a difference, a variance or a residual sum is zero, or that two statistics
// coincide.
//
// A quantity is compared in its own unit, scaled by the magnitude of what produced it (the
// `massstab`): for values and differences of values the largest |x| of the data; for a sum of squared
// deviations the matching sum (the total sum of squares a residual sum is part of); for products the
// product of the scales. Within RelativeToleranz of that scale counts as equal. 1e-13 is about 450
// units in the last place of a double: the rounding of the few operations between typed values and
// the compared quantity stays far inside it, while values typed with different digits stay different
// down to 13 significant digits (10000000,001 and 10000000,002 differ; 1,7e9 + 0,001·i has a
// variance). Values equal as doubles (typed alike) are always equal. An absolute bound would make the
// decision depend on the unit: values of order 1e-10 would all be tied, the same values in pico-units
// not.
//
// Quantities without a unit (probabilities, ratios of variances, standardised statistics, placements)
// are on the scale 1: within ToleranzOhneEinheit they count as equal (a p-value equal to the level
// rejects).
#include <cmath>
#include <span>

namespace vek {

inline constexpr long double RelativeToleranz = 1e-13L;
inline constexpr long double ToleranzOhneEinheit = 1e-9L;

// a and b equal relative to `massstab` (also two equal infinities).
inline bool Gleich(long double a, long double b, long double massstab) {
    return a == b || std::fabs(a - b) <= RelativeToleranz * massstab;
}

// |wert| zero relative to `massstab`.
inline bool Null(long double wert, long double massstab) {
    return std::fabs(wert) <= RelativeToleranz * massstab;
}

// The magnitude of data: their largest finite absolute value (0 for none). Infinities (from an
// overflowing difference) are equal only to themselves and set no scale.
inline long double Massstab(std::span<const double> x) {
    long double m = 0;
    for (const double v : x)
        if (std::isfinite(v)) m = std::fmax(m, std::fabs(static_cast<long double>(v)));
    return m;
}

}  // namespace vek
