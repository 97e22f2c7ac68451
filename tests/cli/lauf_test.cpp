// Whole runs of vek-rechnen: the built program against the same computation called in-process, its
// exit status and its message lines; and a stand-in procedure for the paths no registered procedure
// reaches on purpose (numerical failure, several grids).
#include "cli/lauf.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/aufruf.h"
#include "kern/dateien/vek_datei.h"
#include "kern/fehler.h"

namespace vek {
namespace {

const std::string Licht = std::string(VEK_SHARE_DIR) + "/beispiele/Lichtgeschwindigkeit.vek";

struct Ausgabe {
    int status = -1;
    std::string aus, fehler;
};

std::string Lesen(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The built program with the given shell arguments and standard input.
Ausgabe Starten(const std::string& argumente, const std::string& eingabe = "") {
    static int nummer = 0;
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("vek-rechnen-test-" + std::to_string(getpid()) + "-" + std::to_string(++nummer));
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "ein", std::ios::binary) << eingabe;
    const std::string befehl = std::string("'") + VEK_RECHNEN + "' " + argumente + " < '" +
                               (ordner / "ein").string() + "' > '" + (ordner / "aus").string() + "' 2> '" +
                               (ordner / "fehler").string() + "'";
    const int r = std::system(befehl.c_str());
    Ausgabe a{WIFEXITED(r) ? WEXITSTATUS(r) : -1, Lesen(ordner / "aus"), Lesen(ordner / "fehler")};
    std::filesystem::remove_all(ordner);
    return a;
}

// The same computation in-process: the procedure's own Rechnen on the grid and fields given.
struct Direkt {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    Direkt(const Tabelle& t, std::vector<std::pair<std::string, std::string>> felder,
           std::vector<std::string> vorgaben = {})
        : antworten(std::move(vorgaben)) {
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        for (auto& [name, wert] : felder) eingabe.Optionsfelder.Setzen(name, wert);
    }
    // The report after its header line, as vek-rechnen --ohne-kopf writes it.
    std::string OhneKopf() {
        const Ergebnis e = VerfahrenNamens("Normvert")->Rechnen(eingabe, antworten);
        EXPECT_EQ(e.Seite, SeiteErgebnis);
        std::string text;
        for (std::size_t i = 1; i < e.Zeilen.size(); ++i) text += e.Zeilen[i] + "\n";
        return text;
    }
};

Tabelle Spalte(const std::vector<std::string>& werte) {
    Tabelle t(1, 1000);
    for (std::size_t i = 0; i < werte.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, werte[i]);
    return t;
}

TEST(VekRechnen, BeispieldateiWieDirektGerechnet) {
    Tabelle t(1, 1000);
    VorgegebeneAntworten keine;
    ASSERT_EQ(VekDateiLaden(Licht, t, {}, keine), Ladeergebnis::Geladen);
    Direkt direkt(t, {{"Tests", "1"}, {"option1", "0,05"}});
    const Ausgabe a = Starten("Normvert '" + Licht +
                              "' --Tests Kolmogorov-Smirnov-Anpassungstest --option1 0,05 --ohne-kopf");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.aus, direkt.OhneKopf());
    EXPECT_EQ(a.fehler, "");
}

TEST(VekRechnen, StandardeingabeMitPunktUndEinstellungen) {
    // Pasted cells stay as typed: the grid gets "9.8" and the point is the decimal separator.
    const std::vector<std::string> werte{"9.8", "10.2", "11.9", "8.7", "10.1", "9.9", "12.4", "10.0", "9.1"};
    std::string text;
    for (const auto& w : werte) text += w + "\r\n";
    Direkt direkt(Spalte(werte), {{"Tests", "3"}, {"option1", "0.1"}});
    direkt.eingabe.Format.Dezimaltrenner = '.';
    direkt.eingabe.Optionen.NachkommaIrrtum = 4;
    direkt.eingabe.Optionen.ZeigeStichprobengroesse = false;
    const Ausgabe a = Starten(
        "Normvert - --Tests 3 --dezimal . --einstellung NachkommaIrrtum=4 "
        "--einstellung ZeigeStichprobengroesse=aus",
        text);
    EXPECT_EQ(a.status, 0);
    // Without --ohne-kopf the header line comes first, the rest is the same report.
    const auto zeilenende = a.aus.find('\n');
    EXPECT_EQ(a.aus.rfind("######   Vek  7.2c   ", 0), 0u) << a.aus;
    EXPECT_EQ(a.aus.substr(zeilenende + 1), direkt.OhneKopf());
    EXPECT_EQ(a.fehler, "");
}

TEST(VekRechnen, FragenUndEingabefehler) {
    const std::string fuenf = "1\n2\n4\n5\n7\n";
    const std::string frage =
        "Frage: Auswertung mathematisch nicht möglich!\nSoll der Kolmogorov-Smirnov-Anpassungstest "
        "durchgeführt werden?\n";

    // No answer left for the question: status 3, the question named.
    Ausgabe a = Starten("Normvert - --Tests 2 --ohne-kopf", fuenf);
    EXPECT_EQ(a.status, 3);
    EXPECT_EQ(a.aus, "");
    EXPECT_EQ(a.fehler, frage +
                            "vek-rechnen: Die Frage „Auswertung mathematisch nicht möglich! Soll der "
                            "Kolmogorov-Smirnov-Anpassungstest durchgeführt werden?“ ist nicht beantwortet "
                            "(--antwort ja oder nein erwartet).\n");

    // Answered: the report of the same answer in-process.
    a = Starten("Normvert - --Tests 2 --ohne-kopf --antwort nein", fuenf);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(
        a.aus,
        Direkt(Spalte({"1", "2", "4", "5", "7"}), {{"Tests", "2"}, {"option1", "0,1"}}, {"nein"}).OhneKopf());
    EXPECT_EQ(a.fehler, frage);

    // An input error ends the computation: status 1, the error box, no report.
    a = Starten("Normvert -", "1\n2\n");
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.aus, "");
    EXPECT_EQ(a.fehler, "Fehler: Zu wenig Daten (mindestens 3 Werte erforderlich)!\n");
}

