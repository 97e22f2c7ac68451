#pragma once
// What the regression dialogs share around the line: reading the pairs, the value table
// "Wertetabelle" (x values and the line's y at each) and the chart (the pairs as points and the
// fitted line from the smallest to the largest x).
#include <span>
#include <string>
#include <vector>

#include "kern/eingabe/paare_lesen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// The pairs of columns 1 and 2 of the data grid by `regel`, 0-based; false after the error box.
bool PaareEinlesen(Rechnung& r, const Paarregel& regel, std::vector<double>& x, std::vector<double>& y);

// The grid of the page "Wertetabelle": columns "x-Werte" and "y-Werte", the label above it if any.
Tabellenbeschreibung Wertetabellenform(std::string ueberschrift = {});

// The texts of column `spalte`, rows 1..n, as typed.
std::vector<std::string> TexteDerSpalte(const Tabelle& daten, int spalte, int n);

// The largest number of digits after the decimal separator among the texts of column `spalte`, rows
// 1..n, at most 9.
int YNachkommastellen(const Tabelle& daten, int spalte, int n, const Formateinstellungen& format);

struct Wertetabelle {
    Tabelle Tafel;
    std::vector<Punkt> Linie;  // the line at the first and the last x, from a and b (not from the text)
};

// Column 1: the x texts sorted by value, identical texts kept once; column 2: a + b x, fixed-point with
// precision 10 and `stellen` decimals.
Wertetabelle WertetabelleFuellen(const std::vector<std::string>& xTexte, long double a, long double b,
                                 int stellen, const Formateinstellungen& format);

// The chart: every pair as a point of series `punkte`; when `linie` has points, the line series
// `gerade` through them.
Diagramm Geradendiagramm(std::span<const double> x, std::span<const double> y, const char* punkte,
                         const std::vector<Punkt>& linie, const char* gerade,
                         const Formateinstellungen& format);

}  // namespace vek
