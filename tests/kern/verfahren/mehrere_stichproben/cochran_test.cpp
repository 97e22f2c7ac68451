// The Cochran Q test and the McNemar engine. Reference values from R 4.2: tests/referenz/cochran.R
// (binom.test, mcnemar.test, Q by its formula and by coin::symmetry_test, a plain enumeration of every
// arrangement, qchisq).
#include "kern/verfahren/mehrere_stichproben/cochran.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kern/verfahren/zwei_stichproben/mcnemar_kern.h"
#include "lauf.h"

namespace vek {
namespace {

using test::Mehrlauf;
using test::Zeilen;

TEST(McNemarKern, GegenBinomUndMcNemarTest) {
    const Zahlformat zahl(GlobaleOptionen{}, Formateinstellungen{});
    struct Fall {
        std::int64_t a, b;
        bool zweiseitig;
        long double p;
        const char* zeile1;
    };
    const Fall faelle[] = {
        {0, 5, true, 0.0625L, "     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,062500"},
        {7, 3, true, 0.3437500000000001110L,
         "     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,343750"},
        {5, 5, true, 1.0L, "     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 1,000000"},
        {28, 12, false, 0.0082945016874873666L,
         "     Einseitige exakte Irrtumswahrscheinlichkeit p = 0,008295"},
        {40, 70, true, 0.005691555284687299L, "     Prüfgröße Chi² (mit Kontinuitätskorrektur) = 7,645"},
        {60, 61, true, 0.963745004895627089L, "     Prüfgröße Chi² (mit Kontinuitätskorrektur) = 0,002"},
        {60, 61, false, 0.963745004895627089L / 2, "     Prüfgröße Chi² (mit Kontinuitätskorrektur) = 0,002"},
    };
    for (const Fall& f : faelle) {
        const McNemarergebnis e = McNemarKern(f.a, f.b, f.zweiseitig, zahl);
        // exact to 1e-12 relative; the chi-square tail of the incomplete gamma function to 1e-9
        EXPECT_NEAR(e.p, f.p, f.a + f.b <= 100 ? 1e-12L * f.p : 1e-9L) << f.a << " " << f.b;
        EXPECT_EQ(e.Ergebniszeilen[1], f.zeile1);
    }
    const McNemarergebnis chi = McNemarKern(60, 61, false, zahl);
    EXPECT_EQ(chi.Ergebniszeilen[2], "     Anzahl der Freiheitsgrade FG = 1");
    EXPECT_EQ(chi.Ergebniszeilen[3], "     Einseitige Irrtumswahrscheinlichkeit p = 0,481873");
}

// Blocks as rows of 0/1, the event coded "1".
std::vector<Zeilen> Spalten(const std::vector<std::string>& zeilen) {
    std::vector<Zeilen> s(zeilen.at(0).size());
    for (const auto& z : zeilen)
        for (std::size_t j = 0; j < z.size(); ++j) s[j].push_back(std::string(1, z[j]));
    return s;
}
const auto X = Spalten({"1100", "1000", "1110", "1111", "0100", "1101", "1000", "0000", "1110", "1010"});

TEST(Cochran, ExakteZaehlung) {
    // The informative blocks of X have 2, 1, 3, 1, 3, 1, 3, 2 events; R enumerates all 147456
    // arrangements, 3456 extreme (observed S = 7² + 5² + 3² + 1²); with the first block fixed the count is 6
    // times smaller.
    const int einsen[] = {2, 1, 3, 1, 3, 1, 3, 2};
    const CochranZaehlung z = CochranExaktZaehlen(4, einsen, 7 * 7 + 5 * 5 + 3 * 3 + 1 * 1);
    EXPECT_EQ(z.Gesamt, 147456 / 6);
    EXPECT_EQ(z.Extrem, 3456 / 6);
}

TEST(Cochran, GanzerBericht) {
    Mehrlauf lauf("Cochran", X);
    lauf.Feld("Ereignis", "1");
    EXPECT_EQ(lauf.Rechnen().Zeilen, test::Bericht("Cochran Q-Test", R"(Stichprobengröße n = 10
Effektive Stichprobengröße ne = 8

Das betrachtete Ereignis 1 trat insgesamt:
  8-mal (80,000%) in der Stichprobe 1 auf
  6-mal (60,000%) in der Stichprobe 2 auf
  4-mal (40,000%) in der Stichprobe 3 auf
  2-mal (20,000%) in der Stichprobe 4 auf

Nullhypothese: Die Wahrscheinlichkeit für das betrachtete Ereignis ist in allen Stichproben gleich.
Alternativhypothese: Die Wahrscheinlichkeit für das betrachtete Ereignis ist in mindestens einer Stichprobe anders.

     Prüfgröße Q = 9,231
     Irrtumswahrscheinlichkeit p (exakt) = 0,023438

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.

Alle 6 möglichen Paarvergleiche:
     Verfahren nach Marascuilo und McSweeney
     Signifikanzniveau = 0,05

     Stichprobe 4  gegen  Stichprobe 1 :  S = 2,882  signifikant
     Stichprobe 4  gegen  Stichprobe 2 :  S = 1,922  nicht signifikant
     Stichprobe 4  gegen  Stichprobe 3 :  S = 0,961  nicht signifikant
     Stichprobe 3  gegen  Stichprobe 1 :  S = 1,922  nicht signifikant
     Stichprobe 3  gegen  Stichprobe 2 :  S = 0,961  nicht signifikant
     Stichprobe 2  gegen  Stichprobe 1 :  S = 0,961  nicht signifikant)"));
}

// The pairwise section follows the decision line's rule: X's exact p = 576/24576 = 0.0234375 lies
// within 1e-9 above α = 0,02343749999, so H0 is rejected and the pairs are compared (once the report
// rejected H0 and then said "nicht signifikant"). α is written as typed ("0,050", not "0,05").
TEST(Cochran, PaarvergleicheNachDerRegelDerEntscheidung) {
    const struct {
        std::string alpha;
    } faelle[] = {{"0,02343749999"}, {"0,050"}, {"0,0234375"}};
    for (const auto& f : faelle) {
        Mehrlauf lauf("Cochran", X);
        lauf.Feld("Ereignis", "1").Feld("option1", f.alpha);
        const Zeilen z = lauf.Rechnen().Zeilen;
        const auto entscheidung =
            std::find(z.begin(), z.end(),
                      "Bei einem Signifikanzniveau von " + f.alpha + " kann damit die Nullhypothese verworfen werden.");
        ASSERT_NE(entscheidung, z.end()) << f.alpha;
        ASSERT_GE(z.end() - entscheidung, 4) << f.alpha;
        EXPECT_EQ(entscheidung[2], "Alle 6 möglichen Paarvergleiche:") << f.alpha;
        EXPECT_EQ(entscheidung[4], "     Signifikanzniveau = " + f.alpha) << f.alpha;
    }
}

TEST(Cochran, RegressionKeinInformativerBlock) {
    Mehrlauf lauf("Cochran", Spalten({"111", "000", "111"}));
    lauf.Feld("Ereignis", "1");
    const Zeilen z = lauf.Rechnen().Zeilen;
    EXPECT_EQ(z.back(),
              "Der Test kann nicht berechnet werden, da jeder Block das Ereignis in allen oder in keiner "
              "Stichprobe enthält.");
}

TEST(Cochran, Meldungen) {
    struct Fall {
        const char* name;
        std::vector<Zeilen> spalten;
        const char* ereignis;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"zwei Stichproben", Spalten({"10", "01"}), "1", "Zu wenig Stichproben (mindestens 3 erforderlich)!"},
        {"ein Block", Spalten({"101"}), "1",
         "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!"},
        {"ohne Ereignis", Spalten({"101", "011"}), "", "Betrachtetes Ereignis ist nicht definiert!"},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("Cochran", f.spalten);
        lauf.Feld("Ereignis", f.ereignis);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung}) << f.name;
        EXPECT_EQ(e.Zeilen.size(), 3u) << f.name;
    }
}

TEST(Cochran, McNemarPaarvergleiche) {
    // Pair (4, 1) of X: 0 blocks with 4 but not 1, 6 with 1 but not 4: binom.test p = 2/64; times 6.
    Mehrlauf lauf("Cochran", X);
    lauf.Feld("Ereignis", "1").Feld("Paarvergleiche", "2");
    const Zeilen z = lauf.Rechnen().Zeilen;
    EXPECT_EQ(z.at(z.size() - 6),
              "     Stichprobe 4  gegen  Stichprobe 1 :  p' = 0,187500  nicht signifikant");
}

}  // namespace
}  // namespace vek
