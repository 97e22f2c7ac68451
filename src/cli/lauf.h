#pragma once
// One run of vek-rechnen: the arguments in, the report on one stream and the message boxes on
// another, the exit status back. main() only hands over the process's streams.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "kern/rueckfragen.h"
#include "kern/uhr.h"

namespace vek {

enum Exitstatus : int {
    BerichtGeschrieben = 0,
    DurchMeldungBeendet = 1,  // an input-error box or "Fehler N! Berechnung abgebrochen!"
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
    // The progress line on the same stream, kept out of the way of a message; null for none.
    void FortschrittSetzen(Fortschrittszeile* zeile) { zeile_ = zeile; }

private:
    std::ostream& aus_;
    Fortschrittszeile* zeile_ = nullptr;
};

// The text with every "\n\r" as one newline.
std::string MitZeilenumbruechen(std::string text);

struct Aufruf;

// argumente: after the program name. uhr: the clock of the report header; the system clock when null.
// fortschritt: a progress line on `fehler` during the computation (main: standard error is a terminal).
// Ctrl+C during the computation cancels it as the dialogs' "Abbrechen" does.
int VekRechnen(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
               std::ostream& fehler, const Uhr* uhr = nullptr, bool fortschritt = false);

// The computation of a call read by AufrufLesen: grids filled, procedure run, report written.
int AufrufAusfuehren(const Aufruf& aufruf, std::istream& ein, std::ostream& aus, std::ostream& fehler,
                     const Uhr* uhr = nullptr, bool fortschritt = false);

}  // namespace vek
