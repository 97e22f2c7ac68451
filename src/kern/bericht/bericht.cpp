#include "kern/bericht/bericht.h"

#include "kern/bericht/kopf.h"

namespace vek {

std::string Stichprobengroessezeile(long n) { return "Stichprobengröße n = " + std::to_string(n); }

void Bericht::Beginnen(const std::string& titel, const Uhr& uhr) {
    zeilen_ = Kopfzeilen(titel, uhr, format_);
}

void Bericht::Zeilen(const std::vector<std::string>& zeilen) {
    zeilen_.insert(zeilen_.end(), zeilen.begin(), zeilen.end());
}

void Bericht::Stichprobengroesse(long n) {
    if (!optionen_.ZeigeStichprobengroesse) return;
    Zeile(Stichprobengroessezeile(n));
    Leerzeile();
}

void Bericht::Zweiseitig(const Hypothesenpaar& h, const Signifikanzniveau& niveau) {
    Zeilen(ZweiseitigeEntscheidung(h, niveau, optionen_.ZeigeHypothesen));
}

void Bericht::Einseitig(const Hypothesenpaar& h1, const Hypothesenpaar& h2, const Signifikanzniveau& niveau) {
    Zeilen(EinseitigeEntscheidung(h1, h2, niveau, optionen_.ZeigeHypothesen));
}

}  // namespace vek
