#pragma once
// One-way analysis of variance for k >= 3 unpaired samples: the prerequisites (normal distribution of
// every sample, equal variances by Brown-Forsythe) with the Kruskal-Wallis test as the alternative, the
// F test, the pairwise procedures (Tukey, Student-Newman-Keuls; t-tests with Bonferroni, Holm,
// Hochberg) and the residuals.
#include <span>
#include <vector>

#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"
#include "kern/verfahren/mehrere_stichproben/varianzanalyse.h"

namespace vek {

// The analysis of variance table of the samples in `feld`. Within-group sums of squares are summed
// directly as squared deviations from each sample's mean (no difference of large sums, which could
// leave a tiny negative remainder); SS_R within 1e-12 of the total counts as zero.
struct Varianztafel {
    std::vector<double> Mittel;  // m_j, 8-byte reals as reported
    long double SSA = 0, SSR = 0, MSA = 0, MSR = 0;
    int FG1 = 0, FG2 = 0;          // k - 1, N - k
    bool ohneRestvarianz = false;  // SS_R counts as zero: no F test
    long double F = 0, p = 1;
};
Varianztafel Varianzanalyse(const Mehrstichprobenfeld& feld);

class TANOVA_U {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
