#pragma once
// Upper tail of the studentized range distribution.

namespace vek {

// P(Q >= q) for the studentized range of r means with v degrees of freedom: 1 - prtrng of AS 190
// (Lund & Lund 1983), with 1 - NormalVerteilung as the upper normal tail. 1 for q <= 0 without further
// checks; error 25 for v < 1 or r < 2.
double SpannweiteP(int v, int r, double q);

}  // namespace vek
