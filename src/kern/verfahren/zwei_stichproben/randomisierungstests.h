#pragma once
// "Randomisierungstest für ungepaarte Stichproben" and "Randomisierungstest für gepaarte
// Stichproben": the samples read, for the unpaired test the normal-distribution prerequisite of the
// statistics that assume it (with the offer of a distribution-free statistic), the question for the
// number of permutations, and the engines of randomisierung.h.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TRandom_U {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
    // The items of "Test" for which the normal-distribution prerequisite is checked: the mean and the
    // two variance statistics.
    static bool NormalverteilungNoetig(int test) { return test == 0 || test == 3 || test == 4; }
};

class TRandom_A {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
