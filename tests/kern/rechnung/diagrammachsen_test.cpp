#include "kern/rechnung/diagrammachsen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {
namespace {

std::vector<std::string> Texte(const Skala& s) {
    std::vector<std::string> t;
    for (const Teilstrich& x : s.Teilstriche) t.push_back(x.Text);
    return t;
}

// Expected scales worked by hand from Heckbert's loose labelling with four intervals: the span
// widened by 5 % each side, rounded up to 1, 2, 5 or 10 times a power of ten, a quarter of that
// rounded to the nearest such number is the step, the ends go out to multiples of it.
TEST(Diagrammachsen, Wertskala) {
    struct Fall {
        const char* name;
        double kleinster, groesster;
        char trenner;
        bool nullbasis;
        double von, bis;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        // 0.55..10.45: span 9.9 -> 10, step 2.5 -> 2.
        {"eins bis zehn", 1, 10, ',', false, 0, 12, {"0,0", "2,0", "4,0", "6,0", "8,0", "10,0", "12,0"}},
        // Values of a normal quantile plot: 19.5..30.5, span 11 -> 20, step 5.
        {"Werte", 20, 30, ',', false, 15, 35, {"15,0", "20,0", "25,0", "30,0", "35,0"}},
        // Its quantiles: -1.98..1.98, span 3.96 -> 5, step 1.25 -> 1.
        {"Quantile", -1.8, 1.8, ',', false, -2, 2, {"-2,0", "-1,0", "0,0", "1,0", "2,0"}},
        {"Quantile mit Punkt", -1.8, 1.8, '.', false, -2, 2, {"-2.0", "-1.0", "0.0", "1.0", "2.0"}},
        // Equal values widen by 1: 4..6, step 0.5, two decimals.
        {"gleich", 5, 5, ',', false, 4, 6, {"4,00", "4,50", "5,00", "5,50", "6,00"}},
        // Bars from 0 to about 5000 with their standard deviation: without a zero base the margin
        // pushes the axis down to -2000; with it the axis starts at 0.
        {"Saeulen ohne Nullbasis",
         0,
         5400,
         ',',
         false,
         -2000,
         6000,
         {"-2000,0", "0,0", "2000,0", "4000,0", "6000,0"}},
        {"Saeulen", 0, 5400, ',', true, 0, 6000, {"0,0", "2000,0", "4000,0", "6000,0"}},
        {"Saeulen mit kleinen Werten",
         0,
         0.9,
         ',',
         true,
         0,
         1,
         {"0,00", "0,20", "0,40", "0,60", "0,80", "1,00"}},
        // A standard-deviation line below zero: the axis goes below it to a multiple of the step.
        {"Linie unter null",
         -300,
         5400,
         ',',
         true,
         -2000,
         6000,
         {"-2000,0", "0,0", "2000,0", "4000,0", "6000,0"}},
        // -10.5..0: span 10.5 -> 20, step 5.
        {"negative Saeulen", -10, 0, ',', true, -15, 0, {"-15,0", "-10,0", "-5,0", "0,0"}},
        // Steps of 0.1: 0.3 / 0.1 lies just below 3 in doubles and must count as 3.
        {"Zehntel", 0.35, 0.65, ',', false, 0.3, 0.7, {"0,30", "0,40", "0,50", "0,60", "0,70"}},
    };
    for (const Fall& f : faelle) {
        const Skala s = Wertskala(f.kleinster, f.groesster, f.trenner, f.nullbasis);
        EXPECT_NEAR(s.Von, f.von, 1e-12) << f.name;
        EXPECT_NEAR(s.Bis, f.bis, 1e-12) << f.name;
        EXPECT_EQ(Texte(s), f.texte) << f.name;
        ASSERT_FALSE(s.Teilstriche.empty()) << f.name;
        EXPECT_NEAR(s.Teilstriche.front().Wert, s.Von, 1e-12) << f.name;
        EXPECT_NEAR(s.Teilstriche.back().Wert, s.Bis, 1e-12) << f.name;
    }
}

// Data at the edges of the doubles: values that differ in their last places only (a tick loop
// counted past 2^53 never ended), denormal spans (a step of 0), spans that overflow a double (an
// infinite step; the chart view recursed on the empty scale). Every scale is finite, holds the data
// and has a handful of ascending grid lines with distinct labels.
TEST(Diagrammachsen, WertskalaAnDenRaendernDerDoubles) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* name;
        double kleinster, groesster;
        bool nullbasis;
    } faelle[] = {
        {"letzte Stelle", 0.3, 0.30000000000000004, false},
        {"letzte Stelle mit Nullbasis", 0.3, 0.30000000000000004, true},
        {"ueber 2 hoch 53", 9007199254740992.0, 9007199254740994.0, false},
        {"um 1e19", 1e19, 1e19 + 4096, false},
        {"denormal", 1e-320, 2e-320, false},
        {"kleinste denormale Spanne", 0, kDenormal, true},
        {"kleinste normale Zahlen", std::numeric_limits<double>::min(), 3 * std::numeric_limits<double>::min(),
         false},
        {"Spanne ueber den Doubles", -1e308, 1e308, false},
        {"groesste Doubles", -kMax, kMax, false},
        {"groesste Doubles mit Nullbasis", 0, kMax, true},
        {"negativ groesste", -kMax, -kMax, false},
    };
    for (const auto& f : faelle) {
        const Skala s = Wertskala(f.kleinster, f.groesster, ',', f.nullbasis);
        EXPECT_TRUE(std::isfinite(s.Von) && std::isfinite(s.Bis)) << f.name;
        EXPECT_LE(s.Von, f.kleinster) << f.name;
        EXPECT_GE(s.Bis, f.groesster) << f.name;
        EXPECT_GE(s.Teilstriche.size(), 2u) << f.name;
        EXPECT_LE(s.Teilstriche.size(), 12u) << f.name;
        for (std::size_t i = 0; i < s.Teilstriche.size(); ++i) {
            EXPECT_GE(s.Teilstriche[i].Wert, s.Von) << f.name;
            EXPECT_LE(s.Teilstriche[i].Wert, s.Bis) << f.name;
            if (i > 0) {
                EXPECT_LT(s.Teilstriche[i - 1].Wert, s.Teilstriche[i].Wert) << f.name;
                EXPECT_NE(s.Teilstriche[i - 1].Text, s.Teilstriche[i].Text) << f.name;
            }
        }
    }
    // Values that differ in their last places are drawn as equal values: widened by 1 each side,
    // -0.7..1.3, span 2, step 0.5.
    const Skala nah = Wertskala(0.3, 0.30000000000000004, ',');
    EXPECT_EQ(Texte(nah), (std::vector<std::string>{"-1,00", "-0,50", "0,00", "0,50", "1,00", "1,50"}));
    // Spans of fixed scales that give no countable step end without grid lines, never in a loop.
    EXPECT_TRUE(FesteSkala(0, kDenormal, ',').Teilstriche.empty());
    EXPECT_LE(FesteSkala(1e16, 1e16 + 2, ',').Teilstriche.size(), 5u);
    EXPECT_EQ(Texte(FesteSkala(-kMax, kMax, ',')).size(), 3u);
}

