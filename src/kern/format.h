#pragma once
// The user's locale format settings, taken once at start (the GUI from the system locale, the CLI
// from a flag) and handed to the core as plain values.
#include <string>

namespace vek {

struct Formateinstellungen {
    char Dezimaltrenner = ',';
    // Patterns in the usual d/M/y h/m/s letters, e.g. "dd.MM.yyyy" and "HH:mm:ss".
    std::string KurzesDatum = "dd.MM.yyyy";
    std::string LangeZeit = "HH:mm:ss";
};

}  // namespace vek
