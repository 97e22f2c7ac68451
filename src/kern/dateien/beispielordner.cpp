#include "kern/dateien/beispielordner.h"

#include <cstdlib>
#include <filesystem>

namespace vek {

std::string Beispielordner() {
    std::string basis;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        basis = xdg;
    } else if (const char* heim = std::getenv("HOME"); heim != nullptr) {
        basis = std::string(heim) + "/.local/share";
    }
    const std::string ordner = basis + "/Vek/Beispiele";
    std::error_code fehler;
    if (!basis.empty() && std::filesystem::is_directory(ordner, fehler)) return ordner;
#ifdef VEK_SHARE_DIR
    const std::string mitgeliefert = std::string(VEK_SHARE_DIR) + "/beispiele";
    if (std::filesystem::is_directory(mitgeliefert, fehler)) return mitgeliefert;
#endif
    return ordner;
}

}  // namespace vek
