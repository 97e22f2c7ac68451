// Pasting tab-separated text into a grid, copying blocks out of it.
#include "kern/eingabe/einfuegen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek {
namespace {

// A grid from rows of texts ("" = empty cell), padded to spalten x zeilen.
Tabelle Gitter(int spalten, int zeilen, const std::vector<std::vector<std::string>>& zeilenTexte = {}) {
    Tabelle t(spalten, zeilen);
    for (std::size_t z = 0; z < zeilenTexte.size(); ++z)
        for (std::size_t s = 0; s < zeilenTexte[z].size(); ++s)
            t.Setzen(static_cast<int>(s) + 1, static_cast<int>(z) + 1, zeilenTexte[z][s]);
    return t;
}

std::vector<std::vector<std::string>> Inhalt(const Tabelle& t) {
    std::vector<std::vector<std::string>> r(t.Zeilen(), std::vector<std::string>(t.Spalten()));
    for (int z = 1; z <= t.Zeilen(); ++z)
        for (int s = 1; s <= t.Spalten(); ++s) r[z - 1][s - 1] = t.Zelle(s, z);
    return r;
}

struct Trennfall {
    const char* name;
    std::string text;
    Zelle start;
    std::vector<std::vector<std::string>> erwartet;  // 3 x 3 grid afterwards, starting empty
    Zellbereich auswahl;
    bool beschnitten = false;  // text fell beyond the edge: the information box says so
};

TEST(Einfuegen, TrennregelnUndRandschnitt) {
    const std::vector<Trennfall> faelle = {
        {"zwei mal zwei mit CR LF",
         "1\t2\r\n3\t4",
         {1, 1},
         {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}},
         {1, 1, 2, 2}},
        {"abschliessendes Zeilenende gibt keine leere Zeile",
         "1\t2\r\n3\t4\r\n",
         {1, 1},
         {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}},
         {1, 1, 2, 2}},
        {"LF allein beendet die Zeile",
         "a\nb",
         {2, 1},
         {{"", "a", ""}, {"", "b", ""}, {"", "", ""}},
         {2, 1, 2, 2}},
        {"CR überspringt das nächste Zeichen",
         "a\rxb",
         {1, 1},
         {{"a", "", ""}, {"b", "", ""}, {"", "", ""}},
         {1, 1, 1, 2}},
        {"Dezimalpunkt bleibt wie er ist",
         "1.5\t 2,5 ",
         {1, 1},
         {{"1.5", " 2,5 ", ""}, {"", "", ""}, {"", "", ""}},
         {1, 1, 2, 1}},
        {"Spalten jenseits des Rands fallen weg",
         "a\tb\tc\td\r\ne",
         {2, 2},
         {{"", "", ""}, {"", "a", "b"}, {"", "e", ""}},
         {2, 2, 3, 3},
         true},
        {"Zeilen jenseits des Rands fallen weg",
         "1\n2\n3\n4\n5\n6",
         {1, 2},
         {{"", "", ""}, {"1", "", ""}, {"2", "", ""}},
         {1, 2, 1, 3},
         true},
        {"leere Felder jenseits des Rands sind keine Daten",
         "1\t\t\t\r\n\r\n\r\n\r\n",
         {2, 2},
         {{"", "", ""}, {"", "1", ""}, {"", "", ""}},
         {2, 2, 3, 3}},
        {"Start in Kopfzeile und -spalte",
         "x",
         {0, 0},
         {{"x", "", ""}, {"", "", ""}, {"", "", ""}},
         {1, 1, 1, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tabelle t = Gitter(3, 3);
        VorgegebeneAntworten fragen;
        const auto e = TextEinfuegen(f.text, t, Zellbereich::Aus(f.start, f.start), false, true, fragen);
        EXPECT_TRUE(e.Geschrieben);
        EXPECT_EQ(Inhalt(t), f.erwartet);
        EXPECT_EQ(e.Auswahl, f.auswahl);
        if (f.beschnitten) {
            ASSERT_EQ(fragen.Protokoll().size(), 1u);
            EXPECT_EQ(fragen.Protokoll()[0].art, Meldungsart::Information);
            EXPECT_EQ(fragen.Protokoll()[0].knoepfe, Knoepfe::Ok);
            EXPECT_EQ(
                fragen.Protokoll()[0].text,
                "Die eingefügten Daten sind größer als die Tabelle und werden entsprechend beschnitten.");
        } else {
            EXPECT_TRUE(fragen.Protokoll().empty());
        }
    }
}

// The cut is told only for a paste that happens: after the overwrite question, before the cells
// inside the grid are written as usual.
TEST(Einfuegen, BeschnittGemeldetNachDerUeberschreibfrage) {
    for (const std::string antwort : {"ok", "abbrechen"}) {
        SCOPED_TRACE(antwort);
        Tabelle t = Gitter(2, 2, {{"", "b"}});
        VorgegebeneAntworten fragen({antwort});
        const auto e = TextEinfuegen(std::string("x\ty\tz"), t, {1, 1, 1, 1}, false, true, fragen);
        std::vector<std::string> texte;
        for (const auto& p : fragen.Protokoll()) texte.push_back(p.text);
        if (antwort == "ok") {
            EXPECT_TRUE(e.Geschrieben);
            EXPECT_EQ(Inhalt(t), (std::vector<std::vector<std::string>>{{"x", "y"}, {"", ""}}));
            EXPECT_EQ(texte, (std::vector<std::string>{"Es werden vorhandene Werte überschrieben.",
                                                       kEingefuegtBeschnitten}));
        } else {
            EXPECT_FALSE(e.Geschrieben);
            EXPECT_EQ(t.Zelle(2, 1), "b");
            EXPECT_EQ(texte, std::vector<std::string>{"Es werden vorhandene Werte überschrieben."});
        }
    }
}

// Overwriting: fields that land on filled cells, empty fields included, ask once when warnings are on.
struct Ueberschreibfall {
    const char* name;
    std::string text;
    bool warnungen;
    std::vector<std::string> antworten;
    int fragen;
    bool geschrieben;
    std::vector<std::vector<std::string>> erwartet;
};

TEST(Einfuegen, UeberschreibfrageEinmal) {
    const std::vector<std::vector<std::string>> vorher = {{"", "b"}, {"c", ""}};
    const std::vector<Ueberschreibfall> faelle = {
        {"nur leere Ziele: keine Frage", "x", true, {}, 0, true, {{"x", "b"}, {"c", ""}}},
        {"OK schreibt alles, fragt einmal", "x\ty\r\nz\tw", true, {"ok"}, 1, true, {{"x", "y"}, {"z", "w"}}},
        {"Abbrechen schreibt nichts", "x\ty\r\nz", true, {"abbrechen"}, 1, false, vorher},
        {"abschliessender Tab schreibt kein leeres Feld", "x\t", true, {}, 0, true, {{"x", "b"}, {"c", ""}}},
        // The y lands beyond the edge: the overwrite question, then the box about the cut.
        {"zwei Tabs leeren die Zelle dazwischen", "x\t\ty", true, {"ok"}, 2, true, {{"x", ""}, {"c", ""}}},
        {"ohne Warnungen keine Frage", "x\ty\r\nz\tw", false, {}, 0, true, {{"x", "y"}, {"z", "w"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tabelle t = Gitter(2, 2, vorher);
        VorgegebeneAntworten fragen(f.antworten);
        const auto e = TextEinfuegen(f.text, t, {1, 1, 1, 1}, false, f.warnungen, fragen);
        EXPECT_EQ(e.Geschrieben, f.geschrieben);
        EXPECT_EQ(Inhalt(t), f.erwartet);
        ASSERT_EQ(static_cast<int>(fragen.Protokoll().size()), f.fragen);
        if (f.fragen) {
            EXPECT_EQ(fragen.Protokoll()[0].text, "Es werden vorhandene Werte überschrieben.");
            EXPECT_EQ(fragen.Protokoll()[0].art, Meldungsart::Warnung);
            EXPECT_EQ(fragen.Protokoll()[0].knoepfe, Knoepfe::OkAbbrechen);
        }
        if (!f.geschrieben) {
            EXPECT_EQ(e.Auswahl, (Zellbereich{1, 1, 1, 1}));
        }
    }
}

TEST(Einfuegen, KontextmenueStartetUntenRechts) {
    Tabelle t = Gitter(3, 3);
    VorgegebeneAntworten fragen;
    const auto e = TextEinfuegen(std::string("q"), t, {1, 1, 2, 3}, true, true, fragen);
    EXPECT_EQ(t.Zelle(2, 3), "q");
    EXPECT_EQ(e.Auswahl, (Zellbereich{2, 3, 2, 3}));
}

TEST(Einfuegen, OhneTextFehlerUndLeererTextOhneWirkung) {
    Tabelle t = Gitter(2, 2, {{"a"}});
    VorgegebeneAntworten fragen;
    EXPECT_FALSE(TextEinfuegen(std::nullopt, t, {1, 1, 1, 1}, false, true, fragen).Geschrieben);
    ASSERT_EQ(fragen.Protokoll().size(), 1u);
    EXPECT_EQ(fragen.Protokoll()[0].text, "Clipboardinhalt nicht importfähig!");
    EXPECT_EQ(fragen.Protokoll()[0].art, Meldungsart::Fehler);
    EXPECT_FALSE(TextEinfuegen(std::string(), t, {1, 1, 1, 1}, false, true, fragen).Geschrieben);
    EXPECT_EQ(t.Zelle(1, 1), "a");
}

// Hostile clipboards: the split keeps no more fields than the grid has; the cut is told once.
TEST(Einfuegen, GrosseTexteWerdenAmRandGeschnitten) {
    std::string viele;
    for (int i = 0; i < 100000; ++i) viele += std::to_string(i) + "\t" + std::to_string(i) + "\r\n";
    const auto plan = EinfuegenPlanen(viele, {1, 1}, 1, 1000);
    EXPECT_EQ(plan.Felder.size(), 1000u);
    EXPECT_TRUE(plan.Beschnitten);
    EXPECT_EQ(plan.Block(), (Zellbereich{1, 1, 1, 1000}));
    EXPECT_EQ(plan.Felder.back().Text, "999");

    const std::string riesig(5 * 1024 * 1024, '7');
    Tabelle t = Gitter(15, 1000);
    VorgegebeneAntworten fragen;
    const auto e = TextEinfuegen(riesig + "\t1", t, {15, 1000, 15, 1000}, false, true, fragen);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(t.Zelle(15, 1000).size(), riesig.size());
    EXPECT_EQ(e.Auswahl, (Zellbereich{15, 1000, 15, 1000}));
    ASSERT_EQ(fragen.Protokoll().size(), 1u);
    EXPECT_EQ(fragen.Protokoll()[0].text, kEingefuegtBeschnitten);
}

TEST(Kopieren, BlockTextEndetJedeZeileMitCrLf) {
    const Tabelle t = Gitter(3, 3, {{"a", "b", ""}, {"c", "d", ""}, {"", "", "e"}});
    EXPECT_EQ(BereichText(t, {1, 1, 2, 2}), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(BereichText(t, {2, 2, 2, 2}), "d\r\n");
    EXPECT_EQ(AlleDatenText(t), "a\tb\t\r\nc\td\t\r\n\t\te\r\n");
    EXPECT_EQ(AlleDatenText(Gitter(2, 2)), "");
    // Copy and paste back give the same block.
    Tabelle ziel = Gitter(3, 3);
    VorgegebeneAntworten fragen;
    TextEinfuegen(AlleDatenText(t), ziel, {1, 1, 1, 1}, false, true, fragen);
    EXPECT_EQ(Inhalt(ziel), Inhalt(t));
}

}  // namespace
}  // namespace vek
