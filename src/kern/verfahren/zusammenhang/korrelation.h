#pragma once
// "Korrelationen": the correlation of every pair of two to fifteen variables by Spearman, Pearson,
// Kendall's tau-b or the biserial rank correlation, each pair tested two-sided, the error
// probabilities adjusted for multiple testing (Bonferroni, Holm, Hochberg); Pearson guarded by the
// normality of every variable and the absence of extreme outliers, with the switch to Spearman; the
// scatter plot of one pair at a time.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TKorrelation {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// Items of the radio group `Test` ("Korrelationsmaß").
enum class Korrelationsmass { Spearman = 0, Pearson = 1, Kendall = 2, Biserial = 3 };

// The series of the scatter plot by role, as the chart data and the chart's form name it.
namespace KorrelationReihe {
inline constexpr char Daten[] = "Series1";
}  // namespace KorrelationReihe

}  // namespace vek
