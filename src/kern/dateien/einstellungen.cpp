#include "kern/dateien/einstellungen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "kern/dateien/beispielordner.h"
#include "kern/text1252.h"

namespace vek {
namespace {

// The integer reader's default: a key that is missing (or holds -10) reads as this.
constexpr long kFehlt = -10;
// The text reader's buffer holds 60 characters including the terminating NUL.
constexpr std::size_t kTextpuffer = 60;

std::string_view OhneRand(std::string_view t) {
    auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && leer(t.front())) t.remove_prefix(1);
    while (!t.empty() && leer(t.back())) t.remove_suffix(1);
    return t;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}

// Lines split at CR LF, LF or a lone CR.
std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        zeilen.emplace_back(text.substr(anfang, i - anfang));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.emplace_back(text.substr(anfang));
    return zeilen;
}

// The section name of a line "[NAME]", or nothing for any other line.
std::optional<std::string_view> Abschnitt(std::string_view zeile) {
    zeile = OhneRand(zeile);
    if (zeile.empty() || zeile.front() != '[') return std::nullopt;
    zeile.remove_prefix(1);
    const auto ende = zeile.find(']');
    return OhneRand(zeile.substr(0, ende));
}

// Key and value of a line "key=value", both without surrounding blanks.
std::optional<std::pair<std::string_view, std::string_view>> Schluessel(std::string_view zeile) {
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return std::pair{OhneRand(zeile.substr(0, gleich)), OhneRand(zeile.substr(gleich + 1))};
}

// Line index of a key in the first section of that name; -1 when not there.
long Fundstelle(const std::vector<std::string>& zeilen, std::string_view abschnitt,
                std::string_view schluessel) {
    bool imAbschnitt = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (const auto name = Abschnitt(zeilen[i])) {
            imAbschnitt = GleichOhneGross(*name, abschnitt);
            continue;
        }
        if (!imAbschnitt) continue;
        const auto paar = Schluessel(zeilen[i]);
        if (paar && GleichOhneGross(paar->first, schluessel)) return static_cast<long>(i);
    }
    return -1;
}

// The file's text without a leading UTF-8 byte-order mark. Some editors write one, and with it the
// file is UTF-8, which the program reads as Windows-1252 like every other settings file.
std::string OhneBom(std::string_view datei) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (datei.substr(0, kBom.size()) != kBom) return std::string(datei);
    return NachWindows1252(datei.substr(kBom.size()));
}

class Leser {
public:
    explicit Leser(std::string_view datei) : zeilen_(Zeilen(OhneBom(datei))) {}

    // The integer reader: leading digits with an optional sign, wrapping like a 32-bit integer;
    // a value that is not a number reads as 0; a missing or empty value gives -10 and a warning.
    long Zahl(std::string_view abschnitt, std::string_view schluessel) {
        const auto text = Rohwert(abschnitt, schluessel);
        long wert = kFehlt;
        if (text && !text->empty()) wert = ZahlAusText(*text);
        if (wert == kFehlt) Warnen(abschnitt, schluessel);
        return wert;
    }

    // The text reader: at most 59 characters; a missing or empty value gives "" and a warning.
    std::string Text(std::string_view abschnitt, std::string_view schluessel) {
        std::string text = Rohwert(abschnitt, schluessel).value_or("");
        if (text.size() > kTextpuffer - 1) text.resize(kTextpuffer - 1);
        if (text.empty()) Warnen(abschnitt, schluessel);
        return AusWindows1252(text);
    }

    std::vector<std::string> Warnungen;

private:
    std::optional<std::string> Rohwert(std::string_view abschnitt, std::string_view schluessel) const {
        const long i = Fundstelle(zeilen_, abschnitt, schluessel);
        if (i < 0) return std::nullopt;
        std::string wert(Schluessel(zeilen_[static_cast<std::size_t>(i)])->second);
        // The platform hands the value over as a C string.
        if (const auto nul = wert.find('\0'); nul != std::string::npos) wert.resize(nul);
        return wert;
    }

    static long ZahlAusText(std::string_view t) {
        std::size_t i = 0;
        bool negativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
        std::uint32_t wert = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            wert = wert * 10u + static_cast<std::uint32_t>(t[i++] - '0');
        if (negativ) wert = 0u - wert;
        return static_cast<std::int32_t>(wert);
    }

    void Warnen(std::string_view abschnitt, std::string_view schluessel) {
        Warnungen.push_back("[" + std::string(abschnitt) + "] - " + std::string(schluessel) +
                            " - nicht in der INI-Datei!\n\rEs werden Default-Werte verwendet.");
    }

    std::vector<std::string> zeilen_;
};

std::string Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? std::string(wert) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path, else ~/<ersatz>.
std::string XdgOrdner(const char* variable, const char* ersatz) {
    const std::string wert = Umgebung(variable);
    if (!wert.empty() && wert.front() == '/') return wert;
    return Umgebung("HOME") + "/" + ersatz;
}

}  // namespace

