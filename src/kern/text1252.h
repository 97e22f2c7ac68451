#pragma once
// Windows-1252 ("ANSI") at the file boundaries; everything inside the program is UTF-8.
#include <string>
#include <string_view>

namespace vek {

// Each byte becomes its Windows-1252 character; the five unassigned bytes map to U+0081 etc. as
// the platform does, so no byte is lost.
std::string AusWindows1252(std::string_view bytes);

// Characters Windows-1252 cannot hold become '?'; malformed UTF-8 bytes are taken as Windows-1252
// bytes, so text that already is ANSI passes unchanged.
std::string NachWindows1252(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (as NachWindows1252 decodes it), so a file that is not can
// be taken as Windows-1252.
bool IstUtf8(std::string_view bytes);

// Appends the character as UTF-8.
void Utf8Anhaengen(std::string& aus, char32_t zeichen);

}  // namespace vek
