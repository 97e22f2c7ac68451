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
// single value) counts as 0 when it is zero by the rule of gleichheit.h against the largest absolute
// value of the data (NullGegenueber); the data have no variance when all values are equal or their
// standard deviation (divisor n - 1) is 0 in that sense (KeineVarianz). An absolute bound would make
// the decision depend on the unit. So 1e8 in steps of 1.5e-8 (its last place) has no variance, while
// 1,7e9 + 0,001·i and 1e10 + 1, 1e10 + 2, ... have.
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

// |wert| is zero (gleichheit.h) against the largest absolute value of the data summed in z.
bool NullGegenueber(long double wert, const Zentralsummen& z);

}  // namespace vek