std::uint8_t ArtAusText(std::string_view text) {
    text = text.substr(0, 3);
    if (text.size() > 0 && text[0] == '1') return Fett;
    if (text.size() > 1 && text[1] == '1') return Kursiv;
    if (text.size() > 2 && text[2] == '1') return Fett | Kursiv;
    return 0;
}

std::string ArtAlsText(std::uint8_t art) {
    switch (art) {
        case Fett:
            return "100";
        case Kursiv:
            return "010";
        case Fett | Kursiv:
            return "001";
        default:
            return "000";
    }
}

GeleseneOptionen EinstellungenLesen(std::string_view datei) {
    Leser ini(datei);
    GlobaleOptionen o;

    const long minuten = ini.Zahl("RECHENZEIT", "Minuten");
    o.MaxRechenzeit =
        ((minuten >= 1 && minuten <= 4000) || minuten == 30000) ? static_cast<std::uint32_t>(minuten) : 1;
    o.ZeigeHypothesen = ini.Zahl("AUSGABE", "Hypothesen") != 1;
    o.ZeigeStichprobengroesse = ini.Zahl("AUSGABE", "Stichprobengroesse") != 1;
    o.ZeigeWarnungen = ini.Zahl("AUSGABE", "Warnungen") != 1;
    const long pruef = ini.Zahl("AUSGABE", "Nachkommapruef");
    o.NachkommaPruef = static_cast<std::int8_t>(pruef >= 1 && pruef <= 7 ? pruef : 3);
    const long irrtum = ini.Zahl("AUSGABE", "Nachkommairrtum");
    o.NachkommaIrrtum = static_cast<std::int8_t>(irrtum >= 1 && irrtum <= 7 ? irrtum : 6);

    o.DruckerSchrift = ini.Text("DRUCKER", "Schrift");
    if (o.DruckerSchrift.empty()) o.DruckerSchrift = "Courier";
    o.DruckerArt = ArtAusText(ini.Text("DRUCKER", "Art"));
    const long groesse = ini.Zahl("DRUCKER", "Groesse");
    o.DruckerGroesse = static_cast<std::int32_t>(groesse == kFehlt ? 10 : groesse);
    o.StandardNV = ini.Zahl("NORMALVERTEILUNG", "Standardverfahren") == 1 ? 1 : 0;

    return {o, std::move(ini.Warnungen)};
}

std::string EinstellungenSchreiben(const GlobaleOptionen& o, std::string_view alterInhalt) {
    std::vector<std::string> zeilen = Zeilen(OhneBom(alterInhalt));
    auto schreiben = [&zeilen](const std::string& abschnitt, const std::string& schluessel,
                               std::string wert) {
        const std::string neu = schluessel + "=" + wert;
        if (const long i = Fundstelle(zeilen, abschnitt, schluessel); i >= 0) {
            zeilen[static_cast<std::size_t>(i)] = neu;
            return;
        }
        // The key goes after the last non-empty line of the first section of that name.
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const auto name = Abschnitt(zeilen[i]);
            if (!name || !GleichOhneGross(*name, abschnitt)) continue;
            std::size_t letzte = i;
            for (std::size_t j = i + 1; j < zeilen.size() && !Abschnitt(zeilen[j]); ++j)
                if (!OhneRand(zeilen[j]).empty()) letzte = j;
            zeilen.insert(zeilen.begin() + static_cast<long>(letzte) + 1, neu);
            return;
        }
        zeilen.push_back("[" + abschnitt + "]");
        zeilen.push_back(neu);
    };
    auto schalter = [](bool an) { return std::string(an ? "0" : "1"); };

    std::string schrift = NachWindows1252(o.DruckerSchrift);
    std::erase_if(schrift, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });

    schreiben("RECHENZEIT", "Minuten", std::to_string(o.MaxRechenzeit));
    schreiben("AUSGABE", "Hypothesen", schalter(o.ZeigeHypothesen));
    schreiben("AUSGABE", "Stichprobengroesse", schalter(o.ZeigeStichprobengroesse));
    schreiben("AUSGABE", "Warnungen", schalter(o.ZeigeWarnungen));
    schreiben("AUSGABE", "Nachkommapruef", std::to_string(o.NachkommaPruef));
    schreiben("AUSGABE", "Nachkommairrtum", std::to_string(o.NachkommaIrrtum));
    schreiben("DRUCKER", "Schrift", schrift);
    schreiben("DRUCKER", "Art", ArtAlsText(o.DruckerArt));
    schreiben("DRUCKER", "Groesse", std::to_string(o.DruckerGroesse));
    schreiben("NORMALVERTEILUNG", "Standardverfahren", std::to_string(o.StandardNV == 1 ? 1 : 0));

    std::string inhalt;
    for (const auto& z : zeilen) inhalt += z + "\r\n";
    return inhalt;
}

