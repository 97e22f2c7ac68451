// "Geometric Mean Regression GMR" end to end. Reference values from tests/referenz/gmr.R (lm() for
// both simple lines, sign(r)·sd(y)/sd(x) for the slope).
#include "kern/verfahren/zusammenhang/gmr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../zwei_stichproben/lauf.h"

namespace vek {
namespace {

using test::Lauf;
using test::Zeilen;

// Eight x values shared by every test below except the value-table one; YSteigend rises with X and
// YFallend falls, so together they cover both signs of r.
const Zeilen X{"1,2", "2,3", "3,1", "4,8", "5,0", "6,7", "7,1", "8,4"};
const Zeilen YSteigend{"2,0", "2,9", "4,2", "4,8", "6,3", "6,9", "8,4", "8,6"};
const Zeilen YFallend{"9,1", "8,0", "7,7", "6,1", "5,9", "4,2", "3,8", "2,5"};

// Whole-line equality, not a prefix match, so each expected line must include its five leading
// spaces and every printed digit.
bool Enthaelt(const Zeilen& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

// The report under the default option fields is compared in full against test::Bericht under the
// procedure's title, so any change in wording, order, blank lines or decimals breaks this test.
TEST(Gmr, GanzerBericht) {
    Lauf lauf("Gmr", X, YSteigend);
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen, test::Bericht("Geometric Mean Regression", R"(Stichprobengröße n = 8

Lineare Regression 1:
     Unabhängige Variable x: Variable 1
     Abhängige Variable y: Variable 2
     y = 0,9 + 0,95 x

Lineare Regression 2:
     Unabhängige Variable y: Variable 2
     Abhängige Variable x: Variable 1
     x = -0,7 + 1,00 y
     y = 0,7 + 1,00 x

Geometric Mean Regression: y = a + b x
     y = 0,8 + 0,97 x

     Nullhypothese: Es besteht kein Zusammenhang zwischen den beiden Variablen (b=0).
     Alternativhypothese: Es besteht ein Zusammenhang zwischen den beiden Variablen (b<>0).

     Steigung b = 0,97

     Standardfehler der Steigung SE[b] = 0,082

     Prüfgröße t = 11,824 mit 6 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000022
     Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.

     Pearson Korrelationskoeffizient r = 0,978
     Bestimmtheitsmaß R² = 0,957
     Korrigiertes Bestimmtheitsmaß adj. R² = 0,950
     Standardfehler Korrelationskoeffizient SE[r] = 0,085
     Prüfgröße t = 11,567 mit 6 Freiheitsgraden.
     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000025
     Bei einem Signifikanzniveau von 0,05 besteht damit eine Korrelation
     zwischen den beiden Variablen.)"));
    // Valid input leaves the run on the result page and produces no message dialog.
    EXPECT_EQ(e.Seite, SeiteErgebnis);
    EXPECT_TRUE(lauf.Meldungen().empty());
}

// Six decimals everywhere, against R, for positively and negatively related data. The geometric mean
// slope carries the sign of r: falling data give a falling line (b/r alone would make it rise).
TEST(Gmr, ZahlenGegenRUndSteigungMitVorzeichenVonR) {
    // Per data set, y holds the dependent column and zeilen holds the lines that must appear in
    // the report.
    struct Fall {
        Zeilen y;
        Zeilen zeilen;
    };
    const Fall faelle[] = {
        {YSteigend,
         {"     y = 0,910956 + 0,953688 x", "     x = -0,707113 + 1,003558 y",
          "     y = 0,704606 + 0,996455 x", "     y = 0,808912 + 0,974837 x", "     Steigung b = 0,974837",
          "     Standardfehler der Steigung SE[b] = 0,082448",
          "     Prüfgröße t = 11,823632 mit 6 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000022",
          "     Pearson Korrelationskoeffizient r = 0,978305", "     Bestimmtheitsmaß R² = 0,957081",
          "     Korrigiertes Bestimmtheitsmaß adj. R² = 0,949928",
          "     Standardfehler Korrelationskoeffizient SE[r] = 0,084576",
          "     Prüfgröße t = 11,567120 mit 6 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000025"}},
        {YFallend,
         {"     y = 10,313894 - 0,912206 x", "     x = 11,274890 - 1,090891 y",
          "     y = 10,335492 - 0,916682 x", "     y = 10,324680 - 0,914441 x", "     Steigung b = -0,914441",
          "     Standardfehler der Steigung SE[b] = 0,026087",
          "     Prüfgröße t = -35,052990 mit 6 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000000",
          "     Pearson Korrelationskoeffizient r = -0,997555", "     Bestimmtheitsmaß R² = 0,995117",
          "     Korrigiertes Bestimmtheitsmaß adj. R² = 0,994303",
          "     Standardfehler Korrelationskoeffizient SE[r] = 0,028528",
          "     Prüfgröße t = -34,967301 mit 6 Freiheitsgraden."}},
    };
    // Nachkomma "0" together with NachkommaPruef = 6 gives the six-decimal lines listed above; the
    // default fields would print the shorter forms seen in GanzerBericht.
    for (const Fall& f : faelle) {
        Lauf lauf("Gmr", X, f.y);
        lauf.Feld("Nachkomma", "0");
        lauf.eingabe.Optionen.NachkommaPruef = 6;
        const Ergebnis e = lauf.Rechnen();
        // Only presence is checked, not position, so the falling case can leave out its second p
        // line without failing.
        for (const std::string& z : f.zeilen) EXPECT_TRUE(Enthaelt(e.Zeilen, z)) << z;
    }
}

TEST(Gmr, WertetabelleUndDiagramm) {
    // Five points whose x texts include both "3" and "3,0": same value, different text, which
    // shows how the value table groups rows by text.
    Lauf lauf("Gmr", {"3", "1,2", "3", "3,0", "2"}, {"4,25", "2", "3,9", "4,1", "3"});
    const Ergebnis e = lauf.Rechnen();
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    const Tabelle& t = e.Ergebnistabellen[0];
    // The x texts as typed, sorted by value, each text once ("3" and "3,0" both); y with the two
    // decimals of "4,25". The line: b = sign(r)·sd(y)/sd(x) = 1,1558883356, a = 0,6296324612, so
    // y(1,2) = 2,016698464, y(2) = 2,941409132, y(3) = 4,097297468
    // (R: x <- c(3,1.2,3,3,2); y <- c(4.25,2,3.9,4.1,3); b <- sd(y)/sd(x); mean(y) - b*mean(x)).
    ASSERT_EQ(t.Zeilen(), 4);
    // The row for "3" and the row for "3,0" get the same fitted y because both have the value 3,
    // giving 4,097297468 rounded to 4,10.
    const Zeilen xs{"1,2", "2", "3", "3,0"}, ys{"2,02", "2,94", "4,10", "4,10"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(t.Zelle(1, i), xs[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(t.Zelle(2, i), ys[static_cast<std::size_t>(i - 1)]);
    }
    // The diagram keeps all five points in input order, so Punkte[1] is the second pair typed,
    // (1,2; 2), and not the second table row.
    ASSERT_EQ(e.Diagramme.size(), 1u);
    const Diagramm& d = e.Diagramme[0];
    ASSERT_EQ(d.Punktreihen.size(), 1u);
    EXPECT_EQ(d.Punktreihen[0].Name, GmrReihe::Daten);
    EXPECT_EQ(d.Punktreihen[0].Punkte.size(), 5u);
    EXPECT_EQ(d.Punktreihen[0].Punkte[1], (Punkt{1.2, 2}));
    ASSERT_EQ(d.Linienreihen.size(), 1u);
    EXPECT_EQ(d.Linienreihen[0].Name, GmrReihe::Gerade);
    // The line from a and b, within half a unit of the value table's last digit.
    ASSERT_EQ(d.Linienreihen[0].Punkte.size(), 2u);
    // The line has two points, at the smallest x (1,2) and the largest x (3), with y taken from a
    // + b·x.
    EXPECT_EQ(d.Linienreihen[0].Punkte[0].x, 1.2);
    EXPECT_NEAR(d.Linienreihen[0].Punkte[0].y, 2.02, 0.005);
    EXPECT_EQ(d.Linienreihen[0].Punkte[1].x, 3);
    EXPECT_NEAR(d.Linienreihen[0].Punkte[1].y, 4.10, 0.005);
    EXPECT_FALSE(d.SkalaX.Teilstriche.empty());

    // Feld returns the run, which is why calls can be chained; "aus" removes the value table
    // entirely.
    lauf.Feld("Wertetabelle", "aus");
    EXPECT_TRUE(lauf.Rechnen().Ergebnistabellen.empty());
    lauf.Feld("Wertetabelle", "an").Feld("Nachkomma", "0");
    // With Nachkomma "0" the first fitted value, 2,016698464, prints with six decimals.
    EXPECT_EQ(lauf.Rechnen().Ergebnistabellen[0].Zelle(2, 1), "2,016698");
}

// Lines in fehlt are checked by prefix, so a single entry such as "     Prüfgröße t = " excludes
// every t line.
TEST(Gmr, Sonderfaelle) {
    struct Fall {
        Zeilen x, y;
        Zeilen enthalten;
        Zeilen fehlt;
    };
    const std::string NichtMoeglich = "Berechnung mathematisch nicht möglich.";
    // The third case gives Sxy = 0: x deviations -1,5 -0,5 0,5 1,5 times y deviations -0,5 0,5 0,5
    // -0,5 sum to 0. So r = 0, the line cannot be computed, and the GMR heading is missing. The
    // fourth case has constant y and the fifth constant x.
    const Fall faelle[] = {
        // On a straight line: s² = 0, so no slope test; |r| = 1, so no t of r.
        {{"1", "2", "3", "4"},
         {"2", "4", "6", "8"},
         {"     y = 0,000000000 + 2,000000000 x", "     Standardfehler der Steigung SE[b] = 0,000",
          "Berechnung der Irrtumswahrscheinlichkeit für b mathematisch nicht möglich.",
          "     Standardfehler Korrelationskoeffizient SE[r] = 0,000",
          "     Angabe der Prüfgröße mathematisch nicht möglich.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000000"},
         {"     Prüfgröße t = "}},
        // b = b' = r = 0,8: the x-on-y line solved for y has slope 1,25; the geometric mean slope is 1.
        {{"1", "2", "3", "4"},
         {"1", "3", "2", "4"},
         {"     y = 1 + 0,8 x", "     x = 1 + 0,8 y", "     y = -1 + 1,3 x", "     y = 0 + 1,0 x",
          "     Steigung b = 1,0"},
         {}},
        {{"1", "2", "3", "4"},
         {"1", "2", "2", "1"},
         {NichtMoeglich},
         {"Geometric Mean Regression: y = a + b x"}},
        {{"1", "2", "3", "4"}, {"0,1", "0,1", "0,1", "0,1"}, {NichtMoeglich}, {}},
        {{"0,3", "0,3", "0,3"}, {"1", "2", "3"}, {NichtMoeglich}, {}},
    };
    for (const Fall& f : faelle) {
        Lauf lauf("Gmr", f.x, f.y);
        const Ergebnis e = lauf.Rechnen();
        for (const std::string& z : f.enthalten) EXPECT_TRUE(Enthaelt(e.Zeilen, z)) << z;
        for (const std::string& z : f.fehlt)
            EXPECT_TRUE(std::none_of(e.Zeilen.begin(), e.Zeilen.end(), [&z](const std::string& l) {
                return l.starts_with(z);
            })) << z;
        // Even when the computation is impossible the run still ends on the result page and does
        // not go back to the data page.
        EXPECT_EQ(e.Seite, SeiteErgebnis);
    }
}

// Each case sets the level in option1 and expects an exact message list and the page the run ends
// on.
TEST(Gmr, Eingabefehler) {
    struct Fall {
        Zeilen x, y;
        std::string alpha;
        Zeilen meldungen;
        int seite;
    };
    // Too few values and unreadable text send the user back to the data page. Unequal lengths and
    // a blank row only shorten the data to the first 3 complete pairs and still give a result. A
    // level of 1 sends the user to the options page.
    const Fall faelle[] = {
        {{"1", "2"},
         {"1", "2"},
         "0,05",
         {"Zu wenig Daten (mindestens 3 Werte pro Variable erforderlich)!"},
         SeiteDaten},
        {{"1", "2", "3", "4"},
         {"1", "2", "3"},
         "0,05",
         {"Es liegen nicht gleich viele Daten für beide Variablen vor.\n\rEs werden nur die ersten 3 Werte "
          "berücksichtigt."},
         SeiteErgebnis},
        {{"1", "2", "3", "", "5"},
         {"1", "3", "2", "", "5"},
         "0,05",
         {"Die beiden Variablen enthalten mindestens ein leeres Feld.\n\rEs werden nur die ersten 3 Werte "
          "berücksichtigt."},
         SeiteErgebnis},
        {{"1", "2", "x"},
         {"1", "2", "3"},
         "0,05",
         {"Datenformat nicht zur Berechnung geeignet!"},
         SeiteDaten},
        {{"1", "2", "3"}, {"1", "3", "2"}, "1", {"Signifikanzniveau zu groß!"}, SeiteOptionen},
    };
    for (const Fall& f : faelle) {
        Lauf lauf("Gmr", f.x, f.y);
        lauf.Feld("option1", f.alpha);
        const Ergebnis e = lauf.Rechnen();
        // The whole message list is compared, so each case must raise exactly the one message
        // given and no other.
        EXPECT_EQ(lauf.Meldungen(), f.meldungen);
        EXPECT_EQ(e.Seite, f.seite);
    }
}

}  // namespace
}  // namespace vek
