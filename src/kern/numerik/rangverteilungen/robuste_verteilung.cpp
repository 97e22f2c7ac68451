#include "kern/numerik/rangverteilungen/robuste_verteilung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "kern/numerik/gleichheit.h"
#include "kern/numerik/sortieren.h"

namespace vek {

namespace {

// a lies below b and is not tied with it by the common rule (relative to `massstab`, the magnitude of
// the pooled values). Monotone in both arguments, so over sorted values the values below a given one
// form a prefix, and so do those below or tied with it.
bool Darunter(double a, double b, long double massstab) {
    return static_cast<long double>(b) - a > RelativeToleranz * massstab;
}

std::vector<double> Sortiert(std::span<const double> werte) {
    std::vector<double> s(werte.begin(), werte.end());
    Sortiere(std::span<double>(s));
    return s;
}

// Number of sorted values below v, and below or tied with v.
std::int64_t Unter(const std::vector<double>& sortiert, double v, long double m) {
    return std::partition_point(sortiert.begin(), sortiert.end(),
                                [v, m](double w) { return Darunter(w, v, m); }) -
           sortiert.begin();
}
std::int64_t UnterOderGleich(const std::vector<double>& sortiert, double v, long double m) {
    return std::partition_point(sortiert.begin(), sortiert.end(),
                                [v, m](double w) { return !Darunter(v, w, m); }) -
           sortiert.begin();
}

// W = 4·n1·n2·(V1 + V2 + P̄·Q̄) from the doubled placement sums A and their squares S:
// 4·n1·V1 = n1·S1 - A1², 4·n2·V2 = n2·S2 - A2², 4·n1·n2·P̄·Q̄ = A1·A2.
__int128 Nenner(int n1, int n2, std::int64_t A1, std::int64_t S1, std::int64_t A2, std::int64_t S2) {
    const __int128 a1 = A1, a2 = A2;
    return n2 * (n1 * static_cast<__int128>(S1) - a1 * a1) + n1 * (n2 * static_cast<__int128>(S2) - a2 * a2) +
           a1 * a2;
}

template <typename Ganz>
int Vorzeichen(Ganz x) {
    return (x > 0) - (x < 0);
}

// -1, 0, +1 for an undefined Û (as -infinity, +infinity) and 0 for a defined one.
int Unendlich(const Platzierungsstatistik& s) {
    if (s.Definiert()) return 0;
    return s.A1 != 0 ? -1 : 1;
}

}  // namespace

long double Platzierungsstatistik::Wert() const {
    if (!Definiert()) return Unendlich(*this) * RobustUndefiniert;
    const long double d = static_cast<long double>(A2 - A1);
    return d / 2 * std::sqrt(static_cast<long double>(n1) * n2 / static_cast<long double>(W));
}

int Vergleichen(const Platzierungsstatistik& a, const Platzierungsstatistik& b) {
    const int ua = Unendlich(a), ub = Unendlich(b);
    if (ua != 0 || ub != 0) return Vorzeichen(ua - ub);
    const __int128 da = a.A2 - a.A1, db = b.A2 - b.A1;
    const int sa = Vorzeichen(da), sb = Vorzeichen(db);
    if (sa != sb) return Vorzeichen(sa - sb);
    // Same sign: |Û_a| against |Û_b| is da²/W_a against db²/W_b.
    return sa * Vorzeichen(da * da * b.W - db * db * a.W);
}

Platzierungsstatistik RobustePruefgroesse(std::span<const double> x, std::span<const double> y) {
    if (x.empty() || y.empty()) throw std::invalid_argument("Robuster Rangtest ohne Werte");
    const std::vector<double> xs = Sortiert(x), ys = Sortiert(y);
    Platzierungsstatistik s;
    s.n1 = static_cast<int>(x.size());
    s.n2 = static_cast<int>(y.size());
    const long double m = std::fmax(Massstab(x), Massstab(y));
    // Doubled placements: 2·#below + #tied = #below + #(below or tied).
    std::int64_t S1 = 0, S2 = 0;
    for (double v : x) {
        const std::int64_t p = Unter(ys, v, m) + UnterOderGleich(ys, v, m);
        s.A1 += p;
        S1 += p * p;
    }
    for (double v : y) {
        const std::int64_t q = Unter(xs, v, m) + UnterOderGleich(xs, v, m);
        s.A2 += q;
        S2 += q * q;
    }
    s.W = Nenner(s.n1, s.n2, s.A1, S1, s.A2, S2);
    return s;
}

namespace {

// The enumeration. The pooled values are sorted; value k has lo[k] values below it and hi[k] values
// below or tied with it (itself included), so its tied values are the positions lo[k]..hi[k]-1. A split
// is given by the sorted positions s_1 < ... < s_m of the smaller sample S; c(j) = #{t : s_t < j}. Then
// for a value at position k the doubled placement against the other sample is
//     in S:      r[k] - e_k  with r[k] = lo[k] + hi[k],  e_k = c(lo[k]) + c(hi[k])
//     not in S:  c(lo[k]) + c(hi[k])
// and, the doubled placements of every pair adding up to 2, Σ_S = Σ r[s_t] - m². The sum of squares over
// the larger sample is the sum over all positions minus that over S, and over all positions
//     Σ_k (c(lo[k]) + c(hi[k]))² = Σ_t (2t - 1)·(#{k: lo[k] > s_t} + #{k: hi[k] > s_t})
//                                  + 2·Σ_t Σ_u #{k: lo[k] > s_t, hi[k] > s_u},
// which grows by O(t) terms when s_t is appended. The e_k of S take one merge per choice of the first
// m - 1 positions (see Letzte).
class Aufzaehlung {
public:
    Aufzaehlung(std::span<const double> x, std::span<const double> y)
        : n1_(static_cast<int>(x.size())),
          n2_(static_cast<int>(y.size())),
          N_(n1_ + n2_),
          m_(std::min(n1_, n2_)),
          sIstZeile1_(n1_ <= n2_),
          beobachtet_(RobustePruefgroesse(x, y)),
          uBeobachtet_(Unendlich(beobachtet_)),
          sBeobachtet_(Vorzeichen(beobachtet_.A2 - beobachtet_.A1)),
          dBeobachtet_(beobachtet_.A2 - beobachtet_.A1),
          wBeobachtet_(static_cast<std::int64_t>(beobachtet_.W)) {
        std::vector<double> v(x.begin(), x.end());
        v.insert(v.end(), y.begin(), y.end());
        Sortiere(std::span<double>(v));
        const auto N = static_cast<std::size_t>(N_);
        lo_.resize(N);
        hi_.resize(N);
        r_.resize(N);
        const long double m = Massstab(v);
        for (std::size_t k = 0; k < N; ++k) {
            lo_[k] = static_cast<int>(Unter(v, v[k], m));
            hi_[k] = static_cast<int>(UnterOderGleich(v, v[k], m));
            r_[k] = lo_[k] + hi_[k];
        }
        // H[a][b] = #{k : lo = a, hi = b}, summed from above in both indices: G[x][y] = #{lo > x, hi > y}.
        const std::size_t B = N + 1;
        std::vector<std::int32_t> G(B * B, 0);
        for (std::size_t k = 0; k < N; ++k) ++G[static_cast<std::size_t>(lo_[k]) * B + hi_[k]];
        for (std::size_t a = N + 1; a-- > 0;)
            for (std::size_t b = N + 1; b-- > 0;) {
                std::int32_t& g = G[a * B + b];
                if (a + 1 < B) g += G[(a + 1) * B + b];
                if (b + 1 < B) g += G[a * B + b + 1];
                if (a + 1 < B && b + 1 < B) g -= G[(a + 1) * B + b + 1];
            }
        // After the sums G[a][b] counts lo >= a, hi >= b; #{lo > x, hi > y} is G[x + 1][y + 1].
        gs_.assign(N * N, 0);
        diag_.assign(N, 0);
        for (std::size_t s = 0; s < N; ++s) {
            for (std::size_t t = 0; t < N; ++t) {
                const std::int64_t g = G[(s + 1) * B + t + 1];
                gs_[s * N + t] += g;
                if (s != t) gs_[t * N + s] += g;
            }
            std::int64_t lo = 0, hi = 0;
            for (std::size_t k = 0; k < N; ++k) {
                lo += lo_[k] > static_cast<int>(s);
                hi += hi_[k] > static_cast<int>(s);
            }
            diag_[s] = lo + hi;
        }
        s_.resize(static_cast<std::size_t>(m_));
        e_.resize(static_cast<std::size_t>(m_));
        p_.resize(static_cast<std::size_t>(m_));
        summeP_.resize(static_cast<std::size_t>(m_));
        summeE_.resize(static_cast<std::size_t>(m_));
    }

