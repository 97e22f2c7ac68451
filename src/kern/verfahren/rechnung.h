#pragma once
// The shape of every procedure's computation: texts in (grids, option fields, global options, locale
// format, clock), questions through Rueckfragen, report lines and the page to show out. The GUI
// dialogs and vek-rechnen both build their windows and flags from a Verfahren description.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kern/eingabe/eingabefehler.h"  // Seite
#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/optionen.h"
#include "kern/rueckfragen.h"
#include "kern/uhr.h"

namespace vek {

// Option fields by their names in the dialog. Edit fields hold the text as typed, radio groups the
// index of the chosen item as decimal text, check boxes "an" or "aus".
class Felder {
public:
    void Setzen(const std::string& name, std::string wert) { werte_[name] = std::move(wert); }
    const std::string& Text(const std::string& name) const;
    int Index(const std::string& name) const;  // radio group; -1 when unset or not a number
    bool An(const std::string& name) const;     // check box
    bool Hat(const std::string& name) const { return werte_.count(name) != 0; }
    const std::map<std::string, std::string>& Alle() const { return werte_; }

private:
    std::map<std::string, std::string> werte_;
};

struct Eingabe {
    std::vector<Tabelle> Tabellen;  // tabelle1, tabelle2, ...
    Felder Optionsfelder;
    GlobaleOptionen Optionen;
    Formateinstellungen Format;
    const Uhr* Zeit = nullptr;          // never null when a computation runs
    std::uint32_t Zufallsstartwert = 0;  // seed of the platform generator where a procedure needs one
};

struct Ergebnis {
    std::vector<std::string> Zeilen;  // the report, UTF-8, one entry per line
    int Seite = SeiteErgebnis;        // the page to show afterwards
    std::vector<Tabelle> Ergebnistabellen;  // result grids of dialogs that have them
};

// Description of a grid of a dialog.
struct Tabellenbeschreibung {
    int Spalten = 1;
    int Zeilen = 1000;
    std::vector<std::string> Spaltenkoepfe;  // "Stichprobe", or "Stichprobe 1", "Stichprobe 2", ...
    std::string Zeilenkopf = "Wert ";        // row i is captioned Zeilenkopf + i
};

// Description of an option field. Vorgabe is the default in the field's own form (see Felder);
// a level default such as "0.05" is written with '.' and shown with the locale's separator.
struct Feldbeschreibung {
    enum class Art { Text, Auswahl, Haken };
    std::string Name;
    Art Typ = Art::Text;
    std::string Beschriftung;
    std::vector<std::string> Eintraege;  // items of a radio group
    std::string Vorgabe;
};

struct Verfahren {
    std::string Name;          // class name without the leading T: "T_Test_1", "Normvert", ...
    std::string Fenstertitel;  // window caption, also the report title
    std::vector<Tabellenbeschreibung> Tabellen;
    std::vector<Feldbeschreibung> Felder;
    std::vector<int> Hilfekontexte;  // by page; the last one also serves every further page
    std::function<Ergebnis(const Eingabe&, Rueckfragen&)> Rechnen;
};

// Every procedure the program offers, in no particular order. One line per procedure in
// verzeichnis.cpp.
const std::vector<const Verfahren*>& AlleVerfahren();
const Verfahren* VerfahrenNamens(const std::string& name);

}  // namespace vek
