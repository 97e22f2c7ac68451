// Speed of the numerical routines that long computations call many times.
#include <benchmark/benchmark.h>

#include <vector>

#include "kern/numerik/dunnett.h"
#include "kern/numerik/rangbildung.h"
#include "kern/numerik/rangverteilungen/uverteilung.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/spannweite.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/numerik/zufall.h"
#include "kern/uhr.h"

namespace {

// One poll of the time limit with the real clock (cancel flag, then the tick count): what an engine
// pays per poll, to choose how often it polls in its innermost loop.
void BM_ZeitlimitAnhalten(benchmark::State& state) {
    const vek::Systemuhr uhr;
    vek::Laufsteuerung steuerung;
    vek::Zeitlimit limit(uhr, 30000, &steuerung);
    for (auto _ : state) benchmark::DoNotOptimize(limit.Anhalten());
}
BENCHMARK(BM_ZeitlimitAnhalten);

// One p' of Tukey's test (a report with 20 means asks for 190).
void BM_SpannweiteP(benchmark::State& state) {
    const int v = static_cast<int>(state.range(0)), r = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(vek::SpannweiteP(v, r, 4.33));
}
BENCHMARK(BM_SpannweiteP)->Args({10, 4})->Args({130, 20})->Args({1000, 3});

void BM_DunnettP(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vek::DunnettP(5, 2.575));
}
BENCHMARK(BM_DunnettP);

void BM_UVerteilungExakt_40_40(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vek::UVerteilungExakt(40, 40, 600, true));
}
BENCHMARK(BM_UVerteilungExakt_40_40);

// Sorting and ranking 100,000 values with about one tie in ten.
void BM_SortierenUndRangbildung_100000(benchmark::State& state) {
    vek::Zufallsgenerator zufall(4711u);
    std::vector<double> werte(100000);
    for (double& w : werte) w = static_cast<double>(static_cast<int>(zufall.Plattformzufall() * 900000.0));
    std::vector<double> arbeit(werte.size());
    for (auto _ : state) {
        arbeit = werte;
        vek::Sortiere(std::span<double>(arbeit));
        benchmark::DoNotOptimize(vek::Rangbildung(arbeit));
    }
}
BENCHMARK(BM_SortierenUndRangbildung_100000);

}  // namespace
