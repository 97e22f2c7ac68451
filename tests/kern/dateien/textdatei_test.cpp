// CSV and text files as other programs write them, read into a grid: separator, decimal mark and
// encoding detected, quoting, a row of column names, ragged rows, empty cells; the R exports were
// written by R (tests/referenz/textdateien.R), the others are written here byte for byte as the
// program named writes them. Then saving and reading back, and which format a file name picks.
#include "kern/dateien/textdatei.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>

#include "gitterzellen.h"
#include "kern/dateien/datendatei.h"

namespace vek {
namespace {

const std::filesystem::path kDateien = std::filesystem::path(VEK_TESTDATEN) / "textdateien";
const std::string kSchnitt = kTabelleBeschnitten;
const std::string kKopfGewicht =
    "Zeile 1 („Gruppe“, „Gewicht“, „Anzahl“) enthält die Spaltennamen und wird übersprungen.";
const std::string kRZeilennamen =
    "Die erste Spalte enthält nur die Zeilennummern 1, 2, 3, … (Zeilennamen, wie R sie schreibt) und wird "
    "übersprungen.";
const std::string kZweiSpalten =
    "Die Kommas werden als Dezimalkomma gelesen, die Datei als eine Spalte. Sind es zwei Spalten, bitte das "
    "Trennzeichen „,“ vorgeben.";

std::string Bytes(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    EXPECT_TRUE(ein.is_open()) << pfad;
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// UTF-16 little endian with byte-order mark, as spreadsheets save "Unicode text": the text is ASCII
// and Latin-1 here, one code unit per character.
std::string Utf16(const std::u32string& text) {
    std::string b = "\xFF\xFE";
    for (char32_t c : text) b += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return b;
}

struct Fall {
    std::string name;
    std::string datei;  // the bytes, or the name of a file in tests/textdateien
    Zellen danach;      // of the 3 x 5 grid; it held "alt" at (1, 1)
    std::vector<std::string> meldungen = {};
    char dezimal = ',';  // of the program
    Trennzeichenwahl trennzeichen = std::nullopt;
    std::vector<std::string> antworten = {};
    Ladeergebnis ergebnis = Ladeergebnis::Geladen;
};

const Zellen kAlt = {{1, 1, "alt"}};
// The table the R exports hold (see tests/referenz/textdateien.R), with the decimal comma.
const Zellen kRTabelle = {{1, 1, "A"},  {1, 2, "B"}, {1, 4, "Ä"},  {2, 1, "72,5"}, {2, 2, "80,25"},
                          {2, 3, "65"}, {3, 1, "3"}, {3, 3, "12"}, {3, 4, "7"}};

void Pruefen(const Fall& f) {
    SCOPED_TRACE(f.name);
    const bool ausDatei = f.datei.find_first_of(";,\t\n\r\"") == std::string::npos && !f.datei.empty() &&
                          std::filesystem::exists(kDateien / f.datei);
    const std::string bytes = ausDatei ? Bytes(kDateien / f.datei) : f.datei;
    Tabelle t(3, 5);
    t.Setzen(1, 1, "alt");
    Formateinstellungen format;
    format.Dezimaltrenner = f.dezimal;
    VorgegebeneAntworten fragen(f.antworten);
    EXPECT_EQ(TextdateiLesen(bytes, true, t, format, fragen, f.trennzeichen), f.ergebnis);
    EXPECT_EQ(Meldungen(fragen), f.meldungen);
    EXPECT_EQ(fragen.Verbraucht(), f.antworten.size());
    EXPECT_EQ(Gefuellt(t), f.danach);
}

TEST(Textdatei, TrennzeichenDezimalzeichenZeichensatz) {
    const Zellen zahlen = {{1, 1, "1,5"}, {1, 2, "3"}, {2, 1, "2"}, {2, 2, "4,25"}};
    const Zellen obst = {{1, 1, "Äpfel"}, {1, 2, "Birne"}, {2, 1, "1,5"}, {2, 2, "2"}};
    const std::vector<Fall> faelle = {
        {"Semikolon, Dezimalkomma", "1,5;2\n3;4,25\n", zahlen},
        {"Tabulator, Dezimalkomma", "1,5\t2\n3\t4,25\n", zahlen},
        {"Tabulator, Dezimalpunkt", "1.5\t2\n3\t4.25\n", zahlen},
        {"Komma, Dezimalpunkt", "1.5,2\n3,4.25\n", zahlen},
        {"Semikolon, Dezimalpunkt", "1.5;2\n3;4.25\n", zahlen},
        {"Komma, Dezimalkomma in Anführungszeichen", "\"1,5\",2\n3,\"4,25\"\n", zahlen},
        {"Programm mit Dezimalpunkt",
         "1,5;2\n3;4,25\n",
         {{1, 1, "1.5"}, {1, 2, "3"}, {2, 1, "2"}, {2, 2, "4.25"}},
         {},
         '.'},
        {"Exponent und Vorzeichen", "-1,5E3;+2\n", {{1, 1, "-1,5E3"}, {2, 1, "+2"}}},
        // Each column by its own mark: a file put together from two sources.
        {"Spalten mit verschiedenen Dezimalzeichen", "1,5\t2.5\n", {{1, 1, "1,5"}, {2, 1, "2,5"}}},
        // Thousands separators make no number: the text stays as it is.
        {"Tausenderpunkt bleibt Text", "1.000,5;2\n", {{1, 1, "1.000,5"}, {2, 1, "2"}}},
        {"UTF-8", "Äpfel;1,5\nBirne;2\n", obst},
        {"UTF-8 mit Byte-Order-Mark", "\xEF\xBB\xBFÄpfel;1,5\nBirne;2\n", obst},
        {"Windows-1252", "\xC4pfel;1,5\r\nBirne;2\r\n", obst},
        {"Windows-1252, Euro und Anführungszeichen", "\x80\t\x84x\x93\n", {{1, 1, "€"}, {2, 1, "„x“"}}},
        {"UTF-16 mit Byte-Order-Mark (Unicode-Text)", Utf16(U"\u00C4pfel\t1,5\r\nBirne\t2\r\n"), obst},
        {"nur CR", "1,5;2\r3;4,25\r", zahlen},
        {"CR LF ohne letztes Zeilenende", "1,5;2\r\n3;4,25", zahlen},
        {"Zeilenenden gemischt", "1,5;2\r\n3;4,25\n", zahlen},
        {"DOS-Dateiende", "1,5;2\r\n3;4,25\r\n\x1A", zahlen},
    };
    for (const auto& f : faelle) Pruefen(f);
}

TEST(Textdatei, FelderZeilenUndSpaltennamen) {
    const std::vector<Fall> faelle = {
        {"Anführungszeichen nach RFC 4180",
         "\"a;b\";\"x\"\"y\";\"Zeile\r\nzwei\"\r\nc;\"NA\";\"\"\r\n",
         {{1, 1, "a;b"}, {1, 2, "c"}, {2, 1, "x\"y"}, {2, 2, "NA"}, {3, 1, "Zeile\nzwei"}}},
        {"Leerzeichen um Felder", " 1,5 ; \"a \" ;b \n", {{1, 1, "1,5"}, {2, 1, "a "}, {3, 1, "b"}}},
        {"leere Zellen und NA", "1;;3\n;NA;\n\"\";5;\n", {{1, 1, "1"}, {2, 3, "5"}, {3, 1, "3"}}},
        {"ungleich lange Zeilen",
         "1;2;3\n4\n5;6\n",
         {{1, 1, "1"}, {1, 2, "4"}, {1, 3, "5"}, {2, 1, "2"}, {2, 3, "6"}, {3, 1, "3"}}},
        {"Leerzeile in den Daten", "1;2\n\n3;4\n\n\n", {{1, 1, "1"}, {1, 3, "3"}, {2, 1, "2"}, {2, 3, "4"}}},
        {"Zeile mit Spaltennamen",
         "Gruppe;Wert\r\nA;1,5\r\nB;2\r\n",
         {{1, 1, "A"}, {1, 2, "B"}, {2, 1, "1,5"}, {2, 2, "2"}},
         {"Zeile 1 („Gruppe“, „Wert“) enthält die Spaltennamen und wird übersprungen."}},
        {"Spaltenname über einer Spalte mit Dezimalkomma",
         "Gewicht\n72,5\n80\n",
         {{1, 1, "72,5"}, {1, 2, "80"}},
         {"Zeile 1 („Gewicht“) enthält die Spaltennamen und wird übersprungen."}},
        // Only text: the first row is data as the others (categories for a contingency table).
        {"nur Text",
         "rot;groß\nblau;klein\n",
         {{1, 1, "rot"}, {1, 2, "blau"}, {2, 1, "groß"}, {2, 2, "klein"}}},
        {"erste Zeile mit einer Zahl",
         "Jahr;2024\n1;2\n",
         {{1, 1, "Jahr"}, {1, 2, "1"}, {2, 1, "2024"}, {2, 2, "2"}}},
        // Excel, "CSV UTF-8 (durch Trennzeichen getrennt)" with German settings: byte-order mark,
        // semicolons, decimal comma, CR LF, the last line ended too.
        {"deutsche Tabellenkalkulation",
         "\xEF\xBB\xBFName;Größe;Gewicht\r\nAnna;1,68;61,5\r\nBernd;1,82;80\r\nJörg;;75,25\r\n",
         {{1, 1, "Anna"},
          {1, 2, "Bernd"},
          {1, 3, "Jörg"},
          {2, 1, "1,68"},
          {2, 2, "1,82"},
          {3, 1, "61,5"},
          {3, 2, "80"},
          {3, 3, "75,25"}},
         {"Zeile 1 („Name“, „Größe“, „Gewicht“) enthält die Spaltennamen und wird übersprungen."}},
        {"R write.csv", "r_write_csv.csv", kRTabelle, {kKopfGewicht, kRZeilennamen}},
        {"R write.csv2", "r_write_csv2.csv", kRTabelle, {kKopfGewicht, kRZeilennamen}},
        {"R write.csv ohne Zeilennamen", "r_write_csv_ohne_zeilennamen.csv", kRTabelle, {kKopfGewicht}},
        // A column 1, 2, 3 with a name is data, not R's row names.
        {"Nummern mit Namen",
         "Nr;Wert\n1;5\n2;6\n",
         {{1, 1, "1"}, {1, 2, "2"}, {2, 1, "5"}, {2, 2, "6"}},
         {"Zeile 1 („Nr“, „Wert“) enthält die Spaltennamen und wird übersprungen."}},
    };
    for (const auto& f : faelle) Pruefen(f);
}

TEST(Textdatei, KommaAlsDezimalkommaOderTrennzeichen) {
    const std::vector<Fall> faelle = {
        // One column of numbers with decimal commas: some without decimals decide it.
        {"eine Spalte, Dezimalkomma", "72,5\n80\n65,3\n", {{1, 1, "72,5"}, {1, 2, "80"}, {1, 3, "65,3"}}},
        // Every line "a,b" with digits: two columns of integers or one of decimals; it is read as one,
        // with a note how to get two.
        {"eine Spalte oder zwei", "72,5\n80,1\n", {{1, 1, "72,5"}, {1, 2, "80,1"}}, {kZweiSpalten}},
        {"vorgegebenes Komma: zwei Spalten",
         "72,5\n80,1\n",
         {{1, 1, "72"}, {1, 2, "80"}, {2, 1, "5"}, {2, 2, "1"}},
         {},
         ',',
         ','},
        {"Namen mit Komma: zwei Spalten",
         "a,b\n72,5\n80,1\n",
         {{1, 1, "72"}, {1, 2, "80"}, {2, 1, "5"}, {2, 2, "1"}},
         {"Zeile 1 („a“, „b“) enthält die Spaltennamen und wird übersprungen."}},
        {"drei Felder: Trennzeichen", "1,5,6\n", {{1, 1, "1"}, {2, 1, "5"}, {3, 1, "6"}}},
        {"vorgegebenes Semikolon", "a,b;c\n", {{1, 1, "a,b"}, {2, 1, "c"}}, {}, ',', ';'},
        {"vorgegebener Tabulator", "1;2\t3\n", {{1, 1, "1;2"}, {2, 1, "3"}}, {}, ',', '\t'},
        // A title line above the table is no change of separator; it is left out as names are.
        {"Titelzeile mit Komma",
         "Messung vom 3.5.2024, Gerät 2\n1;2;3\n",
         {{1, 1, "1"}, {2, 1, "2"}, {3, 1, "3"}},
         {"Zeile 1 („Messung vom 3.5.2024, Gerät 2“) enthält die Spaltennamen und wird übersprungen."}},
    };
    for (const auto& f : faelle) Pruefen(f);
}

TEST(Textdatei, ZuGrossFuerDieTabelleUndAbgelehnt) {
    const std::vector<Fall> faelle = {
        {"zu breit, OK",
         "1;2;3;4\n5\n",
         {{1, 1, "1"}, {1, 2, "5"}, {2, 1, "2"}, {3, 1, "3"}},
         {kSchnitt},
         ',',
         {},
         {"ok"}},
        {"zu breit, Abbrechen",
         "1;2;3;4\n",
         kAlt,
         {kSchnitt},
         ',',
         {},
         {"abbrechen"},
         Ladeergebnis::Abgebrochen},
        {"zu lang, OK",
         "1\n2\n3\n4\n5\n6\n",
         {{1, 1, "1"}, {1, 2, "2"}, {1, 3, "3"}, {1, 4, "4"}, {1, 5, "5"}},
         {kSchnitt},
         ',',
         {},
         {"ok"}},
        // Empty fields and lines beyond the edge hold no data.
        {"leere Felder und Zeilen hinter dem Rand",
         "1;2;3;;\n\n\n\n\n\n\n;;\n",
         {{1, 1, "1"}, {2, 1, "2"}, {3, 1, "3"}}},
        // The row of names does not count: five rows of data fit.
        {"fünf Zeilen unter Namen",
         "x\n1\n2\n3\n4\n5\n",
         {{1, 1, "1"}, {1, 2, "2"}, {1, 3, "3"}, {1, 4, "4"}, {1, 5, "5"}},
         {"Zeile 1 („x“) enthält die Spaltennamen und wird übersprungen."}},
        {"Dezimalpunkt und -komma in einer Spalte",
         "x;y\n1,5;2\n3;4\n2.5;3\n",
         kAlt,
         {"Zeile 4 schreibt „2.5“ mit Dezimalpunkt, Zeile 2 in derselben Spalte 1 „1,5“ mit Dezimalkomma. "
          "Eine Spalte braucht ein Dezimalzeichen; die Datei wird nicht geladen."},
         ',',
         {},
         {},
         Ladeergebnis::Abgelehnt},
        // In the file's column 3, the second of the grid after R's row names.
        {"gemischt nach Zeilennamen",
         "\"\",\"a\",\"b\"\n\"1\",1,\"2,5\"\n\"2\",2,3.5\n",
         kAlt,
         {"Zeile 3 schreibt „3.5“ mit Dezimalpunkt, Zeile 2 in derselben Spalte 3 „2,5“ mit Dezimalkomma. "
          "Eine Spalte braucht ein Dezimalzeichen; die Datei wird nicht geladen."},
         ',',
         {},
         {},
         Ladeergebnis::Abgelehnt},
    };
    for (const auto& f : faelle) Pruefen(f);
}

// The first kTextdateiHoechstens bytes of a longer file: enough when the grid is full before their
// end (a line cut off there is no data), refused otherwise, as the rest could hold data for the grid.
TEST(Textdatei, TeilEinerLaengerenDatei) {
    Tabelle t(1, 3);
    VorgegebeneAntworten fragen({"ok"});
    EXPECT_EQ(TextdateiLesen("1\n2\n3\n4\n55", false, t, {}, fragen), Ladeergebnis::Geladen);
    EXPECT_EQ(Gefuellt(t), (Zellen{{1, 1, "1"}, {1, 2, "2"}, {1, 3, "3"}}));
    EXPECT_EQ(TextdateiLesen("\n\n1\n", false, t, {}, fragen), Ladeergebnis::Abgelehnt);
    EXPECT_EQ(TextdateiLesen("1\n2\n3\n\n\n\n", false, t, {}, fragen), Ladeergebnis::Abgelehnt);
    EXPECT_EQ(Gefuellt(t), (Zellen{{1, 1, "1"}, {1, 2, "2"}, {1, 3, "3"}}));
    EXPECT_EQ(Meldungen(fragen),
              (std::vector<std::string>{kSchnitt, "Die Datei ist größer als 64 MB und wird nicht geladen.",
                                        "Die Datei ist größer als 64 MB und wird nicht geladen."}));
}

// Saved and read back, the grid is the same: as CSV and as text with tabs, under either decimal
// separator of the program.
TEST(Textdatei, SpeichernUndWiederLaden) {
    for (const char dezimal : {',', '.'}) {
        SCOPED_TRACE(dezimal);
        const std::string d(1, dezimal);
        const Zellen zellen = {{1, 1, "1" + d + "5"}, {1, 2, "-2"},     {1, 4, "3" + d + "25E-2"},
                               {2, 1, "Größe"},       {2, 2, "a;b"},    {2, 3, "\"zitiert\""},
                               {2, 4, "x,y"},         {3, 1, "NA"},     {3, 2, " Rand "},
                               {3, 4, "€ „ü“"},       {4, 3, "1.000,5"}};
        Tabelle t(4, 6);
        for (const auto& [s, z, text] : zellen) t.Setzen(s, z, text);
        Formateinstellungen format;
        format.Dezimaltrenner = dezimal;
        for (const bool csv : {true, false}) {
            SCOPED_TRACE(csv ? "CSV" : "Text");
            const std::string inhalt = csv ? CsvInhalt(t, format) : TextExportInhalt(t);
            Tabelle geladen(4, 6);
            VorgegebeneAntworten fragen;
            EXPECT_EQ(TextdateiLesen(inhalt, true, geladen, format, fragen), Ladeergebnis::Geladen);
            EXPECT_EQ(Meldungen(fragen), std::vector<std::string>{});
            EXPECT_EQ(Gefuellt(geladen), zellen);
        }
        // A line break inside a cell stays in CSV.
        Tabelle umbruch(1, 2);
        umbruch.Setzen(1, 1, "zwei\nZeilen");
        umbruch.Setzen(1, 2, "sieben");
        Tabelle geladen(1, 2);
        VorgegebeneAntworten fragen;
        ASSERT_EQ(TextdateiLesen(CsvInhalt(umbruch, format), true, geladen, format, fragen),
                  Ladeergebnis::Geladen);
        EXPECT_EQ(Gefuellt(geladen), (Zellen{{1, 1, "zwei\nZeilen"}, {1, 2, "sieben"}}));
    }
}

TEST(Textdatei, CsvWieTabellenkalkulationenEsLesen) {
    Tabelle t(3, 4);
    t.Setzen(1, 1, "Größe");
    t.Setzen(2, 1, "1.5");
    t.Setzen(3, 1, "a;b");
    t.Setzen(2, 3, "x\"y");
    Formateinstellungen punkt;
    punkt.Dezimaltrenner = '.';
    // Byte-order mark, semicolons, decimal comma, CR LF; quotes only where needed.
    EXPECT_EQ(CsvInhalt(t, punkt),
              "\xEF\xBB\xBF"
              "Größe;1,5;\"a;b\"\r\n;;\r\n;\"x\"\"y\";\r\n");
    Formateinstellungen komma;
    EXPECT_EQ(CsvInhalt(t, komma),
              "\xEF\xBB\xBF"
              "Größe;1.5;\"a;b\"\r\n;;\r\n;\"x\"\"y\";\r\n");
}

TEST(Datendatei, FormatNachNamen) {
    struct Fall {
        const char* name;
        Dateiformat speichern;
        std::optional<Dateiformat> laden;
    };
    const Fall faelle[] = {
        {"a.vek", Dateiformat::Vek, Dateiformat::Vek},
        {"a.VEK", Dateiformat::Vek, Dateiformat::Vek},
        {"a.csv", Dateiformat::Csv, Dateiformat::Csv},
        {"A.CSV", Dateiformat::Csv, Dateiformat::Csv},
        {"a.txt", Dateiformat::Text, Dateiformat::Text},
        {"a.tsv", Dateiformat::Text, Dateiformat::Text},
        {"a.DAT", Dateiformat::Text, Dateiformat::Text},
        {"datentxt", Dateiformat::Text, Dateiformat::Text},
        // The save rule's upper-case TXT is a .vek file; read, its content decides.
        {"a.TXT", Dateiformat::Vek, std::nullopt},
        {"a.werte", Dateiformat::Vek, std::nullopt},
        {"ordner.csv/a", Dateiformat::Vek, std::nullopt},
        {"a", Dateiformat::Vek, std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Speicherformat(f.name), f.speichern) << f.name;
        EXPECT_EQ(Ladeformat(f.name), f.laden) << f.name;
    }
}

TEST(Datendatei, UnbekannteEndungNachInhalt) {
    struct Fall {
        const char* name;
        std::string inhalt;
        Zellen danach;  // of a 2 x 3 grid
    };
    const std::vector<Fall> faelle = {
        {"a.TXT", "2\r\n1\r\n1,5\r\n7\r\n", {{1, 1, "1,5"}, {2, 1, "7"}}},
        {"a.TXT", "1\t2\r\n3\t4\r\n", {{1, 1, "1"}, {1, 2, "3"}, {2, 1, "2"}, {2, 2, "4"}}},
        // Two counts but not as many lines as they say: a column of numbers.
        {"werte", "2\n1\n5\n", {{1, 1, "2"}, {1, 2, "1"}, {1, 3, "5"}}},
        {"a.vek", "1\n1\n1;2\n", {{1, 1, "1;2"}}},
        {"a.csv", "1\n1\n1;2\n", {{1, 1, "1"}, {1, 2, "1"}, {1, 3, "1"}, {2, 3, "2"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name + (": " + f.inhalt));
        Tabelle t(2, 3);
        VorgegebeneAntworten fragen;
        std::istringstream ein(f.inhalt);
        EXPECT_EQ(DatendateiLesen(ein, f.name, t, {}, fragen), Ladeergebnis::Geladen);
        EXPECT_EQ(Gefuellt(t), f.danach);
    }
}

// The save buttons and --ergebnis write by the name's format, and the file is read back by its name.
TEST(Datendatei, SchreibenUndLaden) {
    const auto ordner =
        std::filesystem::temp_directory_path() / ("datendatei_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    Tabelle t(2, 3);
    t.Setzen(1, 1, "1,5");
    t.Setzen(2, 2, "ü");
    VorgegebeneAntworten fragen;
    for (const char* name : {"a.vek", "a.csv", "a.txt", "a.tsv", "a.dat", "a.TXT"}) {
        SCOPED_TRACE(name);
        const std::string pfad = (ordner / name).string();
        ASSERT_TRUE(DatenSchreiben(t, pfad, {}, fragen));
        Tabelle geladen(2, 3);
        EXPECT_EQ(DatendateiLaden(pfad, geladen, {}, fragen), Ladeergebnis::Geladen);
        EXPECT_EQ(Gefuellt(geladen), Gefuellt(t));
    }
    EXPECT_EQ(Bytes(ordner / "a.csv"),
              "\xEF\xBB\xBF"
              "1,5;\r\n;ü\r\n");
    EXPECT_EQ(Bytes(ordner / "a.dat"), "1,5\t\r\n\t\xFC\r\n");
    EXPECT_TRUE(fragen.Protokoll().empty());
    Tabelle geladen(2, 3);
    EXPECT_EQ(DatendateiLaden((ordner / "fehlt.csv").string(), geladen, {}, fragen),
              Ladeergebnis::Dateifehler);
    EXPECT_EQ(Meldungen(fragen), std::vector<std::string>{kDateifehler});
    std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace vek
