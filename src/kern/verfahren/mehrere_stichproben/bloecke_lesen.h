#pragma once
// What the dialogs for k paired samples share: the treatments in the grid's columns and the blocks in
// its rows, read as one matrix of complete rows.
#include <optional>

#include "kern/bericht/bericht.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"

namespace vek {

// k = the highest column holding a value in any row; n = the rows from row 1 in which all k columns
// are filled (the first row with an empty cell ends the blocks). A value in a later row gives the
// information box "Die k Stichproben sind nicht gleich groß." (line break) "Es werden nur die ersten n
// Werte berücksichtigt."; then k <= 2 stops with "Zu wenig Stichproben (mindestens 3 erforderlich)!",
// n <= 1 with "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!" (errors go to
// r.Fehler, the result is false).
bool BloeckeZaehlen(Rechnung& r, int& k, int& n);

// BloeckeZaehlen, then the cells as numbers: one that is not stops with "Datenformat nicht zur
// Berechnung geeignet!". Every column of the result holds the n values of its treatment.
std::optional<Mehrstichprobenfeld> BloeckeLesen(Rechnung& r);

// With ZeigeStichprobengroesse "Stichprobengröße n = " + n and an empty line.
void Blockzahl(Bericht& bericht, int n);

}  // namespace vek
