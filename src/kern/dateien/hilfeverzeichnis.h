#pragma once
// The plain-text lists of the help pages in share/hilfe: contents (inhalt.txt), keywords
// (stichwoerter.txt) and context numbers (kontexte.txt). Each line is "left<TAB>page"; two leading
// blanks per level nest an entry of the contents; empty lines and lines starting with '#' are skipped.
// The files are UTF-8, so each procedure can append its own lines.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

struct Hilfeeintrag {
    int Ebene = 0;      // nesting depth (contents only)
    std::string Titel;  // title, keyword or context number
    std::string Seite;  // page file, optionally with "#anchor"
};

std::vector<Hilfeeintrag> HilfeverzeichnisLesen(std::string_view text);

// Context number -> page; lines whose left part is no number are skipped.
std::map<int, std::string> HilfekontexteLesen(std::string_view text);

}  // namespace vek
