#pragma once
// Tab-separated text in and out of a data grid: splitting pasted text into cells, cut at the grid's
// edge, the overwrite question, and building the text of a copied block.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/eingabe/auswahl.h"
#include "kern/eingabe/tabelle.h"
#include "kern/rueckfragen.h"

namespace vek {

inline constexpr const char* kEingefuegtBeschnitten =
    "Die eingefügten Daten sind größer als die Tabelle und werden entsprechend beschnitten.";

// One field of pasted text and the cell it goes to. Text points into the pasted text.
struct Einfuegefeld {
    Zelle Ziel;
    std::string_view Text;
};

// Pasted text split into fields. Separators are Tab (next column), line feed and carriage return
// (next row, back to the start column); a carriage return is taken as the first half of CR LF, so
// the character after it is skipped. A last field without a separator after it counts only when it
// is not empty, so a closing line end adds no empty row. Fields beyond the last column or row are
// dropped; the split goes past the last row only until it meets a dropped field that holds text, so
// the fields kept are bounded by the grid and the work by the text.
struct Einfuegeplan {
    std::vector<Einfuegefeld> Felder;  // in text order, all inside the grid
    Zelle Start;
    bool Beschnitten = false;  // a field holding text fell beyond the grid's last column or row
    int RechtesteSpalte = 0;   // of the fields kept; 0 when there are none
    int LetzteZeile = 0;

    bool Leer() const { return Felder.empty(); }
    // The block from the start cell to the rightmost column and last row written.
    Zellbereich Block() const { return Zellbereich::Aus(Start, {RechtesteSpalte, LetzteZeile}); }
};

Einfuegeplan EinfuegenPlanen(std::string_view text, Zelle start, int spalten, int zeilen);

// True when some field would land on a non-empty cell (empty fields included: they empty it).
bool UeberschreibtWerte(const Einfuegeplan& plan, const Tabelle& tabelle);

struct Einfuegeergebnis {
    bool Geschrieben = false;
    Zellbereich Auswahl;  // the new selection; the old one when nothing was written
};

// Pastes text into the grid. text: the clipboard's text, none when it holds no text. The start is
// the selection's top-left cell, from the context menu its bottom-right cell. With warnings on, a
// paste over filled cells asks "Es werden vorhandene Werte überschrieben." once; Cancel writes
// nothing. When text falls beyond the grid, the information box kEingefuegtBeschnitten comes before
// the cells are written; the cells inside are written all the same.
Einfuegeergebnis TextEinfuegen(const std::optional<std::string>& text, Tabelle& tabelle, Zellbereich auswahl,
                               bool ausKontextmenue, bool zeigeWarnungen, Rueckfragen& fragen);

// The text of a block for the clipboard: cells of a row joined by Tab, every row ending in CR LF.
std::string BereichText(const Tabelle& tabelle, Zellbereich bereich);
// The block from (1, 1) to the last column and row holding data; empty text for an empty grid.
std::string AlleDatenText(const Tabelle& tabelle);

}  // namespace vek
