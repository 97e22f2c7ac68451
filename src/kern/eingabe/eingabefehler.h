#pragma once
// An input error found before a computation starts: the text of the error box and the page of the
// test dialog that holds the faulty input.
#include <string>

namespace vek {

// Pages of a test dialog by index; dialogs with more pages number them on from 3. SeiteUnveraendert:
// the dialog stays on the page it shows.
enum Seite : int { SeiteUnveraendert = -1, SeiteDaten = 0, SeiteOptionen = 1, SeiteErgebnis = 2 };

// The page that holds grid i (from 1): "Daten", or the grid's own page where the procedure puts its
// grids on pages of their own (Tabellenbeschreibung::Seite). The dialog finds the page's index.
constexpr int SeiteTabelle(int i) { return i <= 1 ? SeiteDaten : 100 + i; }

struct Eingabefehler {
    std::string Meldung;
    int Seite = SeiteDaten;

    bool operator==(const Eingabefehler&) const = default;
};

}  // namespace vek
