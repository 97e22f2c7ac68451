// Exact signed-rank distribution as the Wilcoxon engines call it (F at T - 1, T, T + 1), at n' = 100,
// 1000 and 3000, with T in the lower tail (p about 0.01: mean - 2.33 sd) and in the middle (N / 2).
// R's psignrank on the same input, for comparison (one call each, repeated):
//   Rscript -e 'for (a in list(c(100,1847),c(100,2525),c(1000,229000),c(1000,250250),c(3000,2140000),
//     c(3000,2250750))) print(system.time(for (i in 1:5) psignrank(a[2] + -1:1, a[1]))/5)'
#include <benchmark/benchmark.h>

#include "kern/numerik/rangverteilungen/wilcoxon_verteilung.h"

namespace {

void BM_WilcoxonVerteilung(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const long T = static_cast<long>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(vek::WilcoxonVerteilung(n, T - 1, T + 1));
    state.counters["n"] = n;
    state.counters["T"] = static_cast<double>(T);
}
BENCHMARK(BM_WilcoxonVerteilung)
    ->Args({100, 1847})
    ->Args({100, 2525})
    ->Args({1000, 229000})
    ->Args({1000, 250250})
    ->Args({3000, 2140000})
    ->Args({3000, 2250750})
    ->Unit(benchmark::kMillisecond);

}  // namespace
