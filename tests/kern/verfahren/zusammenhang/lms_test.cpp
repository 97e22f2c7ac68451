// Least median of squares: the line, its intercept, standardisation, robust standard error and R²
// against an enumeration of all pairs in R (tests/referenz/lms.R), the random pairs against
// tests/referenz/lms_zufall.py, the exact-fit case worked by hand, large-scale data, the time limit
// and the dialog's report.
#include "kern/verfahren/zusammenhang/lms.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../zwei_stichproben/lauf.h"

namespace vek {
namespace {

using test::Zeilen;

const std::vector<double> X{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<double> Y{2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 30, 18.1, 19.9, 2, 24.2};

std::vector<double> Mal(std::vector<double> v, double f) {
    for (double& w : v) w *= f;
    return v;
}

Zeilen Texte(const std::vector<double>& v) {
    Zeilen t;
    for (const double w : v) t.push_back(Allgemein(w, ','));
    return t;
}

struct Lms {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    GlobaleOptionen optionen;
    Formateinstellungen format;
    Bericht bericht{optionen, format};

    LmsErgebnis Rechnen(const std::vector<double>& x, const std::vector<double>& y, LmsAufruf& aufruf,
                        const Uhr* zeit = nullptr) {
        Zeitlimit limit(zeit ? *zeit : uhr, optionen.MaxRechenzeit);
        return LmsRegression(x, y, aufruf, bericht, limit);
    }
    static Zeilen Zeilen13(const LmsErgebnis& e) {
        std::vector<std::string> z;
        e.Zeilen.Anhaengen(z, 1, 13);
        return z;
    }
};

TEST(LmsRegression, GleichtDerAufzaehlungInR) {
    // lms.R: all 66 pairs, b, a, robust sigma and R².
    const struct {
        bool anpassen, standard;
        double faktor;
        double b, a, sigma, R2;
    } faelle[] = {
        {true, false, 1, 2.0142857142857142, 0.0142857142857145, 0.1925924108958968, 0.9995951564517892},
        {false, false, 1, 2.0142857142857142, 0.0285714285714285, 0.1994891434824132, 0.9995951564517892},
        {true, true, 1, 2.014285714285714, 0.014285714285716, 0.192592410895897, 0.999595156451789},
        // Large scale: every squared residual is far above 1 000 000, a line is still taken.
        {true, false, 1e5, 2.01428571428571, 1.42857142857142e+03, 1.92592410895897e+04, 0.999595156451789},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anpassen << f.standard << f.faktor);
        Lms l;
        LmsAufruf aufruf{.Anpassen = f.anpassen, .Total = 66, .R = 66, .Standardisieren = f.standard};
        const LmsErgebnis e = l.Rechnen(Mal(X, f.faktor), Mal(Y, f.faktor), aufruf);
        ASSERT_TRUE(e.vollstaendig);
        EXPECT_NEAR(static_cast<double>(e.Steigung), f.b, 1e-12);
        EXPECT_NEAR(static_cast<double>(e.Achsenabschnitt), f.a, 1e-9 * f.faktor);
        EXPECT_EQ(aufruf.Standardisieren, f.standard);
        const Zeilen z = Lms::Zeilen13(e);
        const Zahlformat zahl(l.optionen, l.format);
        EXPECT_NE(std::find(z.begin(), z.end(), "Robuster Standardschätzfehler = " + zahl.Pruef(f.sigma)),
                  z.end());
        EXPECT_NE(std::find(z.begin(), z.end(), "Robustes Bestimmtheitsmaß R² = " + zahl.Pruef(f.R2)),
                  z.end());
    }
}

TEST(LmsRegression, VieleExaktKollineareGeradenWeitVomUrsprung) {
    // lms.R (x2, y2): 20 points around x = 1e6, 15 of them on y = 3 x - 3e6; the median 0 is reached
    // by many lines, the screening in double precision must not lose the earliest.
    std::vector<double> x, y;
    const int abweichung[10] = {0, 5, -4, 0, 0, 7, 0, -9, 0, 0};
    for (int r = 0; r < 2; ++r)
        for (int i = 1; i <= 10; ++i) {
            x.push_back(1e6 + i);
            y.push_back(3 * i + (r == 1 ? abweichung[i - 1] : 0));
        }
    for (const bool anpassen : {false, true}) {
        Lms l;
        LmsAufruf aufruf{.Anpassen = anpassen, .Total = 190, .R = 190};
        const LmsErgebnis e = l.Rechnen(x, y, aufruf);
        EXPECT_EQ(static_cast<double>(e.Steigung), 3);
        EXPECT_EQ(static_cast<double>(e.Achsenabschnitt), -3e6);
    }
}

TEST(LmsRegression, ExakteAnpassungNachHand) {
    // (1,1), (2,2), (3,3), (4,10): the first pair fits three points exactly; squared residuals 0, 0, 0,
    // 36; the shortest half of 0, 0, 0, 6 has width 0; standard errors 5.2 and 1.9 give no decimals.
    Lms l;
    LmsAufruf aufruf{.Anpassen = true, .Total = 6, .R = 6};
    const LmsErgebnis e = l.Rechnen({1, 2, 3, 4}, {1, 2, 3, 10}, aufruf);
    EXPECT_EQ(Lms::Zeilen13(e),
              (Zeilen{"Least Median of Squares Regression: y = a + b x", "     y = 0 + 1 x", "",
                      "Das exakte Ergebnis beruht auf 6 Permutationen.", "",
                      "Berechnung des robusten Standardschätzfehlers mathematisch nicht möglich.", "",
                      "Robustes Bestimmtheitsmaß R² = 1,000"}));
}

TEST(LmsRegression, SonderfaelleDerStandardisierungUndStellen) {
    Lms l;
    // More than half of the x equal: MAD 0, no standardisation.
    LmsAufruf a1{.Total = 10, .R = 10, .Standardisieren = true};
    const Zeilen z1 = Lms::Zeilen13(l.Rechnen({1, 1, 1, 2, 3}, {1, 2, 3, 4, 5}, a1));
    EXPECT_FALSE(a1.Standardisieren);
    EXPECT_EQ(z1[0], "Standardisierung der Werte ist mathematisch nicht möglich.");
    EXPECT_EQ(z1[1], "Die Berechnung erfolgt mit den Originalwerten.");
    // All y equal: no y scale either (the implementer's guard).
    LmsAufruf a2{.Total = 10, .R = 10, .Standardisieren = true};
    l.Rechnen({1, 2, 3, 4, 5}, {2, 2, 2, 2, 2}, a2);
    EXPECT_FALSE(a2.Standardisieren);
    // All x equal: slope 0 and no decimals from the standard errors.
    LmsAufruf a3{.Total = 6, .R = 6};
    const Zeilen z3 = Lms::Zeilen13(l.Rechnen({3, 3, 3, 3}, {1, 2, 3, 4}, a3));
    EXPECT_TRUE(a3.FesteStellen);
    EXPECT_EQ(z3[0], "Nachkommastellen können nicht in Abhängigkeit vom mittleren Fehler angegeben werden.");
}

TEST(LmsRegression, ZufaelligePaareWieDieReferenz) {
    // lms_zufall.py: pairs (9,10), (1,11), (10,12), (5,11), (6,10) from the seed -13; best b = 1.925,
    // a = 0.375 after the shortest half.
    Lms l;
    LmsAufruf aufruf{.Total = 66, .R = 5};
    const LmsErgebnis e = l.Rechnen(X, Y, aufruf);
    EXPECT_NEAR(static_cast<double>(e.Steigung), 1.9249999999999998, 1e-13);
    EXPECT_NEAR(static_cast<double>(e.Achsenabschnitt), 0.37500000000000044, 1e-12);
    EXPECT_EQ(Lms::Zeilen13(e)[3], "Das Ergebnis beruht auf 5 von 66 möglichen Permutationen.");
}

TEST(LmsRegression, ZeitlimitBeendetDieSuche) {
    // A clock that jumps a minute at every reading: the limit is over after the first point's pairs.
    Lms l;
    test::LaufendeUhr uhr(61000);
    LmsAufruf aufruf{.Total = 66, .R = 66};
    const LmsErgebnis e = l.Rechnen(X, Y, aufruf, &uhr);
    EXPECT_FALSE(e.vollstaendig);
    std::vector<std::string> z;
    e.Zeilen.Anhaengen(z, 1, 5);
    EXPECT_EQ(z, (Zeilen{"Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.",
                         "Bislang wurden 11 von 66 Permutationen durchgeführt."}));
}

TEST(TLms, BerichtWertetabelleUndGrafik) {
    test::Lauf lauf("Lms", Texte(X), Texte(Y), {"ok"});
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen, test::Bericht("Least Median of Squares Regression", R"(Stichprobengröße n = 12

Least Median of Squares Regression: y = a + b x
     y = 0 + 2,0 x

Das exakte Ergebnis beruht auf 66 Permutationen.

Robuster Standardschätzfehler = 0,193

Robustes Bestimmtheitsmaß R² = 1,000)"));
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    const Tabelle& t = e.Ergebnistabellen[0];
    ASSERT_EQ(t.Zeilen(), 12);
    // y-Werte with the most decimals of the y texts (1): 2.0142857 x + 0.0142857 (lms.R). The
    // equation: standard errors 4.77 and 0.65 give 0 and 1 decimals.
    EXPECT_EQ(t.Zelle(1, 1), "1");
    EXPECT_EQ(t.Zelle(2, 1), "2,0");
    EXPECT_EQ(t.Zelle(2, 12), "24,2");
    ASSERT_EQ(e.Diagramme.size(), 1u);
    const Diagramm& d = e.Diagramme[0];
    EXPECT_EQ(d.Punktreihen.at(0).Name, LmsReihe::Daten);
    EXPECT_EQ(d.Punktreihen.at(0).Punkte.size(), 12u);
    // The line from a and b, within half a unit of the value table's last digit.
    ASSERT_EQ(d.Linienreihen.at(0).Punkte.size(), 2u);
    EXPECT_EQ(d.Linienreihen[0].Punkte[0].x, 1);
    EXPECT_NEAR(d.Linienreihen[0].Punkte[0].y, 2.0, 0.05);
    EXPECT_EQ(d.Linienreihen[0].Punkte[1].x, 12);
    EXPECT_NEAR(d.Linienreihen[0].Punkte[1].y, 24.2, 0.05);
}

// Stopped by the user or the time limit: no line, and the report says so (the value table and the
// line were silently empty); the chart shows the data.
TEST(TLms, GestopptOhneGerade) {
    Laufsteuerung steuerung;
    steuerung.Abbrechen();
    test::Lauf lauf("Lms", Texte(X), Texte(Y), {"ok"});
    lauf.eingabe.Steuerung = &steuerung;
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen.back(), "Regressionsgerade wird nicht angegeben.");
    EXPECT_NE(std::find(e.Zeilen.begin(), e.Zeilen.end(), "Berechnung vom Benutzer abgebrochen."), e.Zeilen.end());
    EXPECT_TRUE(e.Ergebnistabellen.empty());
    ASSERT_EQ(e.Diagramme.size(), 1u);
    EXPECT_EQ(e.Diagramme[0].Punktreihen.at(0).Punkte.size(), 12u);
    EXPECT_TRUE(e.Diagramme[0].Linienreihen.empty());
}

TEST(TLms, UnmoeglicheStandardisierungWaehltDieOriginalwerte) {
    // More than half of the x equal: the dialog chooses "mit Originalwerten" again afterwards.
    test::Lauf lauf("Lms", {"1", "1", "1", "2", "3"}, {"1", "2", "3", "4", "5"}, {"ok"});
    lauf.Feld("Berechnung", "1");
    EXPECT_EQ(lauf.Rechnen().Optionsfelder, (std::map<std::string, std::string>{{"Berechnung", "0"}}));
    test::Lauf moeglich("Lms", Texte(X), Texte(Y), {"ok"});
    moeglich.Feld("Berechnung", "1");
    EXPECT_TRUE(moeglich.Rechnen().Optionsfelder.empty());
}

TEST(TLms, DreiPunkteEinZufallspaarUndEingabefehler) {
    test::Lauf eins("Lms", {"1", "2", "3"}, {"1", "3", "2"}, {"1"});
    const Ergebnis e = eins.Rechnen();
    EXPECT_NE(std::find(e.Zeilen.begin(), e.Zeilen.end(),
                        "Das Ergebnis beruht auf 1 von 3 möglichen Permutationen."),
              e.Zeilen.end());
    test::Lauf zuWenig("Lms", {"1", "2"}, {"1", "3"});
    EXPECT_EQ(zuWenig.Rechnen().Seite, SeiteDaten);
    EXPECT_EQ(zuWenig.Meldungen(),
              (Zeilen{"Zu wenig Daten (mindestens 3 Werte pro Variable erforderlich)!"}));
    test::Lauf ungleich("Lms", {"1", "2", "3", "4"}, {"1", "3", "2"}, {"abbrechen"});
    ungleich.Rechnen();
    EXPECT_EQ(
        ungleich.Meldungen().at(0),
        "Es liegen nicht gleich viele Daten für beide Variablen vor.\n\rEs werden nur die ersten 3 Werte "
        "berücksichtigt.");
}

}  // namespace
}  // namespace vek
