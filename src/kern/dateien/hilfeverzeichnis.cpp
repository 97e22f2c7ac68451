#include "kern/dateien/hilfeverzeichnis.h"

#include <charconv>

namespace vek {
namespace {

std::string_view OhneRand(std::string_view t) {
    auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!t.empty() && leer(t.front())) t.remove_prefix(1);
    while (!t.empty() && leer(t.back())) t.remove_suffix(1);
    return t;
}

}  // namespace

std::vector<Hilfeeintrag> HilfeverzeichnisLesen(std::string_view text) {
    std::vector<Hilfeeintrag> eintraege;
    while (!text.empty()) {
        const auto ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
        const auto tab = zeile.find('\t');
        if (OhneRand(zeile).empty() || OhneRand(zeile).front() == '#' || tab == std::string_view::npos)
            continue;
        const auto blanks = zeile.find_first_not_of(' ');
        Hilfeeintrag e;
        e.Ebene = static_cast<int>(blanks / 2);
        e.Titel = OhneRand(zeile.substr(0, tab));
        e.Seite = OhneRand(zeile.substr(tab + 1));
        if (!e.Titel.empty() && !e.Seite.empty()) eintraege.push_back(std::move(e));
    }
    return eintraege;
}

std::map<int, std::string> HilfekontexteLesen(std::string_view text) {
    std::map<int, std::string> kontexte;
    for (auto& e : HilfeverzeichnisLesen(text)) {
        int nummer = 0;
        const auto [ende, fehler] = std::from_chars(e.Titel.data(), e.Titel.data() + e.Titel.size(), nummer);
        if (fehler == std::errc() && ende == e.Titel.data() + e.Titel.size())
            kontexte.emplace(nummer, std::move(e.Seite));
    }
    return kontexte;
}

}  // namespace vek
