#pragma once
// The hand-over of one or two samples to the two-sample engines (signed-rank, U, robust rank-order,
// randomization tests, two-sample t-test): two rows of values, 1-based like the grid rows (element 0
// unused, values at 1..n; the vectors Rechnung::Spalte returns fit as they are). The caller fills
// Zeile1 (one sample, or the first of two) and Zeile2 (the second), calls the engine and drops the
// object. An engine may overwrite both rows; each engine says what it leaves there.
#include <span>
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

namespace vek {

// The hand-over of k samples to the k-sample engines (`Mehrstichprobenfeld`): sample j (1..k) in
// Spalten[j - 1], its values 1-based like the rows above (element 0 unused).
struct Mehrstichprobenfeld {
    std::vector<std::vector<double>> Spalten;

    int k() const { return static_cast<int>(Spalten.size()); }
    // The n_j values of sample j, 0-based.
    std::span<const double> Probe(int j) const {
        return std::span<const double>(Spalten.at(static_cast<std::size_t>(j - 1))).subspan(1);
    }
    int n(int j) const { return static_cast<int>(Probe(j).size()); }
};

}  // namespace vek
