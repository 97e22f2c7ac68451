#pragma once
// The McNemar test on the two discordant counts of paired two-valued observations: the exact binomial
// test with probability 1/2 up to 100 discordant pairs, the chi-square test with continuity
// correction beyond. Used by the McNemar dialog and by the pairwise comparisons of the Cochran Q test.
#include <cstdint>

#include "kern/bericht/zahlformat.h"
#include "kern/bericht/zeilenpuffer.h"

namespace vek {

struct McNemarergebnis {
    Zeilenpuffer Ergebniszeilen;  // lines 1..3, "#" where unused (the exact test writes one line)
    long double p = 1;            // as computed, not as written
};

// a, b: the two discordant counts (each >= 0). Two-sided: p = 2·(P(X < b') + P(X = b')) with b' =
// min(a, b), 1 when a = b; one-sided: the smaller tail. Above 100: χ² = (|a - b| - 1)²/N, with 0.5 in
// place of |a - b| - 1 when that is 0, and the chi-square p halved one-sided.
McNemarergebnis McNemarKern(std::int64_t a, std::int64_t b, bool zweiseitig, const Zahlformat& zahl);

}  // namespace vek
