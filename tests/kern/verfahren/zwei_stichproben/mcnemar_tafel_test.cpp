// The McNemar data in its two forms: reading the summarized table and the raw pairs, and rewriting each
// from the other.
#include "kern/verfahren/zwei_stichproben/mcnemar_tafel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek {
namespace {

// Cell layout read back by TafelLesen: a in column 1 row 1, b in column 2 row 1, c in column 1 row
// 2, d in column 2 row 2, so {"10", "0", "5", "3"} reads as McNemarTafel{10, 0, 5, 3}.
Tabelle Tafel(const std::vector<std::string>& abcd) {
    Tabelle t(2, 2);
    t.Setzen(1, 1, abcd[0]);
    t.Setzen(2, 1, abcd[1]);
    t.Setzen(1, 2, abcd[2]);
    t.Setzen(2, 2, abcd[3]);
    return t;
}

// Pair i lands in row i + 1, first text in column 1, second in column 2; the default 998 rows is
// the limit the overflow message names.
Tabelle Roh(const std::vector<std::pair<std::string, std::string>>& paare, int zeilen = 998) {
    Tabelle t(2, zeilen);
    for (std::size_t i = 0; i < paare.size(); ++i) {
        t.Setzen(1, static_cast<int>(i) + 1, paare[i].first);
        t.Setzen(2, static_cast<int>(i) + 1, paare[i].second);
    }
    return t;
}

TEST(McNemarTafel, TafelLesenMeldungen) {
    struct Fall {
        std::vector<std::string> abcd;
        const char* meldung;  // nullptr: read
    };
    // 2147483648 is one past the largest 32-bit int, which the message gives as the bound.
    const Fall faelle[] = {
        {{"10", "0", "5", "3"}, nullptr},
        {{"10", "", "5", "3"}, "Eingabe enthält leere Felder!"},
        {{"10", "x", "5", "3"}, "Datenformat nicht zur Berechnung geeignet!"},
        {{"10", "1,5", "5", "3"}, "Es können nur ganze Zahlen eingegeben werden!"},
        {{"10", "-1", "5", "3"}, "Es können nur positive Zahlen eingegeben werden!"},
        {{"10", "4,0", "5", "3"}, "Datenformat nicht zur Berechnung geeignet!"},
        {{"10", "4E1", "5", "3"}, "Datenformat nicht zur Berechnung geeignet!"},
        {{"10", "2147483648", "5", "3"}, "Die Anzahlen dürfen höchstens 2147483647 betragen!"},
    };
    for (const Fall& f : faelle) {
        McNemarTafel t;
        const auto fehler = TafelLesen(Tafel(f.abcd), Formateinstellungen{}, t);
        if (!f.meldung) {
            EXPECT_FALSE(fehler);
            EXPECT_EQ(t, (McNemarTafel{10, 0, 5, 3}));
        } else {
            ASSERT_TRUE(fehler) << f.meldung;
            EXPECT_EQ(fehler->Meldung, f.meldung);
        }
    }
}

TEST(McNemarTafel, RohdatenZaehlen) {
    VorgegebeneAntworten ok;
    McNemarTafel t;
    // Merkmal 1 is the first text met, here "nein".
    EXPECT_FALSE(RohdatenZaehlen(
        Roh({{"nein", "ja"}, {"nein", "nein"}, {"ja", "nein"}, {"ja", "ja"}, {"nein", "ja"}}), ok, t));
    // Trace with Merkmal 1 = "nein": a counts nein/nein (1), b nein/ja (2), c ja/nein (1), d ja/ja
    // (1).
    EXPECT_EQ(t, (McNemarTafel{1, 2, 1, 1}));
    // Every cell alike: a = n.
    EXPECT_FALSE(RohdatenZaehlen(Roh({{"x", "x"}, {"x", "x"}, {"x", "x"}}), ok, t));
    EXPECT_EQ(t, (McNemarTafel{3, 0, 0, 0}));
    const auto drei = RohdatenZaehlen(Roh({{"a", "b"}, {"c", "a"}}), ok, t);
    ASSERT_TRUE(drei);
    EXPECT_EQ(drei->Meldung, "Eingabematrix enthält mehr als zwei unterschiedliche Einträge!");
    EXPECT_TRUE(ok.Protokoll().empty());

    // Column 2 is empty in row 3, so only pairs (1,0) and (0,0) count; "1" is met first and
    // becomes Merkmal 1, giving b = 1 and d = 1; the shortening is logged once but is not a
    // refusal.
    VorgegebeneAntworten einzeln;
    EXPECT_FALSE(RohdatenZaehlen(Roh({{"1", "0"}, {"0", "0"}, {"1", ""}, {"1", "1"}}), einzeln, t));
    EXPECT_EQ(t, (McNemarTafel{0, 1, 0, 1}));
    ASSERT_EQ(einzeln.Protokoll().size(), 1u);
    EXPECT_EQ(
        einzeln.Protokoll()[0].text,
        "Die beiden Stichproben sind nicht gleich groß.\n\rEs werden nur die ersten 2 Werte berücksichtigt.");
    // The empty second row leaves one pair, below the minimum of two, so the read fails and the
    // log still names the cut.
    VorgegebeneAntworten luecke;
    const auto wenig = RohdatenZaehlen(Roh({{"1", "0"}, {"", ""}, {"1", "1"}}), luecke, t);
    ASSERT_TRUE(wenig);
    EXPECT_EQ(wenig->Meldung, "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!");
    EXPECT_EQ(
        luecke.Protokoll().at(0).text,
        "Die beiden Stichproben enthalten mindestens ein leeres Feld.\n\rEs werden nur die ersten 1 Werte "
        "berücksichtigt.");
}

TEST(McNemarTafel, UmschreibenInBeideRichtungen) {
    // a = 10, b = 0, c = 5, d = 3: 18 raw rows, the old rows below emptied; read back they give the table.
    VorgegebeneAntworten ok;
    // 30 old rows make the cleanup visible: rows 1 to 10 become 1/1 (a), 11 to 15 become 0/1 (c),
    // 16 to 18 become 0/0 (d), and 19 onward are emptied.
    Tabelle roh = Roh(std::vector<std::pair<std::string, std::string>>(30, {"alt", "alt"}));
    ASSERT_TRUE(RohdatenSchreiben({10, 0, 5, 3}, roh, ok));
    EXPECT_EQ(roh.Zelle(1, 10), "1");
    EXPECT_EQ(roh.Zelle(2, 11), "1");
    EXPECT_EQ(roh.Zelle(1, 11), "0");
    EXPECT_EQ(roh.Zelle(2, 18), "0");
    EXPECT_EQ(roh.Zelle(1, 19), "");
    McNemarTafel t;
    EXPECT_FALSE(RohdatenZaehlen(roh, ok, t));
    EXPECT_EQ(t, (McNemarTafel{10, 0, 5, 3}));
    Tabelle tafel(2, 2);
    // TafelSchreiben uses the same layout as Tafel, so c = 5 appears in column 1 row 2.
    TafelSchreiben(t, tafel);
    EXPECT_EQ(tafel.Zelle(1, 2), "5");
    EXPECT_TRUE(ok.Protokoll().empty());
}

TEST(McNemarTafel, RegressionZuVieleRohdatenLassenDieTabelle) {
    VorgegebeneAntworten ok;
    Tabelle roh = Roh({{"ja", "nein"}, {"ja", "ja"}});
    // 500 + 300 + 100 + 99 = 999 pairs, one more than the 998 rows, so writing returns false, the
    // old first row stays "ja", and one log entry explains it.
    EXPECT_FALSE(RohdatenSchreiben({500, 300, 100, 99}, roh, ok));
    EXPECT_EQ(roh.Zelle(1, 1), "ja");
    ASSERT_EQ(ok.Protokoll().size(), 1u);
    EXPECT_EQ(
        ok.Protokoll()[0].text,
        "Die Rohdaten passen nicht in die Tabelle (höchstens 998 Paare).\n\rDie Berechnung erfolgt mit den "
        "zusammengefassten Daten.");
}

}  // namespace
}  // namespace vek