// More values than the grid holds: the report is on the values that fit, and a line says so.
TEST(VekRechnen, UeberlangeEingabeWirdGemeldet) {
    std::string tausend, dreitausend;
    for (int i = 1; i <= 3000; ++i) (i <= 1000 ? tausend : dreitausend) += std::to_string(i % 97) + ",5\n";
    const Ausgabe kurz = Starten("Wilcoxon_1 - --option2 10 --ohne-kopf", tausend);
    const Ausgabe lang = Starten("Wilcoxon_1 - --option2 10 --ohne-kopf", tausend + dreitausend);
    EXPECT_EQ(kurz.status, 0);
    EXPECT_EQ(kurz.fehler, "");
    EXPECT_EQ(lang.status, 0);
    EXPECT_EQ(lang.aus, kurz.aus);
    EXPECT_EQ(
        lang.fehler,
        "Hinweis: Die eingefügten Daten sind größer als die Tabelle und werden entsprechend beschnitten.\n");
}

// The 15-byte file whose column count is the 32-bit maximum, with no rows: a clear end, no hang.
TEST(VekRechnen, DateiMitRiesigerSpaltenzahl) {
    const std::string datei = std::string(VEK_TESTDATEN) + "/feindlich/spalten_int32max_null_zeilen.vek";
    const std::string schnitt = std::string("Hinweis: ") + kTabelleBeschnitten + "\n";
    Ausgabe a = Starten("Deskriptiv '" + datei + "'");
    EXPECT_EQ(a.status, 3);
    EXPECT_EQ(a.fehler.rfind(schnitt, 0), 0u) << a.fehler;
    a = Starten("Deskriptiv '" + datei + "' --antwort ok");
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.aus, "");
    EXPECT_EQ(a.fehler.rfind(schnitt + "Fehler: ", 0), 0u) << a.fehler;
}

// --- charts and result grids

