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

std::optional<std::string> VorgegebeneAntworten::AnzahlPermutationen(const Anzahlfrage& frage) {
    std::string text;
    for (std::size_t i = 0; i < frage.Text.size(); ++i) text += (i ? "\n\r" : "") + frage.Text[i];
    protokoll_.push_back({Meldungsart::Bestaetigung, text, Knoepfe::OkAbbrechen, true});
    for (;;) {
        std::string a = NaechsteAntwort(text);
        if (a == "abbrechen") return std::nullopt;
        if (a == "ok") a = frage.Vorschlag;
        const auto warnung = frage.Pruefen ? frage.Pruefen(a) : std::nullopt;
        if (!warnung) return a;
        Warnung(*warnung);
    }
}

Vorgehen VorgegebeneAntworten::WeiteresVorgehen(const Vorgehensfrage& frage) {
    std::string text;
    for (std::size_t i = 0; i < frage.Text.size(); ++i) text += (i ? "\n\r" : "") + frage.Text[i];
    protokoll_.push_back({Meldungsart::Bestaetigung, text, Knoepfe::Ok, false, true});
    for (;;) {
        const std::string a = NaechsteAntwort(text);
        if (a == "abbrechen" || a == "1") return Vorgehen::Abbrechen;
        if ((a == "entfernen" || a == "2") && frage.Entfernen) return Vorgehen::Entfernen;
        if ((a == "median" || a == "3") && frage.MedianRegression) return Vorgehen::MedianRegression;
    }
}

}  // namespace vek