    RobusteVerteilung Zaehlen() {
        Schritt(0, 0, 0, 0, 0);
        return ergebnis_;
    }

private:
    // Appends position s_{t+1} (t chosen so far) from `ab` on, with the running sums of r, of the
    // (2t - 1)-weighted diagonal counts and of the pair counts; the last position goes to Letzte.
    void Schritt(int t, int ab, std::int64_t R, std::int64_t D, std::int64_t Gsumme) {
        if (t + 1 == m_) {
            Letzte(ab, R, D, Gsumme);
            return;
        }
        const auto N = static_cast<std::size_t>(N_);
        for (int pos = ab; pos <= N_ - (m_ - t); ++pos) {
            const auto p = static_cast<std::size_t>(pos);
            s_[static_cast<std::size_t>(t)] = pos;
            const std::int64_t* zeile = &gs_[p * N];
            std::int64_t g = Gsumme + zeile[p];
            for (int u = 0; u < t; ++u) g += zeile[s_[static_cast<std::size_t>(u)]];
            Schritt(t + 1, pos + 1, R + r_[p], D + (2 * t + 1) * diag_[p], g);
        }
    }

    // Every last position q from `ab` on after the k = m - 1 fixed ones. The fixed values' e only grow by
    // the one tie with q (q < hi[s_t]), which holds for a suffix t >= t0 of them since hi[s_t] rises
    // with t; so their sums of squares follow from suffix sums. q itself has c(hi[q]) = m.
    void Letzte(int ab, std::int64_t R, std::int64_t D, std::int64_t Gsumme) {
        const auto N = static_cast<std::size_t>(N_);
        const auto k = static_cast<std::size_t>(m_ - 1);
        const std::int64_t m = m_;
        std::int64_t quadrateP = 0, quadrateE = 0;
        std::size_t ulo = 0, uhi = 0;
        for (std::size_t t = 0; t < k; ++t) {
            const auto pos = static_cast<std::size_t>(s_[t]);
            while (ulo < k && s_[ulo] < lo_[pos]) ++ulo;
            while (uhi < k && s_[uhi] < hi_[pos]) ++uhi;
            e_[t] = static_cast<std::int64_t>(ulo + uhi);
            p_[t] = r_[pos] - e_[t];
            quadrateP += p_[t] * p_[t];
            quadrateE += e_[t] * e_[t];
        }
        summeP_[k] = summeE_[k] = 0;
        for (std::size_t t = k; t-- > 0;) {
            summeP_[t] = summeP_[t + 1] + p_[t];
            summeE_[t] = summeE_[t + 1] + e_[t];
        }
        const std::int64_t M = N_ - m_;
        std::size_t t0 = 0;
        ulo = 0;
        for (int q = ab; q < N_; ++q) {
            const auto qq = static_cast<std::size_t>(q);
            while (t0 < k && hi_[static_cast<std::size_t>(s_[t0])] <= q) ++t0;
            while (ulo < k && s_[ulo] < lo_[qq]) ++ulo;
            const auto gebunden = static_cast<std::int64_t>(k - t0);
            const std::int64_t eq = static_cast<std::int64_t>(ulo) + m, pq = r_[qq] - eq;
            const std::int64_t sS = quadrateP - 2 * summeP_[t0] + gebunden + pq * pq;
            const std::int64_t sE = quadrateE + 2 * summeE_[t0] + gebunden + eq * eq;
            const std::int64_t* zeile = &gs_[qq * N];
            std::int64_t g = Gsumme + zeile[qq];
            for (std::size_t u = 0; u < k; ++u) g += zeile[s_[u]];
            const std::int64_t aS = R + r_[qq] - m * m, aL = 2 * m * M - aS;
            const std::int64_t sL = D + (2 * m - 1) * diag_[qq] + 2 * g - sE;
            if (sIstZeile1_)
                Aufteilung(aS, sS, aL, sL);
            else
                Aufteilung(aL, sL, aS, sS);
        }
    }

