#pragma once
// The Mann-Whitney U test for two unpaired samples: the engine, which the dialog here, the
// Kruskal-Wallis comparisons and the biserial rank correlation call, and the procedure "U-Test" with
// its check of equal spreads (Brown-Forsythe) and the robust rank-order test as its alternative.
//
// Error probabilities: exact whenever the exact distribution is cheap: without ties AS 62 when both
// samples have at most 40 values, otherwise (and with ties) the conditional distribution of the rank
// sum given the ties, counted over the doubled midranks, up to UExaktArbeit cells of the count (all
// sizes up to 40 each, 100 against 100, 10 against 1000). Beyond, from the normal distribution with
// the tie correction of the variance and the continuity correction, as R's wilcox.test(exact = FALSE,
// correct = TRUE).
#include <span>

#include "kern/bericht/zeilenpuffer.h"
#include "kern/format.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// Up to this many values in each sample the error probabilities of untied data come from AS 62.
inline constexpr int UExaktBis = 40;
// Cells the count of the exact distribution may visit (about 0.1 s).
inline constexpr long UExaktArbeit = 60'000'000;

struct UTestergebnis {
    Zeilenpuffer Ergebniszeilen;   // slots 1..26 are the report, "#" where a line is left out
    double R1 = 0, R2 = 0;         // rank sums of rows 1 and 2 (midranks for ties)
    double U1 = 0, U2 = 0, U = 0;  // U1: pairs with the row-1 value above (ties half); U = min(U1, U2)
    double Bindungen = 0;          // tie sum T = Σ(t³ - t)
    bool exakt = false;
    // Normal approximation with every value tied: U has no spread and no error probability exists;
    // the report says so and p, p1, p2 stay 1.
    bool streuungslos = false;
    double z = 0;           // normal approximation: z of the smaller U with the continuity correction
    double p = 1;           // two-sided
    double p1 = 1, p2 = 1;  // one-sided, in the grid's order: against "the first sample is larger" (1)
                            // and "... smaller" (2)
};

// Row 1 is x, row 2 is y (sizes >= 1 each). `vertauscht`: the caller put the grid's second column into
// row 1; sizes, medians, rank sums and the one-sided error probabilities are then reported in the
// grid's order.
UTestergebnis UTest(std::span<const double> x, std::span<const double> y, bool einseitig, double alpha,
                    bool vertauscht, const GlobaleOptionen& optionen, const Formateinstellungen& format);

class TU_Test {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
