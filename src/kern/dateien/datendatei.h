#pragma once
// A grid's data file of whichever kind its name says: the own format .vek, CSV (.csv) or text with
// tabs (.txt, .tsv, .dat). The one place that picks the format, for the dialogs' "Speichern" and
// "Öffnen", the result grids' save buttons and vek-rechnen (its data files and --ergebnis).
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "kern/dateien/textdatei.h"
#include "kern/dateien/vek_datei.h"

namespace vek {

enum class Dateiformat { Vek, Csv, Text };

// The format a grid is saved in: CSV for ".csv" (in any case), text with tabs for a name whose last
// three characters are exactly "txt" and for ".tsv" and ".dat", .vek for any other name (so
// "a.TXT" gets the .vek format, as it always did).
Dateiformat Speicherformat(std::string_view dateiname);

// The format a file of that name is read in: .vek for ".vek", text (CSV or tabs, detected) for the
// names Speicherformat writes as CSV or text. Nothing for other names, whose content decides: a file
// that begins with two lines of counts and holds as many cell lines as they say is a .vek file.
std::optional<Dateiformat> Ladeformat(std::string_view dateiname);

// Writes the grid in the format its name asks for, replacing the file; CSV with the decimal comma,
// whatever the program's decimal separator. Returns false after an error box when the file cannot
// be created or written.
bool DatenSchreiben(const Tabelle& tabelle, const std::string& pfad, const Formateinstellungen& format,
                    Rueckfragen& fragen);

// Fills the grid from an opened file, read as its name says (Ladeformat). `trennzeichen` applies to
// text files only.
Ladeergebnis DatendateiLesen(std::istream& ein, std::string_view dateiname, Tabelle& tabelle,
                             const Formateinstellungen& format, Rueckfragen& fragen,
                             Trennzeichenwahl trennzeichen = std::nullopt);

// The same from a file; "Dateifehler!" when it cannot be opened.
Ladeergebnis DatendateiLaden(const std::string& pfad, Tabelle& tabelle, const Formateinstellungen& format,
                             Rueckfragen& fragen, Trennzeichenwahl trennzeichen = std::nullopt);

}  // namespace vek
