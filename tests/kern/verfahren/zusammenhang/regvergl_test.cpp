// "Vergleich zweier linearer Regressionsgeraden" end to end. Reference values from
// tests/referenz/regvergl.R: each line by lm(), the slopes by the interaction of lm(y ~ x * g), the
// intercepts by the group of lm(y ~ x + g), the correlations by Fisher's z.
#include "kern/verfahren/zusammenhang/regvergl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../zwei_stichproben/lauf.h"

namespace vek {
namespace {

using test::Lauf;
using test::Zeilen;

const Zeilen X1{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const Zeilen Y1{"2,1", "3,1", "3", "5", "4,7", "4,5", "5,8", "6,4", "6,8", "6,8"};
const Zeilen X2{"1,5", "2,5", "3", "4,5", "5", "6,5", "7", "8", "9,5", "11", "12"};
const Zeilen Y2{"4,3", "3,4", "3,6", "3", "4,4", "5,3", "6,3", "5,8", "6,3", "6,6", "8,2"};
const Zeilen Y3{"3,2", "2,8", "3,5", "5,7", "5,9", "6,1", "7,8", "9", "9,6", "11,2", "11,1"};
const Zeilen Y1Plus3{"5,1", "6,1", "6", "8", "7,7", "7,5", "8,8", "9,4", "9,8", "9,8"};
// x = 30 lies beyond Q3 + 3 IQR; every other prerequisite holds before and after its removal.
const Zeilen XAus{"1", "2", "3", "4", "5", "6", "7", "8", "9", "30"};
const Zeilen YAus{"1,4", "3", "2,8", "3,5", "4", "4,1", "6,1", "6,8", "6,8", "17"};

Lauf Zwei(const Zeilen& x1, const Zeilen& y1, const Zeilen& x2, const Zeilen& y2,
          std::vector<std::string> antworten = {}) {
    return Lauf("Regvergl", test::Spalten(4, 1000, {x1, y1, x2, y2}), std::move(antworten));
}

bool Enthaelt(const Zeilen& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}
bool BeginntIrgendwo(const Zeilen& z, const std::string& anfang) {
    return std::any_of(z.begin(), z.end(), [&](const std::string& l) { return l.starts_with(anfang); });
}

// The three ways a comparison ends, against R: equal lines reach the common line; a steeper second
// line ends after the slopes; a line shifted in y ends after the intercepts.
TEST(Regvergl, VergleicheGegenR) {
    struct Fall {
        const char* name;
        Zeilen x2, y2;
        Zeilen enthalten, fehlt;
    };
    const Fall faelle[] = {
        {"gleich",
         X2,
         Y2,
         {"     y1 = 1,9 + 0,53 x1",
          "     y2 = 2,5 + 0,42 x2",
          "Vergleich der beiden Korrelationskoeffizienten r",
          "     Prüfgröße z = 0,908",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,363690",
          "     Bei einem Signifikanzniveau von 0,05 unterscheiden sich die beiden",
          "     Korrelationskoeffizienten nicht.",
          "Vergleich der beiden linearen Regressionsgleichungen",
          "Vergleich der beiden Steigungen b1 und b2",
          "     Prüfgröße t = 1,261 mit 17 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,224351",
          "     Bei einem Signifikanzniveau von 0,05 unterscheiden sich die beiden Steigungen nicht.",
          "     Die gemeinsame Steigung der beiden Geraden beträgt b = 0,461725",
          "Vergleich der beiden Achsenabschnitte a1 und a2",
          "     Prüfgröße t = 0,140 mit 18 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,890518",
          "     Bei einem Signifikanzniveau von 0,05 unterscheiden sich die beiden Achsenabschnitte nicht.",
          "     Der gemeinsame Achsenabschnitt der beiden Geraden beträgt a = 2,259689",
          "Die gemeinsame Regressionsgleichung lautet y = 2,3 + 0,46 x",
          "     Pearson Korrelationskoeffizient r = 0,925",
          "     Bestimmtheitsmaß R² = 0,855",
          "     Korrigiertes Bestimmtheitsmaß adj. R² = 0,847"},
         {}},
        {"steiler",
         X2,
         Y3,
         {"     Prüfgröße z = 0,816", "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,414378",
          "     Prüfgröße t = 4,232 mit 17 Freiheitsgraden.",
          "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,000562",
          "     Bei einem Signifikanzniveau von 0,05 unterscheiden sich die beiden Steigungen."},
         {"     Die gemeinsame Steigung", "Vergleich der beiden Achsenabschnitte a1 und a2",
          "Die gemeinsame Regressionsgleichung"}},
        {"verschoben",
         X1,
         Y1Plus3,
         {"     Prüfgröße z = 0,000", "     Irrtumswahrscheinlichkeit p (zweiseitig) = 1,000000",
          "     Prüfgröße t = 0,000 mit 16 Freiheitsgraden.",
          "     Die gemeinsame Steigung der beiden Geraden beträgt b = 0,529697",
          "     Prüfgröße t = 13,940 mit 17 Freiheitsgraden.",
          "     Bei einem Signifikanzniveau von 0,05 unterscheiden sich die beiden Achsenabschnitte."},
         {"     Der gemeinsame Achsenabschnitt", "Die gemeinsame Regressionsgleichung"}},
    };
    for (const Fall& f : faelle) {
        Lauf lauf = Zwei(X1, Y1, f.x2, f.y2);
        const Ergebnis e = lauf.Rechnen();
        for (const std::string& z : f.enthalten) EXPECT_TRUE(Enthaelt(e.Zeilen, z)) << f.name << ": " << z;
        for (const std::string& z : f.fehlt)
            EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, z)) << f.name << ": " << z;
        EXPECT_TRUE(lauf.Meldungen().empty()) << f.name;
        EXPECT_EQ(e.Seite, SeiteErgebnis);
        // The common line only where the report gives it: its value table and chart line.
        const bool gemeinsam = std::string(f.name) == "gleich";
        EXPECT_EQ(e.Ergebnistabellen.size(), gemeinsam ? 1u : 0u) << f.name;
        ASSERT_EQ(e.Diagramme.size(), 1u);
        EXPECT_EQ(e.Diagramme[0].Punktreihen.size(), 2u);
        EXPECT_EQ(e.Diagramme[0].Linienreihen.size(), gemeinsam ? 3u : 2u) << f.name;
    }
}

TEST(Regvergl, WertetabelleUndDiagramm) {
    Lauf lauf = Zwei(X1, Y1, X2, Y2);
    const Ergebnis e = lauf.Rechnen();
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    const Tabelle& t = e.Ergebnistabellen[0];
    // The x of both lines once each, sorted: 1, 1,5, 2, 2,5, 3, 4, 4,5, ... 12 (17 values); y with the
    // one decimal of the y texts: 2,259689 + 0,461725·x.
    ASSERT_EQ(t.Zeilen(), 17);
    EXPECT_EQ(t.Zelle(1, 1), "1");
    EXPECT_EQ(t.Zelle(1, 2), "1,5");
    EXPECT_EQ(t.Zelle(2, 1), "2,7");
    EXPECT_EQ(t.Zelle(1, 17), "12");
    EXPECT_EQ(t.Zelle(2, 17), "7,8");
    const Diagramm& d = e.Diagramme[0];
    EXPECT_EQ(d.Punktreihen[0].Name, RegverglReihe::Daten1);
    EXPECT_EQ(d.Punktreihen[0].Punkte.size(), 10u);
    EXPECT_EQ(d.Punktreihen[1].Name, RegverglReihe::Daten2);
    EXPECT_EQ(d.Punktreihen[1].Punkte.size(), 11u);
    EXPECT_EQ(d.Linienreihen[0].Name, RegverglReihe::Gerade1);
    // Line 1 from x = 1 to 10: 1,906667 + 0,529697·x (lm).
    ASSERT_EQ(d.Linienreihen[0].Punkte.size(), 2u);
    EXPECT_NEAR(d.Linienreihen[0].Punkte[1].y, 1.906666667 + 0.529696970 * 10, 1e-8);
    EXPECT_EQ(d.Linienreihen[2].Name, RegverglReihe::Gemeinsam);
    // The common line from its a and b, within half a unit of the value table's last digit.
    ASSERT_EQ(d.Linienreihen[2].Punkte.size(), 2u);
    EXPECT_EQ(d.Linienreihen[2].Punkte[0].x, 1);
    EXPECT_NEAR(d.Linienreihen[2].Punkte[0].y, 2.7, 0.05);
    EXPECT_EQ(d.Linienreihen[2].Punkte[1].x, 12);
    EXPECT_NEAR(d.Linienreihen[2].Punkte[1].y, 7.8, 0.05);
}

// The outlier question for line 1 and for line 2: its text, "Test abbrechen" leaving the line without
// results (and the comparison of the lines out, that of the correlations in), "Ausreißer entfernen"
// running the line again on the remaining pairs.
TEST(Regvergl, AusreisserfrageJeGerade) {
    const std::string frage1 =
        "Daten für erste Gerade mit Ausreißern.\n\rWie soll weiter vorgegangen werden?";
    const std::string frage2 =
        "Daten für zweite Gerade mit Ausreißern.\n\rWie soll weiter vorgegangen werden?";
    for (int gerade = 1; gerade <= 2; ++gerade) {
        const std::string nr = std::to_string(gerade);
        {
            Lauf lauf = gerade == 1 ? Zwei(XAus, YAus, X1, Y1, {"abbrechen"})
                                    : Zwei(X1, Y1, XAus, YAus, {"abbrechen"});
            const Ergebnis e = lauf.Rechnen();
            EXPECT_EQ(lauf.Meldungen(), Zeilen{gerade == 1 ? frage1 : frage2});
            EXPECT_TRUE(lauf.antworten.Protokoll()[0].vorgehen);
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Voraussetzung keine Ausreißer ist nicht erfüllt."));
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Regressionsgerade " + nr + " wird nicht angegeben."));
            // z of the line with all ten pairs: |atanh(r1) - atanh(r2)| / sqrt(1/7 + 1/7).
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Prüfgröße z = 1,351"));
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,176822"));
            EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, "Vergleich der beiden linearen Regressionsgleichungen"));
            ASSERT_EQ(e.Diagramme.size(), 1u);
            EXPECT_EQ(e.Diagramme[0].Punktreihen.size(), 1u);
        }
        {
            Lauf lauf = gerade == 1 ? Zwei(XAus, YAus, X1, Y1, {"entfernen"})
                                    : Zwei(X1, Y1, XAus, YAus, {"entfernen"});
            const Ergebnis e = lauf.Rechnen();
            EXPECT_EQ(lauf.Meldungen(), Zeilen{gerade == 1 ? frage1 : frage2});
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Es wurden insgesamt 1 Wertepaare entfernt."));
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Stichprobengröße n" + nr + " = 9"));
            // lm of the nine remaining pairs: 0,927778 + 0,67·x.
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     y" + nr + " = 0,9 + 0,67 x" + nr));
            EXPECT_TRUE(Enthaelt(e.Zeilen, "     Prüfgröße z = 0,152"));
            EXPECT_TRUE(Enthaelt(e.Zeilen, "Vergleich der beiden linearen Regressionsgleichungen"));
        }
    }
}

