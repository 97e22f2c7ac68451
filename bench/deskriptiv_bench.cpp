// "Kennwerte und Verteilung" on a full grid: 15 columns of 1000 values, every statistic ticked, the
// chart pages built; with a fixed chart choice and with the automatic choice (a Shapiro-Wilk test per
// column). Both must stay well below a visible pause.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "kern/verfahren/beschreibung/deskriptiv.h"

namespace {

void Deskriptiv(benchmark::State& state, int verteilung) {
    vek::FesteUhr uhr;
    vek::Eingabe eingabe;
    vek::Tabelle t(15, 1000);
    for (int s = 1; s <= 15; ++s)
        for (int z = 1; z <= 1000; ++z) {
            std::string text = std::to_string(std::sin(s * 1000.0 + z) * 10 + (z % 13));
            for (char& c : text)
                if (c == '.') c = ',';
            t.Setzen(s, z, text);
        }
    eingabe.Tabellen = {t};
    eingabe.Zeit = &uhr;
    for (const auto& f : vek::TDeskriptiv::Beschreibung().Felder)
        if (f.Typ == vek::Feldbeschreibung::Art::Haken) eingabe.Optionsfelder.Setzen(f.Name, "an");
    eingabe.Optionsfelder.Setzen("Verteilung", std::to_string(verteilung));
    eingabe.Optionsfelder.Setzen("option1", "0,1");
    for (auto _ : state) {
        vek::VorgegebeneAntworten antworten;
        benchmark::DoNotOptimize(vek::TDeskriptiv::Rechnen(eingabe, antworten));
    }
}

void BM_Deskriptiv15x1000Boxplot(benchmark::State& state) { Deskriptiv(state, 2); }
BENCHMARK(BM_Deskriptiv15x1000Boxplot)->Unit(benchmark::kMillisecond);

void BM_Deskriptiv15x1000Autowahl(benchmark::State& state) { Deskriptiv(state, 4); }
BENCHMARK(BM_Deskriptiv15x1000Autowahl)->Unit(benchmark::kMillisecond);

}  // namespace
