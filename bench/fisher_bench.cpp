// The exact test over 2 x c tables (FisherErweiterung) on the tables of bench/fisher_anker.R.
// Goals: at least 10 times faster than R's fisher.test where R succeeds, and 2 x c tables with
// N = 1000 within the default time limit of a minute. User CPU seconds of fisher.test
// (workspace = 2e8) on this machine: 2 x 8, N = 272: 0.32-0.36 s; 2 x 20, N = 140: 0.08-0.09 s
// (p wrong: 0.0831 against 0.1217 by simulation and here); 2 x 20, N = 400, every category total 20:
// 1.89-2.23 s (p wrong: 0.00145 against 0.0183); 2 x 20, N = 400, totals 16 to 24: fails after
// 38-44 s (FEXACT error 7); 2 x 10, N = 1000: fails after 17 s; 2 x 20, N = 1000 with one large
// category: 0.11 s with p wrong (0.433 against 0.608 by simulation and here), with two: 0.53-0.57 s
// with p wrong (0.148 against 0.371), with totals falling from 500 to 1: fails after 14 s.
// The 2 x 20 table with N = 1000 and every category total 50 holds more undecided partial tables
// than the engine keeps (its memory bound of 30 million bundles; each half holds 71 million after
// 8 of the 20 categories and would need two more) and ends with its message after about 12 s: the
// benchmark reports it as not completed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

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

std::vector<std::int64_t> Rest(std::int64_t summe, const std::vector<std::int64_t>& a) {
    std::vector<std::int64_t> b;
    for (auto x : a) b.push_back(summe - x);
    return b;
}

const std::vector<std::int64_t> a400{12, 8, 14, 6, 10, 15, 7, 11, 13, 9, 8, 6, 12, 9, 14, 7, 10, 11, 5, 13};
const std::vector<std::int64_t> a1000{30, 20, 35, 15, 25, 38, 17, 28, 32, 22,
                                      20, 15, 30, 23, 35, 17, 25, 28, 12, 33};

BENCHMARK_CAPTURE(Fisher, zwei_mal_8_N272, {20, 15, 12, 30, 8, 14, 11, 9}, {10, 22, 18, 12, 16, 9, 13, 21})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N140, {4, 2, 5, 1, 3, 6, 2, 4, 5, 3, 2, 1, 4, 3, 5, 2, 3, 4, 1, 6},
                  {2, 4, 1, 5, 3, 1, 4, 2, 2, 4, 5, 3, 2, 4, 1, 5, 3, 2, 5, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N400, a400, Rest(20, a400))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N400_Summen_16_bis_24, a400,
                  {4, 12, 10, 14, 6, 9, 13, 5, 11, 15, 8, 16, 12, 7, 10, 13, 6, 9, 11, 9})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Fisher, zwei_mal_10_N1000, {52, 47, 60, 38, 55, 49, 41, 58, 45, 50},
                  {48, 55, 42, 61, 45, 52, 57, 40, 53, 52})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N1000_eine_grosse,
                  {388, 5, 6, 5, 2, 4, 5, 2, 3, 3, 5, 8, 4, 6, 3, 6, 4, 5, 5, 4},
                  {422, 5, 4, 5, 8, 6, 5, 8, 7, 7, 5, 2, 6, 4, 7, 4, 6, 5, 5, 6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N1000_zwei_grosse,
                  {205, 135, 7, 7, 10, 7, 7, 8, 4, 9, 6, 5, 7, 4, 5, 11, 9, 6, 8, 9},
                  {195, 165, 9, 9, 6, 9, 9, 8, 12, 7, 10, 11, 9, 12, 11, 5, 7, 10, 8, 7})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N1000_absteigend,
                  {246, 94, 46, 20, 14, 16, 10, 5, 6, 4, 2, 3, 3, 0, 1, 1, 1, 1, 0, 1},
                  {254, 106, 54, 30, 26, 14, 10, 10, 4, 4, 4, 2, 1, 3, 2, 1, 1, 0, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Fisher, zwei_mal_20_N1000_alle_50, a1000, Rest(50, a1000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// How soon "Abbrechen" or Ctrl+C is honoured: the longest time between two polls of the time limit
// over a whole run, in ms (counter "Pollabstand_ms"). Goal: below 100 ms at every stage, so that a
// cancel ends the computation within 0.5 s. The clock is the real one, read at every poll.
class Messuhr : public Uhr {
public:
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override {
        const auto jetzt = std::chrono::steady_clock::now();
        if (letzte_) groesster_ = std::max(groesster_, jetzt - *letzte_);
        letzte_ = jetzt;
        return 0;
    }
    double GroessterAbstandMs() const { return std::chrono::duration<double, std::milli>(groesster_).count(); }

private:
    mutable std::optional<std::chrono::steady_clock::time_point> letzte_;
    mutable std::chrono::steady_clock::duration groesster_{};
};

void Pollabstand(benchmark::State& state, std::vector<std::int64_t> a, std::vector<std::int64_t> b) {
    const GlobaleOptionen optionen;
    const Formateinstellungen format;
    const Zahlformat zahlen(optionen, format);
    const ZweiStichprobenTafel tafel = TafelAus(a, b);
    double groesster = 0;
    for (auto _ : state) {
        const Messuhr uhr;
        Zeitlimit limit(uhr, 1);
        benchmark::DoNotOptimize(FisherErweiterung(tafel, 0.05, limit, zahlen, true).p);
        groesster = std::max(groesster, uhr.GroessterAbstandMs());
    }
    state.counters["Pollabstand_ms"] = groesster;
}

// The kind of table (2 x 20, category totals 80 to 217): it ends at the memory bound.
const std::vector<std::int64_t> aGross{40, 55, 62, 71, 48, 90, 103, 66, 58, 45,
                                       77, 84, 39, 52, 69, 95, 110, 43, 61, 74};
const std::vector<std::int64_t> bGross{45, 60, 58, 80, 50, 85, 107, 70, 62, 41,
                                       80, 88, 41, 56, 72, 99, 107, 47, 59, 70};
BENCHMARK_CAPTURE(Pollabstand, zwei_mal_20_Summen_80_bis_217, aGross, bGross)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Pollabstand, zwei_mal_20_N1000_alle_50, a1000, Rest(50, a1000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
