// The simulated Lilliefors p at n = 40 (20000 samples of 40 normal deviates), and the table read-out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kern/numerik/lilliefors.h"

namespace {

void BM_KolmogorovSmirnovSimuliert40(benchmark::State& state) {
    std::vector<double> x;
    for (int i = 1; i <= 40; ++i) x.push_back(std::sin(i) + 0.1 * (i % 7));
    for (auto _ : state) {
        long double D = 0;
        benchmark::DoNotOptimize(vek::KolmogorovSmirnovLilliefors(x, D));
    }
}
BENCHMARK(BM_KolmogorovSmirnovSimuliert40)->Unit(benchmark::kMillisecond);

void BM_LillieforsTabelle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vek::LillieforsTabelle(250, 0.047));
}
BENCHMARK(BM_LillieforsTabelle)->Unit(benchmark::kMicrosecond);

}  // namespace
