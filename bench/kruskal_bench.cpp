// The exact Kruskal-Wallis count at the largest designs its limits allow: k = 3 with sizes 6, 6, 5
// (N = 17, 5,717,712 arrangements) without and with ties, k = 4 with 4, 4, 3, 3 (N = 14, 4,204,200),
// k = 5 with 3, 3, 3, 2, 2 (N = 13, 7,207,200). Goal: 45 ms for k = 3, N = 17.
// Anchors on this machine: R's coin package, a 1e6-draw Monte Carlo p at the largest exact design,
// 0.44 s; a plain enumeration in R (tests/referenz/kruskal_wallis.R, function exakt) 0.8 s and more.
#include <benchmark/benchmark.h>

#include <vector>

#include "kern/uhr.h"
#include "kern/verfahren/mehrere_stichproben/kruskal_exakt.h"

namespace {

void BM_KruskalExakt(benchmark::State& state) {
    std::vector<int> groessen, raenge;
    std::vector<std::int64_t> summen;
    switch (state.range(0)) {
        case 0:
            groessen = {6, 6, 5};
            break;
        case 1:
            groessen = {6, 6, 5};
            break;
        case 2:
            groessen = {4, 4, 3, 3};
            break;
        default:
            groessen = {3, 3, 3, 2, 2};
    }
    int N = 0;
    for (const int n : groessen) N += n;
    // Doubled ranks 2..2N; with ties (case 1) pairs of neighbours share their midrank.
    for (int i = 1; i <= N; ++i)
        raenge.push_back(state.range(0) == 1 && i < N ? (i % 2 ? 2 * i + 1 : 2 * i - 1) : 2 * i);
    // Observed: the ranks dealt in turn to the groups.
    summen.assign(groessen.size(), 0);
    std::vector<int> noch = groessen;
    for (std::size_t i = 0, g = 0; i < raenge.size(); ++i, g = (g + 1) % groessen.size()) {
        while (noch[g] == 0) g = (g + 1) % groessen.size();
        summen[g] += raenge[i];
        --noch[g];
    }
    const vek::FesteUhr uhr;
    for (auto _ : state) {
        vek::Zeitlimit limit(uhr, 1);
        benchmark::DoNotOptimize(vek::KruskalExaktZaehlen(raenge, groessen, summen, limit));
    }
    vek::Zeitlimit limit(uhr, 1);
    state.counters["Anordnungen"] =
        static_cast<double>(vek::KruskalExaktZaehlen(raenge, groessen, summen, limit).Gesamt);
}
BENCHMARK(BM_KruskalExakt)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
