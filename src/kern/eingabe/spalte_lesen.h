#pragma once
// Reading a grid column into a sample.
//
// Samples are 1-based like the grid rows: a std::vector<double> of size n + 1 whose element 0 is
// unused (0.0) and whose elements 1..n are the values in row order. std::span(x).subspan(1) is the
// 0-based view where one is needed.
#include <optional>
#include <string>
#include <vector>

#include "kern/eingabe/eingabefehler.h"
#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/rueckfragen.h"

namespace vek {

// What a dialog says about one of its columns.
struct Spaltenregel {
    // Sentence of the information box when values follow an empty cell,
    // e.g. "Die Stichprobe enthält mindestens ein leeres Feld."
    std::string LueckenSatz;
    int Mindestzahl = 1;
    // Error when fewer values are given, e.g. "Zu wenig Daten (mindestens 2 Werte erforderlich)!"
    std::string ZuWenig;
};

// The number of values of column `spalte`: the non-empty cells from row 1 down to the first empty
// one. `luecke` tells whether a non-empty cell follows below that empty cell.
int SpaltenLaenge(const Tabelle& tabelle, int spalte, bool* luecke = nullptr);

// The whole rule: count the values; when more follow after a gap, show the information box (the
// rule's sentence, line break, "Es werden nur die ersten n Werte berücksichtigt.") and go on with
// n; refuse fewer than the minimum; convert cells 1..n with the locale's number format. On success
// `werte` holds the sample (see above); on failure the error names the page "Daten".
std::optional<Eingabefehler> SpalteLesen(const Tabelle& tabelle, int spalte, const Spaltenregel& regel,
                                         const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                         std::vector<double>& werte);

// Two unpaired samples from columns spalte1 and spalte2 as the two-sample dialogs read them: both
// columns counted first, each with its own information box ("Die erste Stichprobe enthält mindestens ein
// leeres Feld.", "Die zweite Stichprobe ..."); fewer than `mindestzahl` values in either refused with
// "Zu wenig Daten (mindestens N Werte pro Stichprobe erforderlich)!"; then column 1 and column 2
// converted. x and y are 1-based as above.
std::optional<Eingabefehler> ZweiSpaltenLesen(const Tabelle& tabelle, int spalte1, int spalte2,
                                              int mindestzahl, const Formateinstellungen& format,
                                              Rueckfragen& rueckfragen, std::vector<double>& x,
                                              std::vector<double>& y);

}  // namespace vek
