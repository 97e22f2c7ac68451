#include "kern/rueckfragen.h"

namespace vek {

VorgegebeneAntworten::VorgegebeneAntworten(std::vector<std::string> antworten)
    : antworten_(std::move(antworten)) {}

std::string VorgegebeneAntworten::NaechsteAntwort(const std::string& frage) {
    if (naechste_ >= antworten_.size()) throw UnbeantworteteFrage(frage);
    return antworten_[naechste_++];
}

Antwort VorgegebeneAntworten::Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) {
    protokoll_.push_back({art, text, knoepfe});
    if (knoepfe == Knoepfe::Ok) return Antwort::Ok;
    const std::string a = NaechsteAntwort(text);
    if (knoepfe == Knoepfe::JaNein) {
        if (a == "ja") return Antwort::Ja;
        if (a == "nein") return Antwort::Nein;
    } else {
        if (a == "ok") return Antwort::Ok;
        if (a == "abbrechen") return Antwort::Abbrechen;
    }
    throw UnbeantworteteFrage(text + " (Antwort \"" + a + "\" passt nicht)");
}

}  // namespace vek
