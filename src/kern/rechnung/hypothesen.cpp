/*
 * Turns a statistic's two-sided error probability P into the report's decision block: either one
 * two-sided test, or two one-sided tests whose probabilities come from P and the side on which the
 * estimate lies.
 */
#include "kern/rechnung/hypothesen.h"

namespace vek {

void Entscheidungsblock(Bericht& bericht, const Hypothesentexte& h, const std::string& pruefzeile,
                        long double P, bool einseitig, bool oben, const Signifikanzniveau& niveau) {
    if (!einseitig) {
        bericht.Zweiseitig(
            {h.nullhypothese,
             h.alternative,
             {pruefzeile, "     Zweiseitige Irrtumswahrscheinlichkeit p = " + bericht.Irrtum(P)},
             P},
            niveau);
        return;
    }
    // Halving P gives the tail beyond the statistic. With P = 0.08 and the estimate above the null
    // value, p1 = 0.04 and p2 = 0.96; below it, p1 = 0.96 and p2 = 0.04.
    const long double p1 = oben ? P / 2 : 1 - P / 2;
    const long double p2 = 1 - p1;
    bericht.Einseitig({h.nullhypothese1,
                       h.alternative1,
                       {pruefzeile, "     Einseitige Irrtumswahrscheinlichkeit p1 = " + bericht.Irrtum(p1)},
                       p1},
                      {h.nullhypothese2,
                       h.alternative2,
                       {pruefzeile, "     Einseitige Irrtumswahrscheinlichkeit p2 = " + bericht.Irrtum(p2)},
                       p2},
                      niveau);
}

}  // namespace vek
