// The outlier tests' Monte-Carlo pass: 500,000 samples of n normal values. Goal: a pass at n = 150 at
// least 5 times faster than the same simulation in R (5.7 s on this machine at n = 150, as the issue's
// anchor: matrix(rnorm(500000 * 150), 150) and the column statistics), about a second or less.
#include <benchmark/benchmark.h>

#include "kern/numerik/zeitlimit.h"
#include "kern/verfahren/beschreibung/ausreisser.h"

namespace {

using namespace vek;

struct Ohne : Uhr {
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return 0; }
};

void Pass(benchmark::State& state, Ausreissertest test) {
    static const Ohne uhr;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Zeitlimit limit(uhr, 30000);
        benchmark::DoNotOptimize(SimulierteUeberschreitungen(test, n, true, 2.5L, limit));
    }
}
void BM_Grubbs(benchmark::State& s) { Pass(s, Ausreissertest::Grubbs); }
void BM_DavidHartleyPearson(benchmark::State& s) { Pass(s, Ausreissertest::DavidHartleyPearson); }
void BM_Dixon(benchmark::State& s) { Pass(s, Ausreissertest::Dixon); }

}  // namespace

BENCHMARK(BM_Grubbs)->Arg(13)->Arg(86)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DavidHartleyPearson)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Dixon)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
