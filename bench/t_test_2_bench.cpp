// The two-sample t-tests at the grids' largest sizes: Spearman's rank correlation of 1000 pairs (the
// paired dialog's check) and the unpaired engine on 998 + 998 values (Brown-Forsythe sorts both).
// Anchor: bench/t_test_2_anker.R, R's cor.test and t.test on the same sizes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kern/numerik/spearman.h"
#include "kern/verfahren/zwei_stichproben/t_test_2.h"

namespace {

std::vector<double> Werte(int n, int schritt) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<double>((i * schritt) % 997) + std::sqrt(i));
    return v;
}

void BM_SpearmanRang_1000(benchmark::State& state) {
    const auto x = Werte(1000, 37), y = Werte(1000, 53);
    for (auto _ : state) benchmark::DoNotOptimize(vek::SpearmanRang(x, y));
}
BENCHMARK(BM_SpearmanRang_1000);

void BM_TTestUngepaart_998_998(benchmark::State& state) {
    const auto x = Werte(998, 37), y = Werte(998, 53);
    for (auto _ : state) benchmark::DoNotOptimize(vek::TTestUngepaart(x, y, false, 0.05, 0.1, {}, {}).p);
}
BENCHMARK(BM_TTestUngepaart_998_998);

}  // namespace
