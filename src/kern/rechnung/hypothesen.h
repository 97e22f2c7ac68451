#pragma once
// The hypothesis lines of a test that offers a one- and a two-sided question, written once for every
// procedure that states the same hypotheses, and the decision block of a t statistic that writes them.
#include <string>

#include "kern/bericht/bericht.h"

namespace vek {

struct Hypothesentexte {
    const char* nullhypothese;  // two-sided
    const char* alternative;
    const char* nullhypothese1;  // one-sided: greater
    const char* alternative1;
    const char* nullhypothese2;  // one-sided: smaller
    const char* alternative2;
};

// One sample against a comparison value (t-test and Wilcoxon test for one sample).
inline constexpr Hypothesentexte Vergleichswerthypothesen{
    "Nullhypothese: Die Werte der Stichprobe unterscheiden sich nicht vom Vergleichswert.",
    "Alternativhypothese: Die Werte der Stichprobe unterscheiden sich vom Vergleichswert.",
    "Nullhypothese 1: Die Werte der Stichprobe sind höchstens so groß wie der Vergleichswert.",
    "Alternativhypothese 1: Die Werte der Stichprobe sind größer als der Vergleichswert.",
    "Nullhypothese 2: Die Werte der Stichprobe sind mindestens so groß wie der Vergleichswert.",
    "Alternativhypothese 2: Die Werte der Stichprobe sind kleiner als der Vergleichswert."};

// The decision block of a statistic with the line `pruefzeile` and the two-sided error probability P:
// two-sided with p = P, or one-sided with p1 = P / 2 when the estimate lies above the value of the
// null hypothesis (`oben`), else 1 - P / 2, and p2 = 1 - p1.
void Entscheidungsblock(Bericht& bericht, const Hypothesentexte& h, const std::string& pruefzeile,
                        long double P, bool einseitig, bool oben, const Signifikanzniveau& niveau);

}  // namespace vek
