#pragma once
// Tables as CSV or plain text (.csv, .txt, .tsv, .dat), as spreadsheets, survey tools, measuring
// devices and R write them. Reading takes from the file's content what the file does not say:
// - the encoding: UTF-8 with or without byte-order mark, UTF-16 with byte-order mark, and any bytes
//   that are not UTF-8 as Windows-1252;
// - the field separator: semicolon, tab or comma, unless the caller names one;
// - the decimal mark, column by column ("1,5" or "1.5"): numbers come into the grid with the
//   program's decimal separator, text stays text;
// - a first row of column names, and the row-number column R's write.csv puts first.
// Fields follow RFC 4180: quotes around a field that holds a separator, a quote or a line break,
// doubled quotes inside. Lines end in CR LF, LF or CR. An unquoted NA (R's missing value) and "" are
// empty cells. A file that cannot be taken as a table is refused with a German message before the
// grid changes; the work is bounded by the grid's size and kTextdateiHoechstens, never by the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "kern/dateien/vek_datei.h"

namespace vek {

// The most of a file that is read: far more than any grid holds. Of a longer file this much is read,
// which is enough when the grid is full before its end (the rest is cut off as from any file too
// large for the grid); otherwise the file is refused.
inline constexpr std::size_t kTextdateiHoechstens = std::size_t{64} << 20;
// The longest record taken: a row of a table is far shorter, a longer line is no table.
inline constexpr std::size_t kZeileHoechstens = std::size_t{1} << 20;

// The field separator to use; none: detect it.
using Trennzeichenwahl = std::optional<char>;

// Fills the grid from the bytes of a text file; `vollstaendig` is false when they are only the first
// kTextdateiHoechstens bytes of a longer file. Messages go through `fragen`: an error box for a file
// that is refused (the grid is unchanged, Ladeergebnis::Abgelehnt), the cut-off question when the
// data reach beyond the grid, and a Hinweis for each row or column left out or guess made.
Ladeergebnis TextdateiLesen(std::string_view bytes, bool vollstaendig, Tabelle& tabelle,
                            const Formateinstellungen& format, Rueckfragen& fragen,
                            Trennzeichenwahl trennzeichen = std::nullopt);

// CSV as German spreadsheets write and read it: UTF-8 with byte-order mark, ";" between fields,
// decimal comma, CR LF; the block from (1, 1) to the last column and row holding data.
std::string CsvInhalt(const Tabelle& tabelle, const Formateinstellungen& format);

// A cell as a field of a text file with the given separator: in quotes (inner quotes doubled) when
// the reader would otherwise take it apart or change it, else as it is.
std::string Textfeld(const std::string& zelle, char trenner);

// A separator as messages name it: „;“, „,“ or Tabulator.
std::string Trennzeichenname(char trenner);

}  // namespace vek
