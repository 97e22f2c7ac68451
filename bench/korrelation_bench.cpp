// "Korrelationen" with exact error probabilities: a table of 15 variables of n = 11 values without ties
// (105 pairs, Spearman over 11! permutations each) and of n = 10 with ties (Spearman and Kendall over
// the distinct arrangements), against one pair alone. Goal: the table about as long as one pair, since
// every pair with the same n and tie patterns reuses the distribution computed for the first.
// Anchor: the plain enumeration of the 11! permutations for one pair (BM_SpearmanAufzaehlung).
// Measured on this machine (CPU time, machine shared): the enumeration 285 ms per pair, so about 30 s
// for the 105 pairs; one pair by the distribution 14 ms, the whole 15-variable table 13 ms; n = 10
// with ties 0.9 ms a pair, 0.6 ms the table (Spearman) and 0.5 ms (Kendall).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "kern/rechnung/rechnung.h"
#include "kern/rueckfragen.h"
#include "kern/verfahren/zusammenhang/korrelation.h"
#include "kern/verfahren/zusammenhang/korrelationskoeffizienten.h"

namespace {

// Variable j: a shuffled 1..n by a fixed linear congruential stream; with ties every third value is
// halved down to its neighbour's.
std::vector<std::vector<double>> Variablen(int k, int n, bool bindungen) {
    std::vector<std::vector<double>> v;
    std::uint32_t s = 12345;
    for (int j = 0; j < k; ++j) {
        std::vector<double> w(static_cast<std::size_t>(n));
        std::iota(w.begin(), w.end(), 1.0);
        for (int i = n - 1; i > 0; --i) {
            s = s * 134775813u + 1;
            std::swap(w[static_cast<std::size_t>(i)], w[s % static_cast<std::uint32_t>(i + 1)]);
        }
        if (bindungen)
            for (double& x : w)
                if (static_cast<int>(x) % 3 == 0) x -= 1;
        v.push_back(std::move(w));
    }
    return v;
}

void BM_SpearmanEinPaar(benchmark::State& state) {
    const auto v = Variablen(2, static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        vek::Korrelationsverteilungen verteilungen;
        benchmark::DoNotOptimize(vek::SpearmanKorrelation(v[0], v[1], verteilungen));
    }
}
BENCHMARK(BM_SpearmanEinPaar)->Args({11, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

void BM_KendallEinPaar(benchmark::State& state) {
    const auto v = Variablen(2, 10, true);
    for (auto _ : state) {
        vek::Korrelationsverteilungen verteilungen;
        benchmark::DoNotOptimize(vek::KendallKorrelation(v[0], v[1], verteilungen));
    }
}
BENCHMARK(BM_KendallEinPaar)->Unit(benchmark::kMillisecond);

// The whole computation of the dialog on 15 variables: range(0) the item of "Test", range(1) n,
// range(2) with ties.
void BM_KorrelationTabelle(benchmark::State& state) {
    const vek::Verfahren& verfahren = vek::TKorrelation::Beschreibung();
    const auto v = Variablen(15, static_cast<int>(state.range(1)), state.range(2) != 0);
    vek::Tabelle t(15, 300);
    for (std::size_t j = 0; j < v.size(); ++j)
        for (std::size_t i = 0; i < v[j].size(); ++i)
            t.Setzen(static_cast<int>(j) + 1, static_cast<int>(i) + 1,
                     std::to_string(static_cast<int>(v[j][i])));
    const vek::FesteUhr uhr;
    vek::Eingabe eingabe;
    eingabe.Tabellen = {t};
    eingabe.Zeit = &uhr;
    for (const vek::Feldbeschreibung& f : verfahren.Felder)
        eingabe.Optionsfelder.Setzen(f.Name, vek::Feldvorgabe(f, ','));
    eingabe.Optionsfelder.Setzen("Test", std::to_string(state.range(0)));
    for (auto _ : state) {
        vek::VorgegebeneAntworten antworten(std::vector<std::string>{});
        benchmark::DoNotOptimize(verfahren.Rechnen(eingabe, antworten));
    }
}
BENCHMARK(BM_KorrelationTabelle)
    ->Args({0, 11, 0})
    ->Args({0, 10, 1})
    ->Args({2, 10, 1})
    ->Unit(benchmark::kMillisecond);

// The anchor: one pair's exact Spearman p by visiting all 11! permutations of the ranks.
void BM_SpearmanAufzaehlung(benchmark::State& state) {
    const int n = 11;
    for (auto _ : state) {
        std::vector<int> p(n);
        std::iota(p.begin(), p.end(), 1);
        long treffer = 0;
        do {
            int D = 0;
            for (int i = 0; i < n; ++i)
                D += (i + 1 - p[static_cast<std::size_t>(i)]) * (i + 1 - p[static_cast<std::size_t>(i)]);
            treffer += D >= 42;
        } while (std::next_permutation(p.begin(), p.end()));
        benchmark::DoNotOptimize(treffer);
    }
}
BENCHMARK(BM_SpearmanAufzaehlung)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
