#pragma once
// What the two one-way analyses of variance (unpaired and paired samples) share: their option fields,
// the prerequisite checks over all k samples with the question for the rank test that replaces them,
// the table's columns, the hypothesis lines, the residual grid and the pairwise procedures after the
// F test (Tukey, Student-Newman-Keuls; t-tests by Bonferroni, Holm, Hochberg).
#include <functional>
#include <string>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"

namespace vek::anova {

// The pairwise procedures by their index in "Paarvergleiche".
enum Paarverfahren : int { Keine = 0, Tukey = 1, SNK = 2, TBonferroni = 3, THolm = 4, THochberg = 5 };

// Check box `Varianz` ("  Varianzgleichheit:", ticked) with its level `option3` (0.1, "Signifikanzniveau
// für Varianzvergleich"); check box `Resi` ("  Residuen", ticked) that shows the page "Residuen"; the
// radio group `Paarvergleiche` of the procedures above (Tukey at first).
Feldbeschreibung Varianzfeld();
Feldbeschreibung Varianzniveau();
Feldbeschreibung Residuenfeld();
Feldbeschreibung Paarvergleichsfeld();

// The residual grid: the shape of the data grid, its rows captioned "Residuum i".
Tabellenbeschreibung Residuenform();
// A residual for the grid: 12 significant digits without trailing zeros, so the binary noise of
// x - m_j (6.15 - 5.526 = 0.6240000000000006) does not show.
std::string Residuumtext(long double wert, const Zahlformat& zahl);

// The rank test's question after the reason the analysis cannot go on ("...!"); true: it runs instead.
using Ausweichen = std::function<bool(const std::string& grund)>;

// Normality of every sample at `niveau`: "Voraussetzung univariate Normalverteilung ist für alle
// Stichproben erfüllt." or "Voraussetzung Normalverteilung ist für Stichprobe 1 3 nicht erfüllt." with
// the question; then an empty line. False when the user declined (the computation ends).
bool NormalitaetAllerProben(Rechnung& r, const Mehrstichprobenfeld& feld, double niveau,
                            const Ausweichen& ausweichen);

// Equal variances by Brown-Forsythe over the k samples, the level as typed in option3; `zuGering` is
// the line for samples too small for the test. The question when they are not equal or cannot be
// checked; then an empty line. False when the user declined.
bool VarianzgleichheitAllerProben(Rechnung& r, const Mehrstichprobenfeld& feld, double niveau,
                                  const std::string& zuGering, const Ausweichen& ausweichen);

// With ZeigeHypothesen the null and alternative hypothesis on the means and the legend of FG, SS, MS.
void Hypothesenzeilen(Bericht& bericht);

// The table in a fixed-pitch rendering with tab stops every 8 characters: the sources up to column
// `spalte`, FG there, SS 8 further, MS 24 further. The head line, and a row (MS empty for "Gesamt").
std::string Tafelkopf(std::size_t spalte);
std::string Tafelzeile(const std::string& quelle, long fg, const std::string& ss, const std::string& ms,
                       std::size_t spalte);

// The pairwise comparisons after the F test (an empty line first): "Einzelvergleiche nicht
// erforderlich, ..." when the null hypothesis was kept, else the heading and the pair lines. Tukey and
// Student-Newman-Keuls: the stepwise procedure over the means (equal by the common rule), q = (m_a - m_b) /
// standardfehler(a, b), p' from the studentized range with `fg` degrees of freedom (k means, or the r
// of the range); q = 0 gives p' = 1 without marking a range. t-tests: `tTest` per pair, adjusted.
struct Paarangaben {
    int verfahren = Keine;
    bool verworfen = false;
    std::vector<double> mittel;  // m_j
    int fg = 0;
    std::function<long double(int a, int b)> standardfehler;
    paarvergleich::Paartest tTest;
};
void Paarvergleiche(Rechnung& r, const Signifikanzniveau& niveau, const Paarangaben& angaben);

}  // namespace vek::anova
