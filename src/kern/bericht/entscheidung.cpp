#include "kern/bericht/entscheidung.h"

#include "kern/bericht/zahlformat.h"
#include "kern/numerik/gleichheit.h"

namespace vek {
namespace {

void Anfuegen(std::vector<std::string>& zeilen, const std::vector<std::string>& mehr) {
    zeilen.insert(zeilen.end(), mehr.begin(), mehr.end());
}

// Hypotheses, statistic lines, decision of one null hypothesis.
void Block(std::vector<std::string>& zeilen, const Hypothesenpaar& h, const Signifikanzniveau& niveau,
           bool zeigeHypothesen, const std::string& name) {
    if (zeigeHypothesen) {
        zeilen.push_back(h.Nullhypothese);
        zeilen.push_back(h.Alternativhypothese);
        zeilen.emplace_back();
    }
    Anfuegen(zeilen, h.Pruefzeilen);
    if (zeigeHypothesen) {
        zeilen.emplace_back();
        zeilen.push_back(Entscheidungszeile(NullhypotheseVerwerfen(h.p, niveau.Wert), niveau, name));
    }
}

}  // namespace

Signifikanzniveau Signifikanzniveau::Allgemein(double wert, char dezimaltrenner) {
    return {wert, vek::Allgemein(wert, dezimaltrenner)};
}

bool NullhypotheseVerwerfen(long double p, long double alpha) { return !(p - alpha > ToleranzOhneEinheit); }

std::string Entscheidungszeile(bool verworfen, const Signifikanzniveau& niveau,
                               const std::string& nullhypothese) {
    const std::string anfang = "Bei einem Signifikanzniveau von " + niveau.Text;
    return verworfen ? anfang + " kann damit die " + nullhypothese + " verworfen werden."
                     : anfang + " kann die " + nullhypothese + " daher nicht verworfen werden.";
}

std::vector<std::string> ZweiseitigeEntscheidung(const Hypothesenpaar& h, const Signifikanzniveau& niveau,
                                                 bool zeigeHypothesen) {
    std::vector<std::string> zeilen;
    if (zeigeHypothesen) zeilen.push_back("Zweiseitige Fragestellung:");
    Block(zeilen, h, niveau, zeigeHypothesen, "Nullhypothese");
    return zeilen;
}

std::vector<std::string> EinseitigeEntscheidung(const Hypothesenpaar& h1, const Hypothesenpaar& h2,
                                                const Signifikanzniveau& niveau, bool zeigeHypothesen) {
    std::vector<std::string> zeilen;
    if (zeigeHypothesen) {
        zeilen.push_back(EinseitigeEinleitung);
        zeilen.emplace_back();
    }
    Block(zeilen, h1, niveau, zeigeHypothesen, "Nullhypothese 1");
    zeilen.emplace_back();
    Block(zeilen, h2, niveau, zeigeHypothesen, "Nullhypothese 2");
    return zeilen;
}

int BlockSetzen(Zeilenpuffer& z, int nr, const Slotblock& b, const Signifikanzniveau& niveau,
                bool zeigeHypothesen, bool leerzeileImmer) {
    for (const std::string& zeile : b.Hypothesen) {
        if (zeigeHypothesen) z.Setzen(nr, zeile);
        ++nr;
    }
    if (zeigeHypothesen || leerzeileImmer) z.Setzen(nr, "");
    ++nr;
    for (const std::string& zeile : b.Pruefzeilen) z.Setzen(nr++, zeile);
    if (zeigeHypothesen) {
        z.Setzen(nr, "");
        z.Setzen(nr + 1, Entscheidungszeile(NullhypotheseVerwerfen(b.p, niveau.Wert), niveau, b.Name));
    }
    return nr + 2;
}

}  // namespace vek
