// The Box-Cox search: 8001 λ (L = 4, h = 0.001) over 1000 values. Goal: at least 10 times faster than
// MASS::boxcox on the same grid (0.45 to 0.49 s user on this machine; tests/referenz/box_cox.R).
#include <benchmark/benchmark.h>

#include <cmath>

#include "kern/numerik/zeitlimit.h"
#include "kern/verfahren/beschreibung/box_cox.h"

namespace {

using namespace vek;

struct Ohne : Uhr {
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return 0; }
};

void BM_BoxCoxSuche(benchmark::State& state) {
    static const Ohne uhr;
    std::vector<double> x;
    for (int i = 0; i < 1000; ++i) x.push_back(std::exp(std::sin(1.3 * i) + 0.5 * std::sin(0.7 * i)));
    const auto gitter = LambdaGitter(4, 0.001);
    for (auto _ : state) {
        Zeitlimit limit(uhr, 30000);
        benchmark::DoNotOptimize(LambdaSuchen(x, gitter, limit));
    }
}

}  // namespace

BENCHMARK(BM_BoxCoxSuche)->Unit(benchmark::kMillisecond);
