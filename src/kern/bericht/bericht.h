#pragma once
// The report of one computation as it grows: lines appended in order, the number formats and the
// report options of the global options at hand.
#include <string>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/bericht/zeilenpuffer.h"
#include "kern/format.h"
#include "kern/optionen.h"
#include "kern/uhr.h"

namespace vek {

// "Stichprobengröße n = " + n: the sample-size line of every report and engine.
std::string Stichprobengroessezeile(long n);

class Bericht {
public:
    Bericht(const GlobaleOptionen& optionen, const Formateinstellungen& format)
        : optionen_(optionen), format_(format), zahl_(optionen, format) {}

    // Start of a computation: the report emptied, then header, title line and an empty line.
    void Beginnen(const std::string& titel, const Uhr& uhr);

    void Zeile(std::string text) { zeilen_.push_back(std::move(text)); }
    void Leerzeile() { zeilen_.emplace_back(); }
    void Zeilen(const std::vector<std::string>& zeilen);
    // The slots von..bis of an engine's line buffer, without the unused ones.
    void Zeilen(const Zeilenpuffer& puffer, int von, int bis) { puffer.Anhaengen(zeilen_, von, bis); }

    // "Stichprobengröße n = " + n and an empty line, when ZeigeStichprobengroesse is on.
    void Stichprobengroesse(long n);

    // The decision blocks (see entscheidung.h), with or without hypotheses as ZeigeHypothesen says.
    void Zweiseitig(const Hypothesenpaar& h, const Signifikanzniveau& niveau);
    void Einseitig(const Hypothesenpaar& h1, const Hypothesenpaar& h2, const Signifikanzniveau& niveau);

    // Statistic (precision 10, NachkommaPruef decimals), error probability (NachkommaIrrtum), general.
    std::string Pruef(long double wert) const { return zahl_.Pruef(wert); }
    std::string Irrtum(long double p) const { return zahl_.Irrtum(p); }
    std::string Allgemein(long double wert) const { return zahl_.Allgemein(wert); }
    const Zahlformat& Zahlen() const { return zahl_; }

    const GlobaleOptionen& Optionen() const { return optionen_; }
    const Formateinstellungen& Format() const { return format_; }
    const std::vector<std::string>& Zeilen() const { return zeilen_; }
    std::vector<std::string> Abgeben() { return std::move(zeilen_); }

private:
    GlobaleOptionen optionen_;
    Formateinstellungen format_;
    Zahlformat zahl_;
    std::vector<std::string> zeilen_;
};

}  // namespace vek
