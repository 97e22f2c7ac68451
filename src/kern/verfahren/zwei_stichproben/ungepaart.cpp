/*
 * Defines the two shared option fields, reads two unpaired columns with the larger one first, and
 * writes the first lines of a two-sample report in the grid's order. GroessereZuerst records any
 * exchange in vertauscht, and Stichprobenkopf needs that flag to undo it.
 */
#include "kern/verfahren/zwei_stichproben/ungepaart.h"

#include <utility>

#include "kern/numerik/sortieren.h"

namespace vek {

const Feldbeschreibung Fragestellungsfeld{
    "Fragestellung", Feldbeschreibung::Art::Auswahl, "Fragestellung", {"  einseitig", "  zweiseitig"}, "1"};
const Feldbeschreibung Signifikanzfeld{
    "option1", Feldbeschreibung::Art::Text, "Signifikanzniveau", {}, "0.05"};

std::optional<UngepaarteStichproben> GroessereZuerst(Rechnung& r, int mindestzahl) {
    auto proben = r.Ungepaart(mindestzahl);
    if (!proben) return std::nullopt;
    UngepaarteStichproben u{std::move(proben->Zeile1), std::move(proben->Zeile2)};
    // Strictly fewer: equal sizes keep grid order. For example, 5 against 8 values are exchanged
    // so that x holds the 8.
    if (u.x.size() < u.y.size()) {
        std::swap(u.x, u.y);
        u.vertauscht = true;
    }
    return u;
}

void Stichprobenkopf(Zeilenpuffer& z, std::span<const double> x, std::span<const double> y, bool vertauscht,
                     const GlobaleOptionen& optionen, const Zahlformat& zahl) {
    // Undoes the exchange, so n(1) and median 1 always belong to grid column 1.
    const std::span<const double> erste = vertauscht ? y : x, zweite = vertauscht ? x : y;
    if (optionen.ZeigeStichprobengroesse) {
        z.Setzen(1, "Stichprobengröße n(1) = " + std::to_string(erste.size()));
        z.Setzen(2, "Stichprobengröße n(2) = " + std::to_string(zweite.size()));
        z.Setzen(3, "");
    }
    z.Setzen(4, "Median der Stichprobe 1 = " + zahl.Pruef(MedianVon(erste)));
    z.Setzen(5, "Median der Stichprobe 2 = " + zahl.Pruef(MedianVon(zweite)));
    z.Setzen(6, "");
}

}  // namespace vek
