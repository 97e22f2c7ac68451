// The McNemar procedure: the report from either form of the data, the p line against R, the grid not
// used rewritten (and kept rewritten when a later check refuses), the page each refusal names.
#include "kern/verfahren/zwei_stichproben/mcnemar.h"

#include <gtest/gtest.h>

#include "lauf.h"

namespace vek::test {
namespace {

Tabelle Tafel(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    Tabelle t(2, 2);
    t.Setzen(1, 1, a);
    t.Setzen(2, 1, b);
    t.Setzen(1, 2, c);
    t.Setzen(2, 2, d);
    return t;
}

// Raw pairs in grid 1 and the table in grid 2; "Datenverwendung" 0 (raw) or 1 (table).
struct McNemarLauf : Lauf {
    McNemarLauf(const Zeilen& stichprobe1, const Zeilen& stichprobe2, Tabelle tafel, int verwendung,
                std::vector<std::string> antworten = {})
        : Lauf("Nemar", Spalten(2, 998, {stichprobe1, stichprobe2}), std::move(antworten)) {
        eingabe.Tabellen.push_back(std::move(tafel));
        Feld("Datenverwendung", std::to_string(verwendung));
    }
};

TEST(McNemar, GanzerBerichtAusDerTafel) {
    McNemarLauf l({"x"}, {"y"}, Tafel("10", "0", "5", "3"), 1);
    const Ergebnis e = l.Rechnen();
    // binom.test(0, 5)$p.value = 0.0625
    EXPECT_EQ(e.Zeilen, Bericht("McNemar-Test", R"(Stichprobengröße n = 18

Zweiseitige Fragestellung:
Nullhypothese: Die Merkmalsänderungen erfolgen rein zufällig.
Alternativhypothese: Die Merkmalsänderungen erfolgen nicht rein zufällig.

     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,062500

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.)"));
    EXPECT_EQ(e.Seite, SeiteErgebnis);
    // The raw grid rewritten: 10 rows 1/1, 5 rows 0/1, 3 rows 0/0, the old pair below gone.
    ASSERT_EQ(e.Eingabetabellen.count(1), 1u);
    const Tabelle& roh = e.Eingabetabellen.at(1);
    EXPECT_EQ(roh.Zelle(1, 10) + roh.Zelle(2, 10), "11");
    EXPECT_EQ(roh.Zelle(1, 11) + roh.Zelle(2, 11), "01");
    EXPECT_EQ(roh.Zelle(1, 18) + roh.Zelle(2, 18), "00");
    EXPECT_EQ(roh.Zelle(1, 19), "");
    EXPECT_EQ(e.Eingabetabellen.count(2), 0u);
}

// The p line (and the chi-square lines) for tables and raw data; references from R.
TEST(McNemar, IrrtumswahrscheinlichkeitGegenR) {
    struct Fall {
        const char* name;
        Zeilen s1, s2;
        std::vector<std::string> tafel;  // a, b, c, d; empty: raw data
        const char* fragestellung;
        Zeilen zeilen;                 // the lines after the empty line that follows the hypotheses
        std::vector<std::string> neu;  // the table written back from raw data
    };
    const Fall faelle[] = {
        // binom.test(0, 5)$p.value / 2 = pbinom(0, 5, 0.5) = 0.03125
        {"einseitig",
         {},
         {},
         {"10", "0", "5", "3"},
         "0",
         {"     Einseitige exakte Irrtumswahrscheinlichkeit p = 0,031250"},
         {}},
        // b = 9 > c = 3, one-sided gives the smaller tail: pbinom(3, 12, 0.5) = 0.072998046875
        {"einseitig andere Richtung",
         {},
         {},
         {"1", "9", "3", "1"},
         "0",
         {"     Einseitige exakte Irrtumswahrscheinlichkeit p = 0,072998"},
         {}},
        // b + c = 101: mcnemar.test(matrix(c(7, 61, 40, 9), 2)): X² = 3.960396039604, p = 0.046582742523
        {"Chi² ab 101",
         {},
         {},
         {"7", "40", "61", "9"},
         "1",
         {"     Prüfgröße Chi² (mit Kontinuitätskorrektur) = 3,960", "     Anzahl der Freiheitsgrade FG = 1",
          "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,046583"},
         {}},
        // the same one-sided: 0.046582742523 / 2 = 0.023291371262
        {"Chi² einseitig",
         {},
         {},
         {"7", "40", "61", "9"},
         "0",
         {"     Prüfgröße Chi² (mit Kontinuitätskorrektur) = 3,960", "     Anzahl der Freiheitsgrade FG = 1",
          "     Einseitige Irrtumswahrscheinlichkeit p = 0,023291"},
         {}},
        // first cell "nein": Merkmal 1 is nein; a = 1, b = 3, c = 1, d = 1; binom.test(1, 4)$p.value = 0.625
        {"Rohdaten nein zuerst",
         {"nein", "ja", "nein", "nein", "ja", "nein"},
         {"ja", "ja", "nein", "ja", "nein", "ja"},
         {},
         "1",
         {"     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,625000"},
         {"1", "3", "1", "1"}},
        // every cell the same text: a = n, no discordant pair, p = 1
        {"Rohdaten ein Text",
         {"A", "A", "A"},
         {"A", "A", "A"},
         {},
         "1",
         {"     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 1,000000"},
         {"3", "0", "0", "0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bool roh = f.tafel.empty();
        McNemarLauf l(f.s1, f.s2,
                      roh ? Tafel("", "", "", "") : Tafel(f.tafel[0], f.tafel[1], f.tafel[2], f.tafel[3]),
                      roh ? 0 : 1);
        l.Feld("Fragestellung", f.fragestellung);
        const Ergebnis e = l.Rechnen();
        ASSERT_EQ(e.Seite, SeiteErgebnis);
        // header (3), n and empty line, 3 hypothesis lines and an empty line, then the engine's lines
        const Zeilen p(e.Zeilen.begin() + 9, e.Zeilen.begin() + 9 + static_cast<long>(f.zeilen.size()));
        EXPECT_EQ(p, f.zeilen);
        if (roh) {
            const Tabelle& t = e.Eingabetabellen.at(2);
            EXPECT_EQ((std::vector<std::string>{t.Zelle(1, 1), t.Zelle(2, 1), t.Zelle(1, 2), t.Zelle(2, 2)}),
                      f.neu);
        }
    }
}

// Refusals: the message, the page it names, and which grid is rewritten nonetheless.
TEST(McNemar, AbweisungenNennenSeiteUndBehaltenDieUmschreibung) {
    struct Fall {
        const char* name;
        Zeilen s1, s2;
        Tabelle tafel;
        int verwendung;
        const char* niveau;
        std::string meldung;
        int seite;
        std::vector<int> umgeschrieben;
    };
    const Fall faelle[] = {
        {"4,0 in der Tafel",
         {},
         {},
         Tafel("4,0", "1", "1", "1"),
         1,
         "0,05",
         "Datenformat nicht zur Berechnung geeignet!",
         SeiteTabelle(2),
         {}},
        {"leeres Feld",
         {},
         {},
         Tafel("4", "", "1", "1"),
         1,
         "0,05",
         "Eingabe enthält leere Felder!",
         SeiteTabelle(2),
         {}},
        {"drei Texte",
         {"a", "b"},
         {"a", "c"},
         Tafel("", "", "", ""),
         0,
         "0,05",
         "Eingabematrix enthält mehr als zwei unterschiedliche Einträge!",
         SeiteDaten,
         {}},
        {"ein Paar",
         {"a"},
         {"b"},
         Tafel("", "", "", ""),
         0,
         "0,05",
         "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!",
         SeiteDaten,
         {}},
        // the grid rewritten before the options are checked stays rewritten
        {"Niveau fehlt, Tafel benutzt",
         {},
         {},
         Tafel("1", "2", "3", "4"),
         1,
         "",
         "Kein Signifikanzniveau eingegeben!",
         SeiteOptionen,
         {1}},
        {"Niveau zu groß, Rohdaten benutzt",
         {"a", "b"},
         {"a", "a"},
         Tafel("", "", "", ""),
         0,
         "1",
         "Signifikanzniveau zu groß!",
         SeiteOptionen,
         {2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        McNemarLauf l(f.s1, f.s2, f.tafel, f.verwendung);
        l.Feld("option1", f.niveau);
        const Ergebnis e = l.Rechnen();
        EXPECT_EQ(e.Seite, f.seite);
        EXPECT_EQ(e.Zeilen.size(), 3u);
        EXPECT_EQ(l.Meldungen(), Zeilen{f.meldung});
        std::vector<int> umgeschrieben;
        for (const auto& [nr, t] : e.Eingabetabellen) umgeschrieben.push_back(nr);
        EXPECT_EQ(umgeschrieben, f.umgeschrieben);
    }
}

TEST(McNemar, RegressionMehrPaareAlsZeilenRechnetMitDenAnzahlen) {
    // 500 + 300 + 100 + 99 = 999 pairs: the raw grid is left alone, the box says so, the test runs on
    // the counts. mcnemar.test(matrix(c(500, 100, 300, 99), 2)): X² = 199^2 / 400 = 99.0025
    McNemarLauf l({"alt"}, {"alt"}, Tafel("500", "300", "100", "99"), 1);
    const Ergebnis e = l.Rechnen();
    EXPECT_TRUE(e.Eingabetabellen.empty());
    ASSERT_EQ(l.Meldungen().size(), 1u);
    EXPECT_EQ(l.Meldungen()[0].rfind("Die Rohdaten passen nicht in die Tabelle", 0), 0u);
    EXPECT_EQ(e.Zeilen[3], "Stichprobengröße n = 999");
    EXPECT_EQ(e.Zeilen[9], "     Prüfgröße Chi² (mit Kontinuitätskorrektur) = 99,003");
}

TEST(McNemar, OhneHypothesenUndStichprobengroesse) {
    McNemarLauf l({}, {}, Tafel("10", "0", "5", "3"), 1);
    l.eingabe.Optionen.ZeigeHypothesen = false;
    l.eingabe.Optionen.ZeigeStichprobengroesse = false;
    const Ergebnis e = l.Rechnen();
    EXPECT_EQ(e.Zeilen,
              Bericht("McNemar-Test", "     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,062500"));
}

}  // namespace
}  // namespace vek::test