std::string Einstellungsordner() { return XdgOrdner("XDG_CONFIG_HOME", ".config") + "/Vek"; }
std::string Einstellungspfad() { return Einstellungsordner() + "/Vek.ini"; }
std::string Begruessungspfad() { return Einstellungsordner() + "/Begruessung.txt"; }
std::string ErsterStartMarke() { return Einstellungsordner() + "/ErsterStart"; }

std::string Programmordner() {
    std::error_code fehler;
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : programm.parent_path().string();
}

std::string Freigabeordner(const std::string& programmordner) {
    namespace fs = std::filesystem;
    if (programmordner.empty()) return {};
    // Relative paths of the installed layout, computed by CMake from the install directories.
    for (const char* relativ : {VEK_DATEN_AUS_BIN, VEK_DATEN_AUS_LIBEXEC, "share"}) {
        std::error_code fehler;
        const fs::path ordner = fs::path(programmordner) / relativ;
        if (fs::is_regular_file(ordner / "Vek.ini", fehler) || fs::is_directory(ordner / "hilfe", fehler))
            return fs::weakly_canonical(ordner, fehler).string();
    }
    return {};
}

std::string Freigabeordner() { return Freigabeordner(Programmordner()); }

namespace {

// Copies a file unless the target exists.
void KopierenOhneUeberschreiben(const std::filesystem::path& von, const std::filesystem::path& nach) {
    std::error_code fehler;
    if (std::filesystem::is_regular_file(von, fehler))
        std::filesystem::copy_file(von, nach, std::filesystem::copy_options::skip_existing, fehler);
}

}  // namespace

bool ErsterStartEinrichten(const std::string& freigabe) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::path ini = Einstellungspfad();
    if (fs::exists(ini, fehler)) return true;
    const fs::path vorlage = fs::path(freigabe) / "Vek.ini";
    const auto inhalt = freigabe.empty() ? std::nullopt : DateiLesen(vorlage.string());
    if (!inhalt) return false;
    fs::create_directories(Einstellungsordner(), fehler);
    {
        // Created private before the first byte is written.
        std::ofstream leer(ini, std::ios::binary | std::ios::app);
        if (!leer) return false;
    }
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, fehler);
    {
        std::ofstream datei(ini, std::ios::binary | std::ios::trunc);
        datei.write(inhalt->data(), static_cast<std::streamsize>(inhalt->size()));
        if (!datei) {
            datei.close();
            fs::remove(ini, fehler);
            return false;
        }
    }
    std::ofstream(ErsterStartMarke(), std::ios::binary);
    KopierenOhneUeberschreiben(fs::path(freigabe) / "Begruessung.txt", Begruessungspfad());
    // The examples: each file that is not there yet.
    const fs::path beispiele = fs::path(freigabe) / "beispiele";
    const fs::path ziel = BenutzerBeispielordner();
    if (ziel.empty() || !fs::is_directory(beispiele, fehler)) return true;
    fs::create_directories(ziel, fehler);
    for (const auto& e : fs::directory_iterator(beispiele, fehler))
        KopierenOhneUeberschreiben(e.path(), ziel / e.path().filename());
    return true;
}

std::optional<std::string> DateiLesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return std::nullopt;
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (datei.bad()) return std::nullopt;
    return std::move(inhalt).str();
}

bool EinstellungenSpeichern(const std::string& pfad, const GlobaleOptionen& optionen) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    fs::path ziel = pfad;
    if (fs::is_symlink(ziel, fehler)) ziel = fs::canonical(ziel, fehler);
    if (fehler) return false;
    const std::string alt = DateiLesen(ziel.string()).value_or("");
    if (fs::exists(ziel, fehler)) {
        // A file the user cannot write stays as it is, even where the folder would allow a rename.
        std::ofstream probe(ziel, std::ios::binary | std::ios::app);
        if (!probe) return false;
    }
    const std::string inhalt = EinstellungenSchreiben(optionen, alt);
    fs::path neu = ziel;
    neu += ".neu";
    {
        std::ofstream datei(neu, std::ios::binary | std::ios::trunc);
        if (!datei) return false;
        // The new file takes the mode of the one it replaces (a private 600 stays private), set
        // before any option is written into it.
        if (const auto alt = fs::status(ziel, fehler); fs::exists(alt))
            fs::permissions(neu, alt.permissions(), fs::perm_options::replace, fehler);
        datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        datei.flush();
        if (!datei) {
            datei.close();
            fs::remove(neu, fehler);
            return false;
        }
    }
    fs::rename(neu, ziel, fehler);
    if (fehler) {
        fs::remove(neu, fehler);
        return false;
    }
    return true;
}

std::optional<std::string> BegruessungstextLesen(const std::string& pfad) {
    const auto bytes = DateiLesen(pfad);
    if (!bytes) return std::nullopt;
    std::string text;
    for (const auto& zeile : Zeilen(AusWindows1252(*bytes))) text += zeile + "\n";
    return text;
}

}  // namespace vek
