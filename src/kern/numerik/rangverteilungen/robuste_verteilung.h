#pragma once
// The robust rank-order statistic of Fligner and Policello (1981) and its exact permutation
// distribution.
//
// Placements: P_i = #{y_j below x_i} + 1/2 #{y_j tied with x_i} for each x_i of row 1, Q_j likewise for
// row 2 against row 1; two values are tied when they are equal by the common rule (gleichheit.h). With P̄, Q̄ the means,
// V1 = Σ(P_i - P̄)², V2 = Σ(Q_j - Q̄)²:  Û = (n2·Q̄ - n1·P̄) / (2·√(V1 + V2 + P̄·Q̄)), positive when row 2
// tends to the larger values.
//
// The statistic is held as exact integers (placements doubled), so that splits with the same Û compare
// equal however the sums were formed; Û itself is computed from them once.
#include <cstddef>
#include <cstdint>
#include <span>

namespace vek {

// Û stored for complete separation, where its denominator is 0: -RobustUndefiniert when row 1 lies
// above row 2, +RobustUndefiniert when below.
inline constexpr long double RobustUndefiniert = 99999999.0L;

// Û of one split: A1 = 2ΣP, A2 = 2ΣQ, W = 4·n1·n2·(V1 + V2 + P̄·Q̄), all integers;
// Û = (A2 - A1)/2 · √(n1·n2 / W). W = 0 exactly for complete separation.
struct Platzierungsstatistik {
    std::int64_t A1 = 0, A2 = 0;
    __int128 W = 0;
    int n1 = 0, n2 = 0;

    bool Definiert() const { return W > 0; }
    // Û, or ±RobustUndefiniert.
    long double Wert() const;
    // Mean placements P̄ and Q̄.
    long double PQuer() const { return static_cast<long double>(A1) / (2.0L * n1); }
    long double QQuer() const { return static_cast<long double>(A2) / (2.0L * n2); }
};

// Order of the Û of two splits of the same sizes, exactly: < 0, 0, > 0. An undefined Û counts as
// -infinity or +infinity.
int Vergleichen(const Platzierungsstatistik& a, const Platzierungsstatistik& b);

// Û of x (row 1, n1 >= 1 values) against y (row 2, n2 >= 1 values).
Platzierungsstatistik RobustePruefgroesse(std::span<const double> x, std::span<const double> y);

// Outcome of the enumeration of all splits of the pooled values into n1 and n2 values.
struct RobusteVerteilung {
    std::int64_t Aufteilungen = 0;  // C(n1 + n2, n1)
    std::int64_t Mindestens = 0;    // splits with Û >= the observed Û
    std::int64_t Hoechstens = 0;    // splits with Û <= the observed Û
};

// Every split, each with its Û compared to that of x against y. The pooled values are sorted once; a
// split is built position by position in lexicographic order with running sums, so it costs O(m) for
// m = min(n1, n2) instead of the O(n1·n2) of counting its placements afresh, and O(1) for the last
// position. Meant for the sizes the exact test allows (fewer than a million splits, at most 263
// values); needs O(N²) memory and refuses (std::invalid_argument) more than MaxAufzaehlbar values or
// sizes whose sums would not fit 64 bits, (n1·n2)⁴·(N + 4) >= 1e18.
inline constexpr std::size_t MaxAufzaehlbar = 2000;
RobusteVerteilung RobusteVerteilungExakt(std::span<const double> x, std::span<const double> y);

}  // namespace vek
