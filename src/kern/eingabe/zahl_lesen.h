#pragma once
// Reading numbers as the platform reads them in the user's locale format: optional blanks, optional
// sign, digits with the locale's decimal separator, optional exponent. The other decimal mark and
// thousands separators make the text invalid.
#include <optional>
#include <string_view>

#include "kern/format.h"

namespace vek {

std::optional<double> ZahlLesen(std::string_view text, const Formateinstellungen& format);

// A 32-bit integer in decimal digits with optional sign and blanks; nothing else.
std::optional<long> GanzzahlLesen(std::string_view text);

}  // namespace vek
