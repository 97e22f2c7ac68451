// "Tests zur Auswertung einer Mehrfeldertafel": chi-square and G (Williams) against R
// (tests/referenz/kontingenz.R), the 2 x 2 corrections by their formulas, prerequisites, messages,
// the expected-frequency grid, and the coefficients from the uncorrected statistic.
#include "kern/verfahren/haeufigkeiten/mehrfeldertafel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../zwei_stichproben/lauf.h"
#include "kern/numerik/verteilungen.h"

namespace vek {
namespace {

using test::Zeilen;

// Samples as columns of the grid (as many rows as the first sample has).
test::Lauf MeFeld(const std::vector<std::vector<std::string>>& stichproben,
                  std::vector<std::string> antworten = {}) {
    return test::Lauf("MeFeld", test::Spalten(50, 50, stichproben), std::move(antworten));
}

TEST(Mehrfeldertafel, ChiQuadratUndGGegenR) {
    // tests/referenz/kontingenz.R: chisq.test(correct = FALSE), G directly with Williams' q,
    // chisq.test(correct = TRUE) for 2 x 2. Relative 1e-12 (sums in extended precision); p relative
    // 1e-6 (incomplete gamma).
    const struct {
        Kontingenztafel t;
        double chi, G, GW, pGW, yates;
    } faelle[] = {
        {{2, 2, {12, 8, 5, 15}},
         5.0127877237851663,
         5.1344962333400872,
         4.9434283043146268,
         0.026190040490355788,
         3.6828644501278776},
        {{3, 3, {12, 8, 3, 5, 10, 4, 7, 9, 12}},
         9.0536594872000755,
         8.8214882874907516,
         8.4811647924086575,
         0.075460211643888941,
         0},
        {{2, 4, {30, 12, 7, 9, 22, 18, 15, 4}},
         7.2549200361298549,
         7.3856513919727149,
         7.1863372215684995,
         0.066189857645083852,
         0},
        {{2, 2, {3, 17, 9, 11}},
         4.2857142857142856,
         4.4352281036082957,
         4.2360336634803506,
         0.039574518693605509,
         2.9761904761904763},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(static_cast<double>(ChiQuadratPearson(f.t)), f.chi, 1e-12 * f.chi);
        const GStatistik g = GTest(f.t);
        EXPECT_NEAR(static_cast<double>(g.G), f.G, 1e-12 * f.G);
        EXPECT_NEAR(static_cast<double>(g.Korrigiert()), f.GW, 1e-12 * f.GW);
        EXPECT_NEAR(ChiQuadratP((f.t.k - 1) * (f.t.c - 1), static_cast<double>(g.Korrigiert())), f.pGW,
                    1e-6 * f.pGW);
        if (f.t.k == 2 && f.t.c == 2) {
            EXPECT_NEAR(static_cast<double>(ChiQuadratYates(f.t)), f.yates, 1e-12 * f.yates);
            EXPECT_NEAR(static_cast<double>(ChiQuadratVierfelder(f.t)), f.chi, 1e-12 * f.chi);
        }
    }
}

// Exactly proportional tables have G = 0 (R: 2 * sum(O * log(O / E)) is 0 for O = E); rounding of
// the sum of x ln x once left G slightly negative and ChiQuadratP ended with "Fehler 13".
TEST(Mehrfeldertafel, GProportionalerTafelnIstNull) {
    int gepr = 0;
    for (std::int64_t a = 1; a <= 40; ++a)
        for (std::int64_t b = 1; b <= 40; ++b)
            for (std::int64_t f = 2; f <= 3; ++f) {
                const Kontingenztafel t{2, 2, {a, b, f * a, f * b}};
                const GStatistik g = GTest(t);
                EXPECT_GE(g.G, 0.0L) << a << " " << b << " " << f;
                EXPECT_LT(g.G, 1e-12L) << a << " " << b << " " << f;
                EXPECT_NEAR(ChiQuadratP(1, static_cast<double>(g.Korrigiert())), 1.0, 1e-6);
                ++gepr;
            }
    EXPECT_EQ(gepr, 3200);
    auto lauf = MeFeld({{"9", "16"}, {"9", "16"}});
    lauf.Feld("Test", "1");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(lauf.Meldungen().empty());
    EXPECT_NE(std::find(e.Zeilen.begin(), e.Zeilen.end(), "     Irrtumswahrscheinlichkeit p = 1,000000"),
              e.Zeilen.end());
}

// The correlation measures' exact p out of reach: the report says why before the chi-square p (it
// once fell back silently, after up to 17 s and 880 MB on large 2 x c tables).
TEST(Mehrfeldertafel, KorrelationspOhneExaktenTest) {
    const auto folge = [](const Zeilen& z, const std::string& zeile) {
        const auto it = std::find(z.begin(), z.end(), zeile);
        return it == z.end() || it + 1 == z.end() ? std::string("fehlt") : *(it + 1);
    };
    // A category total of 1900 is above the exact test's 1750.
    auto gross = MeFeld({{"1000", "900", "5"}, {"1000", "950", "7"}});
    const Zeilen g = gross.Rechnen().Zeilen;
    EXPECT_EQ(folge(g, "     Exakte Berechnung nicht möglich: Die Zahlen sind zu groß."),
              "     Irrtumswahrscheinlichkeit nach der Chi²-Näherung:");
    // Cancelled: the chi-square p, and the report says the exact one was cancelled (a table large
    // enough for the network to poll: 2 x 10 with N = 500).
    Laufsteuerung steuerung;
    steuerung.Abbrechen();
    auto ab = MeFeld({{"25", "25", "25", "25", "25", "25", "25", "25", "25", "25"},
                      {"20", "30", "22", "28", "24", "26", "21", "29", "23", "27"}});
    ab.eingabe.Steuerung = &steuerung;
    const Zeilen a = ab.Rechnen().Zeilen;
    EXPECT_EQ(folge(a, "     Exakte Berechnung vom Benutzer abgebrochen."),
              "     Irrtumswahrscheinlichkeit nach der Chi²-Näherung:");
    auto ohne = MeFeld({{"12", "8", "5"}, {"5", "15", "9"}});
    const Zeilen o = ohne.Rechnen().Zeilen;
    EXPECT_NE(std::find_if(o.begin(), o.end(),
                           [](const std::string& z) { return z.starts_with("     Exakte Irrtumswahrscheinlichkeit p = "); }),
              o.end());
}

TEST(Mehrfeldertafel, VierfelderKorrekturen) {
    // Haber by its rule: cell (1, 1) has E = 8 * 8 / 20 = 3.2. O = 8: O - 1 = 7 > 6.4, D' = 4.8 - 0.5;
    // O = 7: 6 <= 6.4, D = 3.8 rounded down to 3.5. chi2 = N^3 D'^2 / (8 * 12 * 8 * 12).
    EXPECT_NEAR(static_cast<double>(ChiQuadratHaber({2, 2, {8, 0, 0, 12}})), 8000 * 4.3 * 4.3 / 9216, 1e-12);
    EXPECT_NEAR(static_cast<double>(ChiQuadratHaber({2, 2, {7, 1, 1, 11}})), 8000 * 3.5 * 3.5 / 9216, 1e-12);
    // Yates never enlarges the statistic: |ad - bc| = 0 < N/2 gives 0, as chisq.test caps it.
    EXPECT_EQ(ChiQuadratYates({2, 2, {5, 5, 5, 5}}), 0.0L);
}

TEST(Mehrfeldertafel, BerichtMitErwartungswerten) {
    auto lauf = MeFeld({{"12", "8", "3"}, {"5", "10", "4"}, {"7", "9", "12"}});
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen,
              test::Bericht("Tests zur Auswertung einer Mehrfeldertafel", R"(Gesamtstichprobengröße n = 70

Aufgrund der vorliegenden Daten wird ein Chi²-Test durchgeführt.

Testen der Voraussetzungen:
     Keine Zelle darf einen Erwartungswert unter 1,0 haben.
     Keine Zelle hat einen Erwartungswert unter 1,0.

     Maximal 20,000% aller Zellen dürfen einen Erwartungswert unter 5,0 haben.
     0,000% aller Zellen haben einen Erwartungswert unter 5,0.

Nullhypothese: Die Stichproben unterscheiden sich nicht.
Alternativhypothese: Mindestens eine Stichprobe unterscheidet sich von den übrigen.

     Prüfgröße Chi² = 9,054 (mit 4 Freiheitsgraden)
     Irrtumswahrscheinlichkeit p = 0,059772

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.

Korrelationsmaße für die Mehrfeldertafel:
     Kontingenzkoeffizient (nach Pearson) K = 0,338
     Der Maximalwert von K beträgt hier Kmax = 0,816

     Korrigierter Kontingenzkoeffizient K* = 0,414
     Der Maximalwert von K* beträgt 1,000

     Cramér-Koeffizient C = 0,254
     Der Maximalwert von C beträgt 1,000

     Irrtumswahrscheinlichkeit p = 0,059772

Zwischen den Stichproben und den Kategorien besteht kein signifikanter Zusammenhang.)"));
    ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
    // E(j, i) = C_j R_i / N: 19 * 19 / 70 and 23 * 24 / 70.
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(2, 3), "5,157");
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(1, 1), "7,886");
    EXPECT_EQ(e.Ergebnistabellen[0].Zelle(4, 1), "");
}

