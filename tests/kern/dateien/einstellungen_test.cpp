#include "kern/dateien/einstellungen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "kern/dateien/hilfeverzeichnis.h"
#include "kern/eingabe/ganzzahl_pruefen.h"

namespace vek {
namespace {

// A settings file holding the defaults, as the installer writes it.
const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> kVorgabe = {
    {"RECHENZEIT", {{"Minuten", "1"}}},
    {"AUSGABE",
     {{"Hypothesen", "0"},
      {"Stichprobengroesse", "0"},
      {"Warnungen", "0"},
      {"Nachkommapruef", "3"},
      {"Nachkommairrtum", "6"}}},
    {"DRUCKER", {{"Schrift", "Courier"}, {"Art", "000"}, {"Groesse", "10"}}},
    {"NORMALVERTEILUNG", {{"Standardverfahren", "0"}}},
};

// The default file with one key changed; std::nullopt leaves the key out.
std::string DateiMit(const std::string& schluessel, std::optional<std::string> wert) {
    std::string datei;
    for (const auto& [abschnitt, paare] : kVorgabe) {
        datei += "[" + abschnitt + "]\r\n";
        for (const auto& [k, v] : paare) {
            if (k != schluessel)
                datei += k + "=" + v + "\r\n";
            else if (wert)
                datei += k + "=" + *wert + "\r\n";
        }
    }
    return datei;
}

std::string Fehlt(const std::string& abschnitt, const std::string& schluessel) {
    return "[" + abschnitt + "] - " + schluessel +
           " - nicht in der INI-Datei!\n\rEs werden Default-Werte verwendet.";
}

GlobaleOptionen Mit(void (*aendern)(GlobaleOptionen&)) {
    GlobaleOptionen o;
    aendern(o);
    return o;
}

TEST(EinstellungenLesen, EinzelneSchluessel) {
    struct Fall {
        std::string schluessel;
        std::optional<std::string> wert;
        GlobaleOptionen erwartet;
        std::vector<std::string> warnungen;
    };
    const GlobaleOptionen vorgabe;
    const Fall faelle[] = {
        {"Minuten", "0", vorgabe, {}},
        {"Minuten", "4001", vorgabe, {}},
        {"Minuten", "-5", vorgabe, {}},
        {"Minuten", "abc", vorgabe, {}},
        {"Minuten", "4294967297", vorgabe, {}},  // wraps to 1 as a 32-bit reader does
        {"Minuten", "4000", Mit([](auto& o) { o.MaxRechenzeit = 4000; }), {}},
        {"Minuten", "30000", Mit([](auto& o) { o.MaxRechenzeit = 30000; }), {}},
        {"Minuten", " 25 Minuten", Mit([](auto& o) { o.MaxRechenzeit = 25; }), {}},
        {"Minuten", std::nullopt, vorgabe, {Fehlt("RECHENZEIT", "Minuten")}},
        {"Minuten", "-10", vorgabe, {Fehlt("RECHENZEIT", "Minuten")}},
        {"Minuten", "", vorgabe, {Fehlt("RECHENZEIT", "Minuten")}},
        {"Hypothesen", "1", Mit([](auto& o) { o.ZeigeHypothesen = false; }), {}},
        {"Hypothesen", "2", vorgabe, {}},
        {"Hypothesen", "ja", vorgabe, {}},
        {"Hypothesen", std::nullopt, vorgabe, {Fehlt("AUSGABE", "Hypothesen")}},
        {"Stichprobengroesse", "1", Mit([](auto& o) { o.ZeigeStichprobengroesse = false; }), {}},
        {"Warnungen", "1", Mit([](auto& o) { o.ZeigeWarnungen = false; }), {}},
        {"Nachkommapruef", "0", vorgabe, {}},
        {"Nachkommapruef", "7", Mit([](auto& o) { o.NachkommaPruef = 7; }), {}},
        {"Nachkommapruef", "257", vorgabe, {}},  // not cut to 8 bits before the range check
        {"Nachkommairrtum", "8", vorgabe, {}},
        {"Nachkommairrtum", "1", Mit([](auto& o) { o.NachkommaIrrtum = 1; }), {}},
        {"Schrift", "", vorgabe, {Fehlt("DRUCKER", "Schrift")}},
        {"Schrift", std::nullopt, vorgabe, {Fehlt("DRUCKER", "Schrift")}},
        {"Schrift", "Times New Roman", Mit([](auto& o) { o.DruckerSchrift = "Times New Roman"; }), {}},
        {"Schrift",
         "Gr\xFC\xDF"
         "e",
         Mit([](auto& o) { o.DruckerSchrift = "Grüße"; }),
         {}},
        {"Schrift", std::string(80, 'x'), Mit([](auto& o) { o.DruckerSchrift = std::string(59, 'x'); }), {}},
        {"Art", "010", Mit([](auto& o) { o.DruckerArt = Kursiv; }), {}},
        {"Art", "1", Mit([](auto& o) { o.DruckerArt = Fett; }), {}},
        {"Art", "011", Mit([](auto& o) { o.DruckerArt = Kursiv; }), {}},
        {"Art", "001", Mit([](auto& o) { o.DruckerArt = Fett | Kursiv; }), {}},
        {"Art", "0001", vorgabe, {}},  // only three characters count
        {"Art", "x1", Mit([](auto& o) { o.DruckerArt = Kursiv; }), {}},
        {"Art", "", vorgabe, {Fehlt("DRUCKER", "Art")}},
        {"Groesse", std::nullopt, vorgabe, {Fehlt("DRUCKER", "Groesse")}},
        {"Groesse", "0", Mit([](auto& o) { o.DruckerGroesse = 0; }), {}},
        {"Groesse", "14", Mit([](auto& o) { o.DruckerGroesse = 14; }), {}},
        {"Standardverfahren", "2", vorgabe, {}},
        {"Standardverfahren", "1", Mit([](auto& o) { o.StandardNV = 1; }), {}},
        {"Standardverfahren", std::nullopt, vorgabe, {Fehlt("NORMALVERTEILUNG", "Standardverfahren")}},
    };
    for (const auto& f : faelle) {
        const auto gelesen = EinstellungenLesen(DateiMit(f.schluessel, f.wert));
        const std::string fall = f.schluessel + "=" + f.wert.value_or("<fehlt>");
        EXPECT_EQ(gelesen.Optionen, f.erwartet) << fall;
        EXPECT_EQ(gelesen.Warnungen, f.warnungen) << fall;
    }
}

TEST(EinstellungenLesen, GanzeDateien) {
    const std::vector<std::string> alleFehlen = {Fehlt("RECHENZEIT", "Minuten"),
                                                 Fehlt("AUSGABE", "Hypothesen"),
                                                 Fehlt("AUSGABE", "Stichprobengroesse"),
                                                 Fehlt("AUSGABE", "Warnungen"),
                                                 Fehlt("AUSGABE", "Nachkommapruef"),
                                                 Fehlt("AUSGABE", "Nachkommairrtum"),
                                                 Fehlt("DRUCKER", "Schrift"),
                                                 Fehlt("DRUCKER", "Art"),
                                                 Fehlt("DRUCKER", "Groesse"),
                                                 Fehlt("NORMALVERTEILUNG", "Standardverfahren")};
    std::string binaer;
    for (int i = 0; i < 4096; ++i) binaer += static_cast<char>((i * 7919) % 256);
    std::string ohneDrucker = DateiMit("", std::nullopt);
    ohneDrucker.erase(ohneDrucker.find("[DRUCKER]"),
                      ohneDrucker.find("[NORMAL") - ohneDrucker.find("[DRUCKER]"));

    struct Fall {
        const char* name;
        std::string datei;
        std::vector<std::string> warnungen;
        GlobaleOptionen erwartet;
    };
    const GlobaleOptionen vorgabe;
    const Fall faelle[] = {
        {"leer", "", alleFehlen, vorgabe},
        {"binaer", binaer, alleFehlen, vorgabe},
        {"lange Zeile", std::string(100000, 'A') + "\r\n" + DateiMit("", std::nullopt), {}, vorgabe},
        {"langer Wert", DateiMit("Schrift", std::string(100000, 'z')), {}, Mit([](auto& o) {
             o.DruckerSchrift = std::string(59, 'z');
         })},
        {"ohne Abschnitt DRUCKER",
         ohneDrucker,
         {Fehlt("DRUCKER", "Schrift"), Fehlt("DRUCKER", "Art"), Fehlt("DRUCKER", "Groesse")},
         vorgabe},
        {"Schluessel ohne Abschnitt", "Minuten=5\r\n", alleFehlen, vorgabe},
        {"Gross- und Kleinschreibung, LF, Blanks, doppelte Schluessel",
         "[rechenzeit]\n minuten = 20 \nMinuten=30\n[Ausgabe]\nHYPOTHESEN=1\n",
         std::vector<std::string>(alleFehlen.begin() + 2, alleFehlen.end()),
         Mit([](auto& o) { o.MaxRechenzeit = 20, o.ZeigeHypothesen = false; })},
        {"Wert mit NUL", DateiMit("Schrift", std::string("Arial\0xyz", 9)), {}, Mit([](auto& o) {
             o.DruckerSchrift = "Arial";
         })},
    };
    for (const auto& f : faelle) {
        const auto gelesen = EinstellungenLesen(f.datei);
        EXPECT_EQ(gelesen.Optionen, f.erwartet) << f.name;
        EXPECT_EQ(gelesen.Warnungen, f.warnungen) << f.name;
    }
}

TEST(EinstellungenSchreiben, WerteUndUebrigerInhalt) {
    GlobaleOptionen o;
    o.MaxRechenzeit = 30000;
    o.ZeigeHypothesen = false;
    o.ZeigeWarnungen = false;
    o.NachkommaPruef = 5;
    o.DruckerSchrift = "Grüße\r\nSchrift";
    o.DruckerArt = Kursiv;
    o.DruckerGroesse = 12;
    o.StandardNV = 1;
    const std::string alt =
        "; Kommentar bleibt\n[RECHENZEIT]\nMinuten=1\n\n[Ausgabe]\nhypothesen=0\nEigenes=7\n\n"
        "[FENSTER]\nLinks=3\n";
    const std::string erwartet =
        "; Kommentar "
        "bleibt\r\n[RECHENZEIT]\r\nMinuten=30000\r\n\r\n[Ausgabe]\r\nHypothesen=1\r\nEigenes=7\r\n"
        "Stichprobengroesse=0\r\nWarnungen=1\r\nNachkommapruef=5\r\nNachkommairrtum=6\r\n\r\n"
        "[FENSTER]\r\nLinks=3\r\n"
        "[DRUCKER]\r\nSchrift=Gr\xFC\xDF"
        "eSchrift\r\nArt=010\r\nGroesse=12\r\n"
        "[NORMALVERTEILUNG]\r\nStandardverfahren=1\r\n";
    EXPECT_EQ(EinstellungenSchreiben(o, alt), erwartet);
}

// Some editors start a file with a UTF-8 byte-order mark; it hid the first section.
TEST(Einstellungen, BytefolgemarkeAmAnfang) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string datei = bom + DateiMit("Minuten", "20");
    const auto gelesen = EinstellungenLesen(datei);
    EXPECT_TRUE(gelesen.Warnungen.empty());
    EXPECT_EQ(gelesen.Optionen.MaxRechenzeit, 20u);
    // After the mark the text is UTF-8.
    EXPECT_EQ(EinstellungenLesen(bom + DateiMit("Schrift", "Grüße")).Optionen.DruckerSchrift, "Grüße");

