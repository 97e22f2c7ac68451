#pragma once
// The command line of vek-rechnen: a procedure by its name, its data, its option fields by their
// names in the dialog, the answers to its questions, global options and the decimal separator.
// A wrong call throws Aufruffehler with a German message; nothing here reads a file or computes.
#include <stdexcept>
#include <string>
#include <vector>

#include "kern/dateien/bilddatei.h"
#include "kern/dateien/textdatei.h"
#include "kern/format.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// A wrong call (exit status 2): the message says what is wrong, in German.
class Aufruffehler : public std::runtime_error {
public:
    explicit Aufruffehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

struct Aufruf {
    enum class Art { Rechnen, Liste, Hilfe };
    Art Modus = Art::Rechnen;
    const Verfahren* Prozedur = nullptr;  // for Hilfe only when one was named
    // One entry per grid of the procedure: a data file (.vek, .csv, text), "-" for standard input,
    // empty for none.
    std::vector<std::string> Daten;
    // --trennzeichen: the field separator of CSV and text files; none: detected.
    Trennzeichenwahl Trennzeichen;
    Felder Optionsfelder;  // every field of the dialog: the given value or the dialog's default
    std::vector<std::string> Antworten;
    GlobaleOptionen Optionen;
    Formateinstellungen Format;
    bool OhneKopf = false;
    // --grafik: the picture file of the charts (its format by the extension), empty for none; the
    // pictures' size in pixels.
    std::string Grafikdatei;
    Bildformat Grafikformat = Bildformat::Png;
    int GrafikBreite = 800, GrafikHoehe = 600;
    // --ergebnis: the file of the result grids, "-" for standard output, empty for none.
    std::string Ergebnisdatei;
};

// The file of item `nummer` (from 1) of `anzahl` written under one name: the name itself when there
// is one item, else "-" and the number before the extension ("grafik.png" -> "grafik-2.png").
std::string Teildatei(const std::string& pfad, std::size_t nummer, std::size_t anzahl);

// The arguments after the program name.
Aufruf AufrufLesen(const std::vector<std::string>& argumente);

// Sets a global option from its text ("ZeigeHypothesen", "aus"); throws Aufruffehler for an unknown
// name or a value out of the range the option dialogs allow.
void EinstellungSetzen(GlobaleOptionen& optionen, const std::string& name, const std::string& wert,
                       const Formateinstellungen& format);

// The usage text; with a procedure also its grids and option fields with their defaults.
std::string Aufrufhilfe(const Verfahren* prozedur = nullptr, const Formateinstellungen& format = {});

// A message of the kernel on one line: its "\n\r" and the indent after it become one blank.
std::string EineZeile(std::string text);

// One line per registered procedure: its name and window caption.
std::string Verfahrensliste();

}  // namespace vek
