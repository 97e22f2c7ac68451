// The Mann-Whitney U test: the engine's statistics and error probabilities, and the procedure "U-Test"
// end to end. Reference values from R 4.2: tests/referenz/u_test.R (wilcox.test(exact = TRUE) on
// samples without ties, the normal approximation written out, Brown-Forsythe for the spread check).
#include "kern/verfahren/zwei_stichproben/u_test.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lauf.h"

namespace vek {
namespace {

using test::Bericht;
using test::Lauf;
using test::Zeilen;

const std::vector<double> A{0.73, 1.94, 2.51, 0.12, 3.07, 1.48, 2.22, 0.95, 1.61, 2.88};
const std::vector<double> B{1.05, 2.67, 3.41, 2.03, 3.96, 1.77, 3.18, 2.45};
const std::vector<double> G40{14.574, 7.606,  8.611,  9.175,  8.059,  8.105,  11.496, 9.766,  10.305, 14.38,
                              10.714, 15.434, 14.563, 10.648, 13.792, 10.935, 8.212,  9.385,  9.99,   11.976,
                              11.68,  11.411, 12.612, 7.224,  12.546, 10.368, 11.505, 11.183, 8.034,  9.448,
                              8.258,  11.437, 10.221, 9.843,  9.159,  8.876,  11.995, 7.79,   9.715,  10.63};
const std::vector<double> H40{10.8311, 12.6811, 10.0731, 9.8981,  12.4721, 10.7841, 10.6591, 8.8231,
                              4.9781,  9.8141,  9.4801,  11.5841, 11.8431, 8.4111,  11.1391, 9.3741,
                              14.0221, 10.4571, 14.1171, 10.5251, 13.5661, 10.9811, 10.2001, 11.0441,
                              14.4861, 8.7861,  8.8791,  14.9021, 12.2051, 6.9591,  14.0131, 12.9271,
                              7.8921,  9.4531,  13.5221, 11.8571, 12.6891, 9.6021,  10.8701, 11.9421};

std::vector<double> Folge(int von, int bis) {
    std::vector<double> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
}

UTestergebnis Rechnen(const std::vector<double>& x, const std::vector<double>& y, bool vertauscht = false,
                      bool einseitig = true) {
    return UTest(x, y, einseitig, 0.05, vertauscht, {}, {});
}

TEST(UTest, ExaktGegenWilcoxTest) {
    // wilcox.test(x, y, exact = TRUE): W is U1 (pairs with the x value above); "greater" p1, "less" p2.
    // Counts of AS 62 divided once: 1e-15 relative while the counts stay below 2^53; at 40/40 they
    // reach C(80, 40) = 1.1e23 and both programs round them, in their own order: 1e-14.
    struct Fall {
        const char* name;
        std::vector<double> x, y;
        double U1, R1, R2, p, p1, p2;
    };
    const Fall faelle[] = {
        {"10/8", A, B, 21, 76, 95, 0.10110151286621874, 0.95843045843045838, 0.05055075643310937},
        {"8/10", B, A, 59, 95, 76, 0.10110151286621874, 0.05055075643310937, 0.95843045843045838},
        {"40/40", G40, H40, 678, 1498, 1742, 0.24381804370614898, 0.88003050301901675, 0.12190902185307449},
        {"40/40 umgekehrt", H40, G40, 922, 1742, 1498, 0.24381804370614898, 0.12190902185307449,
         0.88003050301901675},
        // Ten small values against three large ones: R1 = 55 exceeds R2 = 36, yet the first sample is
        // the smaller one; p1 belongs to "the first is larger" and must be the large tail.
        {"Richtung", Folge(1, 10), Folge(11, 13), 0, 55, 36, 0.006993006993006993, 1, 0.0034965034965034965},
    };
    for (const Fall& f : faelle) {
        const UTestergebnis e = Rechnen(f.x, f.y);
        const double toleranz = f.x.size() + f.y.size() > 50 ? 1e-14 : 1e-15;
        EXPECT_TRUE(e.exakt) << f.name;
        EXPECT_EQ(e.U1, f.U1) << f.name;
        EXPECT_EQ(e.U, std::min(f.U1, f.x.size() * f.y.size() - f.U1)) << f.name;
        EXPECT_EQ(e.R1, f.R1) << f.name;
        EXPECT_EQ(e.R2, f.R2) << f.name;
        EXPECT_NEAR(e.p, f.p, toleranz * f.p) << f.name;
        EXPECT_NEAR(e.p1, f.p1, toleranz * f.p1) << f.name;
        EXPECT_NEAR(e.p2, f.p2, toleranz * f.p2) << f.name;
    }
}

TEST(UTest, VertauschtBerichtetInSpaltenfolge) {
    // The grid held B in column 1 and A in column 2; the engine got A first. Rank sums and one-sided
    // error probabilities come back in the grid's order, as wilcox.test(B, A) has them.
    const UTestergebnis e = Rechnen(A, B, true);
    EXPECT_NEAR(e.p1, 0.05055075643310937, 1e-16);
    EXPECT_NEAR(e.p2, 0.95843045843045838, 1e-15);
    EXPECT_EQ(e.Ergebniszeilen[7], "Die Rangsumme für die erste Stichprobe beträgt R1 = 95");
    EXPECT_EQ(e.Ergebniszeilen[8], "Die Rangsumme für die zweite Stichprobe beträgt R2 = 76");
    EXPECT_EQ(e.Ergebniszeilen[1], "Stichprobengröße n(1) = 8");
    EXPECT_EQ(e.Ergebniszeilen[4], "Median der Stichprobe 1 = 2,560");
}

struct PFall {
    const char* name;
    std::vector<double> x, y;
    double p, p1, p2;
};

void PPruefen(const PFall& f, bool exakt, double toleranz) {
    const UTestergebnis e = Rechnen(f.x, f.y);
    EXPECT_EQ(e.exakt, exakt) << f.name;
    EXPECT_NEAR(e.p, f.p, toleranz * f.p) << f.name;
    EXPECT_NEAR(e.p1, f.p1, toleranz * f.p1) << f.name;
    EXPECT_NEAR(e.p2, f.p2, toleranz * f.p2) << f.name;
    const std::string art = exakt ? " (exakt) = " : " (Näherung) = ";
    EXPECT_EQ(e.Ergebniszeilen[16].rfind("     Einseitige Irrtumswahrscheinlichkeit p1" + art, 0), 0u)
        << f.name;
}

std::vector<double> Reihe(int n, double a, double b, double c) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back(i * a + b + i / c);
    return v;
}

TEST(UTest, UeberVierzigExaktWieWilcoxTest) {
    // Section 2 of the script: wilcox.test(exact = TRUE). 41 against 3 is the regression case: the
    // former size corrections of the approximation gave p = 0.0441 and rejected at 0.05.
    std::vector<double> y3{21.5, 41.6, 41.7}, x100 = Reihe(100, 0.37, 0, 1000),
                                              y41 = Reihe(41, 0.53, 2.05, 997);
    std::vector<double> x45(x100.begin(), x100.begin() + 45), y50 = y41;
    for (int i = 91; i <= 99; ++i) y50.push_back(x100[static_cast<std::size_t>(i - 1)] + 0.5);
    const PFall faelle[] = {
        {"41/3", Folge(1, 41), y3, 0.054062216852914527, 0.97629115070975536, 0.027031108426457263},
        {"100/41", x100, y41, 0.0051927125560212815, 0.0025963562780106407, 0.99744092768735815},
        {"45/50", x45, y50, 7.108359038140025e-06, 0.99999658087370413, 3.5541795190700125e-06},
    };
    for (const PFall& f : faelle) PPruefen(f, true, 1e-12);
}

TEST(UTest, BindungenBedingtExaktWieCoin) {
    // Section 2 of the script: coin's wilcox_test(distribution = "exact"), for 8/7 also all C(15, 8)
    // splits enumerated. The distribution of untied ranks, labelled exact before, is not the
    // distribution given these ties; nor is the conditional one symmetric (two-sided p is not twice
    // the smaller tail here: that would be 0.01927).
    const std::vector<double> x41{5, 3, 8, 1, 9, 2, 7, 4, 6, 5, 3, 8, 2, 6, 4, 7, 1, 9, 5, 5, 3,
                                  6, 8, 2, 4, 7, 9, 1, 6, 3, 5, 8, 2, 4, 7, 6, 9, 3, 5, 1, 4};
    const PFall faelle[] = {
        {"8/7",
         {1, 2, 2, 3, 3, 3, 4, 5},
         {3, 4, 4, 5, 5, 6, 6},
         0.01724941724941725,
         0.99689199689199692,
         0.0096348096348096348},
        {"41/3", x41, {8, 10, 12}, 0.003699788583509514, 0.99879190576864996, 0.0015856236786469344},
    };
    for (const PFall& f : faelle) PPruefen(f, true, 1e-12);
}

TEST(UTest, NormalnaeherungWieWilcoxTest) {
    // Beyond the exact count: wilcox.test(exact = FALSE, correct = TRUE), section 2 of the script.
    // NormalVerteilung (incomplete gamma function, series cut at 3e-7 relative): 1e-6 relative.
    std::vector<double> x, y;
    for (int i = 1; i <= 300; ++i) x.push_back((i * 37 % 101) / 4.0);
    for (int j = 1; j <= 280; ++j) y.push_back((j * 53 % 103) / 4.0 + 3);
    const UTestergebnis e = Rechnen(x, y);
    EXPECT_EQ(e.R1, 77487);
    EXPECT_EQ(e.R2, 91003);
    EXPECT_EQ(e.Bindungen, 16794);
    const PFall faelle[] = {
        {"300/280 Bindungen", x, y, 1.6554248265023292e-06, 0.99999917433127961, 8.277124132511646e-07},
        {"300/250", Reihe(300, 0.37, 0, 1000), Reihe(250, 0.53, 2.05, 997), 9.341876923787894e-05,
         0.99995339463789379, 4.670938461893947e-05},
    };
    for (const PFall& f : faelle) PPruefen(f, false, 1e-6);
}

TEST(UTest, OhneStreuungKeinTest) {
    // 41 and 3 equal values: U has no spread, the normal approximation would divide by 0. The report
    // says so instead of printing NaN.
    const UTestergebnis e = Rechnen(std::vector<double>(41, 5.0), std::vector<double>(3, 5.0), false, false);
    EXPECT_TRUE(e.streuungslos);
    EXPECT_EQ(e.p, 1.0);
    Zeilen bericht;
    e.Ergebniszeilen.Anhaengen(bericht, 1, 27);
    EXPECT_EQ(bericht, (Zeilen{"Stichprobengröße n(1) = 41", "Stichprobengröße n(2) = 3", "",
                               "Median der Stichprobe 1 = 5,000", "Median der Stichprobe 2 = 5,000", "",
                               "Die Rangsumme für die erste Stichprobe beträgt R1 = 922,5",
                               "Die Rangsumme für die zweite Stichprobe beträgt R2 = 67,5", "",
                               "Alle Werte der beiden Stichproben sind gleich.",
                               "Die Durchführung des Tests ist daher nicht möglich."}));
    // Up to 40 values the exact distribution still gives an answer: U = n1·n2/2, two-sided p = 1.
    EXPECT_EQ(Rechnen(std::vector<double>(40, 5.0), std::vector<double>(3, 5.0), false, false).p, 1.0);
}

// --- the procedure

const Zeilen ATexte{"0,73", "1,94", "2,51", "0,12", "3,07", "1,48", "2,22", "0,95", "1,61", "2,88"};
const Zeilen BTexte{"1,05", "2,67", "3,41", "2,03", "3,96", "1,77", "3,18", "2,45"};
const Zeilen Klein{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const Zeilen Gross{"11", "12", "13"};

TEST(UTestBericht, GanzeBerichte) {
    struct Fall {
        const char* name;
        Zeilen spalte1, spalte2;
        bool einseitig, hypothesen, streuung;
        std::vector<std::string> antworten;
        std::string bericht;
    };
    const Fall faelle[] = {
        {"zweiseitig, Streuung geprüft",
         ATexte,
         BTexte,
         false,
         true,
         true,
         {},
         R"(Voraussetzung gleiche Streuungen ist erfüllt:
     Brown-Forsythe-Test (mit Satterthwaite Korrektur)
     p = 0,893805 bei einem Signifikanzniveau von 0,1

Stichprobengröße n(1) = 10
Stichprobengröße n(2) = 8

Median der Stichprobe 1 = 1,775
Median der Stichprobe 2 = 2,560

Die Rangsumme für die erste Stichprobe beträgt R1 = 76
Die Rangsumme für die zweite Stichprobe beträgt R2 = 95

Zweiseitige Fragestellung:
Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen.
Alternativhypothese: Die beiden Stichproben unterscheiden sich in ihren Medianen.

     Prüfgröße U = 21,000
     Zweiseitige Irrtumswahrscheinlichkeit p (exakt) = 0,101102

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.
)"},
        // Column 1 has fewer values: the engine gets the columns exchanged, the report keeps their order.
        {"einseitig ohne Hypothesen, vertauscht",
         BTexte,
         ATexte,
         true,
         false,
         false,
         {},
         R"(Stichprobengröße n(1) = 8
Stichprobengröße n(2) = 10

Median der Stichprobe 1 = 2,560
Median der Stichprobe 2 = 1,775

Die Rangsumme für die erste Stichprobe beträgt R1 = 95
Die Rangsumme für die zweite Stichprobe beträgt R2 = 76

     Prüfgröße U = 21,000
     Einseitige Irrtumswahrscheinlichkeit p1 (exakt) = 0,050551

     Prüfgröße U = 21,000
     Einseitige Irrtumswahrscheinlichkeit p2 (exakt) = 0,958430
)"},
        {"einseitig, Richtung", Klein, Gross, true, true, false, {}, R"(Stichprobengröße n(1) = 10
Stichprobengröße n(2) = 3

Median der Stichprobe 1 = 5,500
Median der Stichprobe 2 = 12,000

Die Rangsumme für die erste Stichprobe beträgt R1 = 55
Die Rangsumme für die zweite Stichprobe beträgt R2 = 36

Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:

Nullhypothese 1: Der Median der ersten Stichprobe ist höchstens so groß wie der der zweiten.
Alternativhypothese 1: Der Median der ersten Stichprobe ist größer als der der zweiten.

     Prüfgröße U = 0,000
     Einseitige Irrtumswahrscheinlichkeit p1 (exakt) = 1,000000

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 1 daher nicht verworfen werden.

Nullhypothese 2: Der Median der ersten Stichprobe ist mindestens so groß wie der der zweiten.
Alternativhypothese 2: Der Median der ersten Stichprobe ist kleiner als der der zweiten.

     Prüfgröße U = 0,000
     Einseitige Irrtumswahrscheinlichkeit p2 (exakt) = 0,003497

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 2 verworfen werden.
)"},
        // Brown-Forsythe p = 0.070877 is below the level 0.1: the robust rank-order test is offered.
        {"Streuung ungleich, nein",
         Klein,
         Gross,
         true,
         true,
         true,
         {"nein"},
         R"(Voraussetzung gleiche Streuungen ist nicht erfüllt:
     Brown-Forsythe-Test (mit Satterthwaite Korrektur)
     p = 0,070877 bei einem Signifikanzniveau von 0,1

)"},
        {"Streuung ungleich, ja",
         Klein,
         Gross,
         false,
         false,
         true,
         {"ja"},
         R"(Voraussetzung gleiche Streuungen ist nicht erfüllt:
     Brown-Forsythe-Test (mit Satterthwaite Korrektur)
     p = 0,070877 bei einem Signifikanzniveau von 0,1

Als Alternative wird der robuste Rangtest durchgeführt.

Stichprobengröße n(1) = 10
Stichprobengröße n(2) = 3

Median der Stichprobe 1 = 5,500
Median der Stichprobe 2 = 12,000

Zweiseitige Fragestellung:

     Prüfgröße Û ist für die vorliegenden Stichproben nicht definiert.
     Alle Werte der ersten Stichprobe sind kleiner als die der zweiten.
     Zweiseitige Irrtumswahrscheinlichkeit p (exakt) = 0,006993
)"},
        // Two values each: Brown-Forsythe cannot be computed.
        {"Streuung nicht prüfbar",
         {"1", "2"},
         {"3", "5"},
         false,
         true,
         true,
         {"nein"},
         R"(Voraussetzung gleiche Streuungen kann nicht überprüft werden:
     Stichprobenumfänge für Brown-Forsythe-Test zu gering

)"},
    };
    const std::string robusteFrage = "\n\rSoll der robuste Rangtest durchgeführt werden?";
    for (const Fall& f : faelle) {
        Lauf lauf("U_Test", f.spalte1, f.spalte2, f.antworten);
        lauf.Feld("Fragestellung", f.einseitig ? "0" : "1").Feld("Varianz", f.streuung ? "an" : "aus");
        lauf.eingabe.Optionen.ZeigeHypothesen = f.hypothesen;
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, Bericht("U-Test", f.bericht)) << f.name;
        EXPECT_EQ(e.Seite, SeiteErgebnis) << f.name;
        EXPECT_EQ(lauf.antworten.Verbraucht(), f.antworten.size()) << f.name;
        if (!f.antworten.empty()) {
            const std::string grund = f.spalte1.size() == 2
                                          ? "Voraussetzung gleiche Streuungen kann nicht überprüft werden!"
                                          : "Voraussetzung gleiche Streuungen ist nicht erfüllt!";
            EXPECT_EQ(lauf.Meldungen(), Zeilen{grund + robusteFrage}) << f.name;
        }
    }
}

TEST(ZweiStichprobenBericht, Eingabefehler) {
    // Both dialogs read the columns alike; the U test also checks the level of the spread check while
    // its box is ticked.
    struct Fall {
        const char* verfahren;
        Zeilen spalte1, spalte2;
        std::vector<std::pair<std::string, std::string>> felder;
        Zeilen meldungen;
        int seite;
    };
    const std::string Nur = "\n\rEs werden nur die ersten ";
    const Zeilen drei{"1", "2", "3"}, vier{"4", "5", "6", "7"};
    const Fall faelle[] = {
        {"U_Test",
         {"1"},
         drei,
         {},
         {"Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!"},
         SeiteDaten},
        {"Robust_Rang",
         vier,
         {"1", "2"},
         {},
         {"Zu wenig Daten (mindestens 3 Werte pro Stichprobe erforderlich)!"},
         SeiteDaten},
        {"Robust_Rang",
         {"1", "2", "", "9"},
         {"4", "", "5"},
         {},
         {"Die erste Stichprobe enthält mindestens ein leeres Feld." + Nur + "2 Werte berücksichtigt.",
          "Die zweite Stichprobe enthält mindestens ein leeres Feld." + Nur + "1 Werte berücksichtigt.",
          "Zu wenig Daten (mindestens 3 Werte pro Stichprobe erforderlich)!"},
         SeiteDaten},
        {"U_Test",
         vier,
         {"4", "5", "", "6"},
         {{"Varianz", "aus"}},
         {"Die zweite Stichprobe enthält mindestens ein leeres Feld." + Nur + "2 Werte berücksichtigt."},
         SeiteErgebnis},
        {"U_Test", vier, {"1", "1.5"}, {}, {"Datenformat nicht zur Berechnung geeignet!"}, SeiteDaten},
        {"Robust_Rang",
         {"x", "1", "2"},
         vier,
         {},
         {"Datenformat nicht zur Berechnung geeignet!"},
         SeiteDaten},
        {"Robust_Rang", vier, drei, {{"option1", ""}}, {"Kein Signifikanzniveau eingegeben!"}, SeiteOptionen},
        {"U_Test", vier, drei, {{"option1", "abc"}}, {"Signifikanzniveau ist keine Zahl!"}, SeiteOptionen},
        {"U_Test", vier, drei, {{"option1", "0"}}, {"Signifikanzniveau zu klein!"}, SeiteOptionen},
        {"Robust_Rang", vier, drei, {{"option1", "1"}}, {"Signifikanzniveau zu groß!"}, SeiteOptionen},
        {"U_Test",
         vier,
         drei,
         {{"option2", ""}},
         {"Kein Signifikanzniveau für Vergleich der Streuungen eingegeben!"},
         SeiteOptionen},
        {"U_Test",
         vier,
         drei,
         {{"option2", "x"}},
         {"Signifikanzniveau für Vergleich der Streuungen ist keine Zahl!"},
         SeiteOptionen},
        {"U_Test",
         vier,
         drei,
         {{"option2", "-1"}},
         {"Signifikanzniveau für Vergleich der Streuungen zu klein!"},
         SeiteOptionen},
        {"U_Test",
         vier,
         drei,
         {{"option2", "1,5"}},
         {"Signifikanzniveau für Vergleich der Streuungen zu groß!"},
         SeiteOptionen},
        // Without the spread check its level is not read.
        {"U_Test", vier, drei, {{"Varianz", "aus"}, {"option2", "x"}}, {}, SeiteErgebnis},
    };
    for (const Fall& f : faelle) {
        Lauf lauf(f.verfahren, f.spalte1, f.spalte2);
        for (const auto& [name, wert] : f.felder) lauf.Feld(name, wert);
        const Ergebnis e = lauf.Rechnen();
        const std::string fall =
            std::string(f.verfahren) + " " + (f.meldungen.empty() ? "" : f.meldungen.back());
        EXPECT_EQ(lauf.Meldungen(), f.meldungen) << fall;
        EXPECT_EQ(e.Seite, f.seite) << fall;
        if (f.seite != SeiteErgebnis) {
            EXPECT_EQ(e.Zeilen.size(), 3u) << fall;
        }
    }
}

TEST(ZweiStichprobenBericht, Beschreibungen) {
    const Verfahren& u = TU_Test::Beschreibung();
    EXPECT_EQ(VerfahrenNamens("U_Test"), &u);
    EXPECT_EQ(u.Fenstertitel, "U-Test");
    EXPECT_EQ(u.Hilfekontexte, (std::vector<int>{130, 131, 132}));
    EXPECT_EQ(u.Tabellen[0].Zeilen, 998);
    EXPECT_EQ(u.Tabellen[0].Spaltenkoepfe, (Zeilen{"Stichprobe 1", "Stichprobe 2"}));
    ASSERT_EQ(u.Felder.size(), 4u);
    EXPECT_EQ(u.Felder[2].Beschriftung, "  Gleiche Streuung:   Signifikanzniveau");
    EXPECT_EQ(Feldvorgabe(u.Felder[3], ','), "0,1");
    EXPECT_EQ(u.Felder[3].Freigabe, "Varianz");
}

}  // namespace
}  // namespace vek
