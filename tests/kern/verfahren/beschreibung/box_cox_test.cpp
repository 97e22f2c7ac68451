// "Box-Cox-Transformation": the λ grid, the log-likelihood and the best λ against MASS::boxcox and the
// test after against its formula in R (tests/referenz/box_cox.R); whole reports, the time limit, the
// messages.
#include "kern/verfahren/beschreibung/box_cox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kern/numerik/lilliefors.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

const std::vector<double> X{2.19, 5.81, 1.76, 1.03, 4.53, 2.45, 3.19, 9.87, 1.3,  2.75,
                            0.62, 7.41, 3.02, 1.92, 14.6, 2.2,  0.95, 4.08, 1.57, 2.66};

struct Ohne : Uhr {
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return 0; }
};

TEST(LambdaGitter, EndenUndNull) {
    // λ_i = −L + i·h: both ends searched and 0 exactly on the grid, where adding h again and again
    // misses both (−4 + 4000 additions of 0.001 is 1.2e-13, not 0). Only a point within a millionth
    // of the step of 0 is 0: −0.1 on −1, −0.7, ... and 0.3 on −2.5, −1.8, ... are genuine grid points.
    const struct {
        double L, h;
        double anzahl;
        std::uint64_t mitte;  // a grid point near the middle
        double wert;          // and its value
    } faelle[] = {{4, 0.001, 8001, 4000, 0.0},
                  {1, 0.5, 5, 2, 0.0},
                  {1, 0.1, 21, 10, 0.0},
                  {1, 0.3, 7, 3, -0.1},
                  {2.5, 0.7, 8, 4, 0.3}};
    for (const auto& f : faelle) {
        const Lambdagitter g = LambdaGitter(f.L, f.h);
        ASSERT_EQ(g.Anzahl, f.anzahl) << f.h;
        EXPECT_EQ(g.Punkt(0), -f.L) << f.h;
        EXPECT_NEAR(g.Punkt(static_cast<std::uint64_t>(f.anzahl) - 1), -f.L + (f.anzahl - 1) * f.h, 1e-12) << f.h;
        if (f.wert == 0)
            EXPECT_EQ(g.Punkt(f.mitte), 0.0) << f.h;
        else
            EXPECT_NEAR(g.Punkt(f.mitte), f.wert, 1e-12) << f.h;
    }
    EXPECT_NEAR(LambdaGitter(4, 0.001).Punkt(8000), 4.0, 1e-12);
    // Never stored: a grid of 2e300 points is a count.
    EXPECT_EQ(LambdaGitter(1e300, 1).Anzahl, 2e300 + 1);
}

TEST(LambdaSuchen, GegenMASS) {
    // box_cox.R: MASS::boxcox(X ~ 1) converted to the program's log-likelihood; relative 1e-12.
    const Ohne uhr;
    const struct {
        double lambda, ll;
    } faelle[] = {{-4, -75.603723028906799},
                  {-1, -19.085898648212797},
                  {0, -14.465903954108597},
                  {0.5, -17.396317824847678},
                  {4, -92.625013438628002}};
    for (const auto& f : faelle) {
        Zeitlimit limit(uhr, 1);
        const BoxCoxSuche s = LambdaSuchen(X, Lambdagitter{f.lambda, 1, 1}, limit);
        ASSERT_TRUE(s.gefunden);
        EXPECT_NEAR(static_cast<double>(s.LogLikelihood), f.ll, 1e-12 * std::fabs(f.ll)) << f.lambda;
    }
    // The whole default grid: best λ -0.155 with LL -14.289204139248021.
    Zeitlimit limit(uhr, 1);
    const BoxCoxSuche s = LambdaSuchen(X, LambdaGitter(4, 0.001), limit);
    EXPECT_NEAR(s.Lambda, -0.155, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.LogLikelihood), -14.289204139248021, 1e-12 * 14.3);
    EXPECT_FALSE(s.ausgelassen);
}

