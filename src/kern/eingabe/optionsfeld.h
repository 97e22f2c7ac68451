#pragma once
// Checking the option fields of a test dialog. Every failure names the page "Optionen".
#include <optional>
#include <string>
#include <string_view>

#include "kern/eingabe/eingabefehler.h"
#include "kern/format.h"

namespace vek {

// A level (significance level, a prerequisite's level), checked in this order: empty
// ("Kein " + name + " eingegeben!"), not a number in the locale's format (name + " ist keine Zahl!"),
// at most 0 (name + " zu klein!"), at least 1 (name + " zu groß!"). Only an empty text counts as
// empty; blanks alone are not a number. On success `wert` holds the level.
std::optional<Eingabefehler> NiveauPruefen(std::string_view text, const std::string& name,
                                           const Formateinstellungen& format, double& wert);

// A number without bounds, such as the comparison value ("Vergleichswert"): empty and not-a-number
// are refused with the same messages as a level.
std::optional<Eingabefehler> ZahlPruefen(std::string_view text, const std::string& name,
                                         const Formateinstellungen& format, double& wert);

}  // namespace vek
