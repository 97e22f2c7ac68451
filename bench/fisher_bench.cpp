// The exact test over 2 x c tables (FisherErweiterung) on the tables of bench/fisher_anker.R; goal:
// at least 10 times faster than R's fisher.test where R succeeds (user CPU seconds there: 0.38 s for
// the 2 x 8 table with N = 272, 0.08 s for the 2 x 20 table with N = 140, whose p R gets wrong:
// 0.0831 against 0.1217 by simulation and here).
#include <benchmark/benchmark.h>

#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

namespace {

using namespace vek;

void Fisher(benchmark::State& state, std::vector<std::int64_t> a, std::vector<std::int64_t> b) {
    const FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    const GlobaleOptionen optionen;
    const Formateinstellungen format;
    const Zahlformat zahlen(optionen, format);
    const ZweiStichprobenTafel tafel = TafelAus(a, b);
    for (auto _ : state) {
        Zeitlimit limit(uhr, 1);
        const Fisherergebnis e = FisherErweiterung(tafel, 0.05, limit, zahlen, true);
        if (!e.Gezaehlt()) state.SkipWithError("not completed");
        benchmark::DoNotOptimize(e.p);
    }
}

BENCHMARK_CAPTURE(Fisher, zwei_mal_8_N272, {20, 15, 12, 30, 8, 14, 11, 9}, {10, 22, 18, 12, 16, 9, 13, 21})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N140, {4, 2, 5, 1, 3, 6, 2, 4, 5, 3, 2, 1, 4, 3, 5, 2, 3, 4, 1, 6},
                  {2, 4, 1, 5, 3, 1, 4, 2, 2, 4, 5, 3, 2, 4, 1, 5, 3, 2, 5, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
