#pragma once
// One run of vek-rechnen: the arguments in, the report on one stream and the message boxes on
// another, the exit status back. main() only hands over the process's streams.
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kern/dateien/bilddatei.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rueckfragen.h"
#include "kern/uhr.h"

namespace vek {

enum Exitstatus : int {
    BerichtGeschrieben = 0,
    DurchMeldungBeendet = 1,  // an input-error box, "Fehler N! Berechnung abgebrochen!", a box that
                              // ended the computation or a question answered "abbrechen"
    FalscherAufruf = 2,
    FrageOhneAntwort = 3,
};

class Fortschrittszeile;

// The message boxes as lines "Fehler: ...", "Warnung: ...", "Hinweis: ...", "Frage: ..." (the
// program's line break "\n\r" as a newline), answered from the list given in advance.
class Konsolenfragen : public VorgegebeneAntworten {
public:
    Konsolenfragen(std::vector<std::string> antworten, std::ostream& aus)
        : VorgegebeneAntworten(std::move(antworten)), aus_(aus) {}
    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override;
    // The question's lines as "Frage: ..." before its answer is taken.
    std::optional<std::string> AnzahlPermutationen(const Anzahlfrage& frage) override;
    // The same for "Weiteres Vorgehen?", with the buttons it offers.
    Vorgehen WeiteresVorgehen(const Vorgehensfrage& frage) override;
    // The progress line on the same stream, kept out of the way of a message; null for none.
    void FortschrittSetzen(Fortschrittszeile* zeile) { zeile_ = zeile; }

private:
    std::ostream& aus_;
    Fortschrittszeile* zeile_ = nullptr;
};

// The text with every "\n\r" as one newline.
std::string MitZeilenumbruechen(std::string text);

// Saves the charts of a computation of a procedure, chart i under pfade[i], as pictures of
// breite × hoehe pixels, numbers on the axes with the decimal separator of the call; returns the
// index of the first chart whose file could not be written.
// kGrafikprogramm, the twin of vek-rechnen linked with Qt, draws them offscreen with the dialogs'
// chart view; without a Grafikzeichner --grafik is refused.
inline constexpr const char* kGrafikprogramm = "vek-rechnen-grafik";
using Grafikzeichner = std::function<std::optional<std::size_t>(
    const Verfahren& verfahren, const std::vector<Diagramm>& diagramme, const std::vector<std::string>& pfade,
    Bildformat format, int breite, int hoehe, char dezimaltrenner)>;

struct Aufruf;

// argumente: after the program name. uhr: the clock of the report header; the system clock when null.
// fortschritt: a progress line on `fehler` during the computation (main: standard error is a terminal).
// Ctrl+C during the computation cancels it as the dialogs' "Abbrechen" does.
int VekRechnen(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
               std::ostream& fehler, const Uhr* uhr = nullptr, bool fortschritt = false,
               const Grafikzeichner& zeichner = {});

// The computation of a call read by AufrufLesen: grids filled, procedure run, report written, then
// the result grids (--ergebnis) and the charts (--grafik).
int AufrufAusfuehren(const Aufruf& aufruf, std::istream& ein, std::ostream& aus, std::ostream& fehler,
                     const Uhr* uhr = nullptr, bool fortschritt = false, const Grafikzeichner& zeichner = {});

}  // namespace vek
