#pragma once
// The exact null distribution of the Kruskal-Wallis statistic: how many of the ways to deal the N
// pooled ranks into groups of the given sizes give S = Σ R_i²/n_i at least as large as observed.
//
// S is compared in exact integers: with the ranks doubled (midranks become integers) and L the least
// common multiple of the sizes, 4L·S = Σ (2R_i)²·(L/n_i). Arrangements with exactly the observed
// statistic are therefore counted whatever order the sums would round in.
//
// The count equals that of dealing every arrangement one by one, but the last two groups are not
// dealt: for each filling of the other groups, S is convex in the rank sum of the last-but-one group,
// so the extreme arrangements are those whose sum lies at or below one bound or at or above another,
// and the subsets of the remaining ranks are only summed against these two bounds. The two largest
// groups are taken as the last two, which the count does not depend on.
#include <cstdint>
#include <span>

#include "kern/numerik/zeitlimit.h"

namespace vek {

struct KruskalZaehlung {
    std::int64_t Gesamt = 0;  // arrangements evaluated
    std::int64_t Extrem = 0;  // of them with S >= the observed S
    bool Angehalten = false;  // stopped by the time limit or the user (limit.Abbruchsatz tells which)
};

// Number of arrangements: the multinomial coefficient N! / Π n_i!.
std::int64_t KruskalAnordnungen(std::span<const int> groessen);

// doppelraenge: twice the (mid)rank of every pooled value, in any order; groessen: the group sizes
// (each >= 1, k >= 2, Σ = number of ranks); doppelsummen: twice the observed rank sum of each group.
// Polls limit.Anhalten() between fillings of the outer groups and reports the share done.
KruskalZaehlung KruskalExaktZaehlen(std::span<const int> doppelraenge, std::span<const int> groessen,
                                    std::span<const std::int64_t> doppelsummen, Zeitlimit& limit);

}  // namespace vek
