#include "kern/verfahren/mehrere_stichproben/kruskal_exakt.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <vector>

namespace vek {

namespace {

constexpr int MaxWerte = 31;  // the pools are bit masks of 32 bits

// Binomial coefficients up to MaxWerte in exact integers.
struct Binomialtafel {
    std::int64_t c[MaxWerte + 1][MaxWerte + 1] = {};
    Binomialtafel() {
        for (int n = 0; n <= MaxWerte; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r) c[n][r] = c[n - 1][r - 1] + (r <= n - 1 ? c[n - 1][r] : 0);
        }
    }
};
const Binomialtafel& Binomial() {
    static const Binomialtafel tafel;
    return tafel;
}

class Zaehlwerk {
public:
    Zaehlwerk(std::span<const int> raenge, std::vector<int> groessen, std::vector<std::int64_t> gewichte,
              std::int64_t beobachtet, std::int64_t gesamt, Zeitlimit& limit)
        : groessen_(std::move(groessen)),
          gewichte_(std::move(gewichte)),
          beobachtet_(beobachtet),
          gesamt_(gesamt),
          limit_(limit) {
        std::vector<int> pool(raenge.begin(), raenge.end());
        std::sort(pool.begin(), pool.end());
        Aeussere(0, pool, 0);
    }

    KruskalZaehlung Ergebnis() const { return {ausgewertet_, extrem_, halt_}; }

private:
    // Group g of the outer groups (all but the last two) from `pool`; `basis` holds Σ (2R)²·w of the
    // groups before it.
    void Aeussere(std::size_t g, const std::vector<int>& pool, std::int64_t basis) {
        const int m = static_cast<int>(pool.size());
        if (g + 2 == groessen_.size()) {
            Innere(pool, basis);
            return;
        }
        const int n = groessen_[g];
        std::vector<int> rest(static_cast<std::size_t>(m - n));
        const std::uint32_t ende = std::uint32_t{1} << m;
        // Every n-subset of the pool as a bit mask, in increasing order (Gosper).
        for (std::uint32_t maske = (std::uint32_t{1} << n) - 1; maske < ende && !halt_;) {
            std::int64_t summe = 0;
            std::size_t r = 0;
            for (int i = 0; i < m; ++i) {
                if (maske >> i & 1u)
                    summe += pool[static_cast<std::size_t>(i)];
                else
                    rest[r++] = pool[static_cast<std::size_t>(i)];
            }
            Aeussere(g + 1, rest, basis + summe * summe * gewichte_[g]);
            const std::uint32_t c = maske & -maske, naechste = maske + c;
            maske = (((naechste ^ maske) >> 2) / c) | naechste;
        }
    }

    // The last two groups from the sorted `pool`: S as a function of the sum s of the first of them is
    // f(s) = wA·s² + wB·(T - s)², convex with its vertex at v = T·wB / (wA + wB); the arrangements
    // that count are those with s <= lo or s >= hi.
    void Innere(const std::vector<int>& pool, std::int64_t basis) {
        const std::size_t g = groessen_.size() - 2;
        const int m = static_cast<int>(pool.size()), nA = groessen_[g];
        const std::int64_t wA = gewichte_[g], wB = gewichte_[g + 1];
        const std::int64_t T = std::accumulate(pool.begin(), pool.end(), std::int64_t{0});
        const std::int64_t noetig = beobachtet_ - basis;
        auto f = [&](std::int64_t s) { return wA * s * s + wB * (T - s) * (T - s); };
        const std::int64_t a = wA + wB;
        // s <= v exactly when s·a <= T·wB.
        const std::int64_t links = (T * wB) / a;  // the largest integer at or left of the vertex
        const double da = static_cast<double>(a), db = -2.0 * static_cast<double>(T * wB);
        const double dc = static_cast<double>(T * T * wB - noetig);
        const double diskriminante = db * db - 4 * da * dc;
        const double wurzel = diskriminante > 0 ? std::sqrt(diskriminante) : 0.0;
        // Start a little outside the roots in double and step to the exact bounds.
        std::int64_t lo =
            std::min(links, static_cast<std::int64_t>(std::floor((-db - wurzel) / (2 * da))) + 2);
        while (lo >= 0 && f(lo) < noetig) --lo;
        std::int64_t hi =
            std::max(links + 1, static_cast<std::int64_t>(std::ceil((-db + wurzel) / (2 * da))) - 2);
        while (hi <= T && f(hi) < noetig) ++hi;

        praefix_.assign(static_cast<std::size_t>(m) + 1, 0);
        for (int i = 0; i < m; ++i) praefix_[static_cast<std::size_t>(i) + 1] = praefix_[i] + pool[i];
        extrem_ += Teilmengen(pool.data(), m, nA, 0, 0, lo, hi);
        ausgewertet_ += Binomial().c[m][nA];
        if (++aufrufe_ % 64 == 0) {
            limit_.Fortschritt(static_cast<double>(ausgewertet_) / static_cast<double>(gesamt_));
            halt_ = limit_.Anhalten();
        }
    }

