#pragma once
// The hand-over of one or two samples to the two-sample engines (signed-rank, U, robust rank-order,
// randomization tests, two-sample t-test): two rows of values, 1-based like the grid rows (element 0
// unused, values at 1..n; the vectors Rechnung::Spalte returns fit as they are). The caller fills
// Zeile1 (one sample, or the first of two) and Zeile2 (the second), calls the engine and drops the
// object. An engine may overwrite both rows; each engine says what it leaves there.
#include <vector>

namespace vek {

struct Zweistichprobenfeld {
    std::vector<double> Zeile1;
    std::vector<double> Zeile2;
};

// The one-row variant: the pooled values of two unpaired samples for the randomization test, sample 1
// at 1..n1 and sample 2 at n1 + 1..n1 + n2 (element 0 unused).
using Einstichprobefeld = std::vector<double>;

}  // namespace vek
