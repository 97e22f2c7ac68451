#pragma once
// What the file tests compare after a load: the grid's filled cells and the boxes shown.
#include <string>
#include <tuple>
#include <vector>

#include "kern/eingabe/tabelle.h"
#include "kern/rueckfragen.h"

namespace vek {

using Zellen = std::vector<std::tuple<int, int, std::string>>;

// The non-empty cells, column by column.
inline Zellen Gefuellt(const Tabelle& t) {
    Zellen z;
    for (int s = 1; s <= t.Spalten(); ++s)
        for (int r = 1; r <= t.Zeilen(); ++r)
            if (!t.Zelle(s, r).empty()) z.emplace_back(s, r, t.Zelle(s, r));
    return z;
}

// The texts of the boxes and questions, in order.
inline std::vector<std::string> Meldungen(const VorgegebeneAntworten& fragen) {
    std::vector<std::string> m;
    for (const auto& e : fragen.Protokoll()) m.push_back(e.text);
    return m;
}

}  // namespace vek
