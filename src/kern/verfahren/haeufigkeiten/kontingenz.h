#pragma once
// A table of counts of k samples over c categories, its margins and the statistics computed on it
// by the contingency-table dialog and the comparison of percentages.
#include <cstdint>
#include <vector>

namespace vek {

struct Kontingenztafel {
    int k = 0, c = 0;                  // samples, categories
    std::vector<std::int64_t> Zellen;  // sample j (0-based), category i: Zellen[j * c + i]

    std::int64_t O(int j, int i) const { return Zellen[static_cast<std::size_t>(j * c + i)]; }
    std::int64_t Kategoriesumme(int i) const;    // R_i
    std::int64_t Stichprobensumme(int j) const;  // C_j
    std::int64_t N() const;
    // E(j, i) = C_j R_i / N.
    long double Erwartet(int j, int i) const;
};

// Pearson's sum of (O - E)^2 / E over all cells.
long double ChiQuadratPearson(const Kontingenztafel& t);

// G = 2 (sum O ln O + N ln N - sum R_i ln R_i - sum C_j ln C_j) and Williams' factor
// q = 1 + (N sum 1/R_i - 1)(N sum 1/C_j - 1) / (6 N (k - 1)(c - 1)); no count may be 0.
struct GStatistik {
    long double G = 0, q = 1;
    long double Korrigiert() const { return G / q; }
};
GStatistik GTest(const Kontingenztafel& t);

}  // namespace vek
