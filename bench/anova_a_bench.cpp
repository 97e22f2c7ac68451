// The paired analysis of variance at the grid's largest design, 15 samples of 300 individuals: the
// two-way table and the covariance matrix with both epsilons. No goal beyond staying far below what
// a user notices; anchor on this machine: bench/anova_a_anker.R (anova(lm()) and the epsilons from
// cov()) 0.76 s under the shared load of the day; this computation 0.4 ms (0.17 ms CPU).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kern/verfahren/mehrere_stichproben/anova_a.h"

namespace {

void BM_AnovaGepaart(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    vek::Mehrstichprobenfeld feld;
    std::uint32_t z = 12345;
    for (int j = 1; j <= k; ++j) {
        std::vector<double> spalte{0};
        for (int i = 1; i <= n; ++i) {
            z = z * 134775813u + 1;
            spalte.push_back(10 + j * 0.1 + i % 7 + z / 4294967296.0);
        }
        feld.Spalten.push_back(spalte);
    }
    for (auto _ : state) {
        const vek::GepaarteTafel t = vek::GepaarteVarianzanalyse(feld);
        benchmark::DoNotOptimize(vek::Sphaerizitaetsschaetzung(feld, t.ohneRestvarianz));
    }
}
BENCHMARK(BM_AnovaGepaart)->Args({15, 300})->Args({3, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