// After the removal of outliers a line may keep fewer than four pairs; Fisher's z would divide by
// n - 3 = 0. The input rule is applied again and ends the computation.
TEST(Regvergl, NachEntfernenWiederMindestensVierPaare) {
    const Zeilen x{"-100", "100", "1", "2", "3", "4", "5"}, y{"3", "4", "-100", "100", "5", "6", "7"};
    Lauf lauf = Zwei(x, y, X1, Y1, {"entfernen"});
    lauf.Feld("Normal", "aus").Feld("Resi_unab", "aus").Feld("Homo", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(Enthaelt(e.Zeilen, "     Es wurden insgesamt 4 Wertepaare entfernt."));
    ASSERT_EQ(lauf.Meldungen().size(), 2u);
    EXPECT_EQ(lauf.Meldungen()[1], "Zu wenig Daten (mindestens 4 Werte pro Gerade erforderlich)!");
    EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, "Lineare Regressionsgerade 2"));
    EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, "     Prüfgröße z"));
}

// The decision line and the way on follow one rule: p within 1e-9 above α counts as significant, so a
// report that says the intercepts differ gives no common line (p = 9,84e-11 by lm(y ~ x + g)).
TEST(Regvergl, WeiterNurWennEntscheidungNichtVerschieden) {
    Lauf lauf = Zwei(X1, Y1, X1, Y1Plus3);
    lauf.Feld("option1", "0,00000000009");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(Enthaelt(e.Zeilen,
                         "     Bei einem Signifikanzniveau von 0,00000000009 unterscheiden sich die beiden "
                         "Achsenabschnitte."));
    EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, "     Der gemeinsame Achsenabschnitt"));
    EXPECT_TRUE(e.Ergebnistabellen.empty());
}

