#pragma once
// "Randomisierungstest für ungepaarte Stichproben" and "Randomisierungstest für gepaarte
// Stichproben": the samples read, for the unpaired test the normal-distribution prerequisite of the
// statistics that assume it (with the offer of a distribution-free statistic), the question for the
// number of permutations, and the engines of randomisierung.h.
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {

// The question for the number of rearrangements, then the engine on the samples (1-based, element 0
// unused) with statistic k, its lines appended to the report. False when the user went back from the
// question; the report is then left as it was.
bool UngepaartRandomisieren(Rechnung& r, const std::vector<double>& x, const std::vector<double>& y, int k,
                            bool einseitig, double alpha);
bool GepaartRandomisieren(Rechnung& r, const Zweistichprobenfeld& paare, int k, bool einseitig, double alpha);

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