// A fresh folder for the files of one test, removed with it.
struct Ordner {
    std::filesystem::path pfad;
    explicit Ordner(const std::string& name)
        : pfad(std::filesystem::temp_directory_path() /
               ("vek-rechnen-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(pfad);
        std::filesystem::create_directories(pfad);
    }
    ~Ordner() { std::filesystem::remove_all(pfad); }
    std::string operator/(const std::string& datei) const { return (pfad / datei).string(); }
};

// Width and height from a PNG's IHDR chunk (bytes 16..23, big-endian).
std::pair<unsigned, unsigned> PngGroesse(const std::string& png) {
    const auto wert = [&png](std::size_t i) {
        unsigned v = 0;
        for (std::size_t k = i; k < i + 4; ++k) v = v << 8 | static_cast<unsigned char>(png[k]);
        return v;
    };
    return png.size() < 24 ? std::pair<unsigned, unsigned>{} : std::pair{wert(16), wert(20)};
}

// A CSV export of a German spreadsheet gives the report its data give pasted; the row of names is
// left out with a note. A file that is no table ends the run as a wrong call, saying why.
TEST(VekRechnen, CsvDatei) {
    const Ordner ordner("csv");
    const std::string werte = "1,5\t2,5\t4\n2\t3,25\t4,5\n2,5\t3\t5,5\n1\t\t6\n";
    std::ofstream(ordner / "daten.csv", std::ios::binary)
        << "\xEF\xBB\xBF"
           "A;B;C\r\n1,5;2,5;4\r\n2;3,25;4,5\r\n2,5;3;5,5\r\n1;;6\r\n";
    std::ofstream(ordner / "daten.tsv", std::ios::binary)
        << "A\tB\tC\n1.5\t2.5\t4\n2\t3.25\t4.5\n2.5\t3\t5.5\n1\t\t6\n";
    const Ausgabe eingefuegt = Starten("ANOVA_U - --ohne-kopf", werte);
    ASSERT_EQ(eingefuegt.status, 0) << eingefuegt.fehler;
    const std::string namen =
        "Hinweis: Zeile 1 („A“, „B“, „C“) enthält die Spaltennamen und wird übersprungen.\n";
    for (const char* datei : {"daten.csv", "daten.tsv"}) {
        const Ausgabe a = Starten("ANOVA_U '" + (ordner / datei) + "' --ohne-kopf");
        EXPECT_EQ(a.status, 0) << datei;
        EXPECT_EQ(a.aus, eingefuegt.aus) << datei;
        EXPECT_EQ(a.fehler, namen) << datei;
    }
    // Named, the separator is not detected: with commas the semicolon file is one column of text.
    const Ausgabe komma = Starten("ANOVA_U '" + (ordner / "daten.csv") + "' --trennzeichen , --ohne-kopf");
    EXPECT_EQ(komma.status, 1);
    std::ofstream(ordner / "gemischt.csv", std::ios::binary) << "1,5;2\n2.5;3\n";
    const Ausgabe gemischt = Starten("ANOVA_U '" + (ordner / "gemischt.csv") + "'");
    EXPECT_EQ(gemischt.status, 2);
    EXPECT_EQ(gemischt.aus, "");
    EXPECT_EQ(
        gemischt.fehler.rfind("Fehler: Zeile 2 schreibt „2.5“ mit Dezimalpunkt, Zeile 1 in derselben "
                              "Spalte 1 „1,5“ mit Dezimalkomma. Eine Spalte braucht ein Dezimalzeichen; "
                              "die Datei wird nicht geladen.\nvek-rechnen: Die Datei „" +
                                  (ordner / "gemischt.csv") + "“ kann nicht als Tabelle gelesen werden.\n",
                              0),
        0u)
        << gemischt.fehler;
}

TEST(VekRechnen, GrafikJeFormat) {
    const Ordner ordner("grafik");
    const std::string bericht = Starten("Normvert '" + Licht + "' --ohne-kopf").aus;
    struct Fall {
        std::string datei, groesse;
        std::string anfang, darin;
        std::pair<unsigned, unsigned> pixel;  // of a PNG
    };
    const Fall faelle[] = {
        {"q.png", "640x480", "\x89PNG\r\n\x1a\n", "IHDR", {640, 480}},
        {"q.PNG", "", "\x89PNG\r\n\x1a\n", "IHDR", {800, 600}},
        {"q.svg", "", "<?xml", "<svg", {}},
        {"q.pdf", "", "%PDF-", "%%EOF", {}},
    };
    for (const auto& f : faelle) {
        const Ausgabe a = Starten("Normvert '" + Licht + "' --ohne-kopf --grafik '" + (ordner / f.datei) +
                                  "'" + (f.groesse.empty() ? "" : " --grafik-groesse " + f.groesse));
        EXPECT_EQ(a.status, 0) << f.datei;
        EXPECT_EQ(a.fehler, "") << f.datei;
        EXPECT_EQ(a.aus, bericht) << f.datei;
        const std::string bild = Lesen(ordner / f.datei);
        EXPECT_EQ(bild.substr(0, f.anfang.size()), f.anfang) << f.datei;
        EXPECT_NE(bild.find(f.darin), std::string::npos) << f.datei;
        if (f.pixel.first != 0) {
            EXPECT_EQ(PngGroesse(bild), f.pixel) << f.datei;
        }
    }
}

TEST(VekRechnen, GrafikMitMehrerenSeiten) {
    // Two samples: the overview, then one page per sample, in the order of the page's scroll bar.
    const Ordner ordner("seiten");
    const Ausgabe a = Starten("Deskriptiv - --grafik '" + (ordner / "seite.png") + "'",
                              "3,1\t10\n4,5\t12\n2,2\t11\n5,0\t30\n3,3\t13\n");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.fehler, "");
    for (const char* datei : {"seite-1.png", "seite-2.png", "seite-3.png"})
        EXPECT_EQ(Lesen(ordner / datei).substr(0, 4), "\x89PNG") << datei;
    for (const char* datei : {"seite.png", "seite-0.png", "seite-4.png"})
        EXPECT_FALSE(std::filesystem::exists(ordner / datei)) << datei;

