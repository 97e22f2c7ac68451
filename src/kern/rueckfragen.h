#pragma once
// Every box and question a computation shows goes through this interface. The GUI answers with real
// dialogs; tests and vek-rechnen answer from a list given in advance and record what was asked.
// Texts are UTF-8 and keep the program's line break "\n\r" (line feed, carriage return); a front end
// shows it as one line break.
// The GUI computes on a worker thread and forwards every question to the window's thread
// (Rechenlauf::Bote in gui/rahmen/rechenlauf.cpp): a question added here needs its line there too.
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vek {

enum class Meldungsart { Information, Warnung, Fehler, Bestaetigung };
enum class Knoepfe { Ok, OkAbbrechen, JaNein };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

// The question window "Anzahl der Permutationen": the lines of its text field, the number its entry
// field holds when it opens, and the check of a typed number (the warning's text, or nothing when the
// number may be taken). The computation builds it (kern/verfahren/zwei_stichproben/anzahlfrage.h).
struct Anzahlfrage {
    std::vector<std::string> Text;
    std::string Vorschlag;
    std::function<std::optional<std::string>(const std::string&)> Pruefen;
};

// The question window "Weiteres Vorgehen?" of the regressions after outliers were found: its labels,
// whether "Ausreißer entfernen" is enabled, and whether the median regression is offered.
struct Vorgehensfrage {
    std::vector<std::string> Text;
    bool Entfernen = true;
    bool MedianRegression = false;
};
// Its buttons "Test abbrechen" (1), "Ausreißer entfernen" (2), "Median Regression als Alternative" (3).
enum class Vorgehen { Abbrechen = 1, Entfernen = 2, MedianRegression = 3 };

class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;
    virtual Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) = 0;
    // Shows the question for the number of permutations. OK takes the entry only when it passes
    // frage.Pruefen; otherwise the warning is shown and the question stays. The entry as typed, or
    // nothing when the user went back ("&Zurück").
    virtual std::optional<std::string> AnzahlPermutationen(const Anzahlfrage& frage) = 0;
    // Shows the question "Weiteres Vorgehen?"; the button pressed (the window has no other way out).
    virtual Vorgehen WeiteresVorgehen(const Vorgehensfrage& frage) = 0;
    // Shows item `index` of the radio group `feld` while the computation runs (the test an automatic
    // choice took); the front end puts the user's item back when the computation ends. Nothing is
    // asked; a front end without the window ignores it.
    virtual void AuswahlZeigen(const std::string& feld, int index) {
        (void)feld;
        (void)index;
    }

    // Shorthands for the usual boxes.
    void Hinweis(const std::string& text) { Meldung(Meldungsart::Information, text, Knoepfe::Ok); }
    void Warnung(const std::string& text) { Meldung(Meldungsart::Warnung, text, Knoepfe::Ok); }
    void Fehler(const std::string& text) { Meldung(Meldungsart::Fehler, text, Knoepfe::Ok); }
    // A Yes/No confirmation; true for "Ja".
    bool FrageJaNein(const std::string& text) {
        return Meldung(Meldungsart::Bestaetigung, text, Knoepfe::JaNein) == Antwort::Ja;
    }
    // An OK/Cancel box of the given kind; true for OK.
    bool FrageOkAbbrechen(Meldungsart art, const std::string& text) {
        return Meldung(art, text, Knoepfe::OkAbbrechen) == Antwort::Ok;
    }
};

// A question that needed an answer when none was left (vek-rechnen ends with exit status 3).
class UnbeantworteteFrage : public std::runtime_error {
public:
    explicit UnbeantworteteFrage(const std::string& text) : std::runtime_error(text) {}
};

// Answers given in advance, in order: "ja"/"nein" for Yes/No, "ok"/"abbrechen" for OK/Cancel, or a
// number for the special questions that ask for one. Boxes with only OK take no answer.
// The question for the number of permutations takes a number, "ok" (the proposed number) or
// "abbrechen"; a number its check refuses shows the warning and takes the next answer, as the window
// stays open until a number passes. The question "Weiteres Vorgehen?" takes "abbrechen", "entfernen"
// or "median" (or 1, 2, 3); an answer naming a button that is disabled or not shown takes the next
// answer, as the window stays open.
class VorgegebeneAntworten : public Rueckfragen {
public:
    struct Eintrag {
        Meldungsart art;
        std::string text;  // a question's lines joined by the program's line break
        Knoepfe knoepfe;
        bool anzahl = false;    // the question for the number of permutations
        bool vorgehen = false;  // the question "Weiteres Vorgehen?"
    };

    explicit VorgegebeneAntworten(std::vector<std::string> antworten = {});
    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override;
    std::optional<std::string> AnzahlPermutationen(const Anzahlfrage& frage) override;
    Vorgehen WeiteresVorgehen(const Vorgehensfrage& frage) override;

    // The next answer as text; throws UnbeantworteteFrage(frage) when none is left.
    std::string NaechsteAntwort(const std::string& frage);

    const std::vector<Eintrag>& Protokoll() const { return protokoll_; }
    // The items shown through AuswahlZeigen, in order.
    void AuswahlZeigen(const std::string& feld, int index) override { auswahlen_.emplace_back(feld, index); }
    const std::vector<std::pair<std::string, int>>& GezeigteAuswahlen() const { return auswahlen_; }
    std::size_t Verbraucht() const { return naechste_; }

private:
    std::vector<std::string> antworten_;
    std::size_t naechste_ = 0;
    std::vector<Eintrag> protokoll_;
    std::vector<std::pair<std::string, int>> auswahlen_;
};

}  // namespace vek
