// The exact Cochran count at its limit: k = 5, seven informative blocks with two events each, the
// first held fixed, 10^6 arrangements. Goal: at least 10 times faster than a dynamic programme over
// count vectors in R. Anchor on this machine: bench/cochran_anker.R 160 to 280 ms (shared cores).
#include <benchmark/benchmark.h>

#include "kern/verfahren/mehrere_stichproben/cochran.h"

namespace {

void BM_CochranExakt(benchmark::State& state) {
    const int einsen[] = {2, 2, 2, 2, 2, 2, 2};
    for (auto _ : state) benchmark::DoNotOptimize(vek::CochranExaktZaehlen(5, einsen, 50));
    state.counters["Anordnungen"] = static_cast<double>(vek::CochranExaktZaehlen(5, einsen, 50).Gesamt);
}
BENCHMARK(BM_CochranExakt)->Unit(benchmark::kMillisecond);

}  // namespace
