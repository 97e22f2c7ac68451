#include "kern/dateien/vek_datei.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>

#include "kern/dateien/beispielordner.h"
#include "kern/dateien/datendatei.h"

namespace vek {
namespace {

using Zellen = std::vector<std::tuple<int, int, std::string>>;

Tabelle Gitter(int spalten, int zeilen, const Zellen& zellen) {
    Tabelle t(spalten, zeilen);
    for (const auto& [s, z, text] : zellen) t.Setzen(s, z, text);
    return t;
}

std::string Bytes(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

TEST(VekDatei, SchreibtBlockSpaltenweiseMitCrLfUndAnsi) {
    // Only (3, 5) filled: C = 3, R = 5 and fifteen cell lines, fourteen of them empty.
    std::string erwartet = "3\r\n5\r\n";
    for (int i = 0; i < 14; ++i) erwartet += "\r\n";
    erwartet += "7,5\r\n";
    EXPECT_EQ(VekDateiInhalt(Gitter(4, 10, {{3, 5, "7,5"}})), erwartet);

    // Umlauts as Windows-1252 bytes; a line break inside a cell cannot break the structure.
    const Tabelle t = Gitter(2, 4, {{1, 1, "Größe"}, {1, 2, "1,5"}, {2, 1, "a\r\nb"}, {2, 3, "€"}});
    EXPECT_EQ(VekDateiInhalt(t),
              "2\r\n3\r\nGr\xF6\xDF"
              "e\r\n1,5\r\n\r\na  b\r\n\r\n\x80\r\n");
    EXPECT_EQ(TextExportInhalt(t),
              "Gr\xF6\xDF"
              "e\ta  b\r\n1,5\t\r\n\t\x80\r\n");
}

TEST(VekDatei, RundreiseErgibtDieselbenZellen) {
    const Tabelle t = Gitter(3, 5, {{1, 1, "Größe"}, {1, 4, "-1,5e3"}, {2, 2, "x y"}, {3, 5, "ÄÖÜäöü"}});
    std::istringstream ein(VekDateiInhalt(t));
    Tabelle geladen = Gitter(3, 5, {{2, 5, "alt"}});
    VorgegebeneAntworten fragen;
    EXPECT_EQ(VekDateiLesen(ein, geladen, Formateinstellungen{}, fragen), Ladeergebnis::Geladen);
    EXPECT_TRUE(fragen.Protokoll().empty());
    for (int s = 1; s <= 3; ++s)
        for (int z = 1; z <= 5; ++z) EXPECT_EQ(geladen.Zelle(s, z), t.Zelle(s, z)) << s << "," << z;
}

TEST(VekDatei, TxtNurBeiKleinemTxtAmEnde) {
    const std::pair<const char*, bool> faelle[] = {
        {"daten.txt", true},  {"daten.TXT", false}, {"daten.Txt", false}, {"datentxt", true},
        {"daten.vek", false}, {"tx", false},        {"", false}};
    for (const auto& [name, text] : faelle) EXPECT_EQ(IstTextExport(name), text) << name;
}

TEST(VekDatei, SpeichernWaehltFormatNachNamen) {
    const auto ordner =
        std::filesystem::temp_directory_path() / ("vek_datei_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    const Tabelle t = Gitter(2, 2, {{1, 1, "1"}, {2, 2, "ü"}});
    VorgegebeneAntworten fragen;
    ASSERT_TRUE(DatenSchreiben(t, (ordner / "a.txt").string(), {}, fragen));
    ASSERT_TRUE(DatenSchreiben(t, (ordner / "a.TXT").string(), {}, fragen));
    EXPECT_EQ(Bytes(ordner / "a.txt"), "1\t\r\n\t\xFC\r\n");
    EXPECT_EQ(Bytes(ordner / "a.TXT"), "2\r\n2\r\n1\r\n\r\n\r\n\xFC\r\n");

    // Cannot write: an error box, no success.
    EXPECT_FALSE(DatenSchreiben(t, (ordner / "fehlt" / "a.vek").string(), {}, fragen));
    ASSERT_EQ(fragen.Protokoll().size(), 1u);
    EXPECT_EQ(fragen.Protokoll()[0].art, Meldungsart::Fehler);

    // Nothing to save; a file that cannot be opened.
    EXPECT_FALSE(SpeichernMoeglich(Tabelle(3, 3), fragen));
    EXPECT_TRUE(SpeichernMoeglich(t, fragen));
    Tabelle ziel = Gitter(2, 2, {{1, 1, "bleibt"}});
    EXPECT_EQ(VekDateiLaden((ordner / "gibtesnicht.vek").string(), ziel, {}, fragen),
              Ladeergebnis::Dateifehler);
    EXPECT_EQ(VekDateiLaden(ordner.string(), ziel, {}, fragen), Ladeergebnis::Dateifehler);
    EXPECT_EQ(ziel.Zelle(1, 1), "bleibt");
    ASSERT_EQ(fragen.Protokoll().size(), 4u);
    EXPECT_EQ(fragen.Protokoll()[1].art, Meldungsart::Information);
    EXPECT_EQ(fragen.Protokoll()[1].text, "Keine Daten zum Speichern vorhanden!");
    EXPECT_EQ(fragen.Protokoll()[2].art, Meldungsart::Fehler);
    EXPECT_EQ(fragen.Protokoll()[2].text, "Dateifehler!");
    std::filesystem::remove_all(ordner);
}

TEST(VekDatei, Ladefaelle) {
    const std::string format = "Das Dateiformat ist nicht für Vek geeignet!";
    const std::string schnitt = "Die gespeicherte Tabelle ist größer und wird entsprechend beschnitten.";
    std::string zwanzigSpalten = "20\r\n1\r\n";
    for (int s = 1; s <= 20; ++s) zwanzigSpalten += std::to_string(s) + "\r\n";
    struct Fall {
        const char* name;
        std::string datei;
        int spalten, zeilen;
        char dezimal;
        std::vector<std::string> antworten;
        Ladeergebnis ergebnis;
        std::vector<std::string> meldungen;
        Zellen danach;  // all non-empty cells afterwards; the grid held "alt" at (1, 1) and (2, 3)
    };
    const std::vector<Fall> faelle = {
        {"normal",
         "2\r\n2\r\n1\r\n2\r\n3\r\n\r\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "1"}, {1, 2, "2"}, {2, 1, "3"}}},
        {"nur LF und Rest der Zahlzeile",
         "1 Spalte\n2;x\na\nb\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "a"}, {1, 2, "b"}}},
        {"Komma wird Punkt",
         "1\r\n3\r\n1,5\r\n2.5\r\n1.000,5\r\n",
         2,
         3,
         '.',
         {},
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "1.5"}, {1, 2, "2.5"}, {1, 3, "1.000.5"}}},
        {"Punkt wird Komma",
         "1\r\n2\r\n1.5\r\nx,y.z\r\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "1,5"}, {1, 2, "x,y,z"}}},
        {"zu breit, OK schneidet",
         zwanzigSpalten,
         15,
         1,
         ',',
         {"ok"},
         Ladeergebnis::Geladen,
         {schnitt},
         {{1, 1, "1"},
          {2, 1, "2"},
          {3, 1, "3"},
          {4, 1, "4"},
          {5, 1, "5"},
          {6, 1, "6"},
          {7, 1, "7"},
          {8, 1, "8"},
          {9, 1, "9"},
          {10, 1, "10"},
          {11, 1, "11"},
          {12, 1, "12"},
          {13, 1, "13"},
          {14, 1, "14"},
          {15, 1, "15"}}},
        {"zu lang, Abbrechen",
         "1\r\n4\r\n1\r\n2\r\n3\r\n4\r\n",
         2,
         3,
         ',',
         {"abbrechen"},
         Ladeergebnis::Abgebrochen,
         {schnitt},
         {{1, 1, "alt"}, {2, 3, "alt"}}},
        {"kurze Datei",
         "2\r\n3\r\n1\r\n2\r\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Geladen,
         {},
         {{1, 1, "1"}, {1, 2, "2"}}},
        {"leere Datei",
         "",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Formatfehler,
         {format},
         {{1, 1, "alt"}, {2, 3, "alt"}}},
        {"Zahlzeile keine Zahl",
         "zwei\r\n3\r\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Formatfehler,
         {format},
         {{1, 1, "alt"}, {2, 3, "alt"}}},
        {"negative Anzahl",
         "2\r\n-3\r\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Formatfehler,
         {format},
         {{1, 1, "alt"}, {2, 3, "alt"}}},
        {"2^40 Spalten",
         "1099511627776\r\n3\r\n1\r\n",
         2,
         3,
         ',',
         {},
         Ladeergebnis::Formatfehler,
         {format},
         {{1, 1, "alt"}, {2, 3, "alt"}}},
        {"riesige Anzahlen, kurze Datei",
         "2147483647\r\n2147483647\r\n9\r\n",
         2,
         3,
         ',',
         {"ok"},
         Ladeergebnis::Geladen,
         {schnitt},
         {{1, 1, "9"}}},
        {"binaer",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         2,
         3,
         ',',
         {},
         Ladeergebnis::Formatfehler,
         {format},
         {{1, 1, "alt"}, {2, 3, "alt"}}},
        {"binaer nach den Zahlen",
         std::string("1\r\n3\r\n4\r\n\x01\0\x02\r\n5\r\n", 16),
         2,
         3,
         ',',
         {},
         Ladeergebnis::Formatfehler,
         {format},
         {{1, 1, "4"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tabelle t = Gitter(f.spalten, f.zeilen, {{1, 1, "alt"}});
        if (f.spalten >= 2 && f.zeilen >= 3) t.Setzen(2, 3, "alt");
        Formateinstellungen format_;
        format_.Dezimaltrenner = f.dezimal;
        VorgegebeneAntworten fragen(f.antworten);
        std::istringstream ein(f.datei);
        EXPECT_EQ(VekDateiLesen(ein, t, format_, fragen), f.ergebnis);
        std::vector<std::string> meldungen;
        for (const auto& e : fragen.Protokoll()) meldungen.push_back(e.text);
        EXPECT_EQ(meldungen, f.meldungen);
        EXPECT_EQ(fragen.Verbraucht(), f.antworten.size());
        Zellen danach;
        for (int s = 1; s <= t.Spalten(); ++s)
            for (int z = 1; z <= t.Zeilen(); ++z)
                if (!t.Zelle(s, z).empty()) danach.emplace_back(s, z, t.Zelle(s, z));
        std::sort(danach.begin(), danach.end());
        Zellen erwartet = f.danach;
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(danach, erwartet);
    }
}

TEST(VekDatei, MeldungsartenDerLadefehler) {
    VorgegebeneAntworten fragen({"ok"});
    Tabelle t(1, 1);
    std::istringstream falsch("x\r\n");
    VekDateiLesen(falsch, t, {}, fragen);
    std::istringstream gross("2\r\n1\r\n");
    VekDateiLesen(gross, t, {}, fragen);
    ASSERT_EQ(fragen.Protokoll().size(), 2u);
    EXPECT_EQ(fragen.Protokoll()[0].art, Meldungsart::Fehler);
    EXPECT_EQ(fragen.Protokoll()[1].art, Meldungsart::Information);
    EXPECT_EQ(fragen.Protokoll()[1].knoepfe, Knoepfe::OkAbbrechen);
}

TEST(Beispiele, MitgelieferteDateienLadenOhneMeldung) {
    int anzahl = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VEK_TESTDATEN) + "/../share/beispiele")) {
        SCOPED_TRACE(e.path().string());
        Tabelle t(20, 1000);
        VorgegebeneAntworten fragen;
        EXPECT_EQ(VekDateiLaden(e.path().string(), t, {}, fragen), Ladeergebnis::Geladen);
        EXPECT_TRUE(fragen.Protokoll().empty());
        EXPECT_FALSE(t.Leer());
        // What is loaded is written back byte for byte.
        EXPECT_EQ(VekDateiInhalt(t), Bytes(e.path()));
        ++anzahl;
    }
    EXPECT_GE(anzahl, 4);
}

TEST(Beispiele, OrdnerNachXdgSonstMitgeliefert) {
    const auto basis = std::filesystem::temp_directory_path() / ("vek_xdg_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(basis / "Vek" / "Beispiele");
    const char* alt = std::getenv("XDG_DATA_HOME");
    const std::string gemerkt = alt ? alt : "";
    setenv("XDG_DATA_HOME", basis.c_str(), 1);
    EXPECT_EQ(Beispielordner(), (basis / "Vek" / "Beispiele").string());
    // Not installed: the examples of the source tree.
    setenv("XDG_DATA_HOME", (basis / "fehlt").c_str(), 1);
    EXPECT_EQ(std::filesystem::canonical(Beispielordner()),
              std::filesystem::canonical(std::string(VEK_TESTDATEN) + "/../share/beispiele"));
    if (alt)
        setenv("XDG_DATA_HOME", gemerkt.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(basis);
}

}  // namespace
}  // namespace vek
