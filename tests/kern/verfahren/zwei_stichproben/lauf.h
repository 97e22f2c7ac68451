#pragma once
// A run of a two-sample procedure on grid columns given as texts, with answers given in advance, and
// whole reports written as text.
#include <sstream>
#include <string>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek::test {

using Zeilen = std::vector<std::string>;

// A grid of `spalten` x `zeilen` cells, its columns filled from the top with the given texts.
inline Tabelle Spalten(int spalten, int zeilen, const std::vector<Zeilen>& inhalt) {
    Tabelle t(spalten, zeilen);
    for (std::size_t j = 0; j < inhalt.size(); ++j)
        for (std::size_t i = 0; i < inhalt[j].size(); ++i)
            t.Setzen(static_cast<int>(j) + 1, static_cast<int>(i) + 1, inhalt[j][i]);
    return t;
}

struct Lauf {
    const Verfahren& verfahren;
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    // The procedure `name` on the two columns, its option fields at their defaults.
    Lauf(const std::string& name, const Zeilen& spalte1, const Zeilen& spalte2,
         std::vector<std::string> vorgaben = {})
        : Lauf(name, Spalten(2, 998, {spalte1, spalte2}), std::move(vorgaben)) {}

    // The procedure `name` on the grid `t`.
    Lauf(const std::string& name, Tabelle t, std::vector<std::string> vorgaben = {})
        : verfahren(*VerfahrenNamens(name)), antworten(std::move(vorgaben)) {
        eingabe.Tabellen = {std::move(t)};
        eingabe.Zeit = &uhr;
        std::vector<std::string> namen;
        for (const Feldbeschreibung& f : verfahren.Felder) {
            eingabe.Optionsfelder.Setzen(f.Name, Feldvorgabe(f, ','));
            namen.push_back(f.Name);
        }
        eingabe.Optionsfelder.Deklarieren(namen);
    }
    Lauf& Feld(const std::string& name, const std::string& wert) {
        eingabe.Optionsfelder.Setzen(name, wert);
        return *this;
    }
    Ergebnis Rechnen() { return verfahren.Rechnen(eingabe, antworten); }
    Zeilen Meldungen() const {
        Zeilen m;
        for (const auto& e : antworten.Protokoll()) m.push_back(e.text);
        return m;
    }
};

// A clock that moves `schritt` ms (1 s unless given) at every reading.
class LaufendeUhr : public Uhr {
public:
    explicit LaufendeUhr(std::uint32_t schritt = 1000) : schritt_(schritt) {}
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return tick_ += schritt_; }

private:
    std::uint32_t schritt_;
    mutable std::uint32_t tick_ = 0;
};

// A report written as one text, a line per line; the header with date and time and the title line
// are put in front.
inline Zeilen Bericht(const std::string& titel, const std::string& text) {
    Zeilen z{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
             "######   " + titel + "   ######", ""};
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

}  // namespace vek::test