    // The number of `rest`-subsets of R[start..m-1] (ascending) whose sum plus `summe` lies at or below
    // lo or at or above hi. A branch whose whole range of sums lies on one side is counted at once.
    std::int64_t Teilmengen(const int* R, int m, int rest, int start, std::int64_t summe, std::int64_t lo,
                            std::int64_t hi) const {
        const std::int64_t kleinste = summe + praefix_[static_cast<std::size_t>(start + rest)] -
                                      praefix_[static_cast<std::size_t>(start)];
        const std::int64_t groesste =
            summe + praefix_[static_cast<std::size_t>(m)] - praefix_[static_cast<std::size_t>(m - rest)];
        if (groesste <= lo || kleinste >= hi) return Binomial().c[m - start][rest];
        if (kleinste > lo && groesste < hi) return 0;
        if (rest == 1) {
            std::int64_t anzahl = 0;
            for (int j = start; j < m; ++j) {
                const std::int64_t s = summe + R[j];
                anzahl += (s <= lo) | (s >= hi);
            }
            return anzahl;
        }
        std::int64_t anzahl = 0;
        for (int j = start; j <= m - rest; ++j)
            anzahl += Teilmengen(R, m, rest - 1, j + 1, summe + R[j], lo, hi);
        return anzahl;
    }

    std::vector<int> groessen_;
    std::vector<std::int64_t> gewichte_;
    std::int64_t beobachtet_, gesamt_;
    Zeitlimit& limit_;
    std::vector<std::int64_t> praefix_;
    std::int64_t ausgewertet_ = 0, extrem_ = 0, aufrufe_ = 0;
    bool halt_ = false;
};

}  // namespace

std::int64_t KruskalAnordnungen(std::span<const int> groessen) {
    std::int64_t anzahl = 1;
    int rest = std::accumulate(groessen.begin(), groessen.end(), 0);
    for (const int n : groessen) {
        anzahl *= Binomial().c[rest][n];
        rest -= n;
    }
    return anzahl;
}

KruskalZaehlung KruskalExaktZaehlen(std::span<const int> doppelraenge, std::span<const int> groessen,
                                    std::span<const std::int64_t> doppelsummen, Zeitlimit& limit) {
    const std::size_t k = groessen.size();
    // The two largest groups last.
    std::vector<std::size_t> folge(k);
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t a, std::size_t b) { return groessen[a] < groessen[b]; });
    std::int64_t L = 1;
    for (const int n : groessen) L = std::lcm(L, std::int64_t{n});
    std::vector<int> n;
    std::vector<std::int64_t> w;
    std::int64_t beobachtet = 0;
    for (const std::size_t g : folge) {
        n.push_back(groessen[g]);
        w.push_back(L / groessen[g]);
        beobachtet += doppelsummen[g] * doppelsummen[g] * w.back();
    }
    const Zaehlwerk werk(doppelraenge, n, w, beobachtet, KruskalAnordnungen(groessen), limit);
    return werk.Ergebnis();
}

}  // namespace vek