    // Written back: the same sections once each, Windows-1252, no mark.
    GlobaleOptionen o;
    o.MaxRechenzeit = 7;
    const std::string neu = EinstellungenSchreiben(o, datei);
    EXPECT_EQ(neu, DateiMit("Minuten", "7"));
}

TEST(EinstellungenSchreiben, ArtUndRundreise) {
    struct Fall {
        std::uint8_t art;
        const char* text;
        std::uint8_t zurueck;
    };
    const Fall faelle[] = {{0, "000", 0},
                           {Fett, "100", Fett},
                           {Kursiv, "010", Kursiv},
                           {Fett | Kursiv, "001", Fett | Kursiv},
                           {Unterstrichen, "000", 0},
                           {Fett | Unterstrichen, "000", 0},
                           {Durchgestrichen | Kursiv, "000", 0}};
    for (const auto& f : faelle) {
        GlobaleOptionen o;
        o.DruckerArt = f.art;
        o.ZeigeStichprobengroesse = false;
        const auto gelesen = EinstellungenLesen(EinstellungenSchreiben(o, ""));
        EXPECT_TRUE(gelesen.Warnungen.empty());
        EXPECT_EQ(ArtAlsText(f.art), f.text);
        o.DruckerArt = f.zurueck;
        EXPECT_EQ(gelesen.Optionen, o) << int(f.art);
    }
}

TEST(GanzzahlPruefen, Meldungen) {
    const Formateinstellungen de;
    const std::string gross = "Die eingegebene Zahl ist zu groß!\n\r     (maximal ";
    const std::string klein = "Die eingegebene Zahl ist zu klein!\n\r     (mindestens ";
    struct Fall {
        long min, max;
        const char* text;
        std::optional<std::string> meldung;
    };
    const Fall faelle[] = {
        {1, 4000, "", "Es muss eine Zahl eingegeben werden!"},
        {1, 4000, " ", "Es können nur Zahlen eingegeben werden!"},
        {1, 4000, "abc", "Es können nur Zahlen eingegeben werden!"},
        {1, 4000, "2.5", "Es können nur Zahlen eingegeben werden!"},
        {1, 7, "3,5", "Es können nur ganze Zahlen eingegeben werden!"},
        {1, 7, "9", gross + "7)"},
        {1, 7, "0", klein + "1)"},
        {1, 7, "-3", klein + "1)"},
        {1, 4000, "1E5", gross + "4000)"},
        {1, 4000, "3,0", gross + "4000)"},
        {1, 4000, "99999999999", gross + "4000)"},
        {1, 4000, "4000", std::nullopt},
        {1, 4000, "1", std::nullopt},
        {1, 7, " 7 ", std::nullopt},
        {1, 7, "+2", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(GanzzahlPruefen(f.min, f.max, f.text, de), f.meldung) << f.text;
}

// The shipped defaults read without a warning and are CR LF text.
TEST(MitgelieferteDateien, VekIni) {
    const auto datei = DateiLesen(std::string(VEK_TESTDATEN) + "/../share/Vek.ini");
    ASSERT_TRUE(datei);
    const auto gelesen = EinstellungenLesen(*datei);
    EXPECT_TRUE(gelesen.Warnungen.empty());
    EXPECT_EQ(gelesen.Optionen, GlobaleOptionen{});
    EXPECT_EQ(EinstellungenSchreiben(GlobaleOptionen{}, *datei), *datei);
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = std::filesystem::temp_directory_path() /
                  ("vek_installation_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    // The first start against settings and data folders inside the test's folder.
    bool Installieren(const std::string& freigabe = VEK_SHARE_DIR) const {
        const auto merken = [](const char* name) {
            const char* wert = std::getenv(name);
            return wert ? std::optional<std::string>(wert) : std::nullopt;
        };
        const auto konfig = merken("XDG_CONFIG_HOME"), daten = merken("XDG_DATA_HOME");
        setenv("XDG_CONFIG_HOME", (ordner_ / "konfig").c_str(), 1);
        setenv("XDG_DATA_HOME", (ordner_ / "daten").c_str(), 1);
        const bool ergebnis = ErsterStartEinrichten(freigabe);
        for (const auto& [name, wert] : {std::pair{"XDG_CONFIG_HOME", konfig}, std::pair{"XDG_DATA_HOME", daten}}) {
            if (wert)
                setenv(name, wert->c_str(), 1);
            else
                unsetenv(name);
        }
        return ergebnis;
    }

    std::filesystem::path ordner_;
};

TEST_F(Installation, ErsterLaufLegtAnZweiterUeberschreibtNichts) {
    namespace fs = std::filesystem;
    const auto konfig = ordner_ / "konfig" / "Vek";
    const auto beispiele = ordner_ / "daten" / "Vek" / "Beispiele";
    ASSERT_TRUE(Installieren());
    EXPECT_EQ(DateiLesen((konfig / "Vek.ini").string()), DateiLesen(std::string(VEK_SHARE_DIR) + "/Vek.ini"));
    // Private: only the user reads the settings.
    EXPECT_EQ(fs::status(konfig / "Vek.ini").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DateiLesen((konfig / "Begruessung.txt").string()),
              DateiLesen(std::string(VEK_SHARE_DIR) + "/Begruessung.txt"));
    EXPECT_TRUE(fs::exists(konfig / "ErsterStart"));
    int mitgeliefert = 0;
    for (const auto& e : fs::directory_iterator(std::string(VEK_SHARE_DIR) + "/beispiele")) {
        EXPECT_EQ(DateiLesen((beispiele / e.path().filename()).string()), DateiLesen(e.path().string()));
        ++mitgeliefert;
    }
    EXPECT_GE(mitgeliefert, 4);

    // The program removes the mark; the user changes the files; an example was changed, one removed.
    fs::remove(konfig / "ErsterStart");
    std::ofstream(konfig / "Vek.ini", std::ios::binary) << "[RECHENZEIT]\r\nMinuten=7\r\n";
    std::ofstream(konfig / "Begruessung.txt", std::ios::binary) << "eigen";
    std::ofstream(beispiele / "Lichtgeschwindigkeit.vek", std::ios::binary) << "1\r\n";
    fs::remove(beispiele / "Schlafdauer_gepaart.vek");
    ASSERT_TRUE(Installieren());
    EXPECT_EQ(DateiLesen((konfig / "Vek.ini").string()), "[RECHENZEIT]\r\nMinuten=7\r\n");
    EXPECT_EQ(DateiLesen((konfig / "Begruessung.txt").string()), "eigen");
    EXPECT_FALSE(fs::exists(konfig / "ErsterStart"));
    EXPECT_EQ(DateiLesen((beispiele / "Lichtgeschwindigkeit.vek").string()), "1\r\n");
    EXPECT_FALSE(fs::exists(beispiele / "Schlafdauer_gepaart.vek"));  // only the first start copies

    // A second user's first start: the examples already in the data folder stay as they are.
    fs::remove_all(ordner_ / "konfig");
    ASSERT_TRUE(Installieren());
    EXPECT_EQ(DateiLesen((beispiele / "Lichtgeschwindigkeit.vek").string()), "1\r\n");
    EXPECT_TRUE(fs::exists(beispiele / "Schlafdauer_gepaart.vek"));
}

// An installation without its default settings file: nothing is created, the caller reports it.
TEST_F(Installation, OhneVorgabeKeineEinstellungen) {
    std::filesystem::create_directories(ordner_ / "leer" / "hilfe");
    for (const std::string freigabe : {(ordner_ / "leer").string(), std::string()}) {
        EXPECT_FALSE(Installieren(freigabe));
        EXPECT_FALSE(std::filesystem::exists(ordner_ / "konfig" / "Vek" / "Vek.ini"));
    }
}

// The share folder from the program's folder: installed (bin/ beside share/vek/, the chart twin in
// libexec/vek/), in the build folder (share/ beside the program), and none.
TEST_F(Installation, FreigabeordnerVomProgrammordnerAus) {
    namespace fs = std::filesystem;
    const auto prefix = ordner_ / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "libexec" / "vek");
    fs::create_directories(prefix / "share" / "vek");
    std::ofstream(prefix / "share" / "vek" / "Vek.ini") << "";
    EXPECT_EQ(Freigabeordner((prefix / "bin").string()), (prefix / "share" / "vek").string());
    EXPECT_EQ(Freigabeordner((prefix / "libexec" / "vek").string()), (prefix / "share" / "vek").string());
    const auto bau = ordner_ / "bau";
    fs::create_directories(bau);
    EXPECT_EQ(Freigabeordner(bau.string()), "");
    fs::create_directory_symlink(VEK_SHARE_DIR, bau / "share");
    EXPECT_EQ(fs::canonical(Freigabeordner(bau.string())), fs::canonical(VEK_SHARE_DIR));
    EXPECT_EQ(Freigabeordner(""), "");
}

// The temporary file replaces the old one by a rename: it must carry the old file's mode.
TEST_F(Installation, SpeichernBehaeltDenModus) {
    namespace fs = std::filesystem;
    const auto pfad = ordner_ / "Vek.ini";
    for (const auto modus : {fs::perms::owner_read | fs::perms::owner_write,
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        std::ofstream(pfad, std::ios::binary) << "[RECHENZEIT]\r\nMinuten=7\r\n";
        fs::permissions(pfad, modus, fs::perm_options::replace);
        GlobaleOptionen o;
        o.MaxRechenzeit = 9;
        ASSERT_TRUE(EinstellungenSpeichern(pfad.string(), o));
        EXPECT_EQ(EinstellungenLesen(*DateiLesen(pfad.string())).Optionen.MaxRechenzeit, 9u);
        EXPECT_EQ(fs::status(pfad).permissions() & fs::perms::mask, modus);
    }
}

TEST_F(Installation, SpeichernOhneSchreibrechtScheitertStill) {
    const auto pfad = ordner_ / "Vek.ini";
    std::ofstream(pfad, std::ios::binary) << "[RECHENZEIT]\r\nMinuten=7\r\n";
    GlobaleOptionen o;
    o.MaxRechenzeit = 9;
    ASSERT_TRUE(EinstellungenSpeichern(pfad.string(), o));
    EXPECT_EQ(EinstellungenLesen(*DateiLesen(pfad.string())).Optionen, o);
    EXPECT_FALSE(std::filesystem::exists(ordner_ / "Vek.ini.neu"));

    EXPECT_FALSE(EinstellungenSpeichern((ordner_ / "fehlt" / "Vek.ini").string(), o));
    std::filesystem::create_directory(ordner_ / "Ordner.ini");
    EXPECT_FALSE(EinstellungenSpeichern((ordner_ / "Ordner.ini").string(), o));
    EXPECT_TRUE(std::filesystem::is_directory(ordner_ / "Ordner.ini"));
    if (::geteuid() != 0) {  // root writes anywhere
        std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
        o.MaxRechenzeit = 11;
        EXPECT_FALSE(EinstellungenSpeichern(pfad.string(), o));
        EXPECT_EQ(EinstellungenLesen(*DateiLesen(pfad.string())).Optionen.MaxRechenzeit, 9u);
    }
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

TEST(Hilfeverzeichnis, ZeilenUndEbenen) {
    const auto e =
        HilfeverzeichnisLesen("# Kommentar\nA\ta.html\n  B\tb.html#x\n\nohne Tab\n    C \t c.html \r\n");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Ebene, 0);
    EXPECT_EQ(e[1].Ebene, 1);
    EXPECT_EQ(e[1].Seite, "b.html#x");
    EXPECT_EQ(e[2].Ebene, 2);
    EXPECT_EQ(e[2].Titel, "C");
    EXPECT_EQ(e[2].Seite, "c.html");
    const auto k = HilfekontexteLesen("3\ta.html\nx\tb.html\n499\tg.html\n");
    EXPECT_EQ(k, (std::map<int, std::string>{{3, "a.html"}, {499, "g.html"}}));
}

// Every page named in the shipped lists exists, and the contexts the shell calls are mapped.
TEST(MitgelieferteDateien, HilfeseitenVorhanden) {
    const std::string ordner = std::string(VEK_TESTDATEN) + "/../share/hilfe/";
    for (const char* liste : {"inhalt.txt", "stichwoerter.txt", "kontexte.txt"}) {
        const auto text = DateiLesen(ordner + liste);
        ASSERT_TRUE(text) << liste;
        for (const auto& e : HilfeverzeichnisLesen(*text)) {
            const std::string datei = e.Seite.substr(0, e.Seite.find('#'));
            EXPECT_TRUE(std::filesystem::exists(ordner + datei)) << liste << ": " << e.Seite;
        }
    }
    const auto kontexte = HilfekontexteLesen(*DateiLesen(ordner + "kontexte.txt"));
    for (int nummer : {3, 5, 6, 499}) EXPECT_TRUE(kontexte.count(nummer)) << nummer;
}

}  // namespace
}  // namespace vek