    // A run that draws no chart says so and writes nothing.
    const Ausgabe keine =
        Starten("Deskriptiv - --Verteilung Keine --grafik '" + (ordner / "nichts.png") + "'", "1\n2\n3\n");
    EXPECT_EQ(keine.status, 0);
    EXPECT_EQ(keine.fehler,
              "Hinweis: Die Berechnung hat keine Grafik gezeichnet; es wird keine Bilddatei geschrieben.\n");
    EXPECT_FALSE(std::filesystem::exists(ordner / "nichts.png"));

    // Without the twin linked with Qt there is nothing to draw with: a wrong call, before anything
    // is computed.
    std::istringstream ein;
    std::ostringstream aus, fehler;
    EXPECT_EQ(
        AufrufAusfuehren(AufrufLesen({"Normvert", Licht, "--grafik", ordner / "q.png"}), ein, aus, fehler),
        FalscherAufruf);
    EXPECT_EQ(aus.str(), "");
    EXPECT_NE(fehler.str().find(std::string("fehlt das Programm ") + kGrafikprogramm), std::string::npos)
        << fehler.str();
}

// A made-up procedure whose computation fills the result grids given.
struct MitErgebnistabellen {
    std::vector<Tabelle> tabellen;
    Verfahren verfahren{.Name = "Probe",
                        .Fenstertitel = "Probe",
                        .Tabellen = {{.Spalten = 1, .Zeilen = 10, .Spaltenkoepfe = {"A"}}},
                        .Rechnen =
                            [this](const Eingabe& e, Rueckfragen& f) {
                                Rechnung r(e, f, verfahren);
                                Ergebnis ergebnis = r.Ende();
                                ergebnis.Ergebnistabellen = tabellen;
                                return ergebnis;
                            },
                        .Ergebnistabellen = {"Residuen", "Wertetabelle"}};

    int Ausfuehren(const std::string& ziel, std::string& aus, std::string& fehler) {
        Aufruf aufruf;
        aufruf.Prozedur = &verfahren;
        aufruf.Daten = {""};
        aufruf.OhneKopf = true;
        aufruf.Ergebnisdatei = ziel;
        std::istringstream ein;
        std::ostringstream a, f;
        const int status = AufrufAusfuehren(aufruf, ein, a, f);
        aus = a.str();
        fehler = f.str();
        return status;
    }
};

