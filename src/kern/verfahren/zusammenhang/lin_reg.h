#pragma once
// "Lineare Regression": the least-squares line with its prerequisites on the residuals and the data,
// the outlier question (stop, remove the outlying pairs and compute again, or the least median of
// squares line instead), the tests of the coefficients, the analysis of variance, value table and
// chart.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TLin_Reg {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The chart's series by role.
namespace LinRegReihe {
inline constexpr char Daten[] = "Series2";
inline constexpr char Gerade[] = "Series5";
}  // namespace LinRegReihe

}  // namespace vek
