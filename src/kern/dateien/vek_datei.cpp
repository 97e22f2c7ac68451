#include "kern/dateien/vek_datei.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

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

// One line without its end (LF, or CR LF); false at the end of the data.
bool ZeileLesen(std::istream& ein, std::string& zeile) {
    if (!std::getline(ein, zeile)) return false;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return true;
}

// A count: an integer at the start of the line (blanks before it allowed), the rest of the line
// skipped. Counts that do not fit a 32-bit integer, and negative ones, are not counts.
bool AnzahlLesen(std::istream& ein, int& anzahl) {
    std::string zeile;
    if (!ZeileLesen(ein, zeile)) return false;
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
    anzahl = static_cast<int>(wert);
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
            std::string zelle = Zelltext(tabelle.Zelle(s, z));
            for (char& c : zelle)
                if (c == '\t') c = ' ';
            aus += zelle;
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

bool DatenSchreiben(const Tabelle& tabelle, const std::string& pfad, Rueckfragen& fragen) {
    const std::string inhalt = IstTextExport(pfad) ? TextExportInhalt(tabelle) : VekDateiInhalt(tabelle);
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    if (aus) aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (aus) aus.close();
    if (!aus) {
        fragen.Fehler("Die Datei " + pfad + " kann nicht geschrieben werden.");
        return false;
    }
    return true;
}

Ladeergebnis VekDateiLesen(std::istream& ein, Tabelle& tabelle, const Formateinstellungen& format,
                           Rueckfragen& fragen) {
    int spalten = 0, zeilen = 0;
    if (!AnzahlLesen(ein, spalten) || !AnzahlLesen(ein, zeilen)) {
        fragen.Fehler(kDateiformatUngeeignet);
        return Ladeergebnis::Formatfehler;
    }
    if ((spalten > tabelle.Spalten() || zeilen > tabelle.Zeilen()) &&
        !fragen.FrageOkAbbrechen(Meldungsart::Information, kTabelleBeschnitten))
        return Ladeergebnis::Abgebrochen;

    tabelle = Tabelle(tabelle.Spalten(), tabelle.Zeilen());
    std::string zeile;
    for (int s = 1; s <= spalten; ++s) {
        for (int z = 1; z <= zeilen; ++z) {
            // The rest of a short file is empty cells, and the grid is empty already.
            if (!ZeileLesen(ein, zeile)) return Ladeergebnis::Geladen;
            // No text file holds a NUL byte: this is a binary file.
            if (zeile.find('\0') != std::string::npos) {
                fragen.Fehler(kDateiformatUngeeignet);
                return Ladeergebnis::Formatfehler;
            }
            if (s > tabelle.Spalten() || z > tabelle.Zeilen()) continue;
            for (char& c : zeile)
                if (c == ',' || c == '.') c = format.Dezimaltrenner;
            tabelle.Setzen(s, z, AusWindows1252(zeile));
        }
    }
    return Ladeergebnis::Geladen;
}

Ladeergebnis VekDateiLaden(const std::string& pfad, Tabelle& tabelle, const Formateinstellungen& format,
                           Rueckfragen& fragen) {
    std::error_code fehler;
    std::ifstream ein;
    if (!std::filesystem::is_directory(pfad, fehler)) ein.open(pfad, std::ios::binary);
    if (!ein.is_open()) {
        fragen.Fehler(kDateifehler);
        return Ladeergebnis::Dateifehler;
    }
    return VekDateiLesen(ein, tabelle, format, fragen);
}

}  // namespace vek