TEST(Diagrammachsen, FesteUndGanzzahligeSkala) {
    const Skala fest = FesteSkala(-1, 1, ',');
    EXPECT_EQ(fest.Von, -1);
    EXPECT_EQ(fest.Bis, 1);
    EXPECT_EQ(Texte(fest), (std::vector<std::string>{"-1,00", "-0,50", "0,00", "0,50", "1,00"}));

    // Samples at 0 .. k - 1 labelled 1 .. k.
    const Skala zwei = GanzzahlSkala(-0.5, 1.5, 1, ',');
    EXPECT_EQ(zwei.Von, -0.5);
    EXPECT_EQ(zwei.Bis, 1.5);
    EXPECT_EQ(Texte(zwei), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(zwei.Teilstriche[1].Wert, 1);
    EXPECT_EQ(GanzzahlSkala(-0.5, 14.5, 1, ',').Teilstriche.size(), 15u);
    // At most 20 labels; beyond 2^53 the count, not the step, ends the loop.
    EXPECT_EQ(Texte(GanzzahlSkala(0.5, 100.5, 0, ',')).front(), "1");
    EXPECT_LE(GanzzahlSkala(0.5, 100.5, 0, ',').Teilstriche.size(), 20u);
    const Skala gross = GanzzahlSkala(1e17, 1e17 + 64, 1, ',');
    EXPECT_GE(gross.Teilstriche.size(), 1u);
    EXPECT_LE(gross.Teilstriche.size(), 20u);
}

TEST(Diagrammachsen, Achsenzahl) {
    EXPECT_EQ(Achsenzahl(25, 1, ','), "25,0");
    EXPECT_EQ(Achsenzahl(-1, 1, ','), "-1,0");
    EXPECT_EQ(Achsenzahl(0.30000000000000004, 2, ','), "0,30");
    EXPECT_EQ(Achsenzahl(-0.0, 1, ','), "0,0");
    EXPECT_EQ(Achsenzahl(-0.01, 1, ','), "0,0");
    EXPECT_EQ(Achsenzahl(-1e-17, 0, '.'), "0");
    EXPECT_EQ(Achsenzahl(3, 0, ','), "3");
}

// Bars rising from zero rest on a zero base; a box plot's boxes start at their lower quartile and
// keep the margin below.
TEST(Diagrammachsen, AchsenSetzenNachSaeulen) {
    Diagramm saeulen;
    saeulen.Saeulenreihen.push_back({"Series1", {{0, 0, 5000}, {1, 0, 4800}}, 0.9});
    saeulen.Linienreihen.push_back({"Series4", {{-0.225, 5400}, {0.225, 5400}}});
    saeulen.XFest = true;
    saeulen.XVon = -0.5;
    saeulen.XBis = 1.5;
    saeulen.XVersatz = 1;
    AchsenSetzen(saeulen, Formateinstellungen{});
    EXPECT_EQ(saeulen.SkalaY.Von, 0);
    EXPECT_EQ(saeulen.SkalaY.Bis, 6000);
    EXPECT_EQ(Texte(saeulen.SkalaX), (std::vector<std::string>{"1", "2"}));

    Diagramm box;
    box.Saeulenreihen.push_back({"Series1", {{0, 2, 4}}, 1.5});
    box.Linienreihen.push_back({"Series3", {{-0.5, 0}, {0.5, 0}}});
    box.Linienreihen.push_back({"Series4", {{-0.5, 10}, {0.5, 10}}});
    AchsenSetzen(box, Formateinstellungen{'.'});
    EXPECT_EQ(box.SkalaY.Von, -5);  // -0.5..10.5: span 11 -> 20, step 5
    EXPECT_EQ(box.SkalaY.Teilstriche.front().Text, "-5.0");
    // Not fixed: the bottom axis over the bars' edges.
    EXPECT_EQ(box.SkalaX.Von, -1);
    EXPECT_EQ(box.SkalaX.Bis, 1);

    Diagramm leer;
    AchsenSetzen(leer, Formateinstellungen{});
    EXPECT_EQ(leer.SkalaY.Von, 0);
    EXPECT_EQ(leer.SkalaY.Bis, 1);
}

}  // namespace
}  // namespace vek