TEST(Mehrfeldertafel, KoeffizientenAusUnkorrigiertemChiQuadrat) {
    // Yates' chi2 is 3.68 here; K comes from Pearson's 5.0128 whether or not the exact p is obtained:
    // sqrt(5.0128 / 45.0128) = 0.3337.
    for (const unsigned zeit : {1u, 0u}) {
        auto lauf = MeFeld({{"12", "8"}, {"5", "15"}});
        lauf.Feld("Test", "0").Feld("Stetigkeit", "0");
        lauf.eingabe.Optionen.MaxRechenzeit = zeit;
        const Ergebnis e = lauf.Rechnen();
        const auto k = std::find(e.Zeilen.begin(), e.Zeilen.end(),
                                 "     Kontingenzkoeffizient (nach Pearson) K = 0,334");
        EXPECT_NE(k, e.Zeilen.end()) << zeit;
    }
}

TEST(Mehrfeldertafel, Eingabefehler) {
    const struct {
        std::vector<Zeilen> spalten;
        std::string meldung;
    } faelle[] = {
        {{{"1", "2"}}, "Zu wenig Stichproben (mindestens 2 erforderlich)!"},
        {{{"1"}, {"2"}}, "Zu wenig Kategorien (mindestens 2 Kategorien pro Stichprobe erforderlich)!"},
        {{{"1", "x"}, {"2", "3"}}, "Datenformat nicht zur Berechnung geeignet!"},
        {{{"1", "2,5"}, {"2", "3"}}, "Es können nur ganze Zahlen eingegeben werden!"},
        {{{"1", "-2"}, {"2", "3"}}, "Es können nur positive Zahlen eingegeben werden!"},
        // An empty category or sample would divide by an expected frequency of 0.
        {{{"1", "0", "4"}, {"2", "0", "3"}}, "Kategorie 2 enthält keine Beobachtungen (Summe 0)!"},
        {{{"1", "2"}, {"0", "0"}}, "Stichprobe 2 enthält keine Beobachtungen (Summe 0)!"},
        // Counts whose total leaves 32 bits.
        {{{"2000000000", "1"}, {"147483647", "1"}},
         "Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!"},
    };
    for (const auto& f : faelle) {
        auto lauf = MeFeld(f.spalten);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung}) << f.meldung;
        EXPECT_EQ(e.Seite, SeiteDaten) << f.meldung;
    }
}

