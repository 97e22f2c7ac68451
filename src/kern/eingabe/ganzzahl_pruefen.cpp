#include "kern/eingabe/ganzzahl_pruefen.h"

#include <cmath>

#include "kern/eingabe/zahl_lesen.h"

namespace vek {

std::optional<std::string> GanzzahlPruefen(long minimum, long maximum, std::string_view text,
                                           const Formateinstellungen& format) {
    if (text.empty()) return "Es muss eine Zahl eingegeben werden!";
    const auto zahl = ZahlLesen(text, format);
    if (!zahl) return "Es können nur Zahlen eingegeben werden!";
    if (*zahl != std::trunc(*zahl)) return "Es können nur ganze Zahlen eingegeben werden!";
    const auto ganz = GanzzahlLesen(text);
    if (!ganz || *ganz > maximum)
        return "Die eingegebene Zahl ist zu groß!\n\r     (maximal " + std::to_string(maximum) + ")";
    if (*ganz < minimum)
        return "Die eingegebene Zahl ist zu klein!\n\r     (mindestens " + std::to_string(minimum) + ")";
    return std::nullopt;
}

}  // namespace vek
