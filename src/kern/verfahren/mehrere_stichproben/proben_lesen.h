#pragma once
// What the dialogs for k unpaired samples share: finding the samples in the grid's columns, converting
// them, and the first report lines (sizes and locations).
#include <optional>
#include <vector>

#include "kern/eingabe/eingabefehler.h"
#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"
#include "kern/rueckfragen.h"

namespace vek {

// The sizes n_1..n_k of the samples in columns 1..k, k the highest column holding a value: each
// sample runs from row 1 to the row before its first empty cell. An empty first cell stops with "Die
// j. Stichprobe enthält keine Daten!"; a value below a gap gives the information box "Die j.
// Stichprobe enthält mindestens ein leeres Feld." (line break) "Es werden nur die ersten n Werte
// berücksichtigt.".
std::optional<Eingabefehler> ProbenZaehlen(const Tabelle& tabelle, Rueckfragen& rueckfragen,
                                           std::vector<int>& groessen);

// Columns 1..groessen.size() converted with the locale's format; "Datenformat nicht zur Berechnung
// geeignet!" at the first cell that is not a number.
std::optional<Eingabefehler> ProbenUmwandeln(const Tabelle& tabelle, const std::vector<int>& groessen,
                                             const Formateinstellungen& format, Mehrstichprobenfeld& feld);

// The grid of the k-sample dialogs: 15 columns "Stichprobe 1" .. "Stichprobe 15", 300 rows.
Tabellenbeschreibung Probentabelle();

// The whole reading of a k-sample dialog: ProbenZaehlen; with `mindestzahl` 2 the first sample with
// fewer values gives the information box "Die j. Stichprobe enthält zu wenig Daten (mindestens 2 Werte
// erforderlich)." (line break) "Es werden nur die Stichproben davor berücksichtigt." and ends the list
// before it; fewer than 3 samples stop with "Zu wenig Stichproben (mindestens 3 erforderlich)!"; then
// ProbenUmwandeln. Errors go to r.Fehler.
std::optional<Mehrstichprobenfeld> ProbenLesen(Rechnung& r, int mindestzahl);

// With ZeigeStichprobengroesse "Stichprobengröße n(j) = " + n_j per sample and an empty line.
void Stichprobengroessen(Bericht& bericht, const Mehrstichprobenfeld& feld);
// "Median der Stichprobe j = " + median per sample, then an empty line.
void Medianzeilen(Bericht& bericht, const Mehrstichprobenfeld& feld);

}  // namespace vek
