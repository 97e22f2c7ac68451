#pragma once
// The check of an integer entry field (option dialogs, the question for the number of permutations).
#include <optional>
#include <string>
#include <string_view>

#include "kern/format.h"

namespace vek {

// The warning text for the first failing step, or nothing when the text is an integer within
// [minimum, maximum]. A text that is a whole number but no 32-bit integer ("1E5", "3,0",
// "99999999999") gets the "zu groß" message with the maximum, as the platform's reader refuses it.
std::optional<std::string> GanzzahlPruefen(long minimum, long maximum, std::string_view text,
                                           const Formateinstellungen& format);

}  // namespace vek
