#pragma once
// "Diagramme": a point diagram of one sample in data order, ascending or descending, and a
// histogram whose classes are chosen automatically or by number or width; the class limits as the
// report ("Klassendefinition für Histogramm").
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {

class TDiagramme {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The series of the two charts by role, as the chart data and the charts' forms name them.
namespace DiagrammeReihe {
inline constexpr char Punkte[] = "PointSeries1";  // point diagram
inline constexpr char Saeulen[] = "Series1";      // histogram bars
}  // namespace DiagrammeReihe

// Items of the radio group "Histogramm: Definition".
enum class Klassenwahl { AnzahlAutomatisch = 0, Anzahl = 1, BreiteAutomatisch = 2, Breite = 3 };

// The decimals of a number as written: the digits after the decimal separator, plus the negative
// exponent of a scientific form ("1,5E-7" has 8); at most 9.
int Nachkommastellen(const std::string& text, char dezimaltrenner);

// The classes of a histogram: k classes of width w from Start, the limits b[1..k-1] (Grenzen), and
// the decimals the class list writes them with.
struct Klassen {
    int k = 0;
    long double w = 0;
    long double Start = 0;
    std::vector<long double> Grenzen;
    int Nachkomma = 0;
};

// The classes of data from `kleinster` to `groesster` (n values) by the chosen rule; `eingabe` is the
// number or width as typed (already checked as a positive number). Refused: constant data, a
// width that rounds to 0 or a count that gives more than 40 classes ("Anzahl der Klassen zu hoch"),
// a count that rounds to 0.
std::variant<Klassen, Eingabefehler> KlassenBestimmen(int n, double kleinster, double groesster,
                                                      Klassenwahl wahl, const std::string& eingabe,
                                                      bool beginnBeiNull, const Formateinstellungen& format);

// The count of each class; `eingeschlossen`: a value on a limit belongs to the lower class. Values
// on a limit but for rounding (the common rule, relative to the values) count as on it.
std::vector<int> KlassenZaehlen(const std::vector<double>& werte, const Klassen& klassen,
                                bool eingeschlossen);

}  // namespace vek
