#pragma once
// One-way analysis of variance for k >= 3 paired samples (repeated measures: the samples in columns,
// the n individuals in rows): the prerequisites (normal distribution of every sample, equal variances
// by Brown-Forsythe, sphericity by the Greenhouse-Geisser epsilon) with the Friedman test as the
// alternative, the variance-covariance matrix, the two-way decomposition with the F test uncorrected
// and with the degrees of freedom corrected by Greenhouse-Geisser or Huynh-Feldt, the residuals and
// the pairwise procedures (Tukey, Student-Newman-Keuls; paired t-tests with Bonferroni, Holm, Hochberg).
#include <vector>

#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"

namespace vek {

// The two-way decomposition of the k samples of n individuals in `feld`. Every sum of squares is
// summed directly from its deviations (no difference of large sums, which could leave a tiny negative
// remainder); the residual sum within 1e-12 of the total counts as zero.
struct GepaarteTafel {
    int k = 0, n = 0;
    std::vector<double> Mittel;           // m_j of the samples, 8-byte reals as reported
    long double M = 0;                    // grand mean T/(n·k)
    std::vector<long double> Individuen;  // b_i
    long double SSInd = 0, SSInnen = 0, SSProben = 0, SSRest = 0, SSGesamt = 0;
    bool ohneRestvarianz = false;
    long double F = 0, p = 1;  // uncorrected, k - 1 and (k - 1)(n - 1) degrees of freedom
    int FGProben() const { return k - 1; }
    int FGRest() const { return (k - 1) * (n - 1); }
};
GepaarteTafel GepaarteVarianzanalyse(const Mehrstichprobenfeld& feld);

// The covariance matrix and the sphericity epsilons. The Greenhouse-Geisser epsilon is (tr C)² /
// ((k - 1)·tr C²) for the doubly centred covariance matrix C, kept within its bounds 1/(k - 1) and 1;
// Huynh-Feldt's is (n(k - 1)ε_GG - 2) / ((k - 1)(n - 1 - (k - 1)ε_GG)), at most 1. The correction is
// impossible when the residual sum counts as zero (then C = 0) or the Huynh-Feldt denominator is zero
// within 1e-12 of (k - 1)(n - 1) (as for n = 2, where ε_GG = 1/(k - 1)).
struct Sphaerizitaet {
    std::vector<std::vector<double>> S;  // S[a][b], 0-based
    bool moeglich = false;
    long double GG = 1, HF = 1;
};
Sphaerizitaet Sphaerizitaetsschaetzung(const Mehrstichprobenfeld& feld, bool ohneRestvarianz);

class TANOVA_A {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
