#pragma once
// The procedure "McNemar-Test": the data as raw pairs (grid 1) or as the summarized 2 × 2 table
// (grid 2), each form rewritten from the one used (mcnemar_tafel.h), the test on the two discordant
// counts by McNemarKern.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TNemar {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
