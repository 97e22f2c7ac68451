// The randomization engines at the sizes their goals name:
// - the exact test of each unpaired statistic at 16 + 17 values (1166803110 splits); goals: the mean
//   at least 10 times faster than R's coin (1.1 to 2.1 s on this machine), every other statistic under
//   3 s;
// - the random median test with 100000 rearrangements of 1000 values; goal: at least 20 times faster
//   than a plain R loop (15.7 s);
// - the exact paired tests at 20 pairs (2^20 patterns);
// - the random tests' memory: the peak resident size must not grow with the number of rearrangements.
// The R anchors: bench/randomisierung_anker.R (user CPU seconds, as the benchmark's CPU column).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

#include "kern/numerik/zeitlimit.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"
#include "kern/verfahren/zwei_stichproben/randomisierung.h"

namespace {

using namespace vek;

// The 16 + 17 values of the coin comparison at full precision (tests/referenz/randomisierung.R, data
// F): coin's time grows with the digits of the data (0.02 s at one decimal, 0.85 s at full precision).
const std::vector<double> G1{9.6986540582071026, 11.038116730545907, 11.175079409803782, 9.8413338778895803,
                             7.6512779702612335, 10.617444235276741, 6.7922429146330128, 11.982579250105424,
                             12.046440889400738, 11.680290877766966, 10.240157215911442, 9.1474898891085878,
                             10.917852487008055, 11.290095895387831, 11.223061098580398, 8.2215774122624108};
const std::vector<double> G2{14.087784697384436, 8.5164727902299155, 13.206894680782566, 12.96554471335115,
                             11.608654348066402, 7.8905635676093908, 14.139781552800621, 12.376899386568159,
                             10.644792682096831, 12.458402531858177, 14.066501862894288, 12.013156896010766,
                             11.066655352526615, 8.0648985697248445, 13.038315431858035, 9.813321333553116,
                             12.624819779921587};

// 1000 values, two samples of 500 with a small shift: a sine sequence, not random, so every run sees
// the same data.
Einstichprobefeld Tausend() {
    Einstichprobefeld pool{0.0};
    for (int i = 0; i < 1000; ++i)
        pool.push_back(std::round(100 * (10 + 3 * std::sin(1.3 * i) + (i >= 500 ? 0.2 : 0))) / 100);
    return pool;
}

struct Ohne : Uhr {
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return 0; }
};

Randomisierungsergebnis Ungepaart(const Einstichprobefeld& pool, int n1, int n2, int k, std::int32_t R) {
    static const Ohne uhr;
    Zeitlimit limit(uhr, 30000);
    const std::int32_t T = AnzahlAufteilungen(n1, n2);
    return RandomisierungUngepaart(pool, n1, n2, k, T, R ? R : T, false, 0.05, {}, {}, limit);
}

void BM_ExaktUngepaart_16_17(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    Einstichprobefeld pool{0.0};
    pool.insert(pool.end(), G1.begin(), G1.end());
    pool.insert(pool.end(), G2.begin(), G2.end());
    for (auto _ : state) benchmark::DoNotOptimize(Ungepaart(pool, 16, 17, k, 0).M);
    state.SetLabel("k=" + std::to_string(k));
}
BENCHMARK(BM_ExaktUngepaart_16_17)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void BM_ZufallUngepaart_1000(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const auto R = static_cast<std::int32_t>(state.range(1));
    const Einstichprobefeld pool = Tausend();
    for (auto _ : state) benchmark::DoNotOptimize(Ungepaart(pool, 500, 500, k, R).M);
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    state.counters["maxrss_kB"] = static_cast<double>(verbrauch.ru_maxrss);
    state.SetLabel("k=" + std::to_string(k) + " R=" + std::to_string(R));
}
// The median at R = 100000 is the goal; R = 10000 and 1000000 show the memory staying flat.
BENCHMARK(BM_ZufallUngepaart_1000)
    ->Args({1, 100000})
    ->Args({0, 100000})
    ->Args({5, 100000})
    ->Args({1, 10000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ExaktGepaart_20(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    Zweistichprobenfeld paare{{0.0}, {0.0}};
    for (int i = 0; i < 20; ++i) {
        paare.Zeile1.push_back(std::round(100 * (10 + 2 * std::sin(0.7 * i))) / 100);
        paare.Zeile2.push_back(std::round(100 * (10.3 + 2.5 * std::cos(1.1 * i))) / 100);
    }
    static const Ohne uhr;
    for (auto _ : state) {
        Zeitlimit limit(uhr, 30000);
        benchmark::DoNotOptimize(
            RandomisierungGepaart(paare, 20, k, false, 1 << 20, 1 << 20, 0.05, {}, {}, limit).M);
    }
    state.SetLabel("k=" + std::to_string(k));
}
BENCHMARK(BM_ExaktGepaart_20)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
