#pragma once
// "Korrelation zweier Matrizen": the Mantel test Z, the Mantel test on ranks R and the Kr test of two
// matrices of the same shape, by all or by random permutations of the rows and columns of the first.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TMatrizen {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);

    // The pages of the two matrices.
    static constexpr int SeiteMatrix1 = SeiteTabelle(1);
    static constexpr int SeiteMatrix2 = SeiteTabelle(2);
};

}  // namespace vek
