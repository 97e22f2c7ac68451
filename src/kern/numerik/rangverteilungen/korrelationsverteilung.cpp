/*
 * Exact counts of Spearman's 4D and Kendall's S over the arrangements are built per pair of tie
 * patterns by Verteilen and cached in maps keyed by the ordered pair, so each public accessor
 * computes a distribution once and returns a reference into its map. Verteilen walks the x blocks
 * in order. For each reached state it enumerates how many values of each y group the block takes,
 * weights that choice by its number of orders and shifts the state's count array by the block's
 * contribution. Inversionen builds Mahonian rows, cached per n, and BindungsmusterVon turns sorted
 * values into run lengths.
 */
#include "kern/numerik/rangverteilungen/korrelationsverteilung.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "kern/numerik/rangbildung.h"

namespace vek {

namespace {

enum class Statistik { D4, S };

// Counts of one state of the programme over the values lo..hi (indices into the value range).
struct Zustand {
    std::vector<std::uint64_t> a;
    std::size_t lo = 0, hi = 0;
    bool erreicht() const { return !a.empty(); }
};

// The result's index i stands for Versatz + Schritt·i; the distribution is read from the state in
// which every y group is exhausted after the last block.
Rangverteilung Verteilen(const Bindungsmuster& x, const Bindungsmuster& y, Statistik art) {
    const std::size_t G = y.size();
    const long n = std::accumulate(y.begin(), y.end(), 0L);
    // Doubled midranks of the y groups, and the mixed-radix strides of the used counts.
    std::vector<long> q2(G);
    std::vector<std::size_t> schritt(G + 1, 1);
    for (std::size_t g = 0, vor = 0; g < G; ++g) {
        // A group of t values after vor earlier ones holds ranks vor+1..vor+t, so its doubled
        // midrank is 2·vor+t+1. For y = {2,1}: q2 = {3, 6}, schritt = {1, 3, 6}, giving 6 states.
        q2[g] = static_cast<long>(2 * vor) + y[g] + 1;
        vor += static_cast<std::size_t>(y[g]);
        schritt[g + 1] = schritt[g] * static_cast<std::size_t>(y[g] + 1);
    }
    const std::size_t zustaende = schritt[G];
    const long paare = n * (n - 1) / 2;
    Rangverteilung v;
    // S lies in -paare..paare, so its index is S + paare; D4 is nonnegative and starts at index 0.
    v.Versatz = art == Statistik::S ? -paare : 0;
    // The largest 4D pairs the sorted x ranks with the y ranks in reverse order (rearrangement
    // inequality).
    long d4max = 0;
    {
        std::vector<long> rx, ry;
        for (const auto& [muster, raenge] : {std::pair{&x, &rx}, std::pair{&y, &ry}}) {
            long vor = 0;
            for (const int t : *muster) {
                for (int i = 0; i < t; ++i) raenge->push_back(2 * vor + t + 1);
                vor += t;
            }
        }
        for (std::size_t i = 0; i < rx.size(); ++i)
            d4max += (rx[i] - ry[rx.size() - 1 - i]) * (rx[i] - ry[rx.size() - 1 - i]);
    }
    // The squared rank differences share a factor (4 without ties); counting in its units keeps the
    // value range dense.
    long schritt4 = 0;
    if (art == Statistik::D4) {
        long vor = 0;
        for (const int b : x) {
            const long r2 = 2 * vor + b + 1;
            for (const long q : q2) schritt4 = std::gcd(schritt4, (r2 - q) * (r2 - q));
            vor += b;
        }
        // The gcd is 0 when every squared difference is 0, as with a single value or all values
        // tied; setting it to 1 keeps the divisions below defined.
        if (schritt4 == 0) schritt4 = 1;
        v.Schritt = schritt4;
    }
    const std::size_t breite =
        static_cast<std::size_t>(art == Statistik::S ? 2 * paare + 1 : d4max / schritt4 + 1);

    std::vector<Zustand> dp(zustaende), weiter(zustaende);
    dp[0].a.assign(breite, 0);
    // The start state has no y values used and the statistic 0 at its index.
    dp[0].lo = dp[0].hi = static_cast<std::size_t>(-v.Versatz);
    dp[0].a[dp[0].lo] = 1;

    std::vector<std::uint64_t> fakultaet(static_cast<std::size_t>(n) + 1, 1);
    for (std::size_t i = 1; i < fakultaet.size(); ++i) fakultaet[i] = fakultaet[i - 1] * i;

    std::vector<int> benutzt(G), d(G);
    long vorBlock = 0;
    for (const int b : x) {
        const long r2 = 2 * vorBlock + b + 1;
        // Cleared for each block so that only states reached by this block survive the swap.
        for (Zustand& z : weiter) z = Zustand{};
        for (std::size_t s = 0; s < zustaende; ++s) {
            const Zustand& z = dp[s];
            if (!z.erreicht()) continue;
            // Decodes the mixed-radix digits of s: how many values of group g are used so far,
            // 0..y[g].
            for (std::size_t g = 0, rest = s; g < G; ++g) {
                benutzt[g] = static_cast<int>(rest % static_cast<std::size_t>(y[g] + 1));
                rest /= static_cast<std::size_t>(y[g] + 1);
            }
            // Every sub-multiset d of the remaining y values with b elements, group by group.
            auto waehlen = [&](auto&& selbst, std::size_t g, int uebrig) -> void {
                if (g == G) {
                    if (uebrig != 0) return;
                    // b!/∏d[h]! is the number of orders of the chosen values inside the block.
                    std::uint64_t gewicht = fakultaet[static_cast<std::size_t>(b)];
                    long delta = 0;
                    std::size_t ziel = s;
                    // Kendall: a value of group h placed now against those placed before, all at
                    // smaller x: concordant with the ones below h, discordant with the ones above.
                    long gesetzt = 0, unten = 0;
                    for (std::size_t h = 0; h < G; ++h) gesetzt += benutzt[h];
                    for (std::size_t h = 0; h < G; ++h) {
                        gewicht /= fakultaet[static_cast<std::size_t>(d[h])];
                        ziel += static_cast<std::size_t>(d[h]) * schritt[h];
                        if (art == Statistik::D4)
                            delta += d[h] * (r2 - q2[h]) * (r2 - q2[h]) / schritt4;
                        else
                            delta += d[h] * (unten - (gesetzt - unten - benutzt[h]));
                        unten += benutzt[h];
                    }
                    Zustand& w = weiter[ziel];
                    // The range starts empty with lo = breite and hi = 0, so min/max adopt the
                    // first contribution.
                    if (!w.erreicht()) {
                        w.a.assign(breite, 0);
                        w.lo = breite;
                        w.hi = 0;
                    }
                    const auto lo = static_cast<std::size_t>(static_cast<long>(z.lo) + delta);
                    const auto hi = static_cast<std::size_t>(static_cast<long>(z.hi) + delta);
                    // Every reached count of z moves by delta, multiplied by the weight.
                    for (std::size_t i = z.lo; i <= z.hi; ++i)
                        w.a[static_cast<std::size_t>(static_cast<long>(i) + delta)] += gewicht * z.a[i];
                    w.lo = std::min(w.lo, lo);
                    w.hi = std::max(w.hi, hi);
                    return;
                }
                const int frei = y[g] - benutzt[g];
                for (int k = 0; k <= std::min(frei, uebrig); ++k) {
                    d[g] = k;
                    selbst(selbst, g + 1, uebrig - k);
                }
                d[g] = 0;
            };
            waehlen(waehlen, 0, b);
        }
        std::swap(dp, weiter);
        vorBlock += b;
    }
    // Index zustaende - 1 has every digit at y[g], so all y values are used: for y = {2,1}, 2·1 +
    // 1·3 = 5.
    Zustand& ende = dp[zustaende - 1];
    v.Anzahl = std::move(ende.a);
    for (const std::uint64_t c : v.Anzahl) v.Gesamt += c;
    return v;
}

// Both statistics are symmetric in x and y as proportions, so one order of the patterns serves both.
std::pair<Bindungsmuster, Bindungsmuster> Ordnen(const Bindungsmuster& x, const Bindungsmuster& y) {
    // Lexicographic vector order, so (x, y) and (y, x) share one cache entry.
    return x <= y ? std::pair{x, y} : std::pair{y, x};
}

}  // namespace

const Rangverteilung& Korrelationsverteilungen::SpearmanD4(const Bindungsmuster& x, const Bindungsmuster& y) {
    auto schluessel = Ordnen(x, y);
    // A miss computes the distribution once; std::map keeps element addresses, so returned
    // references stay valid across later insertions.
    auto it = spearman_.find(schluessel);
    if (it == spearman_.end())
        it = spearman_.emplace(schluessel, Verteilen(schluessel.first, schluessel.second, Statistik::D4))
                 .first;
    return it->second;
}

const Rangverteilung& Korrelationsverteilungen::KendallS(const Bindungsmuster& x, const Bindungsmuster& y) {
    auto schluessel = Ordnen(x, y);
    auto it = kendall_.find(schluessel);
    if (it == kendall_.end())
        it = kendall_.emplace(schluessel, Verteilen(schluessel.first, schluessel.second, Statistik::S)).first;
    return it->second;
}

const std::vector<std::uint64_t>& Korrelationsverteilungen::Inversionen(int n) {
    auto it = inversionen_.find(n);
    if (it != inversionen_.end()) return it->second;
    // This is the row for a = 1, so n <= 1 returns {1}. Then a = 2 gives {1,1} and a = 3 gives
    // {1,2,2,1}.
    std::vector<std::uint64_t> I{1};
    for (int a = 2; a <= n; ++a) {
        std::vector<std::uint64_t> neu(I.size() + static_cast<std::size_t>(a - 1), 0);
        for (std::size_t k = 0; k < neu.size(); ++k)
            for (std::size_t j = 0; j <= std::min<std::size_t>(k, static_cast<std::size_t>(a - 1)); ++j)
                if (k - j < I.size()) neu[k] += I[k - j];
        I = std::move(neu);
    }
    return inversionen_.emplace(n, std::move(I)).first->second;
}

Bindungsmuster BindungsmusterVon(const std::vector<double>& sortiert) {
    std::vector<double> rang = sortiert;
    Rangbildung(rang);
    Bindungsmuster m;
    // Tied values share one midrank, so runs of equal ranks are the groups: sorted {1, 2, 2, 5}
    // ranks {1, 2.5, 2.5, 4} and yields {1, 2, 1}. Empty input gives an empty pattern.
    for (std::size_t i = 0; i < rang.size();) {
        std::size_t j = i + 1;
        while (j < rang.size() && rang[j] == rang[i]) ++j;
        m.push_back(static_cast<int>(j - i));
        i = j;
    }
    return m;
}

}  // namespace vek
