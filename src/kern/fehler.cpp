#include "kern/fehler.h"

namespace vek {

Programmabbruch::Programmabbruch(int nummer)
    : Programmabbruch(nummer, "Fehler " + std::to_string(nummer) + "! Berechnung abgebrochen!") {}

Programmabbruch::Programmabbruch(int nummer, std::string text)
    : std::runtime_error(text), nummer_(nummer), text_(std::move(text)) {}

Programmabbruch ArcsinAbbruch() {
    return Programmabbruch(0, "Arcsin für Zahlen <0 nicht definiert! Berechnung abgebrochen!");
}

}  // namespace vek
