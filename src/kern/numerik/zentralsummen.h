#pragma once
// Mean and the sums of the second to fourth powers of the deviations from it, in extended precision,
// and the one rule by which every procedure decides that data have no variance or that a quantity in
// the data's unit is zero.
//
// The deviations are taken in a second pass: raw power sums cancel when the mean is large against the
// spread (1000000.1, 1000000.5, ... give an excess of 3e8 instead of -1.08 from raw sums of fourth
// powers), sums about the mean keep their digits.
//
// Zero relative to the data. A quantity measured in the data's unit (a standard deviation, a mean, a
// single value) counts as 0 when its magnitude is at most 1e-9 times the largest absolute value of the
// data (NullGegenueber); the data have no variance when all values are equal or their standard
// deviation (divisor n - 1) is 0 in that sense (KeineVarianz). An absolute bound would make the
// decision depend on the unit: values of order 1e-5 would count as constant while the same values in
// micro-units would not. Below a billionth of the values' size the deviations from the mean keep fewer
// than 7 of the 16 significant digits the values carry, fewer than a report prints; so 1e8 in steps of
// 1.5e-8 (its last place) and 1, 1 + 1e-12, 1 have no variance, 1, 1 + 1e-8, 1 has. The price: data
// whose offset is a billion times their spread (1e10 + 1, 1e10 + 2, ...) count as constant.
// Ties, zero differences and the comparison of a p-value with a level are no such quantities: they
// keep their absolute 1e-9.
#include <span>

namespace vek {

struct Zentralsummen {
    long double Summe = 0, Mittelwert = 0;
    long double S2 = 0, S3 = 0, S4 = 0;  // sums of (x - Mittelwert)^2, ^3, ^4
    long double GroessterBetrag = 0;     // largest |x|: the data's magnitude
    bool KeineVarianz = true;            // all values equal, or the standard deviation zero relative to them
};
Zentralsummen ZentralsummenBerechnen(std::span<const double> x);  // n >= 1

// All values exactly equal (also for fewer than two values).
bool AlleGleich(std::span<const double> x);

// The data have no variance (the rule above); true for fewer than two values.
bool KeineVarianz(std::span<const double> x);

// |wert| is at most 1e-9 times the largest absolute value of the data summed in z.
bool NullGegenueber(long double wert, const Zentralsummen& z);

}  // namespace vek
