#pragma once
// Exact null distributions of the rank correlation statistics over the distinct arrangements of the y
// values against the x values in their order: Spearman's sum of squared rank differences D and
// Kendall's S, for any tie pattern, and the numbers of permutations with k inversions.
//
// The distributions depend only on the tie patterns of x and y (the lengths of the runs of tied values
// in sorted order), so a computation keeps one Korrelationsverteilungen and asks it per pair; a pattern
// met again costs a look-up. D and S come from a dynamic programme over the blocks of tied x: a state
// is the multiset of y groups used so far (at most 2^n states), a block takes a sub-multiset of the
// remaining y values in b!/prod(d_g!) orders, and both statistics add up per block independently of
// the order inside it. Counts are exact 64-bit integers (n! for n <= 20).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace vek {

// Run lengths of the tied values in sorted order (1, 1, ... without ties); they sum to n.
using Bindungsmuster = std::vector<int>;

// Counts of a statistic: Anzahl[i] arrangements have the value Versatz + Schritt * i; Gesamt is their
// sum.
struct Rangverteilung {
    std::vector<std::uint64_t> Anzahl;
    long Versatz = 0;
    long Schritt = 1;
    std::uint64_t Gesamt = 0;
};

class Korrelationsverteilungen {
public:
    // 4D (an integer, midranks being halves) over the arrangements of y against x.
    const Rangverteilung& SpearmanD4(const Bindungsmuster& x, const Bindungsmuster& y);
    // Kendall's S = concordant - discordant pairs over the arrangements of y against x.
    const Rangverteilung& KendallS(const Bindungsmuster& x, const Bindungsmuster& y);
    // The numbers of permutations of n elements with k = 0..n(n-1)/2 inversions (Mahonian numbers),
    // each from the one before: I(a, k) = sum over j = 0..min(k, a - 1) of I(a - 1, k - j).
    const std::vector<std::uint64_t>& Inversionen(int n);

private:
    using Schluessel = std::pair<Bindungsmuster, Bindungsmuster>;
    std::map<Schluessel, Rangverteilung> spearman_, kendall_;
    std::map<int, std::vector<std::uint64_t>> inversionen_;
};

// The run lengths of sorted values; ties with the first value of a run by the common rule, as Rangbildung.
Bindungsmuster BindungsmusterVon(const std::vector<double>& sortiert);

}  // namespace vek
