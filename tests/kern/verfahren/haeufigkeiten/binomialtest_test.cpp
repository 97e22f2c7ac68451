// "Binomialtest": the error probabilities against R's binom.test (tests/referenz/binomialtest.R),
// whole reports of both questions, the input checks.
#include "kern/verfahren/haeufigkeiten/binomialtest.h"

#include <gtest/gtest.h>

#include "../zwei_stichproben/lauf.h"

namespace vek {
namespace {

using test::Zeilen;

TEST(Binomialtest, GegenR) {
    // tests/referenz/binomialtest.R: n, k, percentage, dbinom, binom.test two-sided, "greater",
    // "less". Relative 1e-12: sums of at most 1001 terms in extended precision.
    const struct {
        // n trials, k events, and the expected percentage. The rest are reference values: the
        // point probability, the two-sided p, then the "greater" and "less" tails.
        int n, k;
        // A float, divided by 100 as a float before the call, so 33.3f and 2.5f carry float
        // rounding into the computation.
        float prozent;
        // For {15, 0, 50}: the point probability is 2^-15 ≈ 3.05e-5. The "greater" tail P(X >= 0)
        // is 1, and two-sided is twice the point probability.
        double punkt, zweiseitig, p1, p2;
    } faelle[] = {
        {10, 7, 50, 0.11718750000000014, 0.34375000000000011, 0.17187500000000006, 0.9453125},
        {10, 2, 30, 0.23347442724651296, 0.73317206800000123, 0.85069167265488044, 0.38278275459163247},
        // The mirrored tail P(X <= 5) + P(X >= 5) would be 1 here.
        {10, 5, 10, 0.0014880348985486535, 0.0016349375108672328, 0.0016349375108672328, 0.99985309738768136},
        {20, 3, 25, 0.13389561519943532, 0.4393741000631054, 0.90873956753512175, 0.22515604766431363},
        {50, 40, 70, 0.03861897972257182, 0.16365322650555381, 0.078850598515960282, 0.95976838120661156},
        {15, 0, 50, 3.0517578125000014e-05, 6.1035156250000054e-05, 1, 3.0517578125000027e-05},
        {12, 6, 50, 0.22558593749999997, 1, 0.61279296874999989, 0.61279296874999989},
        {30, 12, 33.3f, 0.10979382619212516, 0.4425541331189235, 0.27481548041227444, 0.83497834577985119},
        {1000, 480, 50, 0.011340982371187728, 0.21744829320414144, 0.90261683576911711, 0.10872414660207072},
        {200, 9, 2.5f, 0.035607715307721839, 0.10436738718338381, 0.065618752379968129, 0.96998896292775383},
    };
    // The tolerance is relative, scaled by each expected value so that tiny probabilities are
    // still checked tightly. Results are cast to double before comparing.
    for (const auto& f : faelle) {
        const Binomialergebnis e = BinomialtestRechnen(f.n, f.k, f.prozent / 100);
        EXPECT_NEAR(static_cast<double>(e.Punkt), f.punkt, 1e-12 * f.punkt) << f.n << " " << f.k;
        EXPECT_NEAR(static_cast<double>(e.Zweiseitig), f.zweiseitig, 1e-12 * f.zweiseitig)
            << f.n << " " << f.k;
        EXPECT_NEAR(static_cast<double>(e.P1), f.p1, 1e-12 * f.p1) << f.n << " " << f.k;
        EXPECT_NEAR(static_cast<double>(e.P2), f.p2, 1e-12 * f.p2) << f.n << " " << f.k;
    }
}

// A tiny percentage, 0 events in 10 (binomialtest.R): pi^0 is 1 (a base within 1e-9 of 0 once made
// every probability 0 and rejected H0). dbinom and "less" 0.99999999000000028, two-sided and
// "greater" 1 in R; the powers pi^k for k >= 1 still count as 0 for a base within 1e-9 of 0, so the
// sums lack terms of order 1e-8.
TEST(Binomialtest, WinzigerProzentsatz) {
    // 1e-07f / 100 gives a probability of about 1e-9. The point probability of no event, (1 -
    // 1e-9)^10, is about 1 - 1e-8.
    const Binomialergebnis e = BinomialtestRechnen(10, 0, 1e-07f / 100);
    EXPECT_NEAR(static_cast<double>(e.Punkt), 0.99999999000000028, 1e-12);
    EXPECT_NEAR(static_cast<double>(e.P2), 0.99999999000000028, 1e-12);
    EXPECT_NEAR(static_cast<double>(e.Zweiseitig), 1, 2e-8);
    EXPECT_NEAR(static_cast<double>(e.P1), 1, 2e-8);
}

// einsen copies of "1" followed by nullen copies of "0", in that order.
Zeilen Werte(int einsen, int nullen) {
    Zeilen z(static_cast<std::size_t>(einsen), "1");
    z.insert(z.end(), static_cast<std::size_t>(nullen), "0");
    return z;
}

// Erwartung and the level are left unset, and the report shows 50% and 0,05. 7 of 10 gives the
// first GegenR case, p' = 0.117188.
TEST(Binomialtest, BerichtZweiseitig) {
    test::Lauf lauf("Binom", Werte(7, 3), {});
    lauf.Feld("Ereignis", "1");
    EXPECT_EQ(lauf.Rechnen().Zeilen, test::Bericht("Binomialtest", R"(Stichprobengröße n = 10

Das betrachtete Ereignis 1 trat insgesamt 7 Mal (70,000%) in der Stichprobe auf.
Die erwartete Häufigkeit für Ereignis beträgt 50%.

Die Wahrscheinlichkeit, den beobachteten Fall zufällig zu erhalten (Punktwahrscheinlichkeit), beträgt p' = 0,117188

Zweiseitige Fragestellung:
Nullhypothese: Das betrachtete Ereignis kommt so häufig wie erwartet vor.
Alternativhypothese: Das betrachtete Ereignis kommt häufiger oder seltener als erwartet vor.

     Zweiseitige Irrtumswahrscheinlichkeit p = 0,343750

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.)"));
}

// 2 of 10 at 30% is the second GegenR case. "0" selects the one-sided question, and hiding the
// hypotheses also drops the decision sentences.
TEST(Binomialtest, BerichtEinseitigOhneHypothesen) {
    test::Lauf lauf("Binom", Werte(2, 8), {});
    lauf.Feld("Ereignis", "1").Feld("Erwartung", "30").Feld("Fragestellung", "0");
    lauf.eingabe.Optionen.ZeigeHypothesen = false;
    EXPECT_EQ(lauf.Rechnen().Zeilen, test::Bericht("Binomialtest", R"(Stichprobengröße n = 10

Das betrachtete Ereignis 1 trat insgesamt 2 Mal (20,000%) in der Stichprobe auf.
Die erwartete Häufigkeit für Ereignis beträgt 30%.

Die Wahrscheinlichkeit, den beobachteten Fall zufällig zu erhalten (Punktwahrscheinlichkeit), beträgt p' = 0,233474

Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:

     Einseitige Irrtumswahrscheinlichkeit p1 = 0,850692

     Einseitige Irrtumswahrscheinlichkeit p2 = 0,382783)"));
}

// Each case trips exactly one check. "50%" is rejected as a number, and expected percentages of 0
// and 100 are both out of range.
TEST(Binomialtest, Eingabefehler) {
    const struct {
        Zeilen werte;
        std::string ereignis, erwartung, niveau, meldung;
        int seite;
    } faelle[] = {
        {{"a"}, "", "", "", "Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten},
        {{"a", "b"}, "", "50", "0,05", "Betrachtetes Ereignis ist nicht definiert!", SeiteOptionen},
        {{"a", "b"}, "a", "", "0,05", "Keine erwartete Häufigkeit eingegeben!", SeiteOptionen},
        {{"a", "b"}, "a", "50%", "0,05", "Erwartete Häufigkeit ist keine Zahl!", SeiteOptionen},
        {{"a", "b"}, "a", "0", "0,05", "Erwartete Häufigkeit zu klein!", SeiteOptionen},
        {{"a", "b"}, "a", "100", "0,05", "Erwartete Häufigkeit zu groß!", SeiteOptionen},
        {{"a", "b"}, "a", "50", "1", "Signifikanzniveau zu groß!", SeiteOptionen},
    };
    // Fields left empty in a case are set to empty text. The result stays at the three header
    // lines.
    for (const auto& f : faelle) {
        test::Lauf lauf("Binom", f.werte, {});
        lauf.Feld("Ereignis", f.ereignis).Feld("Erwartung", f.erwartung).Feld("option1", f.niveau);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung}) << f.meldung;
        EXPECT_EQ(e.Seite, f.seite) << f.meldung;
        EXPECT_EQ(e.Zeilen.size(), 3u) << f.meldung;
    }
}

// Event codes are compared with case: "A" never matches "a". The empty third cell cuts the sample
// to its first two values. With 0 of 2 at 50%, P(0) = P(2) = 0.25, so the two-sided p is 0.5.
TEST(Binomialtest, LueckeUndGrossschreibung) {
    // Code A against cells holding a: no event; the gap leaves 2 values.
    test::Lauf lauf("Binom", {"a", "a", "", "a"}, {});
    lauf.Feld("Ereignis", "A");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(lauf.Meldungen(),
              Zeilen{"Die Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die "
                     "ersten 2 Werte berücksichtigt."});
    EXPECT_EQ(e.Zeilen.at(5),
              "Das betrachtete Ereignis A trat insgesamt 0 Mal (0,000%) in der Stichprobe auf.");
    EXPECT_EQ(e.Zeilen.at(14), "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,500000");
}

}  // namespace
}  // namespace vek
