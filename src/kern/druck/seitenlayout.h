#pragma once
// Page layout of printed reports and grids, computed apart from any device: the front end hands in
// the page geometry and the font's measures as plain numbers and paints the positioned texts and
// lines of each page. All coordinates are device pixels relative to the printable area's top left;
// a text's y is the top of its line. Roundings half up, as Runden.
#include <string>
#include <string_view>
#include <vector>

#include "kern/eingabe/tabelle.h"

namespace vek {

struct Seitengeometrie {
    int Breite = 0;          // printable width W
    int Hoehe = 0;           // printable height H
    int VersatzLinks = 0;    // unprintable offset of the paper's left edge
    int VersatzOben = 0;     // unprintable offset of the paper's top edge
    double PixelProMmX = 0;  // pixels per inch / 25.4
    double PixelProMmY = 0;
    int Grundhoehe = 0;  // h: height of the text "AÄgq" in the printer font
};

// Width in pixels of a UTF-8 text in the printer font (normal style).
class Schriftmass {
public:
    virtual ~Schriftmass() = default;
    virtual int Breite(std::string_view text) const = 0;
};

struct Drucktext {
    int x = 0, y = 0;
    std::string Text;   // UTF-8
    bool Fett = false;  // bold on top of the chosen style
    bool operator==(const Drucktext&) const = default;
};

struct Drucklinie {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int Stiftbreite = 1;
    bool operator==(const Drucklinie&) const = default;
};

struct Druckseite {
    std::vector<Drucktext> Texte;
    std::vector<Drucklinie> Linien;
};

// Margins: the larger of 15 mm and the unprintable offset.
int RandLinks(const Seitengeometrie& g);
int RandOben(const Seitengeometrie& g);

// " - Seite " + n + " -"
std::string Seitennummer(int seite);

// The report lines, one and a half line heights apart, page number on top of each page, lines too
// wide for the page broken at a blank from character position 10 on, or cut when there is none.
std::vector<Druckseite> ErgebnisSeiten(const std::vector<std::string>& zeilen, const Seitengeometrie& g,
                                       const Schriftmass& mass);

// Captions of a grid; entries missing at the end count as empty.
struct Gitterbeschriftung {
    std::string Ecke;                  // cell (0, 0)
    std::vector<std::string> Spalten;  // caption of column c at index c - 1
    std::vector<std::string> Zeilen;   // caption of row r at index r - 1
};

// The grid as a table: rows up to the first empty row, columns up to the first column empty in those
// rows, in blocks of rows and groups of columns that fit the width, one page per block and group.
// Each page: page number, the report header line (kopfzeile), "Daten für " + titel in bold, the
// caption row under a rule, the rows with their captions, a rule after the row captions.
std::vector<Druckseite> DatenSeiten(const std::string& titel, const std::string& kopfzeile,
                                    const Tabelle& tabelle, const Gitterbeschriftung& beschriftung,
                                    const Seitengeometrie& g, const Schriftmass& mass);

}  // namespace vek
