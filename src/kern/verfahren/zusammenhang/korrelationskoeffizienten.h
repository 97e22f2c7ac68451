#pragma once
// The correlation coefficients of one pair of variables with their two-sided error probabilities:
// Pearson's r (t distribution), Spearman's rs (exact over the n! permutations for n < 12 without ties,
// exact over the distinct arrangements for n <= 10 with ties, then the normal approximation of D and
// the t distribution), Kendall's tau-b (exact permutation test for n <= 10, Mahonian numbers for
// 11 <= n <= 15 without ties, the Edgeworth series AS 71 (Best & Gipps 1974) up to 50, the normal
// approximation beyond; the tie-corrected variance when tied), and the biserial rank correlation
// with the error probability of the Mann-Whitney U test.
//
// The exact distributions come from one Korrelationsverteilungen per computation, so a table of many
// pairs with the same n and tie patterns computes each distribution once.
#include <optional>
#include <span>

#include "kern/format.h"
#include "kern/numerik/rangverteilungen/korrelationsverteilung.h"
#include "kern/optionen.h"

namespace vek {

struct Paarkorrelation {
    bool berechenbar = false;  // false: a variable has no variance over the values of this pair
    double Koeffizient = 0;
    double p = 1;  // two-sided
    bool exakt = false;
};

// Pearson's r from the sums in extended precision. Nothing when m Σx² - (Σx)² or m Σy² - (Σy)² is
// exactly 0 (the caller asks whether to switch to Spearman). p = 0 for |r| = 1.
std::optional<Paarkorrelation> PearsonKorrelation(std::span<const double> x, std::span<const double> y);

Paarkorrelation SpearmanKorrelation(std::span<const double> x, std::span<const double> y,
                                    Korrelationsverteilungen& verteilungen);

Paarkorrelation KendallKorrelation(std::span<const double> x, std::span<const double> y,
                                   Korrelationsverteilungen& verteilungen);

// A variable whose values take exactly two distinct values (exact comparison).
bool Dichotom(std::span<const double> werte);

// The biserial rank correlation of the dichotomous d and the other variable w: Spearman's coefficient
// with ties; p from the U test of the midranks of w split by the two values of d, at level alpha
// (exact as that test is). Not computable when the pair's values of d or w are all equal.
Paarkorrelation BiserialeKorrelation(std::span<const double> d, std::span<const double> w, double alpha,
                                     const GlobaleOptionen& optionen, const Formateinstellungen& format);

}  // namespace vek
