// The exact Friedman count at the largest designs its limits allow: k = 3, n = 9 (10,077,696
// arrangements), k = 4, n = 5 (7,962,624), k = 5, n = 3 (1,728,000), untied, the ranks of block i
// rotated by i. Goal: at least 10 times faster than a dynamic programme over rank-sum vectors in R.
// Anchors on this machine: bench/friedman_anker.R 0.42 s, 2.4 s and 21.7 s for the three designs.
#include <benchmark/benchmark.h>

#include <vector>

#include "kern/uhr.h"
#include "kern/verfahren/mehrere_stichproben/friedman_exakt.h"

namespace {

void BM_FriedmanExakt(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    std::vector<std::vector<int>> bloecke;
    std::vector<long> D(static_cast<std::size_t>(k), 0);
    for (int i = 1; i <= n; ++i) {
        std::vector<int> block;
        for (int j = 1; j <= k; ++j) block.push_back(2 * ((j + i - 1) % k + 1));
        for (int j = 0; j < k; ++j) D[static_cast<std::size_t>(j)] += block[static_cast<std::size_t>(j)];
        bloecke.push_back(block);
    }
    std::int64_t vierS = 0;
    for (const long d : D) vierS += (d - n * (k + 1)) * (d - n * (k + 1));
    const vek::FesteUhr uhr;
    for (auto _ : state) {
        vek::Zeitlimit limit(uhr, 1);
        benchmark::DoNotOptimize(vek::FriedmanExaktZaehlen(bloecke, vierS, limit));
    }
    vek::Zeitlimit limit(uhr, 1);
    state.counters["Anordnungen"] =
        static_cast<double>(vek::FriedmanExaktZaehlen(bloecke, vierS, limit).Gesamt);
}
BENCHMARK(BM_FriedmanExakt)->Args({3, 9})->Args({4, 5})->Args({5, 3})->Unit(benchmark::kMillisecond);

}  // namespace
