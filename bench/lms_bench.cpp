// The least median of squares search over all pairs of points at the largest grid, n = 1000 (499,500
// lines, each with the median of 1000 squared residuals), on a line with scatter and 10 % outliers.
// Anchor on this machine: R's MASS::lqs(method = "lms", nsamp = "exact"), the same criterion over all
// pairs, 31 s (bench/lms_anker.R). Goal: at least 100 times faster.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "kern/numerik/zufall.h"
#include "kern/uhr.h"
#include "kern/verfahren/zusammenhang/lms.h"

namespace {

void BM_LmsAllePaare(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    // The data of lms_anker.R: x = 1..n, y = 2 x + noise, every tenth y shifted by 50.
    vek::Zufallsgenerator g(7);
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i + 1);
        y[i] = 2 * x[i] + (g.Plattformzufall() - 0.5) * 4 + (i % 10 == 0 ? 50 : 0);
    }
    const std::int64_t total = static_cast<std::int64_t>(n) * (static_cast<std::int64_t>(n) - 1) / 2;
    const vek::FesteUhr uhr;
    for (auto _ : state) {
        vek::Zeitlimit limit(uhr, 1);
        benchmark::DoNotOptimize(vek::LmsSuchen(x, y, total, total, limit));
    }
    state.counters["Paare"] = static_cast<double>(total);
}
BENCHMARK(BM_LmsAllePaare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
