// Hostile inputs for the .vek reader, the CSV and text reader and the paste, from the corpus in
// tests/feindlich and made here where they are large: counts at and beyond the 32-bit range, zero
// counts, NUL bytes, binary files, CR-only lines, 10 MB lines, quotes left open, separators that
// change, truncated files. Each must end with a load or a clear message; a reader that
// hangs fails the run after a minute instead of holding up the whole suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "gitterzellen.h"
#include "kern/dateien/datendatei.h"
#include "kern/dateien/vek_datei.h"
#include "kern/eingabe/einfuegen.h"

namespace vek {
namespace {

const std::filesystem::path kKorpus = std::filesystem::path(VEK_TESTDATEN) / "feindlich";
const std::string kFormat = kDateiformatUngeeignet;
const std::string kSchnitt = kTabelleBeschnitten;
const std::string kEingefuegt = kEingefuegtBeschnitten;
constexpr std::size_t k10MB = 10 * 1024 * 1024;

std::string Bytes(const std::string& name) {
    std::ifstream ein(kKorpus / name, std::ios::binary);
    EXPECT_TRUE(ein.is_open()) << name;
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Runs `lauf` on a thread of its own. Not a speed goal: a minute is only there to turn a hang into a
// failure with the input's name.
void OhneHaenger(const std::string& name, const std::function<void()>& lauf) {
    auto fertig = std::make_shared<std::promise<void>>();
    auto ende = fertig->get_future();
    std::thread([lauf, fertig] {
        try {
            lauf();
            fertig->set_value();
        } catch (...) {
            fertig->set_exception(std::current_exception());
        }
    }).detach();
    if (ende.wait_for(std::chrono::minutes(1)) == std::future_status::ready) return ende.get();
    std::fprintf(stderr, "%s: nach einer Minute nicht fertig\n", name.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

struct Ladefall {
    std::string name;  // file of the corpus, or a made input when `inhalt` is set
    std::optional<std::string> inhalt;
    Ladeergebnis ergebnis;
    std::vector<std::string> meldungen;
    Zellen danach;  // the 3 x 4 grid held "alt" at (1, 1)
};

// nachName: read as "Öffnen" reads a file of that name (a made input has none: by its content),
// else as a .vek file.
void Pruefen(const Ladefall& f, bool nachName = false) {
    SCOPED_TRACE(f.name);
    const std::string datei = f.inhalt ? *f.inhalt : Bytes(f.name);
    Tabelle t(3, 4);
    t.Setzen(1, 1, "alt");
    // The cut-off question is answered with OK: the reader then has to get through the file.
    VorgegebeneAntworten fragen({"ok"});
    Ladeergebnis ergebnis{};
    OhneHaenger(f.name, [&] {
        std::istringstream ein(datei);
        ergebnis = nachName ? DatendateiLesen(ein, f.name, t, Formateinstellungen{}, fragen)
                            : VekDateiLesen(ein, t, Formateinstellungen{}, fragen);
    });
    EXPECT_EQ(ergebnis, f.ergebnis);
    EXPECT_EQ(Meldungen(fragen), f.meldungen);
    Zellen danach = Gefuellt(t);
    for (auto& [s, r, text] : danach)
        if (text.size() > 100) text = std::to_string(text.size()) + " Bytes";
    EXPECT_EQ(danach, f.danach);
}

const Zellen kAlt = {{1, 1, "alt"}};

TEST(Feindlich, VekDateienDesKorpus) {
    const std::vector<Ladefall> faelle = {
        // 15 bytes: the column count at the 32-bit maximum and no rows.
        {"spalten_int32max_null_zeilen.vek", {}, Ladeergebnis::Geladen, {kSchnitt}, {}},
        {"zeilen_int32max_kurz.vek", {}, Ladeergebnis::Geladen, {kSchnitt}, {{1, 1, "1,5"}, {1, 2, "2,5"}}},
        {"beide_int32max.vek", {}, Ladeergebnis::Geladen, {kSchnitt}, {}},
        {"spalten_2hoch31.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"zeilen_2hoch32.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"anzahl_30_stellen.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"anzahl_negativ.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"null_null.vek", {}, Ladeergebnis::Geladen, {}, {}},
        {"null_spalten_mit_zellen.vek", {}, Ladeergebnis::Geladen, {}, {}},
        {"null_zeilen_mit_zellen.vek", {}, Ladeergebnis::Geladen, {}, {}},
        {"nul_in_zelle.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, {}},
        {"nul_in_anzahl.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"nur_nul.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        // A lone CR ends a line as CR LF and LF do.
        {"nur_cr.vek", {}, Ladeergebnis::Geladen, {}, {{1, 1, "1"}, {1, 2, "2"}, {2, 1, "3"}, {2, 2, "4"}}},
        {"zeilenenden_gemischt.vek", {}, Ladeergebnis::Geladen, {}, {{1, 1, "a"}, {1, 2, "b"}, {1, 3, "c"}}},
        {"abgeschnitten_nach_erster_anzahl.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"abgeschnitten_in_anzahl.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
        {"abgeschnitten_in_zelle.vek", {}, Ladeergebnis::Geladen, {}, {{1, 1, "1,5"}, {1, 2, "2,"}}},
        {"abgeschnitten_nach_cr.vek", {}, Ladeergebnis::Geladen, {}, {{1, 1, "7"}}},
        {"leer.vek", {}, Ladeergebnis::Formatfehler, {kFormat}, kAlt},
    };
    std::set<std::string> geprueft;
    for (const auto& f : faelle) {
        Pruefen(f);
        geprueft.insert(f.name);
    }
    // Every .vek file of the corpus has its case here.
    for (const auto& e : std::filesystem::directory_iterator(kKorpus))
        if (e.path().extension() == ".vek") {
            EXPECT_TRUE(geprueft.count(e.path().filename().string())) << e.path();
        }
}

TEST(Feindlich, GrosseVekDateien) {
    const std::string zehnMB(k10MB, '5');
    std::string leerzeilen = "1\r\n2147483647\r\n";
    for (std::size_t i = 0; i < k10MB / 2; ++i) leerzeilen += "\r\n";
    const std::vector<Ladefall> faelle = {
        {"Zelle von 10 MB",
         "1\r\n1\r\n" + zehnMB + "\r\n",
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "10485760 Bytes"}}},
        {"Zelle von 10 MB ohne Zeilenende, CR danach",
         "1\r\n2\r\n" + zehnMB + "\r7",
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "10485760 Bytes"}, {1, 2, "7"}}},
        {"Anzahlzeile von 10 MB",
         "1" + std::string(k10MB, 'x') + "\r\n1\r\nw\r\n",
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "w"}}},
        {"Anzahl aus 10 MB Ziffern",
         std::string(k10MB, '1') + "\r\n1\r\n",
         Ladeergebnis::Formatfehler,
         {kFormat},
         kAlt},
        {"5 Mio. leere Zeilen unter 2^31-1 Zeilen", leerzeilen, Ladeergebnis::Geladen, {kSchnitt}, {}},
        {"10 MB NUL nach den Anzahlen",
         "1\r\n1\r\n" + std::string(k10MB, '\0'),
         Ladeergebnis::Formatfehler,
         {kFormat},
         {}},
    };
    for (const auto& f : faelle) Pruefen(f);
}

std::string Wiederholt(const std::string& stueck, std::size_t bytes) {
    std::string t;
    t.reserve(bytes + stueck.size());
    while (t.size() < bytes) t += stueck;
    return t;
}

// A CSV or text file the reader cannot take as a table ends with an error box saying why and the grid
// unchanged; one too large for the grid is cut off after the question.
TEST(Feindlich, Textdateien) {
    const auto abgelehnt = [](std::string meldung) { return std::vector<std::string>{std::move(meldung)}; };
    const std::string steuer =
        " enthält Steuerzeichen: Die Datei ist keine Text- oder CSV-Datei und wird nicht geladen.";
    const std::string keineDaten = "Die Datei enthält keine Daten.";
    const std::string zuLang =
        "Zeile 1 ist länger als 1 MB und damit keine Zeile einer Tabelle; die Datei wird nicht geladen.";
    const auto A = Ladeergebnis::Abgelehnt;
    const std::vector<Ladefall> faelle = {
        {"binaer_gzip.dat", {}, A, abgelehnt("Zeile 1" + steuer), kAlt},
        {"binaer_jpeg.csv", {}, A, abgelehnt("Zeile 1" + steuer), kAlt},
        {"utf16_ohne_bom.tsv", {}, A, abgelehnt("Zeile 1" + steuer), kAlt},
        {"steuerzeichen_in_zeile_3.csv", {}, A, abgelehnt("Zeile 3" + steuer), kAlt},
        {"leer.csv", {}, A, abgelehnt(keineDaten), kAlt},
        {"nur_trenner.csv", {}, A, abgelehnt(keineDaten), kAlt},
        {"wechselnde_trennzeichen.csv",
         {},
         A,
         abgelehnt("Zeile 2 ist mit „,“ getrennt, Zeile 1 mit „;“: Die Trennzeichen wechseln, die Datei wird "
                   "nicht geladen."),
         kAlt},
        {"trenner_halb_halb.tsv",
         {},
         A,
         abgelehnt(
             "Zeile 1 ist mit Tabulator und mit „;“ getrennt: Die Trennzeichen wechseln, die Datei wird "
             "nicht geladen."),
         kAlt},
        {"offenes_zitat.csv",
         {},
         A,
         abgelehnt(
             "Das Anführungszeichen am Anfang eines Feldes in Zeile 1 wird bis zum Ende der Datei nicht "
             "geschlossen; die Datei wird nicht geladen."),
         kAlt},
        {"nur_zitat_geoeffnet.csv",
         {},
         A,
         abgelehnt(
             "Das Anführungszeichen am Anfang eines Feldes in Zeile 1 wird bis zum Ende der Datei nicht "
             "geschlossen; die Datei wird nicht geladen."),
         kAlt},
        {"dezimal_gemischt.csv",
         {},
         A,
         abgelehnt("Zeile 2 schreibt „3.5“ mit Dezimalpunkt, Zeile 1 in derselben Spalte 1 „1,5“ mit "
                   "Dezimalkomma. Eine Spalte braucht ein Dezimalzeichen; die Datei wird nicht geladen."),
         kAlt},
        {"10 MB in einer Zeile", Wiederholt("1;", k10MB), A, abgelehnt(zuLang), kAlt},
        {"ein Feld von 10 MB", std::string(k10MB, '7'), A, abgelehnt(zuLang), kAlt},
        {"10 MB Anführungszeichen", std::string(k10MB, '"'), A, abgelehnt(zuLang), kAlt},
        {"10 MB Zeilenenden", std::string(k10MB, '\n'), A, abgelehnt(keineDaten), kAlt},
        {"10 MB Zeilenenden mit CR", std::string(k10MB, '\r'), A, abgelehnt(keineDaten), kAlt},
        // Just below the longest line: 400 000 fields, of which the grid takes three.
        {"400 000 Felder in einer Zeile",
         Wiederholt("1;", 800'000),
         Ladeergebnis::Geladen,
         {kSchnitt},
         {{1, 1, "1"}, {2, 1, "1"}, {3, 1, "1"}}},
        {"10 MB Zeilen",
         Wiederholt("1;2\r\n", k10MB),
         Ladeergebnis::Geladen,
         {kSchnitt},
         {{1, 1, "1"},
          {1, 2, "1"},
          {1, 3, "1"},
          {1, 4, "1"},
          {2, 1, "2"},
          {2, 2, "2"},
          {2, 3, "2"},
          {2, 4, "2"}}},
    };
    std::set<std::string> geprueft;
    for (const auto& f : faelle) {
        Pruefen(f, true);
        geprueft.insert(f.name);
    }
    for (const auto& e : std::filesystem::directory_iterator(kKorpus)) {
        const auto endung = e.path().extension();
        if (endung == ".csv" || endung == ".tsv" || endung == ".dat") {
            EXPECT_TRUE(geprueft.count(e.path().filename().string())) << e.path();
        }
    }
}

// More of a text file than is read (textdatei_test.cpp has what the reader makes of such a part).
TEST(Feindlich, TextdateiUeber64MB) {
    Pruefen({"65 MB Zeilen",
             Wiederholt("5\n", kTextdateiHoechstens + 1'000'000),
             Ladeergebnis::Geladen,
             {kSchnitt},
             {{1, 1, "5"}, {1, 2, "5"}, {1, 3, "5"}, {1, 4, "5"}}},
            true);
}

struct Einfuegefall {
    std::string name;
    std::optional<std::string> inhalt;
    bool beschnitten;
    Zellen danach;  // of an empty 2 x 3 grid
};

TEST(Feindlich, EingefuegteTexte) {
    const std::vector<Einfuegefall> faelle = {
        // A CR is the first half of CR LF: the character after it is skipped.
        {"nur_cr.txt", {}, false, {{1, 1, "1"}}},
        {"nul.txt", {}, false, {{1, 1, std::string("1\0", 2)}, {1, 2, std::string(3, '\0')}, {2, 1, "2"}}},
        {"zeile_ueber_rand.txt", {}, true, {{1, 1, "1"}, {2, 1, "2"}}},
        // Empty fields beyond the edge hold no data, so nothing is cut.
        {"leere_felder_ueber_rand.txt", {}, false, {{1, 1, "1"}}},
        {"ueber_rand_nach_leeren_zeilen.txt", {}, true, {{1, 1, "1"}}},
        {"nur_trenner.txt", {}, false, {}},
        {"10 MB in einer Zeile",
         [] {
             std::string t;
             while (t.size() < k10MB) t += "1\t";
             return t;
         }(),
         true,
         {{1, 1, "1"}, {2, 1, "1"}}},
        {"10 MB Zeilenenden", std::string(k10MB, '\n'), false, {}},
        {"10 MB Zeilenenden, dann ein Wert", std::string(k10MB, '\n') + "8", true, {}},
        {"ein Feld von 10 MB", std::string(k10MB, '7'), false, {{1, 1, "10485760 Bytes"}}},
    };
    std::set<std::string> geprueft;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geprueft.insert(f.name);
        const std::string text = f.inhalt ? *f.inhalt : Bytes(f.name);
        Tabelle t(2, 3);
        VorgegebeneAntworten fragen;
        Einfuegeergebnis e;
        OhneHaenger(f.name, [&] { e = TextEinfuegen(text, t, {1, 1, 1, 1}, false, true, fragen); });
        EXPECT_TRUE(e.Geschrieben);
        EXPECT_EQ(Meldungen(fragen),
                  f.beschnitten ? std::vector<std::string>{kEingefuegt} : std::vector<std::string>{});
        Zellen danach = Gefuellt(t);
        for (auto& [s, r, text] : danach)
            if (text.size() > 100) text = std::to_string(text.size()) + " Bytes";
        EXPECT_EQ(danach, f.danach);
    }
    for (const auto& e : std::filesystem::directory_iterator(kKorpus))
        if (e.path().extension() == ".txt") {
            EXPECT_TRUE(geprueft.count(e.path().filename().string())) << e.path();
        }
}

}  // namespace
}  // namespace vek