TEST(Regvergl, OhneHypothesenNurPruefgroessen) {
    Lauf lauf = Zwei(X1, Y1, X2, Y2);
    lauf.eingabe.Optionen.ZeigeHypothesen = false;
    const Ergebnis e = lauf.Rechnen();
    const auto k =
        std::find(e.Zeilen.begin(), e.Zeilen.end(), "Vergleich der beiden Korrelationskoeffizienten r");
    ASSERT_NE(k, e.Zeilen.end());
    EXPECT_EQ(Zeilen(k, k + 4),
              (Zeilen{"Vergleich der beiden Korrelationskoeffizienten r", "     Prüfgröße z = 0,908",
                      "     Irrtumswahrscheinlichkeit p (zweiseitig) = 0,363690", ""}));
    EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, "     Bei einem Signifikanzniveau"));
}

TEST(Regvergl, Eingabefehler) {
    struct Fall {
        Zeilen x1, y1, x2, y2;
        std::string multiple;
        Zeilen meldungen;
        int seite;
    };
    const Zeilen drei{"1", "2", "3"};
    const Fall faelle[] = {
        {drei,
         drei,
         X1,
         Y1,
         "0",
         {"Zu wenig Daten (mindestens 4 Werte pro Gerade erforderlich)!"},
         SeiteDaten},
        {X1,
         Y1,
         drei,
         drei,
         "0",
         {"Zu wenig Daten (mindestens 4 Werte pro Gerade erforderlich)!"},
         SeiteDaten},
        {{"1", "2", "3", "4", "5"},
         {"1", "2", "3", "4"},
         X1,
         Y1,
         "0",
         {"Es liegen nicht gleich viele Daten für die erste Gerade vor.\n\rEs werden nur die ersten 4 Werte "
          "berücksichtigt."},
         SeiteErgebnis},
        {X1,
         Y1,
         {"1", "2", "3", "4", "", "6"},
         {"1", "3", "2", "4", "", "6"},
         "0",
         {"Die Daten für die zweite Gerade enthalten mindestens ein leeres Feld.\n\rEs werden nur die ersten "
          "4 "
          "Werte berücksichtigt."},
         SeiteErgebnis},
        {{"1", "1", "2", "2", "3"},
         {"1", "2", "3", "4", "5"},
         X1,
         Y1,
         "1",
         {"Zu wenig Daten nach Ersatz gleichgroßer Werte\n\rder unabhängigen Variablen 1 durch den "
          "Mittelwert."},
         SeiteDaten},
        {X1,
         Y1,
         {"1", "2", "x", "4"},
         {"1", "2", "3", "4"},
         "0",
         {"Datenformat nicht zur Berechnung geeignet!"},
         SeiteDaten},
    };
    for (const Fall& f : faelle) {
        Lauf lauf = Zwei(f.x1, f.y1, f.x2, f.y2);
        lauf.Feld("Multiple_x", f.multiple);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), f.meldungen);
        EXPECT_EQ(e.Seite, f.seite);
    }
}

