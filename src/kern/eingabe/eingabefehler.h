#pragma once
// An input error found before a computation starts: the text of the error box and the page of the
// test dialog that holds the faulty input.
#include <string>

namespace vek {

// Pages of a test dialog by index; dialogs with more pages number them on from 3. SeiteUnveraendert:
// the dialog stays on the page it shows.
enum Seite : int { SeiteUnveraendert = -1, SeiteDaten = 0, SeiteOptionen = 1, SeiteErgebnis = 2 };

struct Eingabefehler {
    std::string Meldung;
    int Seite = SeiteDaten;

    bool operator==(const Eingabefehler&) const = default;
};

}  // namespace vek
