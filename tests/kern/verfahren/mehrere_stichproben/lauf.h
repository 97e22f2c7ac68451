#pragma once
// A run of a k-sample procedure on grid columns given as texts, with answers given in advance.
#include <string>
#include <vector>

#include "../zwei_stichproben/lauf.h"

namespace vek::test {

struct Mehrlauf : Lauf {
    // The procedure `name` on the columns 1..spalten.size() of its grid, its option fields at their
    // defaults.
    Mehrlauf(const std::string& name, const std::vector<Zeilen>& spalten,
             std::vector<std::string> vorgaben = {})
        : Lauf(name, {}, {}, std::move(vorgaben)) {
        const Tabellenbeschreibung& form = verfahren.Tabellen.at(0);
        Tabelle t(form.Spalten, form.Zeilen);
        for (std::size_t j = 0; j < spalten.size(); ++j)
            for (std::size_t i = 0; i < spalten[j].size(); ++i)
                t.Setzen(static_cast<int>(j) + 1, static_cast<int>(i) + 1, spalten[j][i]);
        eingabe.Tabellen = {t};
    }
};

// A clock that moves a minute at every reading.
struct Minutenuhr : LaufendeUhr {
    Minutenuhr() : LaufendeUhr(60001) {}
};

}  // namespace vek::test
