#pragma once
// The scales of a chart's two axes, computed from its data, so that a chart view only draws them:
// range, grid lines and tick labels written with the decimal separator in use.
#include <string>
#include <vector>

#include "kern/format.h"

namespace vek {

struct Diagramm;

// A grid line of an axis and its label.
struct Teilstrich {
    double Wert = 0;
    std::string Text;
    bool operator==(const Teilstrich&) const = default;
};

// An axis from Von to Bis with its grid lines in ascending order; no grid lines: not computed yet.
struct Skala {
    double Von = 0, Bis = 0;
    std::vector<Teilstrich> Teilstriche;
    bool operator==(const Skala&) const = default;
};

// A scale over the values from `kleinster` to `groesster`, widened by 5 % of their span on each side
// (by 5 % of the value, at least 1, when they are equal) and then out to multiples of a round step
// that gives about four intervals: Heckbert's loose labelling ("Nice numbers for graph labels",
// Graphics Gems, 1990). With `nullbasis`, data that stay on one side of zero give an axis that does
// not cross it (bars standing on zero start at zero). Labels carry one decimal more than the step.
Skala Wertskala(double kleinster, double groesster, char dezimaltrenner, bool nullbasis = false);

// A scale fixed from `von` to `bis`, its grid lines at the multiples of a round step inside.
Skala FesteSkala(double von, double bis, char dezimaltrenner);

// A scale fixed from `von` to `bis` with a grid line at each whole number inside (at most 20, every
// second, third, ... one when there are more), labelled with the number plus `versatz`.
Skala GanzzahlSkala(double von, double bis, double versatz, char dezimaltrenner);

// A value as an axis label with `nachkomma` decimals ("25,0", "-1,0"); never "-0".
std::string Achsenzahl(double wert, int nachkomma, char dezimaltrenner);

// Both scales of a chart from its points, bars and bottom-axis settings (XFest, XVon, XBis,
// XVersatz). The left axis rests on zero when the chart draws bars rising from zero.
void AchsenSetzen(Diagramm& d, const Formateinstellungen& format);

}  // namespace vek
