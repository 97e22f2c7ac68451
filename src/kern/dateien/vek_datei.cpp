#include "kern/dateien/vek_datei.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "kern/dateien/textdatei.h"
#include "kern/text1252.h"

namespace vek {
namespace {

constexpr const char* kZeilenende = "\r\n";

// A cell as one line of the file.
std::string Zelltext(const std::string& text) {
    std::string s = NachWindows1252(text);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// The lines of a .vek stream. A line ends at CR LF, at LF or at a lone CR (as old Mac editors
// write); the writer turns CR and LF inside a cell into blanks, so no cell is ever split. Lines are
// read byte by byte from the buffer, so a file without any line end costs its length, no more.
class Zeilenleser {
public:
    explicit Zeilenleser(std::istream& ein) : puffer_(ein.rdbuf()) {}

    // The next line without its end, of which at most `hoechstens` bytes are kept; false at the end
    // of the data.
    bool Lesen(std::string& zeile, std::size_t hoechstens = std::string::npos) {
        zeile.clear();
        nul_ = false;
        if (!puffer_ || Ende(puffer_->sgetc())) return false;
        for (auto c = puffer_->sbumpc(); !Ende(c); c = puffer_->sbumpc()) {
            const char zeichen = std::char_traits<char>::to_char_type(c);
            if (zeichen == '\n') break;
            if (zeichen == '\r') {
                if (puffer_->sgetc() == '\n') puffer_->sbumpc();
                break;
            }
            if (zeichen == '\0') nul_ = true;
            if (zeile.size() < hoechstens) zeile += zeichen;
        }
        return true;
    }

    // The last line held a NUL byte, which no text file does: the file is binary.
    bool Binaer() const { return nul_; }

private:
    static bool Ende(std::char_traits<char>::int_type c) {
        return std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof());
    }

    std::streambuf* puffer_;
    bool nul_ = false;
};

// A count: an integer at the start of the line (blanks before it allowed), the rest of the line
// skipped. Counts that do not fit a 32-bit integer, and negative ones, are not counts.
bool AnzahlLesen(Zeilenleser& ein, std::int64_t& anzahl) {
    // Blanks, a sign and the digits of any 32-bit count fit easily; the rest of the line is skipped.
    constexpr std::size_t kGenug = 64;
    std::string zeile;
    if (!ein.Lesen(zeile, kGenug) || ein.Binaer()) return false;
    std::size_t i = 0;
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    if (i < zeile.size() && zeile[i] == '+') ++i;
    std::int64_t wert = 0;
    const std::size_t anfang = i;
    for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i) {
        wert = wert * 10 + (zeile[i] - '0');
        if (wert > std::numeric_limits<std::int32_t>::max()) return false;
    }
    if (i == anfang) return false;
    anzahl = wert;
    return true;
}

}  // namespace

Datenblock DatenAusdehnung(const Tabelle& tabelle) {
    Datenblock b;
    for (int s = 1; s <= tabelle.Spalten(); ++s)
        for (int z = 1; z <= tabelle.Zeilen(); ++z)
            if (!tabelle.Zelle(s, z).empty()) {
                b.Spalten = s;
                if (z > b.Zeilen) b.Zeilen = z;
            }
    return b;
}

bool IstTextExport(std::string_view dateiname) {
    return dateiname.size() >= 3 && dateiname.substr(dateiname.size() - 3) == "txt";
}

std::string VekDateiInhalt(const Tabelle& tabelle) {
    const Datenblock b = DatenAusdehnung(tabelle);
    std::string aus = std::to_string(b.Spalten) + kZeilenende + std::to_string(b.Zeilen) + kZeilenende;
    for (int s = 1; s <= b.Spalten; ++s)
        for (int z = 1; z <= b.Zeilen; ++z) aus += Zelltext(tabelle.Zelle(s, z)) + kZeilenende;
    return aus;
}

std::string TextExportInhalt(const Tabelle& tabelle) {
    const Datenblock b = DatenAusdehnung(tabelle);
    std::string aus;
    for (int z = 1; z <= b.Zeilen; ++z) {
        for (int s = 1; s <= b.Spalten; ++s) {
            if (s > 1) aus += '\t';
            std::string zelle = tabelle.Zelle(s, z);
            for (char& c : zelle)
                if (c == '\t' || c == '\r' || c == '\n') c = ' ';
            aus += NachWindows1252(Textfeld(zelle, '\t'));
        }
        aus += kZeilenende;
    }
    return aus;
}

bool SpeichernMoeglich(const Tabelle& tabelle, Rueckfragen& fragen) {
    if (!DatenAusdehnung(tabelle).Leer()) return true;
    fragen.Hinweis(kKeineDatenZumSpeichern);
    return false;
}

Ladeergebnis VekDateiLesen(std::istream& ein, Tabelle& tabelle, const Formateinstellungen& format,
                           Rueckfragen& fragen) {
    Zeilenleser leser(ein);
    std::int64_t spalten = 0, zeilen = 0;
    if (!AnzahlLesen(leser, spalten) || !AnzahlLesen(leser, zeilen)) {
        fragen.Fehler(kDateiformatUngeeignet);
        return Ladeergebnis::Formatfehler;
    }
    if ((spalten > tabelle.Spalten() || zeilen > tabelle.Zeilen()) &&
        !fragen.FrageOkAbbrechen(Meldungsart::Information, kTabelleBeschnitten))
        return Ladeergebnis::Abgebrochen;

    tabelle = Tabelle(tabelle.Spalten(), tabelle.Zeilen());
    // The counts alone bound nothing: the reading ends with the last column the grid can show and,
    // before that, with the last line of the file. Cells below the grid's last row are read only to
    // reach the next column, and not kept.
    const std::int64_t letzteSpalte = std::min<std::int64_t>(spalten, tabelle.Spalten());
    if (zeilen == 0) return Ladeergebnis::Geladen;
    std::string zeile;
    for (std::int64_t s = 1; s <= letzteSpalte; ++s) {
        for (std::int64_t z = 1; z <= zeilen; ++z) {
            const bool imGitter = z <= tabelle.Zeilen();
            // The rest of a short file is empty cells, and the grid is empty already.
            if (!leser.Lesen(zeile, imGitter ? std::string::npos : 0)) return Ladeergebnis::Geladen;
            if (leser.Binaer()) {
                fragen.Fehler(kDateiformatUngeeignet);
                return Ladeergebnis::Formatfehler;
            }
            if (!imGitter) continue;
            for (char& c : zeile)
                if (c == ',' || c == '.') c = format.Dezimaltrenner;
            tabelle.Setzen(static_cast<int>(s), static_cast<int>(z), AusWindows1252(zeile));
        }
    }
    return Ladeergebnis::Geladen;
}

bool ZumLesenOeffnen(const std::string& pfad, std::ifstream& ein) {
    std::error_code fehler;
    if (!std::filesystem::is_directory(pfad, fehler)) ein.open(pfad, std::ios::binary);
    return ein.is_open();
}

Ladeergebnis VekDateiLaden(const std::string& pfad, Tabelle& tabelle, const Formateinstellungen& format,
                           Rueckfragen& fragen) {
    std::ifstream ein;
    if (!ZumLesenOeffnen(pfad, ein)) {
        fragen.Fehler(kDateifehler);
        return Ladeergebnis::Dateifehler;
    }
    return VekDateiLesen(ein, tabelle, format, fragen);
}

}  // namespace vek
