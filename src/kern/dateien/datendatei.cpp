#include "kern/dateien/datendatei.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace vek {
namespace {

// The extension of the file name in lower case, without its dot; empty when there is none.
std::string Endung(std::string_view name) {
    const auto schraegstrich = name.find_last_of('/');
    if (schraegstrich != std::string_view::npos) name.remove_prefix(schraegstrich + 1);
    const auto punkt = name.find_last_of('.');
    if (punkt == std::string_view::npos || punkt == 0) return {};
    std::string endung(name.substr(punkt + 1));
    for (char& c : endung)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return endung;
}

bool TextEndung(const std::string& endung) { return endung == "tsv" || endung == "dat"; }

// A .vek file: two lines of counts C and R (digits only), then C·R cell lines.
bool SiehtAusWieVek(std::string_view bytes) {
    std::size_t pos = 0;
    std::int64_t anzahl[2] = {0, 0};
    for (auto& a : anzahl) {
        const std::size_t anfang = pos;
        while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9' && pos - anfang < 9)
            a = a * 10 + (bytes[pos++] - '0');
        if (pos == anfang || pos >= bytes.size() || (bytes[pos] != '\r' && bytes[pos] != '\n')) return false;
        pos += bytes.substr(pos, 2) == "\r\n" ? 2 : 1;
    }
    std::int64_t zeilen = 0;
    for (std::size_t i = pos; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++zeilen;
    if (pos < bytes.size() && bytes.back() != '\n' && bytes.back() != '\r') ++zeilen;
    return zeilen == anzahl[0] * anzahl[1];
}

}  // namespace

Dateiformat Speicherformat(std::string_view dateiname) {
    const std::string endung = Endung(dateiname);
    if (endung == "csv") return Dateiformat::Csv;
    if (IstTextExport(dateiname) || TextEndung(endung)) return Dateiformat::Text;
    return Dateiformat::Vek;
}

std::optional<Dateiformat> Ladeformat(std::string_view dateiname) {
    if (Endung(dateiname) == "vek") return Dateiformat::Vek;
    const Dateiformat gespeichert = Speicherformat(dateiname);
    if (gespeichert != Dateiformat::Vek) return gespeichert;
    return std::nullopt;
}

bool DatenSchreiben(const Tabelle& tabelle, const std::string& pfad, const Formateinstellungen& format,
                    Rueckfragen& fragen) {
    std::string inhalt;
    switch (Speicherformat(pfad)) {
        case Dateiformat::Vek:
            inhalt = VekDateiInhalt(tabelle);
            break;
        case Dateiformat::Csv:
            inhalt = CsvInhalt(tabelle, format);
            break;
        case Dateiformat::Text:
            inhalt = TextExportInhalt(tabelle);
            break;
    }
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    if (aus) aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (aus) aus.close();
    if (!aus) {
        fragen.Fehler("Die Datei " + pfad + " kann nicht geschrieben werden.");
        return false;
    }
    return true;
}

Ladeergebnis DatendateiLesen(std::istream& ein, std::string_view dateiname, Tabelle& tabelle,
                             const Formateinstellungen& format, Rueckfragen& fragen,
                             Trennzeichenwahl trennzeichen) {
    const auto art = Ladeformat(dateiname);
    if (art == Dateiformat::Vek) return VekDateiLesen(ein, tabelle, format, fragen);
    // Read in pieces up to one byte past the most that is taken: that byte tells the file goes on.
    std::string bytes;
    constexpr std::size_t kStueck = std::size_t{1} << 20;
    while (ein.rdbuf() && bytes.size() <= kTextdateiHoechstens) {
        const std::size_t alt = bytes.size();
        bytes.resize(alt + std::min(kStueck, kTextdateiHoechstens + 1 - alt));
        const auto n =
            ein.rdbuf()->sgetn(bytes.data() + alt, static_cast<std::streamsize>(bytes.size() - alt));
        bytes.resize(alt + static_cast<std::size_t>(std::max<std::streamsize>(n, 0)));
        if (n <= 0) break;
    }
    const bool vollstaendig = bytes.size() <= kTextdateiHoechstens;
    if (!vollstaendig) bytes.resize(kTextdateiHoechstens);
    if (!art && vollstaendig && SiehtAusWieVek(bytes)) {
        std::istringstream vek(std::move(bytes));
        return VekDateiLesen(vek, tabelle, format, fragen);
    }
    return TextdateiLesen(bytes, vollstaendig, tabelle, format, fragen, trennzeichen);
}

Ladeergebnis DatendateiLaden(const std::string& pfad, Tabelle& tabelle, const Formateinstellungen& format,
                             Rueckfragen& fragen, Trennzeichenwahl trennzeichen) {
    std::ifstream ein;
    if (!ZumLesenOeffnen(pfad, ein)) {
        fragen.Fehler(kDateifehler);
        return Ladeergebnis::Dateifehler;
    }
    return DatendateiLesen(ein, pfad, tabelle, format, fragen, trennzeichen);
}

}  // namespace vek
