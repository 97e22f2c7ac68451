#pragma once
// The exact null distribution of the Friedman statistic: of all arrangements that permute the ranks
// within each block independently (distinct permutations only, so a block with ties has fewer), how
// many give S = Σ_j (R_j - n(k + 1)/2)² at least as large as observed.
//
// S is compared in integers: with the ranks doubled (midranks become integers), 4S = Σ_j (D_j -
// n(k + 1))², D_j the doubled rank sum of treatment j. The count equals that of running an odometer
// over every combination of block permutations, but is built block by block as a convolution over the
// vectors of partial rank sums (arrangements with equal partial sums are carried as one count).
#include <cstdint>
#include <span>
#include <vector>

#include "kern/numerik/zeitlimit.h"

namespace vek {

struct FriedmanZaehlung {
    std::int64_t Gesamt = 0;  // arrangements evaluated
    std::int64_t Extrem = 0;  // of them with S >= the observed S
    bool Angehalten = false;  // stopped by the time limit or the user (limit.Abbruchsatz tells which)
    double Anteil = 0;        // share of the arrangements done when stopped
};

// Number of distinct within-block arrangements: Π over the blocks of k! / Π t! (t the tie sizes).
std::int64_t FriedmanAnordnungen(std::span<const std::vector<int>> doppelraenge);

// doppelraenge[i]: twice the (mid)ranks of block i, one per treatment (k <= 8, all blocks the same k,
// 2·k·n below 256); vierS: 4·S of the observed ranks. Polls limit.Anhalten() as it goes and reports
// the share done.
FriedmanZaehlung FriedmanExaktZaehlen(std::span<const std::vector<int>> doppelraenge, std::int64_t vierS,
                                      Zeitlimit& limit);

}  // namespace vek
