// The exact null distributions of Spearman's D and Kendall's S. Reference values: the D distribution
// for n = 5 from the enumeration in tests/referenz/korrelation.R, the inversion table for 5 elements
// (Mahonian numbers, OEIS A008302); tie patterns against a plain enumeration of all n! orders.
#include "kern/numerik/rangverteilungen/korrelationsverteilung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace vek {
namespace {

std::uint64_t Fakultaet(int n) {
    std::uint64_t f = 1;
    for (int i = 2; i <= n; ++i) f *= static_cast<std::uint64_t>(i);
    return f;
}

// Midranks of values 0..G-1 repeated by the pattern, doubled, in sorted order.
std::vector<long> DoppelteRaenge(const Bindungsmuster& m) {
    std::vector<long> r;
    long vor = 0;
    for (const int t : m) {
        for (int i = 0; i < t; ++i) r.push_back(2 * vor + t + 1);
        vor += t;
    }
    return r;
}

// Counts of 4D and S over the distinct arrangements of y (next_permutation visits each once).
std::pair<std::map<long, std::uint64_t>, std::map<long, std::uint64_t>> Aufzaehlen(const Bindungsmuster& x,
                                                                                   const Bindungsmuster& y) {
    const std::vector<long> rx = DoppelteRaenge(x);
    std::vector<long> ry = DoppelteRaenge(y);
    std::map<long, std::uint64_t> d, s;
    do {
        long d4 = 0, S = 0;
        for (std::size_t a = 0; a < rx.size(); ++a) {
            d4 += (rx[a] - ry[a]) * (rx[a] - ry[a]);
            for (std::size_t b = a + 1; b < rx.size(); ++b) {
                const long p = (rx[b] - rx[a]) * (ry[b] - ry[a]);
                S += (p > 0) - (p < 0);
            }
        }
        ++d[d4];
        ++s[S];
    } while (std::next_permutation(ry.begin(), ry.end()));
    return {d, s};
}

std::map<long, std::uint64_t> AlsTabelle(const Rangverteilung& v) {
    std::map<long, std::uint64_t> t;
    for (std::size_t i = 0; i < v.Anzahl.size(); ++i)
        if (v.Anzahl[i] != 0) t[v.Versatz + v.Schritt * static_cast<long>(i)] = v.Anzahl[i];
    return t;
}

std::uint64_t Summe(const std::map<long, std::uint64_t>& m) {
    std::uint64_t s = 0;
    for (const auto& [wert, anzahl] : m) s += anzahl;
    return s;
}

std::map<long, double> Anteile(const std::map<long, std::uint64_t>& m, std::uint64_t gesamt) {
    std::map<long, double> a;
    for (const auto& [wert, anzahl] : m) a[wert] = static_cast<double>(anzahl) / static_cast<double>(gesamt);
    return a;
}

TEST(Korrelationsverteilungen, SpearmanOhneBindungenWieAufzaehlungInR) {
    // verteilungD(5) in tests/referenz/korrelation.R: the counts of D = 0, 2, ..., 40.
    const std::vector<std::uint64_t> r = {1, 4, 3, 6, 7, 6, 4, 10, 6, 10, 6, 10, 6, 10, 4, 6, 7, 6, 3, 4, 1};
    Korrelationsverteilungen v;
    const Bindungsmuster einzeln(5, 1);
    const Rangverteilung& d = v.SpearmanD4(einzeln, einzeln);
    auto tabelle = AlsTabelle(d);
    EXPECT_EQ(tabelle.size(), r.size());  // odd D never occurs
    std::vector<std::uint64_t> gerade;
    for (long D = 0; D <= 40; D += 2) gerade.push_back(tabelle[4 * D]);
    EXPECT_EQ(gerade, r);
    EXPECT_EQ(d.Gesamt, 120u);
    // n = 11, the largest size without ties: n! arrangements.
    EXPECT_EQ(v.SpearmanD4(Bindungsmuster(11, 1), Bindungsmuster(11, 1)).Gesamt, Fakultaet(11));
}

TEST(Korrelationsverteilungen, InversionenWieTafelUndKendallOhneBindungen) {
    Korrelationsverteilungen v;
    EXPECT_EQ(v.Inversionen(5), (std::vector<std::uint64_t>{1, 4, 9, 15, 20, 22, 20, 15, 9, 4, 1}));
    const auto& I15 = v.Inversionen(15);
    EXPECT_EQ(I15.size(), 106u);
    EXPECT_EQ(std::accumulate(I15.begin(), I15.end(), std::uint64_t{0}), Fakultaet(15));
    // S = N - 2 * inversions.
    const Rangverteilung& s = v.KendallS(Bindungsmuster(7, 1), Bindungsmuster(7, 1));
    const auto& I7 = v.Inversionen(7);
    for (std::size_t k = 0; k < I7.size(); ++k)
        EXPECT_EQ(s.Anzahl.at(static_cast<std::size_t>(21 - 2 * static_cast<long>(k) - s.Versatz)), I7[k])
            << k;
}

TEST(Korrelationsverteilungen, BindungsmusterWieAufzaehlung) {
    // Ties in x, in y, in both, and both patterns swapped (the same cached proportions).
    const std::pair<Bindungsmuster, Bindungsmuster> faelle[] = {
        {{1, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
        {{1, 1, 1, 1, 1, 1, 1}, {2, 1, 3, 1}},
        {{2, 1, 3, 1}, {1, 2, 1, 1, 2}},
        {{3, 3}, {1, 2, 1, 1, 1}},
    };
    for (const auto& [x, y] : faelle) {
        const auto [d, s] = Aufzaehlen(x, y);
        Korrelationsverteilungen v;
        const Rangverteilung& vd = v.SpearmanD4(x, y);
        const Rangverteilung& vs = v.KendallS(x, y);
        // The same shares; the counts may differ by a common factor where the patterns were swapped.
        EXPECT_EQ(Anteile(AlsTabelle(vd), vd.Gesamt), Anteile(d, Summe(d)));
        EXPECT_EQ(Anteile(AlsTabelle(vs), vs.Gesamt), Anteile(s, Summe(s)));
    }
}

TEST(Korrelationsverteilungen, BindungsmusterVonSortiertenWerten) {
    EXPECT_EQ(BindungsmusterVon({1, 2, 2, 3, 3, 3, 4}), (Bindungsmuster{1, 2, 3, 1}));
    // Ties with the first value of a run by the common rule, as the midranks take them.
    EXPECT_EQ(BindungsmusterVon({1, 1 + 5e-14, 1 + 9e-14, 2}), (Bindungsmuster{3, 1}));
    EXPECT_EQ(BindungsmusterVon({1e-10, 2e-10, 2e-10, 3e-10}), (Bindungsmuster{1, 2, 1}));
}

}  // namespace
}  // namespace vek