    // One split with doubled placement sums A and sums of squares S per row, against the observed Û.
    // 64 bits suffice for the sizes RobusteVerteilungExakt accepts: W <= (n1·n2)²·(N + 4) and
    // (A2 - A1)² <= 4·(n1·n2)², so both products below stay under 4·(n1·n2)⁴·(N + 4) < 4e18.
    void Aufteilung(std::int64_t A1, std::int64_t S1, std::int64_t A2, std::int64_t S2) {
        const std::int64_t W = n2_ * (n1_ * S1 - A1 * A1) + n1_ * (n2_ * S2 - A2 * A2) + A1 * A2;
        const std::int64_t d = A2 - A1;
        int v;
        const int u = W == 0 ? (A1 != 0 ? -1 : 1) : 0;
        if (u != 0 || uBeobachtet_ != 0) {
            v = Vorzeichen(u - uBeobachtet_);
        } else {
            const int s = Vorzeichen(d);
            v = s != sBeobachtet_ ? Vorzeichen(s - sBeobachtet_)
                                  : s * Vorzeichen(d * d * wBeobachtet_ - dBeobachtet_ * dBeobachtet_ * W);
        }
        ++ergebnis_.Aufteilungen;
        ergebnis_.Mindestens += v >= 0;
        ergebnis_.Hoechstens += v <= 0;
    }

