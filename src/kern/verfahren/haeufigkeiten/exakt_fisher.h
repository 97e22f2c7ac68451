#pragma once
// "Extension des Fisher-Tests": the exact test over all 2 x c tables with the observed margins, for
// two samples over 2 to 20 categories, without the chi-square route.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TExaktFisher {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