TEST(LambdaSuchen, TestDanach) {
    // box_cox.R: D of the values transformed at -0.155 and p by the formula; D to 1e-6 relative (Phi
    // by Romberg integration to 1e-6), p to 2e-5 relative.
    const auto y = BoxCoxTransformiert(X, -0.155);
    const long double D = KolmogorovSmirnovD(y);
    EXPECT_NEAR(static_cast<double>(D), 0.093117064772160418, 1e-6 * 0.0931);
    EXPECT_NEAR(BoxCoxKolmogorovSmirnovP(20, D), 0.78544515947749505, 2e-5 * 0.785);
}

struct Lauf {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    explicit Lauf(const std::vector<double>& x) {
        Tabelle t(1, 1000);
        for (std::size_t i = 0; i < x.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, Allgemein(x[i], ','));
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        for (const auto& f : TBox_Cox::Beschreibung().Felder)
            eingabe.Optionsfelder.Setzen(f.Name, Feldvorgabe(f, ','));
    }
    Lauf& Feld(const std::string& name, const std::string& wert) {
        eingabe.Optionsfelder.Setzen(name, wert);
        return *this;
    }
    Ergebnis Rechnen() { return TBox_Cox::Rechnen(eingabe, antworten); }
};

const Zeilen Kopf{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
                  "######   Box-Cox-Transformation   ######", ""};

Zeilen Verbunden(std::initializer_list<Zeilen> teile) {
    Zeilen z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

TEST(TBox_Cox, GanzerBericht) {
    // X: shapiro.test(X)$p.value 0.0002094059 (not normal), the search as in GegenMASS, the test after as
    // in TestDanach.
    Lauf lauf(X);
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(
        e.Zeilen,
        Verbunden({Kopf,
                   {"Stichprobengröße n = 20", "", "Ausgangsdaten sind nicht normalverteilt:",
                    "     Shapiro-Wilk-Test", "     p = 0,000209 bei einem Signifikanzniveau von 0,1", "",
                    "Der maximale Wert von -14,289 der Log-Likelihood-Funktion",
                    "ergibt sich für Lambda = -0,155", "", "Die beste Transformationsfunktion lautet somit:",
                    " x' = ( (x ^ -0,155) -1) / -0,155", "", "Transformierte Daten sind normalverteilt:",
                    "     Spezieller Kolmogorov-Smirnov-Anpassungstest für transformierte Daten",
                    "     p = 0,785445 bei einem Signifikanzniveau von 0,1", ""}}));
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    // (2.19^-0.155 - 1) / -0.155 = 0.73814931430338304 (box_cox.R), with 15 significant digits (rounded
    // to the step's three decimals, different values printed alike), in grid order.
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(1, 1), "0,738149314303383");
    EXPECT_EQ(e.Ergebnistabellen[0].Zeilen(), 20);
}

TEST(TBox_Cox, LogarithmusUndStellen) {
    // L = 1, h = 0,5: the grid -1, -0,5, 0, 0,5, 1; 0 is X's best point there (box_cox.R: LL(0) =
    // -14.4659 beats -0.5 and 0.5), and the function reads log(x); one decimal as the step has.
    Lauf lauf(X);
    lauf.Feld("option2", "1")
        .Feld("option3", "0,5")
        .Feld("Normtest_vorher", "aus")
        .Feld("Normtest_nachher", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen, Verbunden({Kopf,
                                   {"Stichprobengröße n = 20", "",
                                    "Der maximale Wert von -14,466 der Log-Likelihood-Funktion",
                                    "ergibt sich für Lambda = 0,0", "",
                                    "Die beste Transformationsfunktion lautet somit:", " x' = log(x)", ""}}));
    EXPECT_EQ(e.Ergebnistabellen.at(0).Zelle(1, 1), "0,783901543828409");  // ln 2.19 = 0.78390154382840938
}

