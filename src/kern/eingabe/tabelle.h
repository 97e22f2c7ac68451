#pragma once
// A data grid as texts: the cells below and right of the caption row and column, 1-based like the
// grid (column 1, row 1 is the first data cell).
#include <string>
#include <vector>

namespace vek {

class Tabelle {
public:
    Tabelle() = default;
    Tabelle(int spalten, int zeilen) : spalten_(spalten), zeilen_(zeilen),
        zellen_(static_cast<std::size_t>(spalten) * zeilen) {}

    int Spalten() const { return spalten_; }
    int Zeilen() const { return zeilen_; }

    const std::string& Zelle(int spalte, int zeile) const { return zellen_[Index(spalte, zeile)]; }
    void Setzen(int spalte, int zeile, std::string text) { zellen_[Index(spalte, zeile)] = std::move(text); }

    // True when no data cell holds text.
    bool Leer() const;

private:
    std::size_t Index(int spalte, int zeile) const {
        return static_cast<std::size_t>(spalte - 1) * zeilen_ + (zeile - 1);
    }
    int spalten_ = 0, zeilen_ = 0;
    std::vector<std::string> zellen_;  // column by column
};

}  // namespace vek
