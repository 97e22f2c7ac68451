#pragma once
// The two forms of the McNemar test's data and how each is rewritten from the other: raw pairs of two
// texts (grid 1, one pair per row) and the summarized 2 × 2 table of counts (grid 2, sample 1 in the
// rows, sample 2 in the columns, "Merkmal 1" first).
#include <cstdint>
#include <optional>
#include <string>

#include "kern/eingabe/eingabefehler.h"
#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/rueckfragen.h"

namespace vek {

// The dialog's pages of the two grids, where their input errors send the user.
inline constexpr int SeiteRohdaten = SeiteTabelle(1);
inline constexpr int SeiteZusammengefasst = SeiteTabelle(2);

// a = (Merkmal 1, Merkmal 1), b = (1, 2), c = (2, 1), d = (2, 2), as (sample 1, sample 2).
struct McNemarTafel {
    std::int64_t a = 0, b = 0, c = 0, d = 0;
    std::int64_t n() const { return a + b + c + d; }
    bool operator==(const McNemarTafel&) const = default;
};

// The four cells of the summarized grid, checked in the order a, b, c, d: empty "Eingabe enthält leere
// Felder!", not a number "Datenformat nicht zur Berechnung geeignet!", not whole "Es können nur ganze
// Zahlen eingegeben werden!", negative "Es können nur positive Zahlen eingegeben werden!", not written
// as a plain integer "Datenformat nicht zur Berechnung geeignet!", above 2^31 - 1 "Die Anzahlen dürfen
// höchstens 2147483647 betragen!".
std::optional<Eingabefehler> TafelLesen(const Tabelle& tafel, const Formateinstellungen& format,
                                        McNemarTafel& t);

// The raw pairs, rows from 1 down to the first with an empty cell (information boxes for a row with one
// empty cell or values below the pairs); fewer than 2 pairs or a third distinct text are errors. The
// first text met is Merkmal 1, the first other text Merkmal 2 (exact comparison).
std::optional<Eingabefehler> RohdatenZaehlen(const Tabelle& roh, Rueckfragen& rueckfragen, McNemarTafel& t);

// The summarized grid from the counts.
void TafelSchreiben(const McNemarTafel& t, Tabelle& tafel);

// The raw grid from the counts: a rows "1"/"1", b rows "1"/"0", c rows "0"/"1", d rows "0"/"0", every
// further row emptied. When the pairs need more rows than the grid has, the grid stays as it was and the
// information box "Die Rohdaten passen nicht in die Tabelle (höchstens N Paare)." (line break) "Die
// Berechnung erfolgt mit den zusammengefassten Daten." is shown; the result is false.
bool RohdatenSchreiben(const McNemarTafel& t, Tabelle& roh, Rueckfragen& rueckfragen);

}  // namespace vek
