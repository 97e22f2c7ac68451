#pragma once
// "Geometric Mean Regression GMR": the line of two variables treated alike, its slope the geometric
// mean of the least-squares slope of y on x and the reciprocal slope of x on y, with the sign of r;
// optionally both simple least-squares lines and the correlation; the slope tested against 0 with
// the standard error of the least-squares slope; a value table and a chart.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TGmr {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The series of the chart by role, as the chart data and the chart's form name them.
namespace GmrReihe {
inline constexpr char Daten[] = "Series2";   // every pair as a point
inline constexpr char Gerade[] = "Series1";  // the geometric mean line across the value table
}  // namespace GmrReihe

}  // namespace vek
