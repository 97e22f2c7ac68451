#pragma once
// Data files of a grid: the own format ".vek" and the tab-separated text export ".txt", both
// Windows-1252 text with CR LF line ends. The text export is read back by the reader of all text
// tables (kern/dateien/textdatei.h); which format a file has, kern/dateien/datendatei.h decides.
//
// .vek: line 1 the number of columns C, line 2 the number of rows R, then the C·R cell texts column
// by column, one per line, an empty cell as an empty line. C and R describe the block from (1, 1) to
// the last column and row that hold any text.
//
// Boxes and the cut-off question go through Rueckfragen; the front end only picks the file name.
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/rueckfragen.h"

namespace vek {

inline constexpr const char* kKeineDatenZumSpeichern = "Keine Daten zum Speichern vorhanden!";
inline constexpr const char* kDateifehler = "Dateifehler!";
inline constexpr const char* kTabelleBeschnitten =
    "Die gespeicherte Tabelle ist größer und wird entsprechend beschnitten.";
inline constexpr const char* kDateiformatUngeeignet = "Das Dateiformat ist nicht für Vek geeignet!";

// The block (1, 1)..(Spalten, Zeilen) that holds every non-empty data cell; 0 x 0 for an empty grid.
struct Datenblock {
    int Spalten = 0;
    int Zeilen = 0;
    bool Leer() const { return Spalten == 0 || Zeilen == 0; }
};
Datenblock DatenAusdehnung(const Tabelle& tabelle);

// True when the last three characters of the name are exactly "txt" (case-sensitive: "a.TXT" is not).
bool IstTextExport(std::string_view dateiname);

// The bytes of the two formats (Windows-1252, CR LF). A line break inside a cell text would break
// the file's structure, so CR and LF inside a cell are written as blanks (and a tab in the text
// export). A text export cell that the text reader would take apart or change (one holding a quote,
// a semicolon or a comma, blanks at its ends, "NA") is written in quotes.
std::string VekDateiInhalt(const Tabelle& tabelle);
std::string TextExportInhalt(const Tabelle& tabelle);

// Before the save dialog: false (after the information box) when the grid holds no data.
bool SpeichernMoeglich(const Tabelle& tabelle, Rueckfragen& fragen);

enum class Ladeergebnis {
    Dateifehler,   // the file could not be opened; nothing changed ("Dateifehler!" was shown)
    Abgebrochen,   // the cut-off question was answered with Cancel; nothing changed
    Geladen,       // the grid holds the file's cells
    Formatfehler,  // "Das Dateiformat ist nicht für Vek geeignet!" was shown; cells read so far stay
    Abgelehnt,     // a text file refused with an error box saying why; nothing changed
};

// Fills the grid from an opened .vek stream: counts, cut-off question when the stored table is larger
// than the grid, then the grid is emptied and the cells are read column by column. Every "," and "."
// becomes the decimal separator of the format. Cells outside the grid are skipped; a short file
// leaves the remaining cells empty. Lines may end in CR LF, LF or a lone CR; a NUL byte marks a
// binary file. The work is bounded by the file's length and the grid's columns, never by the counts
// alone, and nothing is allocated by them.
Ladeergebnis VekDateiLesen(std::istream& ein, Tabelle& tabelle, const Formateinstellungen& format,
                           Rueckfragen& fragen);

// Opens a file for reading as bytes; false for a folder or a file that cannot be opened.
bool ZumLesenOeffnen(const std::string& pfad, std::ifstream& ein);

// The same from a file; "Dateifehler!" when it cannot be opened.
Ladeergebnis VekDateiLaden(const std::string& pfad, Tabelle& tabelle, const Formateinstellungen& format,
                           Rueckfragen& fragen);

}  // namespace vek
