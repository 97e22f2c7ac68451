#pragma once
// Mean and the sums of the second to fourth powers of the deviations from it, in extended precision.
// The deviations are taken in a second pass: raw power sums cancel when the mean is large against the
// spread (1000000.1, 1000000.5, ... give an excess of 3e8 instead of -1.08 from raw sums of fourth
// powers), sums about the mean keep their digits.
#include <span>

namespace vek {

struct Zentralsummen {
    long double Summe = 0, Mittelwert = 0;
    long double S2 = 0, S3 = 0, S4 = 0;  // sums of (x - Mittelwert)^2, ^3, ^4
};
Zentralsummen ZentralsummenBerechnen(std::span<const double> x);  // n >= 1

// All values exactly equal (also for fewer than two values).
bool AlleGleich(std::span<const double> x);

}  // namespace vek
