#pragma once
// The message boxes of the program: Rueckfragen answered by the user through QMessageBox.
#include <QString>

#include "kern/rueckfragen.h"

class QWidget;

namespace vek {

class Meldungsfenster : public Rueckfragen {
public:
    explicit Meldungsfenster(QWidget* eltern = nullptr) : eltern_(eltern) {}
    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override;
    // The window "Anzahl der Permutationen" (gui/rahmen/anzahlfrage.h), modal.
    std::optional<std::string> AnzahlPermutationen(const Anzahlfrage& frage) override;
    // The window "Weiteres Vorgehen?" (gui/rahmen/vorgehensfrage.h), modal.
    Vorgehen WeiteresVorgehen(const Vorgehensfrage& frage) override;

private:
    QWidget* eltern_;
};

// A message text for a box: the program's line break (line feed, carriage return) becomes one break.
QString Meldungstext(const std::string& text);

}  // namespace vek
