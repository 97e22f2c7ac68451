#pragma once
// "Tests zur Auswertung einer Mehrfeldertafel": whether k >= 2 samples differ in their distribution
// over c >= 2 categories, by Pearson's chi-square test (with the continuity correction of Yates or
// Haber for 2 x 2 tables), the G test with Williams' correction or an automatic choice; the
// prerequisites on the expected frequencies, the exact test over 2 x c tables in their place, the
// expected frequencies as a result grid and the contingency and Cramér coefficients.
#include "kern/rechnung/rechnung.h"
#include "kern/verfahren/haeufigkeiten/kontingenz.h"

namespace vek {

class TMeFeld {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// Chi-square of a 2 x 2 table with Yates' correction, max(|ad - bc| - N/2, 0)^2 N / (R1 R2 C1 C2)
// (the correction capped as chisq.test caps it, so it never enlarges the statistic).
long double ChiQuadratYates(const Kontingenztafel& t);
// With Haber's correction: D = |O - E| of the cell with the smallest expected value; D - 1/2 when
// O - 1 > 2E, else D rounded down to a multiple of 1/2; N^3 D'^2 / (R1 R2 C1 C2).
long double ChiQuadratHaber(const Kontingenztafel& t);
// Without correction: (ad - bc)^2 N / (R1 R2 C1 C2).
long double ChiQuadratVierfelder(const Kontingenztafel& t);

// The strict prerequisites of the chi-square test on the expected frequencies of `t`, written into the
// report as this dialog writes them ("Testen der Voraussetzungen:" ...); false when they fail.
bool ChiQuadratVoraussetzungen(Rechnung& r, const Kontingenztafel& t);

}  // namespace vek