    const int n1_, n2_, N_, m_;
    const bool sIstZeile1_;
    const Platzierungsstatistik beobachtet_;
    const int uBeobachtet_, sBeobachtet_;  // observed Û: infinite (-1, +1) or not (0); sign of A2 - A1
    const std::int64_t dBeobachtet_, wBeobachtet_;  // A2 - A1, W
    std::vector<int> lo_, hi_, r_, s_;
    std::vector<std::int64_t> e_, p_, summeP_, summeE_;  // work rows of Letzte
    std::vector<std::int64_t> gs_;    // N×N: #{lo > s, hi > t} + #{lo > t, hi > s} (once on the diagonal)
    std::vector<std::int64_t> diag_;  // #{lo > s} + #{hi > s}
    RobusteVerteilung ergebnis_;
};

}  // namespace

RobusteVerteilung RobusteVerteilungExakt(std::span<const double> x, std::span<const double> y) {
    if (x.empty() || y.empty()) throw std::invalid_argument("Robuster Rangtest ohne Werte");
    const long double nn = static_cast<long double>(x.size()) * static_cast<long double>(y.size());
    const auto N = x.size() + y.size();
    if (N > MaxAufzaehlbar || 4 * nn * nn * nn * nn * (N + 4) >= 4e18L)
        throw std::invalid_argument("Robuster Rangtest: zu viele Werte für die Aufzählung");
    return Aufzaehlung(x, y).Zaehlen();
}

}  // namespace vek
