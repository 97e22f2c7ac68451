#include "kern/format.h"

namespace vek {

bool OhneGewaehlteLocale(std::string_view name) {
    // "C.UTF-8", "POSIX@euro": codeset and modifier do not choose conventions.
    name = name.substr(0, name.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX";
}

}  // namespace vek
