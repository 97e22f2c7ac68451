#pragma once
// What the engines and dialogs for two unpaired samples share: the dialogs' reading of the two columns
// (the larger sample first), the two-sided hypotheses, and the engines' first report lines.
#include <optional>
#include <span>
#include <vector>

#include "kern/bericht/zahlformat.h"
#include "kern/bericht/zeilenpuffer.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// The two samples as the dialog hands them to an engine: the column with more values first.
struct UngepaarteStichproben {
    std::vector<double> x, y;  // 1-based; x the engine's row 1
    bool vertauscht = false;   // x is the grid's second column
    std::span<const double> Zeile1() const { return std::span<const double>(x).subspan(1); }
    std::span<const double> Zeile2() const { return std::span<const double>(y).subspan(1); }
};

// Columns 1 and 2 with at least `mindestzahl` values each; exchanged when column 1 has fewer values
// than column 2.
std::optional<UngepaarteStichproben> GroessereZuerst(Rechnung& r, int mindestzahl);

// Slots 1 to 6 of the engines: with ZeigeStichprobengroesse "Stichprobengröße n(1) = ", "... n(2) = " and
// an empty line; "Median der Stichprobe 1 = ", "... 2 = " and an empty line; all in the grid's order, so
// row 2 comes first when `vertauscht`.
void Stichprobenkopf(Zeilenpuffer& z, std::span<const double> x, std::span<const double> y, bool vertauscht,
                     const GlobaleOptionen& optionen, const Zahlformat& zahl);

// The two-sided hypotheses of the rank tests for two unpaired samples.
inline constexpr const char* MedianeGleich =
    "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen.";
inline constexpr const char* MedianeVerschieden =
    "Alternativhypothese: Die beiden Stichproben unterscheiden sich in ihren Medianen.";

}  // namespace vek
