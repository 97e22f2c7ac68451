#pragma once
// The settings file Vek.ini: reading the global options with their defaults and warnings, writing
// them back at exit, and the folders the program uses. The file is Windows-1252 text with CR LF;
// sections and keys are found case-insensitively, as the private-profile reader of the platform does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/optionen.h"

namespace vek {

struct GeleseneOptionen {
    GlobaleOptionen Optionen;
    // One warning per missing key, in reading order; the GUI shows each as a warning box.
    std::vector<std::string> Warnungen;
};

// Reads the options from the bytes of the settings file. Never fails: anything unreadable gives
// the defaults (and the warnings of the keys that could not be found). A leading UTF-8 byte-order
// mark is skipped, and the text after it taken as UTF-8.
GeleseneOptionen EinstellungenLesen(std::string_view datei);

// The new content of the settings file: the old content with the option keys replaced in place,
// missing keys and sections added, every other line kept; CR LF line ends, Windows-1252, no
// byte-order mark.
std::string EinstellungenSchreiben(const GlobaleOptionen& optionen, std::string_view alterInhalt);

// The three-character code of DruckerArt and back.
std::uint8_t ArtAusText(std::string_view text);
std::string ArtAlsText(std::uint8_t art);

// --- Files and folders ---

// $XDG_CONFIG_HOME/Vek, or ~/.config/Vek; no trailing slash.
std::string Einstellungsordner();
std::string Einstellungspfad();  // Einstellungsordner() + "/Vek.ini"
std::string Begruessungspfad();  // Einstellungsordner() + "/Begruessung.txt"
std::string ErsterStartMarke();  // Einstellungsordner() + "/ErsterStart": show the welcome window once

// The folder of the running program (/proc/self/exe); empty when it cannot be found.
std::string Programmordner();
// The share folder, found from the program's own folder: the installed one (bin/../share/vek, and
// libexec/vek/../../share/vek for the chart twin), else share/ beside the program in the build folder
// (a link to the sources' share/ that CMake lays there). Empty when neither exists.
std::string Freigabeordner(const std::string& programmordner);
std::string Freigabeordner();  // of Programmordner()

// First start of an installed copy: when the settings file does not exist, the settings folder is
// created with the settings file copied from <freigabe>/Vek.ini (mode 600, it may hold the user's
// choices), the welcome text and the first-start mark; the examples of <freigabe>/beispiele are copied
// into $XDG_DATA_HOME/Vek/Beispiele. Existing files are never overwritten. False when there is no
// settings file afterwards (the default file itself is missing, or the folder cannot be written).
bool ErsterStartEinrichten(const std::string& freigabe);

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> DateiLesen(const std::string& pfad);

// Writes the options into the settings file (see EinstellungenSchreiben) through a temporary file
// and a rename, so a failed write never leaves a half file; the file keeps its mode. False when it
// could not be written.
bool EinstellungenSpeichern(const std::string& pfad, const GlobaleOptionen& optionen);

// The welcome text as UTF-8 with '\n' line ends; nothing when the file does not exist.
std::optional<std::string> BegruessungstextLesen(const std::string& pfad);

}  // namespace vek
