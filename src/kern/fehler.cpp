#include "kern/fehler.h"

namespace vek {

Programmabbruch::Programmabbruch(Fehlernummer nummer)
    : Programmabbruch(nummer,
                      "Fehler " + std::to_string(static_cast<int>(nummer)) + "! Berechnung abgebrochen!") {}

Programmabbruch::Programmabbruch(Fehlernummer nummer, std::string text)
    : std::runtime_error(text), nummer_(nummer), text_(std::move(text)) {}

Programmabbruch ArcsinAbbruch() {
    return Programmabbruch(Fehlernummer::ArcusSinus,
                           "Arcsin für Zahlen <0 nicht definiert! Berechnung abgebrochen!");
}

}  // namespace vek
