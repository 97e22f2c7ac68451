#pragma once
// Reading two grid columns as pairs (paired samples): rows count from row 1 while both cells are
// filled. A row with exactly one filled cell ends the pairs with the information box "Die beiden
// Stichproben sind nicht gleich groß." and the count of the rows before it; otherwise a filled cell
// further down gives "Die beiden Stichproben enthalten mindestens ein leeres Feld." with the count.
// Fewer than 2 pairs are refused; the cells are converted row by row with the locale's number format.
#include <optional>
#include <string>
#include <vector>

#include "kern/eingabe/eingabefehler.h"
#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/rueckfragen.h"

namespace vek {

// What a dialog says when it reads pairs: the sentence when one cell of the row that ends the pairs
// is filled, the sentence when a filled cell follows further down, the least number of pairs and the
// error for fewer.
struct Paarregel {
    std::string Ungleich = "Die beiden Stichproben sind nicht gleich groß.";
    std::string Luecke = "Die beiden Stichproben enthalten mindestens ein leeres Feld.";
    int Mindestzahl = 2;
    std::string ZuWenig = "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!";
};

// On success x and y hold the n pairs 1-based (element 0 unused), as SpalteLesen does for one column;
// on failure the error names the page "Daten".
std::optional<Eingabefehler> PaareLesen(const Tabelle& tabelle, int spalte1, int spalte2,
                                        const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                        std::vector<double>& x, std::vector<double>& y,
                                        const Paarregel& regel);
std::optional<Eingabefehler> PaareLesen(const Tabelle& tabelle, int spalte1, int spalte2,
                                        const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                        std::vector<double>& x, std::vector<double>& y);

}  // namespace vek
