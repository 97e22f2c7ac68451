#pragma once
// Exact null distribution of the Mann-Whitney U statistic: the frequency generator of AS 62
// (Dinneen & Blakesley 1973), counts held as doubles.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vek {

// Frequencies of U = 0..m*n for sample sizes m and n (either order): element u holds the number of
// arrangements with U = u; they sum to C(m + n, m). Sizes below 1 give the single frequency 1 of U = 0.
std::vector<double> UHaeufigkeiten(int m, int n);

// P(U <= u) when unten, P(U >= u) otherwise. Inside 0..m*n the upper tail counts from Trunc(u), as the
// table lookup of AS 62 does; below 0 and above m*n the tails are 0 or 1.
double UVerteilungExakt(int m, int n, double u, bool unten);

// Null distribution of the sum of k of N integer scores drawn without replacement, all C(N, k) draws
// equally likely: the conditional distribution of a rank sum given its ties when the scores are the
// doubled midranks 2·rank. A subset-sum count over the scores in ascending order, j of the first i
// drawn, only for the j from which k can still be reached; every step an addition of counts, so the
// tails keep their relative accuracy.
struct Summenverteilung {
    std::int64_t Minimum = 0;  // the smallest sum; P[s - Minimum] = P(sum = s)
    std::vector<double> P;
    double Unten(std::int64_t s) const;  // P(sum <= s)
    double Oben(std::int64_t s) const;   // P(sum >= s)
};

// Cells the count visits for k of the given scores (stops counting once past `grenze`).
std::int64_t SummenverteilungArbeit(std::span<const std::int64_t> punkte, int k, std::int64_t grenze);

// The distribution; nullopt when it would visit more than `grenze` cells.
std::optional<Summenverteilung> SummenVerteilung(std::span<const std::int64_t> punkte, int k,
                                                 std::int64_t grenze);

}  // namespace vek
