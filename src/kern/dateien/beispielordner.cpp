#include "kern/dateien/beispielordner.h"

#include <cstdlib>
#include <filesystem>

#include "kern/dateien/einstellungen.h"

namespace vek {

std::string BenutzerBeispielordner() {
    std::string basis;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        basis = xdg;
    } else if (const char* heim = std::getenv("HOME"); heim != nullptr) {
        basis = std::string(heim) + "/.local/share";
    }
    return basis.empty() ? std::string() : basis + "/Vek/Beispiele";
}

std::string Beispielordner() {
    const std::string ordner = BenutzerBeispielordner();
    std::error_code fehler;
    if (!ordner.empty() && std::filesystem::is_directory(ordner, fehler)) return ordner;
    if (const std::string freigabe = Freigabeordner(); !freigabe.empty()) {
        const std::string mitgeliefert = freigabe + "/beispiele";
        if (std::filesystem::is_directory(mitgeliefert, fehler)) return mitgeliefert;
    }
    return ordner;
}

}  // namespace vek