TEST(VekRechnen, Ergebnistabellen) {
    const Ordner ordner("ergebnis");
    Tabelle residuen(2, 5), werte(1, 5);
    residuen.Setzen(1, 1, "1,5");
    residuen.Setzen(1, 2, "-0,25");
    residuen.Setzen(2, 1, "3");
    residuen.Setzen(2, 3, "ä");
    werte.Setzen(1, 1, "7");
    const std::string bericht = "######   Probe   ######\n\n";
    // The .vek bytes: counts, then the cells column by column, Windows-1252 with CR LF.
    const std::string residuenVek = "2\r\n3\r\n1,5\r\n-0,25\r\n\r\n3\r\n\r\n\xE4\r\n";
    MitErgebnistabellen p;
    std::string aus, fehler;

    p.tabellen = {residuen, werte};
    EXPECT_EQ(p.Ausfuehren(ordner / "erg.vek", aus, fehler), BerichtGeschrieben);
    EXPECT_EQ(aus, bericht);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(Lesen(ordner / "erg-1.vek"), residuenVek);
    EXPECT_EQ(Lesen(ordner / "erg-2.vek"), "1\r\n1\r\n7\r\n");

    // Standard output: after the report, each grid after an empty line, UTF-8 as the report.
    EXPECT_EQ(p.Ausfuehren("-", aus, fehler), BerichtGeschrieben);
    EXPECT_EQ(aus, bericht + "\n1,5\t3\n-0,25\t\n\tä\n\n7\n");
    EXPECT_EQ(fehler, "");

    // One grid keeps the name; a name ending in "txt" gets the text export.
    p.tabellen = {residuen};
    EXPECT_EQ(p.Ausfuehren(ordner / "eine.vek", aus, fehler), BerichtGeschrieben);
    EXPECT_EQ(Lesen(ordner / "eine.vek"), residuenVek);
    EXPECT_EQ(p.Ausfuehren(ordner / "eine.txt", aus, fehler), BerichtGeschrieben);
    EXPECT_EQ(Lesen(ordner / "eine.txt"), "1,5\t3\r\n-0,25\t\r\n\t\xE4\r\n");
    // CSV for spreadsheets: byte-order mark, semicolons, decimal comma.
    EXPECT_EQ(p.Ausfuehren(ordner / "eine.csv", aus, fehler), BerichtGeschrieben);
    EXPECT_EQ(Lesen(ordner / "eine.csv"),
              "\xEF\xBB\xBF"
              "1,5;3\r\n-0,25;\r\n;ä\r\n");

    // A file that cannot be written: the error line and status 1, after the report.
    EXPECT_EQ(p.Ausfuehren(ordner / "fehlt/erg.vek", aus, fehler), DurchMeldungBeendet);
    EXPECT_EQ(aus, bericht);
    EXPECT_EQ(fehler,
              "Fehler: Die Datei " + (ordner / "fehlt/erg.vek") + " kann nicht geschrieben werden.\n");

    // A computation that filled no grid says so and writes nothing.
    for (auto tabellen : {std::vector<Tabelle>{}, std::vector<Tabelle>{Tabelle(2, 5)}}) {
        p.tabellen = tabellen;
        EXPECT_EQ(p.Ausfuehren(ordner / "leer.vek", aus, fehler), BerichtGeschrieben);
        EXPECT_EQ(
            fehler,
            "Hinweis: Die Berechnung hat keine Ergebnistabelle gefüllt; es wird keine Datei geschrieben.\n");
        EXPECT_FALSE(std::filesystem::exists(ordner / "leer.vek"));
    }
}

TEST(VekRechnen, AnzahlDerPermutationenAlsAntwort) {
    const std::string pflanzen = std::string(VEK_SHARE_DIR) + "/beispiele/Pflanzengewicht_ungepaart.vek";
    const std::string schlaf = std::string(VEK_SHARE_DIR) + "/beispiele/Schlafdauer_gepaart.vek";
    const std::string frage =
        "Frage: Insgesamt sind 184756 Permutationen möglich.\n\nWieviele Permutationen sollen durchgeführt "
        "werden (1-184756)?\n";

    // 10 + 10 values: the full number runs the exact test; "ok" keeps the proposed 100000, a random one.
    Ausgabe a = Starten("Random_U '" + pflanzen + "' --Test 1 --ohne-kopf --antwort 184756");
    EXPECT_EQ(a.status, 0);
    EXPECT_NE(a.aus.find("Exakter Permutationstest auf Medianunterschiede:\n"), std::string::npos) << a.aus;
    EXPECT_NE(a.aus.find(" von 184756 Permutationen.\n"), std::string::npos) << a.aus;
    EXPECT_EQ(a.fehler, frage);
    a = Starten("Random_U '" + pflanzen + "' --Test 1 --ohne-kopf --antwort ok");
    EXPECT_NE(a.aus.find("Randomisierungstest auf Medianunterschiede:\n"), std::string::npos) << a.aus;
    EXPECT_NE(a.aus.find(" von 100000 Permutationen.\n"), std::string::npos) << a.aus;

    // No answer: status 3 and what is expected.
    a = Starten("Random_U '" + pflanzen + "'");
    EXPECT_EQ(a.status, 3);
    EXPECT_NE(a.fehler.find("(--antwort mit der Anzahl, ok oder abbrechen erwartet)"), std::string::npos)
        << a.fehler;

    // Fewer: a random test; a number beyond the total is refused and the next answer taken.
    a = Starten("Random_A '" + schlaf + "' --ohne-kopf --antwort 1025 --antwort 500");
    EXPECT_EQ(a.status, 0);
    EXPECT_NE(a.aus.find("Randomisierungstest auf Unterschiede in der zentralen Lage:\n"), std::string::npos);
    EXPECT_NE(a.aus.find(" von 500 Permutationen.\n"), std::string::npos);
    EXPECT_NE(a.fehler.find("Warnung: Die eingegebene Zahl ist zu groß!\n     (maximal 1024)\n"),
              std::string::npos)
        << a.fehler;

    // Back from the question: status 1 and the report as far as it was written, its header and
    // title (it once wrote nothing at all).
    a = Starten("Random_A '" + schlaf + "' --ohne-kopf --antwort abbrechen");
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.aus.rfind("######   Randomisierungstest für gepaarte Stichproben   ######\n", 0), 0u) << a.aus;
}

