// Bounding box, data corners, clearing and the discard question of a grid.
#include "kern/eingabe/auswahl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek {
namespace {

// 4 columns x 6 rows; '.' is an empty cell.
Tabelle Aus(const std::vector<std::string>& zeilen) {
    Tabelle t(static_cast<int>(zeilen[0].size()), static_cast<int>(zeilen.size()));
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        for (std::size_t s = 0; s < zeilen[z].size(); ++s)
            if (zeilen[z][s] != '.')
                t.Setzen(static_cast<int>(s) + 1, static_cast<int>(z) + 1, {zeilen[z][s]});
    return t;
}

TEST(Auswahl, DatenBereich) {
    EXPECT_FALSE(DatenBereich(Aus({"....", "...."})));
    EXPECT_EQ(DatenBereich(Aus({"....", "..x.", ".x..", "...."})), (Zellbereich{2, 2, 3, 3}));
}

TEST(Auswahl, DatenEcken) {
    const Tabelle t = Aus({
        "....",
        "..x.",
        ".xx.",
        ".x..",
        "...x",
        "....",
    });
    struct Fall {
        Zelle cursor, obenLinks, untenRechts;
    };
    const std::vector<Fall> faelle = {
        {{4, 6}, {2, 2}, {4, 6}},  // from the bottom-right cell: the top-left of all data
        {{1, 1}, {1, 1}, {4, 5}},  // nothing left of or above (1, 1)
        {{2, 4}, {2, 2}, {4, 5}}, {{3, 3}, {2, 2}, {4, 5}},
        {{1, 6}, {1, 2}, {4, 6}},  // column 1 is empty: c stays 1, row lowered by the columns right of it
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.cursor.Spalte << "," << f.cursor.Zeile);
        EXPECT_EQ(DatenEckeObenLinks(t, f.cursor), f.obenLinks);
        EXPECT_EQ(DatenEckeUntenRechts(t, f.cursor), f.untenRechts);
    }
    const Tabelle leer = Aus({"...", "..."});
    EXPECT_EQ(DatenEckeObenLinks(leer, {2, 2}), (Zelle{2, 2}));
    EXPECT_EQ(DatenEckeUntenRechts(leer, {2, 1}), (Zelle{2, 1}));
}

TEST(Auswahl, LeerenUndVerwerfen) {
    struct Fall {
        const char* name;
        bool daten, warnungen;
        std::vector<std::string> antworten;
        bool leeren, verwerfen;  // results of TabelleLeeren and DatenVerwerfenPruefen
        std::size_t fragen;      // asked by each of the two
    };
    const std::vector<Fall> faelle = {
        {"leer: keine Frage", false, true, {}, true, true, 0},
        {"Daten, OK", true, true, {"ok", "ok"}, true, true, 1},
        {"Daten, Abbrechen", true, true, {"abbrechen", "abbrechen"}, false, false, 1},
        {"Daten, Warnungen aus", true, false, {}, true, true, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tabelle t = Aus({f.daten ? "x." : "..", ".."});
        VorgegebeneAntworten fragen(f.antworten);
        EXPECT_EQ(DatenVerwerfenPruefen(t, f.warnungen, fragen), f.verwerfen);
        ASSERT_EQ(fragen.Protokoll().size(), f.fragen);
        if (f.fragen) {
            EXPECT_EQ(
                fragen.Protokoll()[0].text,
                "Vorhandene Daten werden gelöscht!\n\r(Alternative: Speichern oder Ins Clipboard kopieren)");
        }
        EXPECT_EQ(TabelleLeeren(t, f.warnungen, fragen), f.leeren);
        ASSERT_EQ(fragen.Protokoll().size(), 2 * f.fragen);
        if (f.fragen) {
            EXPECT_EQ(fragen.Protokoll()[1].text, "Vorhandene Daten werden gelöscht!");
        }
        EXPECT_EQ(t.Leer(), f.leeren);
    }
}

TEST(Auswahl, BereichLeerenBleibtImGitter) {
    Tabelle t = Aus({"abc", "def"});
    BereichLeeren(t, {2, 1, 9, 9});
    EXPECT_EQ(t.Zelle(1, 1), "a");
    EXPECT_EQ(t.Zelle(1, 2), "d");
    EXPECT_EQ(DatenBereich(t), (Zellbereich{1, 1, 1, 2}));
}

}  // namespace
}  // namespace vek
