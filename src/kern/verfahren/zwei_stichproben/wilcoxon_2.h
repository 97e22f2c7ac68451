#pragma once
// "Wilcoxon-Test für gepaarte Stichproben": the paired engine of eine_stichprobe/wilcoxon.h on two
// grid columns.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TWilcoxon_2 {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
