#pragma once
// The Cochran Q test for k >= 3 paired samples of a two-valued outcome (samples in columns, blocks in
// rows, a cell coded 1 when its text equals the event code): Q over the informative blocks, the exact
// error probability when at most 1,000,000 arrangements are needed, the chi-square approximation
// otherwise, and the pairwise comparisons of Marascuilo and McSweeney or by McNemar tests.
#include <cstdint>
#include <span>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {

struct CochranZaehlung {
    std::int64_t Gesamt = 0;  // arrangements
    std::int64_t Extrem = 0;  // of them with S >= the observed S
};

// The exact count over the informative blocks with `einsen[i]` events each (0 < einsen[i] < k), the
// first held fixed: every combination of the arrangements of the others, S = Σ_j (events of sample
// j)² against sObs in integers. Arrangements whose count vectors differ only in the order of the
// samples are carried together (every block's arrangements are symmetric in the samples).
CochranZaehlung CochranExaktZaehlen(int k, std::span<const int> einsen, std::int64_t sObs);

class TCochran {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
