#include "kern/eingabe/optionsfeld.h"

#include "kern/eingabe/zahl_lesen.h"

namespace vek {

namespace {

// A field's name at the start of a message, its first letter capital ("Minimales Epsilon ...").
std::string Satzanfang(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

std::optional<Eingabefehler> ZahlPruefen(std::string_view text, const std::string& name,
                                         const Formateinstellungen& format, double& wert) {
    if (text.empty()) return Eingabefehler{"Kein " + name + " eingegeben!", SeiteOptionen};
    const auto zahl = ZahlLesen(text, format);
    if (!zahl) return Eingabefehler{Satzanfang(name) + " ist keine Zahl!", SeiteOptionen};
    wert = *zahl;
    return std::nullopt;
}

std::optional<Eingabefehler> NiveauPruefen(std::string_view text, const std::string& name,
                                           const Formateinstellungen& format, double& wert) {
    double zahl = 0;
    if (auto fehler = ZahlPruefen(text, name, format, zahl)) return fehler;
    if (zahl <= 0) return Eingabefehler{Satzanfang(name) + " zu klein!", SeiteOptionen};
    if (zahl >= 1) return Eingabefehler{Satzanfang(name) + " zu groß!", SeiteOptionen};
    wert = zahl;
    return std::nullopt;
}

}  // namespace vek
