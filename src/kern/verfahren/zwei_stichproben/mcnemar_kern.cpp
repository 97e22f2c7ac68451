/*
 * Computes the McNemar p from the two discordant counts and writes its report lines. Up to 100
 * discordant pairs it sums binomial terms exactly. Beyond that it uses the continuity-corrected
 * chi-square with one degree of freedom.
 */
#include "kern/verfahren/zwei_stichproben/mcnemar_kern.h"

#include <algorithm>
#include <cmath>

#include "kern/numerik/verteilungen.h"

namespace vek {

McNemarergebnis McNemarKern(std::int64_t a, std::int64_t b, bool zweiseitig, const Zahlformat& zahl) {
    McNemarergebnis e;
    Zeilenpuffer& z = e.Ergebniszeilen;
    const std::int64_t N = a + b;
    if (N <= 100) {
        // Binomial(N, 1/2): the terms C(N, i)/2^N built up in extended precision (exact up to 2^-100).
        const std::int64_t klein = std::min(a, b);
        const long double zweiN = std::ldexp(1.0L, static_cast<int>(N));
        // C walks the coefficients by C(N, i+1) = C(N, i)·(N−i)/(i+1). With a=1, b=4 the terms are
        // 1,5,10,10,5,1 over 32, so unten = 1/32, P0 = 5/32 and the two-sided p is 12/32 = 0.375.
        long double C = 1, unten = 0, P0 = 0, alle = 0;
        for (std::int64_t i = 0; i <= N; ++i) {
            if (i < klein) unten += C / zweiN;
            if (i == klein) P0 = C / zweiN;
            alle += C / zweiN;
            C = C * static_cast<long double>(N - i) / static_cast<long double>(i + 1);
        }
        if (zweiseitig) {
            e.p = 2 * (unten + P0);
            if (N % 2 == 0 && 2 * klein == N) e.p -= P0;  // a = b: the middle term counted once, p = 1
            e.p = std::min(e.p, 1.0L);
            z.Setzen(1, "     Zweiseitige exakte Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p));
        } else {
            const long double oben = alle - unten;  // P(X >= b')
            e.p = unten + P0;
            // By symmetry the lower tail P(X ≤ klein) is the smaller one; for a=1, b=4 the
            // one-sided p is 6/32 = 0.1875.
            if (oben <= e.p) e.p = oben;
            z.Setzen(1, "     Einseitige exakte Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p));
        }
        return e;
    }
    const std::int64_t d = a > b ? a - b : b - a;
    // Example: a=70, b=40 gives N=110, d=30 and χ² = 29²/110 ≈ 7.65.
    const long double korrigiert = d - 1 == 0 ? 0.5L : static_cast<long double>(d - 1);
    const long double chi2 = korrigiert * korrigiert / static_cast<long double>(N);
    e.p = ChiQuadratP(1, static_cast<double>(chi2));
    z.Setzen(1, "     Prüfgröße Chi² (mit Kontinuitätskorrektur) = " + zahl.Pruef(chi2));
    z.Setzen(2, "     Anzahl der Freiheitsgrade FG = 1");
    if (zweiseitig) {
        z.Setzen(3, "     Zweiseitige Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p));
    } else {
        // Half the two-sided chi-square p is reported as the one-sided value.
        e.p /= 2;
        z.Setzen(3, "     Einseitige Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p));
    }
    return e;
}

}  // namespace vek
