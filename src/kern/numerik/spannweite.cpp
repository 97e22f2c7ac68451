#include "kern/numerik/spannweite.h"

#include <cmath>

#include "kern/fehler.h"
#include "kern/numerik/normal.h"

namespace vek {

namespace {

using Lang = long double;

Lang ObererSchwanz(Lang z) { return 1.0L - NormalVerteilung(static_cast<double>(z)); }

// Constants of AS 190.
constexpr Lang pcutj = 0.00003L, pcutk = 0.0001L, schritt = 0.45L, vmax = 120.0L;
constexpr Lang cv1 = 0.193064705L, cv2 = 0.293525326L, cvmax = 0.39894228L;
constexpr Lang cv[4] = {0.318309886L, -0.00268132716L, 0.00347222222L, 0.0833333333L};
constexpr int jmin = 3, jmax = 15, kmin = 7, kmax = 15;

}  // namespace

double SpannweiteP(int v, int r, double q) {
    if (q <= 0) return 1.0;
    if (v < 1 || r < 2) throw Programmabbruch(Fehlernummer::SpannweitePArgument);

    const Lang vv = v, rr = r, qq = q;
    const Lang g = schritt * std::pow(rr, -0.2L);
    const Lang gmid = 0.5L * std::log(rr);
    const Lang r1 = rr - 1.0L;
    Lang c = std::log(rr * g * cvmax);

    // The nodes of the inner (chi) integration, j = 1..15 on the side +h and then on the side -h
    // (index jj = j and j + 15 of the published algorithm): the scaled range qw and the log weight vw.
    const bool mitKnoten = vv <= vmax;
    Lang qw[2 * jmax], vw[2 * jmax];
    if (mitKnoten) {
        const Lang h = schritt * std::pow(vv, -0.5L);
        const Lang v2 = vv * 0.5L;
        if (v == 1)
            c = cv1;
        else if (v == 2)
            c = cv2;
        else
            c = std::sqrt(v2) * cv[0] / (1.0L + ((cv[1] / v2 + cv[2]) / v2 + cv[3]) / v2);
        c = std::log(c * rr * g * h);
        for (int seite = 0; seite < 2; ++seite) {
            for (int j = 1; j <= jmax; ++j) {
                const Lang hj = (seite == 0 ? h : -h) * j;
                const Lang ehj = std::exp(hj);
                qw[seite * jmax + j - 1] = qq * ehj;
                vw[seite * jmax + j - 1] = vv * (hj + 0.5L - ehj * ehj * 0.5L);
            }
        }
    }

    // Rows gk = gmid, gmid + g, gmid - g, gmid + 2g, ... (k counts the pairs), each the outer (normal)
    // integrand summed over the nodes, cut off where the contributions become negligible.
    Lang summe = 0.0L, pk1 = 1.0L, pk2 = 1.0L;
    Lang gstep = g;
    for (int k = 1; k <= kmax; ++k) {
        gstep -= g;
        do {
            gstep = -gstep;
            const Lang gk = gmid + gstep;
            Lang pk = 0.0L;
            if (!(pk2 <= pcutk && k > kmin)) {
                const Lang w0 = c - gk * gk * 0.5L;
                const Lang pz = ObererSchwanz(gk);
                Lang x = ObererSchwanz(gk - qq) - pz;
                if (x > 0) pk = std::exp(w0 + r1 * std::log(x));
                if (mitKnoten) {
                    for (int seite = 0; seite < 2; ++seite) {
                        for (int j = 1; j <= jmax; ++j) {
                            const int jj = seite * jmax + j;
                            Lang pj = 0.0L;
                            x = ObererSchwanz(gk - qw[jj - 1]) - pz;
                            if (x > 0) pj = std::exp(w0 + r1 * std::log(x) + vw[jj - 1]);
                            pk += pj;
                            if (pj > pcutj) continue;
                            if (jj > jmin || k > kmin) break;
                        }
                    }
                }
            }
            summe += pk;
            if (k > kmin && pk <= pcutk && pk1 <= pcutk) return static_cast<double>(1.0L - summe);
            pk2 = pk1;
            pk1 = pk;
        } while (gstep > 0);
    }
    return static_cast<double>(1.0L - summe);
}

}  // namespace vek
