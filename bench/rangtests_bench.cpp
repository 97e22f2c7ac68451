// The two rank tests for unpaired samples at the sizes their limits allow.
//
// Robust rank-order test, exact branch: the enumeration of all splits at the largest exact case, 3
// against 179 values (988260 splits, just under the million that switches to the normal
// approximation), and at 5/38 (962598) and 11/11 (705432, the most values per split). Anchor: the same
// enumeration in vectorised R, bench/robuster_rangtest_anker.R, on the 3/179 data below.
//
// U test: the whole engine (ranks, two exact tails of AS 62, report lines) at 40/40, the largest case
// of AS 62; at 100/100 (with a few ties) the exact count over doubled midranks near its bound of work
// (UExaktArbeit); at 998/998 the normal approximation. Anchor: R's wilcox.test at 40/40,
//   Rscript -e 'x <- ((1:40) * 37) %% 101 / 10 + 0.001; y <- ((1:40) * 53) %% 97 / 10 + 0.002;
//     print(system.time(for (i in 1:10000) wilcox.test(x, y, exact = TRUE))[["user.self"]] / 10000)'
#include <benchmark/benchmark.h>

#include <vector>

#include "kern/numerik/rangverteilungen/robuste_verteilung.h"
#include "kern/verfahren/zwei_stichproben/u_test.h"

namespace {

// n values on `stufen` levels a tenth apart: (i·faktor mod stufen)/10, many ties when n > stufen.
std::vector<double> Werte(int n, int faktor, int stufen, double versatz = 0) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back((i * faktor) % stufen / 10.0 + versatz);
    return v;
}

void BM_RobusteVerteilungExakt(benchmark::State& state) {
    const int n1 = static_cast<int>(state.range(0)), n2 = static_cast<int>(state.range(1));
    const std::vector<double> x = n1 == 3 ? std::vector<double>{2.3, 5.1, 7.7} : Werte(n1, 37, 101, 0.03);
    const std::vector<double> y = Werte(n2, 53, 97);
    for (auto _ : state) benchmark::DoNotOptimize(vek::RobusteVerteilungExakt(x, y));
    state.counters["Aufteilungen"] = static_cast<double>(vek::RobusteVerteilungExakt(x, y).Aufteilungen);
}
BENCHMARK(BM_RobusteVerteilungExakt)
    ->Args({3, 179})
    ->Args({5, 38})
    ->Args({11, 11})
    ->Unit(benchmark::kMillisecond);

void BM_UTest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> x = Werte(n, 37, 101, 0.001), y = Werte(n, 53, 97, 0.002);
    const bool einseitig = state.range(1) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(vek::UTest(x, y, einseitig, 0.05, false, {}, {}));
}
BENCHMARK(BM_UTest)->Args({40, 0})->Args({40, 1})->Args({100, 0})->Args({998, 0})->Unit(
    benchmark::kMicrosecond);

}  // namespace
