#pragma once
// The robust rank-order test for two unpaired samples (Fligner-Policello): the engine, which the
// dialog here, the U test, the unpaired t-test and the Kruskal-Wallis comparisons call, and the
// procedure "Robuster Rangtest".
//
// Error probabilities: exact by enumerating every split of the pooled values when there are fewer than
// a million splits (kern/numerik/rangverteilungen/robuste_verteilung.h), otherwise from the normal
// distribution of Û.
#include <span>

#include "kern/bericht/zeilenpuffer.h"
#include "kern/format.h"
#include "kern/numerik/rangverteilungen/robuste_verteilung.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// Below this number of splits the error probabilities are exact.
inline constexpr double RobustExaktBis = 1000000;

struct Rangtestergebnis {
    Zeilenpuffer Ergebniszeilen;  // slots 1..27 are the report, "#" where a line is left out
    Platzierungsstatistik Statistik;
    double U = 0;             // Û; ±99999999 (RobustUndefiniert) for complete separation
    double Aufteilungen = 0;  // C(n1 + n2, n1); 1e8 for more than 263 values
    bool exakt = false;
    double po = 1, pu = 1;  // P(Û >= observed), P(Û <= observed)
    double p = 1;           // two-sided
    double p1 = 1, p2 = 1;  // one-sided: p1 = po, p2 = pu
};

// Row 1 is x, row 2 is y (any sizes >= 1; the callers pass at least 2 values each). `vertauscht`: the
// caller put the grid's second column into row 1; sizes, medians and hypotheses are then reported in
// the grid's order. `einseitig` is the first item of "Fragestellung", `alpha` the level (written in
// general notation in the decision lines).
Rangtestergebnis RobusterRangtest(std::span<const double> x, std::span<const double> y, bool einseitig,
                                  double alpha, bool vertauscht, const GlobaleOptionen& optionen,
                                  const Formateinstellungen& format);

// The robust rank-order test as the alternative of another procedure: "Als Alternative wird der robuste
// Rangtest durchgeführt.", an empty line and the engine's slots 1 to 27.
void RobusteAlternative(Rechnung& r, std::span<const double> x, std::span<const double> y, bool einseitig,
                        double alpha, bool vertauscht);

class TRobust_Rang {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
