#pragma once
// The user's locale format settings, taken once at start (the GUI from the system locale, the CLI
// from a flag) and handed to the core as plain values.
#include <string>
#include <string_view>

namespace vek {

struct Formateinstellungen {
    char Dezimaltrenner = ',';
    // Patterns in the usual d/M/y h/m/s letters, e.g. "dd.MM.yyyy" and "HH:mm:ss".
    std::string KurzesDatum = "dd.MM.yyyy";
    std::string LangeZeit = "HH:mm:ss";
};

// True when a locale name chooses no conventions: "C" or "POSIX", with or without a codeset or
// modifier ("C.UTF-8"), or no name at all, as on a fresh machine. The program then follows German
// conventions (decimal comma, German date and time), the language of its whole interface; any other
// locale (de_DE, en_US, ...) is followed as it is.
bool OhneGewaehlteLocale(std::string_view name);

}  // namespace vek