TEST(Mehrfeldertafel, VoraussetzungenUndExakterTest) {
    // 2 x 2 with N = 20, strict: F, the question, the exact test on Yes, nothing after F on No.
    const std::vector<Zeilen> tafel = {{"7", "3"}, {"2", "8"}};
    auto nein = MeFeld(tafel, {"nein"});
    const Ergebnis a = nein.Rechnen();
    EXPECT_EQ(a.Zeilen.back(), "Voraussetzungen für den Chi²-Test sind nicht erfüllt.");
    EXPECT_EQ(nein.Meldungen(), Zeilen{"Voraussetzungen sind nicht erfüllt!\n\rSoll eine Extension des "
                                       "Fisher-Tests durchgeführt werden?"});
    auto ja = MeFeld(tafel, {"ja"});
    const Ergebnis b = ja.Rechnen();
    EXPECT_EQ(b.Zeilen.back(),
              "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.");
    // Mild check, chi-square, 3 x 4 with N = 60: mean 5 < 6.
    auto mild = MeFeld({{"5", "5", "5", "5"}, {"5", "5", "5", "5"}, {"5", "5", "5", "5"}});
    mild.Feld("Voraussetzungen", "1").Feld("Test", "0");
    const Ergebnis c = mild.Rechnen();
    EXPECT_EQ(c.Zeilen.back(), "Voraussetzungen für den Chi²-Test sind nicht erfüllt.");
    // Automatic choice without checks: O = 0 against E = 1.5 chooses G, which a zero count ends.
    auto g = MeFeld({{"0", "6"}, {"3", "3"}});
    g.Feld("Voraussetzungen", "2");
    const Ergebnis d = g.Rechnen();
    EXPECT_EQ(d.Zeilen.back(), "Berechnung der Prüfgröße G mathematisch nicht möglich.");
    // The automatic choice is shown in the radio group "Test"; a test the user chose is not.
    EXPECT_EQ(g.antworten.GezeigteAuswahlen(), (std::vector<std::pair<std::string, int>>{{"Test", 1}}));
    auto chi = MeFeld({{"5", "6"}, {"4", "6"}});
    chi.Feld("Voraussetzungen", "2").Rechnen();
    EXPECT_EQ(chi.antworten.GezeigteAuswahlen(), (std::vector<std::pair<std::string, int>>{{"Test", 0}}));
    EXPECT_TRUE(mild.antworten.GezeigteAuswahlen().empty());
}

}  // namespace
}  // namespace vek