// Fisher's z of r = 1 or r = -1 is infinite: the comparison of the correlations is left out, that of
// the lines is not.
TEST(Regvergl, KorrelationEinsOhneFisherZ) {
    for (const Zeilen& y2 : {Zeilen{"2", "4", "6", "8"}, Zeilen{"8", "6", "4", "2"}}) {
        Lauf lauf = Zwei(X1, Y1, {"1", "2", "3", "4"}, y2);
        lauf.Feld("Normal", "aus").Feld("Resi_unab", "aus").Feld("Homo", "aus");
        const Ergebnis e = lauf.Rechnen();
        EXPECT_FALSE(BeginntIrgendwo(e.Zeilen, "Vergleich der beiden Korrelationskoeffizienten r")) << y2[0];
        EXPECT_TRUE(Enthaelt(e.Zeilen, "Vergleich der beiden Steigungen b1 und b2")) << y2[0];
    }
}

// A line without spread ends the computation with its number; line 1's report stays.
TEST(Regvergl, KonstanteGerade2) {
    Lauf lauf = Zwei(X1, Y1, {"1", "2", "3", "4"}, {"0,1", "0,1", "0,1", "0,1"});
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(Enthaelt(e.Zeilen, "     y1 = 1,9 + 0,53 x1"));
    EXPECT_EQ(e.Zeilen.back(), "Berechnung mathematisch nicht möglich! (3)");
}

}  // namespace
}  // namespace vek
