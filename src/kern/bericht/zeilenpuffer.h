#pragma once
// The line buffer through which the shared engines hand their report back (`Ergebniszeilen` of the
// two-sample engines, `Mehrstichprobenzeilen` of the k-sample engines): numbered slots 1..5054, each
// either a report line or "#" for a slot the engine does not use. Every slot starts as "#", so a slot
// the engine never writes is skipped too. The caller appends a fixed range, skipping "#".
//
// Lines are not cut to the 130 characters the slots once held: a longer line is kept whole rather
// than losing its end.
#include <string>
#include <vector>

namespace vek {

class Zeilenpuffer {
public:
    static constexpr int Groesse = 5054;
    static constexpr const char* Unbenutzt = "#";

    Zeilenpuffer() : zeilen_(Groesse, Unbenutzt) {}

    // Slot nr (1..Groesse); out of range throws std::out_of_range.
    const std::string& operator[](int nr) const { return zeilen_.at(Index(nr)); }
    void Setzen(int nr, std::string zeile) { zeilen_.at(Index(nr)) = std::move(zeile); }
    void Unbenutzen(int nr) { Setzen(nr, Unbenutzt); }

    // Appends slots von..bis to `ziel`, leaving out every "#".
    void Anhaengen(std::vector<std::string>& ziel, int von, int bis) const;

private:
    static std::size_t Index(int nr) { return static_cast<std::size_t>(nr - 1); }
    std::vector<std::string> zeilen_;
};

}  // namespace vek