// λ with the decimals the grid needs: a step typed as 1e-3 (no decimal separator) once printed
// "Lambda = 0" and "x ^ 0" for λ = -0.155; a genuine grid point near 0 (−0.1 on −1, −0.7, ...) is not
// reported as 0 with log(x) (box_cox.R: best -0.1 on that grid, LL -14.311564323223131).
TEST(TBox_Cox, LambdaMitDenStellenDesGitters) {
    const struct {
        std::string L, h, lambda;
    } faelle[] = {
        {"4", "1e-3", "-0,155"},
        {"1", "0,3", "-0,1"},
        {"0,25", "0,1", "-0,15"},
        {"4", "0,0010", "-0,1550"},
    };
    for (const auto& f : faelle) {
        Lauf lauf(X);
        lauf.Feld("option2", f.L).Feld("option3", f.h).Feld("Normtest_vorher", "aus").Feld("Normtest_nachher", "aus");
        const Ergebnis e = lauf.Rechnen();
        ASSERT_GE(e.Zeilen.size(), 10u) << f.h;
        EXPECT_EQ(e.Zeilen[6], "ergibt sich für Lambda = " + f.lambda) << f.h;
        EXPECT_EQ(e.Zeilen[9], " x' = ( (x ^ " + f.lambda + ") -1) / " + f.lambda) << f.h;
    }
    Lauf gitter(X);
    gitter.Feld("option2", "1").Feld("option3", "0,3").Feld("Normtest_vorher", "aus");
    EXPECT_EQ(gitter.Rechnen().Zeilen.at(5), "Der maximale Wert von -14,312 der Log-Likelihood-Funktion");
}

// Equal values have no variance at any λ: the report says so instead of ending silently.
TEST(TBox_Cox, GleicheWerte) {
    Lauf lauf({3, 3, 3, 3});
    lauf.Feld("Normtest_vorher", "aus");
    EXPECT_EQ(lauf.Rechnen().Zeilen,
              Verbunden({Kopf, {"Stichprobengröße n = 4", "", "Alle Werte sind gleich.",
                                "Eine Transformation existiert nicht."}}));
}

TEST(TBox_Cox, KonstanteUndMeldungen) {
    const struct {
        std::vector<double> x;
        std::vector<std::pair<std::string, std::string>> felder;
        std::string meldung;
        int seite;
    } faelle[] = {
        {{1, 2}, {}, "Zu wenig Daten (mindestens 3 Werte erforderlich)!", SeiteDaten},
        {X, {{"option1", ""}}, "Kein Signifikanzniveau für Voraussetzung eingegeben!", SeiteOptionen},
        {X, {{"option2", ""}}, "Kein Grenzwert für Lambda eingegeben!", SeiteOptionen},
        {X, {{"option2", "vier"}}, "Grenzwert für Lambda ist keine Zahl!", SeiteOptionen},
        {X, {{"option3", " "}}, "Keine Schrittweite für Iterationen eingegeben!", SeiteOptionen},
        {X, {{"option3", "0.1"}}, "Schrittweite für Iterationen ist keine Zahl!", SeiteOptionen},
        {X, {{"option3", "0"}}, "Schrittweite für Iterationen zu klein!", SeiteOptionen},
        {X, {{"option3", "5"}}, "Schrittweite für Iterationen zu groß!", SeiteOptionen},
        {X, {{"option2", "-4"}, {"option3", "5"}}, "Schrittweite für Iterationen zu groß!", SeiteOptionen},
        {X, {{"option5", "1"}}, "Signifikanzniveau für Ergebnis zu groß!", SeiteOptionen},
        {{0, 1, 2}, {}, "Ungeeignete Konstante! Bitte ändern!", SeiteOptionen},
        {{-1, 1, 2}, {{"option4", ""}}, "Keine Konstante eingegeben, obwohl dies nötig wäre!", SeiteOptionen},
        {{-1, 1, 2}, {{"option4", "x"}}, "Benötigte Konstante ist keine Zahl!", SeiteOptionen},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.x);
        for (const auto& [name, wert] : f.felder) lauf.Feld(name, wert);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, Kopf) << f.meldung;
        EXPECT_EQ(e.Seite, f.seite) << f.meldung;
        ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u) << f.meldung;
        EXPECT_EQ(lauf.antworten.Protokoll()[0].text, f.meldung);
    }
    // With the constant 1 the search runs on 1, 2, 3; with normal-looking data nothing is transformed.
    Lauf eins({0, 1, 2});
    eins.Feld("option4", "1").Feld("Normtest_vorher", "aus");
    EXPECT_EQ(eins.Rechnen().Zeilen.at(5).rfind("Der maximale Wert von ", 0), 0u);
    // shapiro.test: p 0.9116461.
    Lauf normal({4.1, 5.2, 4.8, 5.5, 4.9, 5.1, 4.4, 5.0, 5.3, 4.7});
    EXPECT_EQ(normal.Rechnen().Zeilen.back(), "Transformation nicht erforderlich.");
}

