// The command line of vek-rechnen: good calls and what they set, wrong calls and their messages.
#include "cli/aufruf.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/lauf.h"
#include "kern/dateien/einstellungen.h"

namespace vek {
namespace {

using Argumente = std::vector<std::string>;

TEST(Aufruf, FelderUndDaten) {
    struct Fall {
        Argumente argumente;
        std::string tests, niveau, daten;
    };
    // Options may come before or after the procedure name and take their value after a space or
    // after "=". A choice given by its text is stored as its number ("Jarque-Bera-Test" gives
    // "3"). A later --Tests replaces an earlier one ("4" then "Shapiro-Wilk-Test" gives "0").
    // option1 is kept as typed, even "abc" or "-0,5".
    const Fall faelle[] = {
        // Defaults as the dialog shows them: the level with the chosen decimal separator.
        {{"Normvert"}, "0", "0,1", ""},
        {{"Normvert", "--dezimal", "."}, "0", "0.1", ""},
        {{"Normvert", "x.vek", "--Tests", "Jarque-Bera-Test", "--option1", "0,05"}, "3", "0,05", "x.vek"},
        {{"--Tests=1", "Normvert", "-", "--option1=abc"}, "1", "abc", "-"},
        {{"Normvert", "--Tests", "4", "--Tests", "Shapiro-Wilk-Test"}, "0", "0,1", ""},
        {{"Normvert", "--option1", "-0,5"}, "0", "-0,5", ""},
    };
    for (const auto& f : faelle) {
        const Aufruf a = AufrufLesen(f.argumente);
        ASSERT_EQ(a.Modus, Aufruf::Art::Rechnen);
        EXPECT_EQ(a.Prozedur->Name, "Normvert");
        // Tagged with the last argument, which differs from case to case, so a failing case can be
        // found.
        EXPECT_EQ(a.Optionsfelder.Text("Tests"), f.tests) << f.argumente.back();
        EXPECT_EQ(a.Optionsfelder.Text("option1"), f.niveau) << f.argumente.back();
        // In each case Daten holds exactly one entry: the path or "-" as given, or the empty
        // string when none was named.
        EXPECT_EQ(a.Daten, std::vector<std::string>{f.daten});
    }
}

TEST(Aufruf, Trennzeichen) {
    // Both the word tab and a real tab character give '\t'. Without --trennzeichen the field stays
    // nullopt rather than holding a default character.
    const std::pair<const char*, Trennzeichenwahl> faelle[] = {
        {";", ';'}, {",", ','}, {"tab", '\t'}, {"\t", '\t'}};
    for (const auto& [wert, trenner] : faelle)
        EXPECT_EQ(AufrufLesen({"Normvert", "x.csv", "--trennzeichen", wert}).Trennzeichen, trenner) << wert;
    EXPECT_EQ(AufrufLesen({"Normvert", "x.csv"}).Trennzeichen, std::nullopt);
}

TEST(Aufruf, EinstellungenAntwortenKopf) {
    // --einstellung and --antwort may repeat; the settings apply one by one and the answers are
    // kept in the order given.
    const Aufruf a =
        AufrufLesen({"Normvert", "--einstellung", "ZeigeHypothesen=aus", "--einstellung", "NachkommaIrrtum=7",
                     "--einstellung", "StandardNV=1", "--einstellung", "MaxRechenzeit=unbegrenzt",
                     "--antwort", "ja", "--antwort", "250", "--ohne-kopf"});
    // Built from the default options, so the equality also checks that no setting other than the
    // four named changed.
    GlobaleOptionen erwartet;
    erwartet.ZeigeHypothesen = false;
    erwartet.NachkommaIrrtum = 7;
    erwartet.StandardNV = 1;
    // The word unbegrenzt is stored as 30000, although a number above 4000 is refused (see
    // FalscheAufrufe).
    erwartet.MaxRechenzeit = 30000;
    EXPECT_EQ(a.Optionen, erwartet);
    EXPECT_EQ(a.Antworten, (std::vector<std::string>{"ja", "250"}));
    EXPECT_TRUE(a.OhneKopf);
}

TEST(Aufruf, GrafikUndErgebnis) {
    // The extension picks the format without regard to case (".SVG" is Svg), the path is kept as
    // typed, and the size accepts an upper-case X.
    Aufruf a = AufrufLesen({"Normvert", "--grafik", "a/Bild.SVG", "--grafik-groesse", "640X480"});
    EXPECT_EQ(a.Grafikdatei, "a/Bild.SVG");
    EXPECT_EQ(a.Grafikformat, Bildformat::Svg);
    EXPECT_EQ(a.GrafikBreite, 640);
    EXPECT_EQ(a.GrafikHoehe, 480);
    // With --grafik= and no size the picture is 800 by 600, and no result file is set.
    a = AufrufLesen({"Deskriptiv", "--grafik=b.pdf"});
    EXPECT_EQ(a.Grafikformat, Bildformat::Pdf);
    EXPECT_EQ(a.GrafikBreite, 800);
    EXPECT_EQ(a.GrafikHoehe, 600);
    EXPECT_EQ(a.Ergebnisdatei, "");

    struct Fall {
        std::string pfad;
        std::size_t nummer, anzahl;
        std::string datei;
    };
    // Teildatei adds "-nummer" only when anzahl is above 1, placing it before the extension after
    // the last dot of the file name: "a/b.c.pdf" with 3 gives "a/b.c-3.pdf". A dot only in a
    // folder ("ordner.x/erg") or at the start of the name ("a/.png") counts as no extension, so
    // the suffix goes at the end.
    const Fall faelle[] = {
        {"g.png", 1, 1, "g.png"},           {"g.png", 2, 3, "g-2.png"},
        {"a/b.c.pdf", 3, 3, "a/b.c-3.pdf"}, {"ordner.x/erg", 1, 2, "ordner.x/erg-1"},
        {"a/.png", 2, 2, "a/.png-2"},       {"erg", 12, 12, "erg-12"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Teildatei(f.pfad, f.nummer, f.anzahl), f.datei) << f.pfad;
}

TEST(Aufruf, VorgabenWieNachDerMitgeliefertenEinstellungsdatei) {
    const auto ini = DateiLesen(std::string(VEK_SHARE_DIR) + "/Vek.ini");
    ASSERT_TRUE(ini);
    // The built-in defaults of AufrufLesen must equal what EinstellungenLesen makes of the shipped
    // settings file, so a call without settings gets the same options either way.
    EXPECT_EQ(AufrufLesen({"Normvert"}).Optionen, EinstellungenLesen(*ini).Optionen);
}

TEST(Aufruf, HilfeUndListe) {
    std::istringstream ein;
    std::ostringstream aus, fehler;
    EXPECT_EQ(VekRechnen({"--hilfe"}, ein, aus, fehler), 0);
    EXPECT_EQ(aus.str().rfind("Aufruf: vek-rechnen VERFAHREN", 0), 0u);
    // Clearing the stream between calls makes each find look only at the latest output.
    aus.str("");
    // Procedure help lists each choice with its number, the chart page and the result grids.
    EXPECT_EQ(VekRechnen({"Normvert", "--hilfe"}, ein, aus, fehler), 0);
    EXPECT_NE(aus.str().find("      3  Jarque-Bera-Test\n"), std::string::npos) << aus.str();
    EXPECT_NE(aus.str().find("\n  Grafik (--grafik): Seite „Grafik“\n"), std::string::npos) << aus.str();
    EXPECT_NE(aus.str().find("\n  Ergebnistabellen (--ergebnis): keine\n"), std::string::npos) << aus.str();
    aus.str("");
    EXPECT_EQ(VekRechnen({"--hilfe"}, ein, aus, fehler), 0);
    // The general help names the procedures with charts.
    const auto grafik = aus.str().find("\nVerfahren mit Grafik: ");
    ASSERT_NE(grafik, std::string::npos) << aus.str();
    // Cuts out the single line starting "Verfahren mit Grafik: ", up to its newline, so a name
    // elsewhere in the help cannot pass the checks.
    const std::string zeile = aus.str().substr(grafik + 1, aus.str().find('\n', grafik + 1) - grafik - 1);
    for (const char* name : {"Deskriptiv", "Normvert"})
        EXPECT_NE(zeile.find(name), std::string::npos) << zeile;
    // T_Test_1 draws no chart (see the wrong calls below), so it must not appear in that line.
    EXPECT_EQ(zeile.find("T_Test_1"), std::string::npos) << zeile;
    aus.str("");
    EXPECT_EQ(VekRechnen({"--liste"}, ein, aus, fehler), 0);
    // For every registered procedure, --liste has a line that begins with its name and a space and
    // ends with its window title.
    for (const Verfahren* v : AlleVerfahren()) {
        const auto stelle = aus.str().find(v->Name + " ");
        ASSERT_NE(stelle, std::string::npos) << v->Name;
        const auto ende = aus.str().find('\n', stelle);
        EXPECT_EQ(aus.str().substr(ende - v->Fenstertitel.size(), v->Fenstertitel.size()), v->Fenstertitel);
    }
    EXPECT_EQ(fehler.str(), "");
}

TEST(Aufruf, FalscheAufrufe) {
    struct Fall {
        Argumente argumente;
        std::string meldung;  // the line after "vek-rechnen: "
    };
    // A lone "-" is data, not a procedure. Procedure names and choice texts must match exactly,
    // and "--" is no end-of-options marker. NachkommaIrrtum takes at most 7, NachkommaPruef at
    // least 1, and picture sizes 100 to 5000 pixels each.
    const Fall faelle[] = {
        {{}, "Kein Verfahren angegeben."},
        {{"-"}, "Kein Verfahren angegeben."},
        {{"Normvert", "a", "b"}, "Überzähliges Argument „b“."},
        {{"NormVert"}, "Unbekanntes Verfahren „NormVert“ (vek-rechnen --liste zeigt alle Verfahren)."},
        {{"-x"}, "Unbekannte Option „-x“."},
        {{"Normvert", "--"}, "Unbekannte Option „--“."},
        {{"Normvert", "--xyz", "1"},
         "Unbekannte Option --xyz: das Verfahren Normvert hat die Felder --Tests, "
         "--option1."},
        {{"Normvert", "--option1"}, "Zu --option1 fehlt der Wert."},
        {{"Normvert", "--ohne-kopf=ja"}, "--ohne-kopf nimmt keinen Wert."},
        {{"Normvert", "--Tests", "5"},
         "Feld --Tests: „5“ ist keiner der Einträge „Shapiro-Wilk-Test“, "
         "„Kolmogorov-Smirnov-Anpassungstest“, "
         "„D'Agostino-Pearson K²-Test“, „Jarque-Bera-Test“, „Skewness und Exzess“ und keine Nummer von 0 bis "
         "4."},
        {{"Normvert", "--Tests", "  Shapiro-Wilk-Test"}, "Feld --Tests: „  Shapiro-Wilk-Test“ ist keiner"},
        {{"Normvert", "--dezimal", ";"}, "--dezimal erwartet „,“ oder „.“, nicht „;“."},
        {{"Normvert", "--antwort", "Ja"},
         "--antwort erwartet ja, nein, ok, abbrechen, entfernen, median oder eine Zahl, nicht „Ja“."},
        {{"Normvert", "--einstellung", "ZeigeHypothesen"},
         "--einstellung erwartet NAME=WERT, nicht „ZeigeHypothesen“."},
        {{"Normvert", "--einstellung", "zeigeHypothesen=an"},
         "Unbekannte Einstellung „zeigeHypothesen“; möglich"},
        {{"Normvert", "--einstellung", "ZeigeHypothesen=1"},
         "--einstellung ZeigeHypothesen=1: an oder aus erwartet."},
        {{"Normvert", "--einstellung", "NachkommaIrrtum=8"},
         "--einstellung NachkommaIrrtum=8: Die eingegebene Zahl ist zu groß! (maximal 7)"},
        {{"Normvert", "--einstellung", "NachkommaPruef=0"},
         "--einstellung NachkommaPruef=0: Die eingegebene Zahl ist zu klein! (mindestens 1)"},
        {{"Normvert", "--einstellung", "MaxRechenzeit=4001"},
         "--einstellung MaxRechenzeit=4001: Die eingegebene Zahl ist zu groß! (maximal 4000)"},
        {{"Normvert", "--einstellung", "StandardNV=1,5"},
         "--einstellung StandardNV=1,5: Es können nur ganze Zahlen eingegeben werden!"},
        {{"Normvert", "--tabelle2", "b.vek"}, "Das Verfahren Normvert hat keine Tabelle 2."},
        {{"Normvert", "/nicht/da.vek"}, "Die Datei „/nicht/da.vek“ kann nicht geöffnet werden."},
        {{"Normvert", VEK_SHARE_DIR}, "Die Datei „" VEK_SHARE_DIR "“ kann nicht geöffnet werden."},
        {{"Normvert", "--grafik", "q.jpg"},
         "--grafik erwartet eine Datei mit der Endung .bmp, .png, .svg oder .pdf, nicht „q.jpg“."},
        {{"Normvert", "--grafik", "png"}, "--grafik erwartet eine Datei mit der Endung"},
        {{"T_Test_1", "--grafik", "q.png"}, "Das Verfahren T_Test_1 zeichnet keine Grafik."},
        {{"Normvert", "--grafik-groesse", "800x600"}, "--grafik-groesse gilt nur zusammen mit --grafik."},
        {{"Normvert", "--grafik", "q.png", "--grafik-groesse", "800"},
         "--grafik-groesse erwartet BREITExHÖHE in Pixeln, je von 100 bis 5000, nicht „800“."},
        {{"Normvert", "--grafik", "q.png", "--grafik-groesse", "99x600"}, "--grafik-groesse erwartet"},
        {{"Normvert", "--grafik", "q.png", "--grafik-groesse", "800x5001"}, "--grafik-groesse erwartet"},
        {{"Normvert", "--grafik", "q.png", "--grafik-groesse", "800x-600"}, "--grafik-groesse erwartet"},
        {{"Normvert", "--ergebnis", "e.vek"}, "Das Verfahren Normvert hat keine Ergebnistabelle."},
        {{"Normvert", "--trennzeichen", "|"}, "--trennzeichen erwartet „;“, „,“ oder tab, nicht „|“."},
    };
    for (const auto& f : faelle) {
        std::istringstream ein;
        std::ostringstream aus, fehler;
        EXPECT_EQ(VekRechnen(f.argumente, ein, aus, fehler), FalscherAufruf) << f.meldung;
        // rfind at position 0 checks a prefix, so a case may give only the start of a long
        // message.
        EXPECT_EQ(fehler.str().rfind("vek-rechnen: " + f.meldung, 0), 0u) << fehler.str();
        // Every wrong call also shows the usage after the message.
        EXPECT_NE(fehler.str().find("\nAufruf: vek-rechnen VERFAHREN"), std::string::npos) << f.meldung;
        EXPECT_EQ(aus.str(), "") << f.meldung;
    }
}

}  // namespace
}  // namespace vek