// --- a stand-in procedure with two grids

struct Stellvertreter {
    std::vector<Tabelle> tabellen;
    std::function<void(Rechnung&)> ablauf;
    Verfahren verfahren{"Probe",
                        "Probe",
                        {{1, 10, {"A"}}, {2, 10, {"B", "C"}}},
                        {},
                        {},
                        [this](const Eingabe& e, Rueckfragen& f) {
                            tabellen = e.Tabellen;
                            Rechnung r(e, f, verfahren);
                            ablauf(r);
                            return r.Ende();
                        }};
};

TEST(VekRechnen, AusgangJeEnde) {
    struct Fall {
        const char* name;
        std::vector<std::string> antworten;
        std::function<void(Rechnung&)> ablauf;
        int status;
        std::string aus, fehler;
    };
    const std::string beschnitten = std::string("Hinweis: ") + kTabelleBeschnitten + "\n";
    const Fall faelle[] = {
        {"Bericht",
         {"ok"},
         [](Rechnung& r) { r.Zeile("x"); },
         0,
         "######   Probe   ######\n\nx\n",
         beschnitten},
        {"Warnung mit Zeilenumbruch",
         {"ok", "ok"},
         [](Rechnung& r) { r.Fragen().FrageOkAbbrechen(Meldungsart::Warnung, "A\n\rB"); },
         0,
         "######   Probe   ######\n\n",
         beschnitten + "Warnung: A\nB\n"},
        {"Eingabefehler",
         {"ok"},
         [](Rechnung& r) {
             r.Fehler({"Falsch!", SeiteOptionen});
         },
         1,
         "",
         beschnitten + "Fehler: Falsch!\n"},
        {"Numerischer Abbruch",
         {"ok"},
         [](Rechnung&) { throw Programmabbruch(Fehlernummer::GammaReiheKonvergiertNicht); },
         1,
         "",
         beschnitten + "Fehler: Fehler 5! Berechnung abgebrochen!\n"},
        {"Laden abgebrochen", {"abbrechen"}, [](Rechnung&) { FAIL(); }, 1, "", beschnitten},
        // A box that ends the computation after the report began ("Zu wenig Daten ..." after
        // outliers were removed): the lines so far and status 1 (it was 0).
        {"Meldung nach Beginn",
         {"ok", "ok"},
         [](Rechnung& r) {
             r.Zeile("x");
             r.Abbruchmeldung("Zu wenig!");
         },
         1,
         "######   Probe   ######\n\nx\n",
         beschnitten + "Fehler: Zu wenig!\n"},
        // Back from a question ("abbrechen"): the lines written before it stay (none were written).
        {"Zurueck von der Frage",
         {"ok"},
         [](Rechnung& r) {
             r.Zeile("x");
             r.SeiteBehalten();
         },
         1,
         "######   Probe   ######\n\nx\n",
         beschnitten},
    };
    for (const auto& f : faelle) {
        Stellvertreter s;
        s.ablauf = f.ablauf;
        Aufruf aufruf;
        aufruf.Prozedur = &s.verfahren;
        aufruf.Daten = {Licht, "-"};
        aufruf.Antworten = f.antworten;
        aufruf.OhneKopf = true;
        std::istringstream ein("1\t2\n3\t4\n");
        std::ostringstream aus, fehler;
        EXPECT_EQ(AufrufAusfuehren(aufruf, ein, aus, fehler), f.status) << f.name;
        EXPECT_EQ(aus.str(), f.aus) << f.name;
        EXPECT_EQ(fehler.str(), f.fehler) << f.name;
        if (f.status == 0) {
            // The file cut to the first grid's 10 rows, standard input pasted into the second.
            ASSERT_EQ(s.tabellen.size(), 2u);
            EXPECT_EQ(s.tabellen[0].Zelle(1, 1), "850");
            EXPECT_EQ(s.tabellen[0].Zelle(1, 10), "880");
            EXPECT_EQ(s.tabellen[1].Zelle(2, 2), "4");
        }
    }
}

}  // namespace
}  // namespace vek
