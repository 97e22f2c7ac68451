#pragma once
// Cells, blocks and the whole-grid actions of a data grid, on the texts alone: the bounding box of
// the data, the data corners that Shift+Home and Shift+End jump to, emptying a block, clearing the
// grid and the question before data are discarded.
#include <algorithm>
#include <optional>

#include "kern/eingabe/tabelle.h"
#include "kern/rueckfragen.h"

namespace vek {

struct Zelle {
    int Spalte = 1, Zeile = 1;
    bool operator==(const Zelle&) const = default;
};

// A block of cells with Links <= Rechts and Oben <= Unten.
struct Zellbereich {
    int Links = 1, Oben = 1, Rechts = 1, Unten = 1;
    bool operator==(const Zellbereich&) const = default;

    static Zellbereich Aus(Zelle a, Zelle b) {
        return {std::min(a.Spalte, b.Spalte), std::min(a.Zeile, b.Zeile), std::max(a.Spalte, b.Spalte),
                std::max(a.Zeile, b.Zeile)};
    }
    bool Enthaelt(Zelle z) const {
        return z.Spalte >= Links && z.Spalte <= Rechts && z.Zeile >= Oben && z.Zeile <= Unten;
    }
    Zelle ObenLinks() const { return {Links, Oben}; }
    Zelle UntenRechts() const { return {Rechts, Unten}; }
};

// The block from the smallest to the largest column and row holding a non-empty cell; none when
// the grid is empty.
std::optional<Zellbereich> DatenBereich(const Tabelle& tabelle);

// The corner Shift+Home selects to, starting from the cursor cell.
Zelle DatenEckeObenLinks(const Tabelle& tabelle, Zelle cursor);
// The corner Shift+End selects to, starting from the cursor cell.
Zelle DatenEckeUntenRechts(const Tabelle& tabelle, Zelle cursor);

// Empties every cell of the block that lies inside the grid.
void BereichLeeren(Tabelle& tabelle, Zellbereich bereich);

// Empties all data cells, after the question "Vorhandene Daten werden gelöscht!" when warnings are on
// and the grid holds data. True when the grid is empty afterwards.
bool TabelleLeeren(Tabelle& tabelle, bool zeigeWarnungen, Rueckfragen& fragen);

// Before data are discarded (closing a dialog, loading a file): true to go on.
bool DatenVerwerfenPruefen(const Tabelle& tabelle, bool zeigeWarnungen, Rueckfragen& fragen);

}  // namespace vek
