#include "kern/numerik/spannweite.h"

// The studentized range Q = W / s of r standard normal means (range W) and an independent
// s = sqrt(chi^2_v / v), as in Copenhaver and Holland (1988):
//   P(Q < q) = integral over s of f_v(s) P(W < q s),
//   P(W < w) = (2 Phi(w/2) - 1)^r + 2 r integral_{w/2}^inf phi(t) (Phi(t) - Phi(t - w))^(r-1) dt,
// the first term all means within +-w/2, the second the largest above w/2 and the others within w of it.
// The inner integral by 16-point Gauss-Legendre on pieces of unit length up to t = 9 (beyond,
// 2 r phi(t) contributes below 1e-17); the outer by adaptive Gauss-Legendre (a piece is split until
// it agrees with the sum of its halves) over the range of s that holds all but 1e-12 of its mass.
// Unlike the published algorithm, and unlike AS 190 with its cut-offs, no row or node is dropped by
// size and every finite v is integrated.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "kern/fehler.h"
#include "kern/numerik/gamma_beta.h"

namespace vek {

namespace {

using Lang = long double;

constexpr int kKnoten = 16;

struct GaussLegendre {
    std::array<Lang, kKnoten> x{}, w{};  // nodes and weights on [-1, 1]
};

// Nodes as roots of P_n by Newton's method from Tricomi's first guess (Abramowitz & Stegun 25.4.29).
GaussLegendre Knoten() {
    GaussLegendre g;
    const int n = kKnoten;
    for (int i = 0; i < n; ++i) {
        Lang x = std::cos(std::numbers::pi_v<Lang> * (i + 0.75L) / (n + 0.5L));
        Lang ableitung = 1.0L;
        for (int schritt = 0; schritt < 100; ++schritt) {
            Lang p0 = 1.0L, p1 = x;
            for (int k = 2; k <= n; ++k) {
                const Lang p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            ableitung = n * (x * p1 - p0) / (x * x - 1.0L);
            const Lang dx = p1 / ableitung;
            x -= dx;
            if (std::fabs(dx) < 1e-19L) break;
        }
        g.x[i] = x;
        g.w[i] = 2.0L / ((1.0L - x * x) * ableitung * ableitung);
    }
    return g;
}

const GaussLegendre& GL() {
    static const GaussLegendre g = Knoten();
    return g;
}

template <class F>
Lang Quadratur(const F& f, Lang a, Lang b) {
    const GaussLegendre& g = GL();
    const Lang m = 0.5L * (a + b), h = 0.5L * (b - a);
    Lang s = 0.0L;
    for (int i = 0; i < kKnoten; ++i) s += g.w[i] * f(m + h * g.x[i]);
    return s * h;
}

// Upper normal tail Q(z); double precision is ample for an absolute accuracy of 1e-9.
Lang Oben(Lang z) { return 0.5 * std::erfc(static_cast<double>(z) / std::numbers::sqrt2); }

constexpr Lang kTEnde = 9.0L;

// P(W < w) for the range W of r standard normal values.
Lang Bereich(Lang w, int r) {
    if (w <= 0) return 0.0L;
    const Lang h = 0.5L * w;
    Lang p = std::exp(r * std::log1p(-2.0L * Oben(h)));
    if (h >= kTEnde) return p;
    const auto f = [&](Lang t) {
        const Lang d = Oben(t - w) - Oben(t);
        if (d <= 0) return 0.0L;
        return std::exp(-0.5L * t * t + (r - 1) * std::log(d));
    };
    const int stuecke = static_cast<int>(std::ceil(kTEnde - h));
    const Lang breite = (kTEnde - h) / stuecke;
    Lang summe = 0.0L;
    for (int i = 0; i < stuecke; ++i) summe += Quadratur(f, h + i * breite, h + (i + 1) * breite);
    p += 2.0L * r * summe / std::sqrt(2.0L * std::numbers::pi_v<Lang>);
    return std::min(p, 1.0L);
}

// ln of 2 a^a / Gamma(a) e^-a, a = v/2, the constant of the density of s; for large a by Stirling's
// series, where the terms themselves would cancel.
Lang DichteKonstante(Lang a) {
    if (a < 50.0L)
        return std::log(2.0L) + a * std::log(a) - LogGamma(a) - a;
    return std::log(2.0L) + 0.5L * std::log(a / (2.0L * std::numbers::pi_v<Lang>)) - 1.0L / (12.0L * a) +
           1.0L / (360.0L * a * a * a);
}

// Adaptive: a piece is kept when its quadrature and that of its two halves agree within tol.
template <class F>
Lang Adaptiv(const F& f, Lang a, Lang b, Lang ganz, Lang tol, int tiefe) {
    const Lang m = 0.5L * (a + b);
    const Lang links = Quadratur(f, a, m), rechts = Quadratur(f, m, b);
    if (tiefe >= 30 || std::fabs(links + rechts - ganz) <= tol) return links + rechts;
    return Adaptiv(f, a, m, links, 0.5L * tol, tiefe + 1) + Adaptiv(f, m, b, rechts, 0.5L * tol, tiefe + 1);
}

}  // namespace

double SpannweiteP(int v, int r, double q) {
    if (q <= 0) return 1.0;
    if (v < 1 || r < 2) throw Programmabbruch(Fehlernummer::SpannweitePArgument);
    const Lang qq = q;
    if (v == kSpannweiteUnendlich) return static_cast<double>(std::clamp(1.0L - Bereich(qq, r), 0.0L, 1.0L));

    // f_v(s) = 2 (v/2)^(v/2) / Gamma(v/2) s^(v-1) e^(-v s^2 / 2), written about its centre s = 1.
    const Lang nu = v, a = 0.5L * nu;
    const Lang k = DichteKonstante(a);
    const auto dichte = [&](Lang s) {
        if (s <= 0) return v == 1 ? std::exp(k) : 0.0L;
        const Lang ls = std::log(s);
        return std::exp(k + nu * (ls - 0.5L * (s * s - 1.0L)) - ls);
    };
    // P(Q >= q) = integral of f_v(s) P(W >= q s), taken directly so that small p keep their digits;
    // beyond q s = 2 * kTEnde, P(W >= q s) is 0 to double precision.
    const Lang wEnde = 2.0L * kTEnde;
    const auto f = [&](Lang s) {
        const Lang d = dichte(s);
        if (d == 0) return 0.0L;
        return d * (1.0L - Bereich(qq * s, r));
    };

    // chi^2_v lies within v -+ (15 sqrt(2 v) + 80) but for less than 1e-12.
    const Lang rand = (15.0L * std::sqrt(2.0L * nu) + 80.0L) / nu;
    const Lang unten = rand < 1.0L ? std::sqrt(1.0L - rand) : 0.0L;
    const Lang oben = std::min(std::sqrt(1.0L + rand), wEnde / qq);
    // Pieces that meet where P(W < q s) rises and where it reaches 1, so that no feature falls between
    // the nodes of a first piece.
    const Lang grenzen[] = {unten, 0.25L * wEnde / qq, oben};
    constexpr int teile = 2;
    Lang summe = 0.0L;
    for (int g = 0; g + 1 < 3; ++g) {
        const Lang von = std::max(grenzen[g], unten), bis = std::min(grenzen[g + 1], oben);
        if (bis <= von) continue;
        const Lang breite = (bis - von) / teile;
        for (int i = 0; i < teile; ++i) {
            const Lang x0 = von + i * breite, x1 = von + (i + 1) * breite;
            summe += Adaptiv(f, x0, x1, Quadratur(f, x0, x1), 1e-12L, 0);
        }
    }
    return static_cast<double>(std::clamp(summe, 0.0L, 1.0L));
}

}  // namespace vek
