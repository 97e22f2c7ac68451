#pragma once
// Hypotheses and decisions at the end of a test report.
//
// The null hypothesis is rejected unless p exceeds the level by more than 1e-9: p and level within
// 1e-9 of each other count as equal, and equality rejects.
#include <string>
#include <vector>

#include "kern/bericht/zeilenpuffer.h"

namespace vek {

// The significance level: its value, and its text in the decision line (as the user typed it, or in
// general notation where an engine writes the line).
struct Signifikanzniveau {
    double Wert = 0.05;
    std::string Text;

    // The level written in general notation ("0,05").
    static Signifikanzniveau Allgemein(double wert, char dezimaltrenner);
};

bool NullhypotheseVerwerfen(long double p, long double alpha);

// The opening sentence of every one-sided question.
inline constexpr const char* EinseitigeEinleitung =
    "Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:";

// "Bei einem Signifikanzniveau von " + level + " kann damit die Nullhypothese verworfen werden."
// or "... kann die Nullhypothese daher nicht verworfen werden."; `nullhypothese` is "Nullhypothese",
// "Nullhypothese 1" or "Nullhypothese 2".
std::string Entscheidungszeile(bool verworfen, const Signifikanzniveau& niveau,
                               const std::string& nullhypothese = "Nullhypothese");

// One null hypothesis with its alternative (whole lines, e.g. "Nullhypothese 1: ..."), the lines of
// the statistic and error probability that belong to it, and that error probability.
struct Hypothesenpaar {
    std::string Nullhypothese;
    std::string Alternativhypothese;
    std::vector<std::string> Pruefzeilen;
    long double p = 1;
};

// Two-sided: "Zweiseitige Fragestellung:", the two hypotheses, an empty line, the statistic lines,
// an empty line and the decision. Without hypotheses only the statistic lines.
std::vector<std::string> ZweiseitigeEntscheidung(const Hypothesenpaar& h, const Signifikanzniveau& niveau,
                                                 bool zeigeHypothesen);

// One-sided: the opening sentence and an empty line, then for hypothesis 1 and 2 each its two lines,
// an empty line, the statistic lines, an empty line and the decision for "Nullhypothese 1" or
// "Nullhypothese 2"; one empty line between the two. Without hypotheses: the statistic lines of 1,
// an empty line, the statistic lines of 2.
std::vector<std::string> EinseitigeEntscheidung(const Hypothesenpaar& h1, const Hypothesenpaar& h2,
                                                const Signifikanzniveau& niveau, bool zeigeHypothesen);

// The same block in an engine's numbered slots (Zeilenpuffer), from slot `nr` on: the hypothesis lines
// and an empty line (with zeigeHypothesen; the empty line also without them when `leerzeileImmer`),
// the statistic lines, an empty line and the decision for `name` (with zeigeHypothesen). Slots left out
// keep what they hold, "#" in a fresh buffer. Returns the slot after the decision's slot.
struct Slotblock {
    std::vector<std::string> Hypothesen;
    std::vector<std::string> Pruefzeilen;
    long double p = 1;
    std::string Name = "Nullhypothese";
};
int BlockSetzen(Zeilenpuffer& z, int nr, const Slotblock& b, const Signifikanzniveau& niveau,
                bool zeigeHypothesen, bool leerzeileImmer = false);

}  // namespace vek
