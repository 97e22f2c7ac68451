// The matrix permutation tests (Mantel Z, Mantel on ranks R, Kr) by all permutations of n objects
// (rows and columns alike), each statistic updated per exchange of Heap's order. Goal: 40 to 80 ns
// per permutation, at least 500 times faster than R's vegan Mantel test (19 to 41 us per permutation
// on this machine); the exhaustive run at n = 12 (479001600 permutations) within minutes.
// A plain R loop over permutations as a further anchor: bench/matrizen_anker.R.
// Run the 12! case alone: vek_bench --benchmark_filter=Matrix.*12
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kern/numerik/zeitlimit.h"
#include "kern/verfahren/zusammenhang/matrixtest.h"

namespace {

using namespace vek;

struct Ohne : Uhr {
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return 0; }
};

// An n x n distance-like pair with a meaningless diagonal: decimal values (Z by the rounding band) or
// whole numbers (Z exact), from sine sequences so every run sees the same data.
std::vector<double> Matrix(int n, double phase, bool ganz) {
    std::vector<double> a(static_cast<std::size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = 10 + 5 * std::sin(phase * (i * n + j) + 0.3 * i);
            a[static_cast<std::size_t>(i) * n + j] = i == j ? Matrixleer
                                                     : ganz ? std::round(x)
                                                            : std::round(100 * x) / 100;
        }
    return a;
}

void Exakt(benchmark::State& state, Matrixwahl wahl) {
    const int n = static_cast<int>(state.range(0));
    const bool ganz = state.range(1) != 0;
    const Matrixtest t(Matrix(n, 0.7, ganz), Matrix(n, 1.1, ganz), n, n, true, wahl);
    static const Ohne uhr;
    std::int64_t anzahl = 0;
    for (auto _ : state) {
        Zeitlimit limit(uhr, 30000);
        Matrixzaehlung z;
        t.Exakt(z, limit);
        benchmark::DoNotOptimize(z);
        anzahl += z.N;
    }
    state.SetItemsProcessed(anzahl);
    state.counters["ns/Permutation"] = benchmark::Counter(
        static_cast<double>(anzahl) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MatrixExakt_Alle(benchmark::State& state) { Exakt(state, {}); }
void BM_MatrixExakt_Z(benchmark::State& state) { Exakt(state, {.Z = true, .R = false, .Kr = false}); }
void BM_MatrixExakt_R(benchmark::State& state) { Exakt(state, {.Z = false, .R = true, .Kr = false}); }
void BM_MatrixExakt_Kr(benchmark::State& state) { Exakt(state, {.Z = false, .R = false, .Kr = true}); }

// {n, whole numbers}
BENCHMARK(BM_MatrixExakt_Alle)->Args({9, 0})->Args({9, 1})->Args({10, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixExakt_Z)->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixExakt_R)->Args({10, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixExakt_Kr)->Args({10, 0})->Unit(benchmark::kMillisecond);
// The exhaustive run at n = 12, once.
BENCHMARK(BM_MatrixExakt_Alle)->Args({12, 0})->Iterations(1)->Unit(benchmark::kSecond);

// Random permutations of the largest matrices the dialog takes (60 x 60): each one summed directly.
void BM_MatrixZufall_60(benchmark::State& state) {
    const int n = 60;
    const Matrixtest t(Matrix(n, 0.7, false), Matrix(n, 1.1, false), n, n, true, {});
    static const Ohne uhr;
    const auto R = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        Zeitlimit limit(uhr, 30000);
        Matrixzaehlung z;
        t.Zufall(R, z, limit);
        benchmark::DoNotOptimize(z);
    }
    state.SetItemsProcessed(state.iterations() * R);
}
BENCHMARK(BM_MatrixZufall_60)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
