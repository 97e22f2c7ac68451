#pragma once
// "Vergleich zweier linearer Regressionsgeraden": a least-squares line for each of two sets of pairs,
// each checked and reported as the linear regression does, then the two compared: the correlations by
// Fisher's z, the slopes by a t-test with pooled residual variance and, when they do not differ, the
// intercepts under the common slope; when those do not differ either, the common line with its
// correlation over the pooled pairs, a value table and a chart line.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TRegvergl {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The series of the chart by role, as the chart data and the chart's form name them.
namespace RegverglReihe {
inline constexpr char Daten1[] = "Series1";     // the pairs of line 1
inline constexpr char Daten2[] = "Series2";     // the pairs of line 2
inline constexpr char Gerade1[] = "Series3";    // the fitted line 1
inline constexpr char Gerade2[] = "Series4";    // the fitted line 2
inline constexpr char Gemeinsam[] = "Series5";  // the common line across the value table
}  // namespace RegverglReihe

}  // namespace vek