TEST(TBox_Cox, TransformierteOhneStreuung) {
    // Values that differ but for rounding: no variance by the common rule (relative to the values),
    // and the two lines replace the test (no division by s = 0). Typed digits apart (5,00001) have one.
    Lauf lauf({5, 5 + 1e-14, 5});
    lauf.Feld("Normtest_vorher", "aus");
    const Ergebnis e = lauf.Rechnen();
    ASSERT_GE(e.Zeilen.size(), 2u);
    EXPECT_EQ(e.Zeilen[e.Zeilen.size() - 2],
              "Transformierte Daten lassen sich nicht auf Normalverteilung testen.");
    EXPECT_EQ(e.Zeilen.back(), "Varianz beträgt 0.");
}

// A clock that moves 10 ms at every reading.
struct Laufende : Uhr {
    mutable std::uint32_t tick = 0;
    Zeitpunkt Jetzt() const override { return {2024, 5, 6, 9, 30, 0}; }
    std::uint32_t Tickzahl() const override { return tick += 10; }
};

TEST(TBox_Cox, ZeitlimitUndAbbruch) {
    // One minute of 10 ms per λ runs out at the 6001st λ (−4 + 6000·0.001); a cancel stops before the
    // first.
    Laufende uhr;
    Lauf zeit(X);
    zeit.eingabe.Zeit = &uhr;
    zeit.eingabe.Optionen.MaxRechenzeit = 1;
    zeit.Feld("Normtest_vorher", "aus");
    const Ergebnis e = zeit.Rechnen();
    EXPECT_EQ(e.Zeilen.at(e.Zeilen.size() - 2),
              "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
    EXPECT_EQ(e.Zeilen.back(), "Bislang wurde Lambda von -4,000 bis 2,000 gesucht.");
    EXPECT_TRUE(e.Ergebnistabellen.empty());

    Laufsteuerung steuerung;
    steuerung.Abbrechen();
    Lauf ab(X);
    ab.eingabe.Steuerung = &steuerung;
    ab.Feld("Normtest_vorher", "aus");
    EXPECT_EQ(ab.Rechnen().Zeilen.back(), "Bislang wurde Lambda von -4,000 bis -4,000 gesucht.");

    // A grid of 2e300 + 1 points is computed point by point (storing it ended with "cannot create
    // std::vector larger than max_size()") and runs until the time limit: 6000 λ from -1e300 in steps
    // of 1 are all the double nearest -1e300 (written with its 18 digits).
    Laufende riesig_uhr;
    Lauf riesig(X);
    riesig.eingabe.Zeit = &riesig_uhr;
    riesig.eingabe.Optionen.MaxRechenzeit = 1;
    riesig.Feld("option2", "1e300").Feld("option3", "1").Feld("Normtest_vorher", "aus");
    const Ergebnis r = riesig.Rechnen();
    EXPECT_EQ(r.Zeilen.at(r.Zeilen.size() - 2), "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
    EXPECT_EQ(r.Zeilen.back(),
              "Bislang wurde Lambda von -1,00000000000000005E+300 bis -1,00000000000000005E+300 gesucht.");
}

}  // namespace
}  // namespace vek
