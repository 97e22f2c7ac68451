// The randomization engines: exact counts against R, random counts against an independent
// implementation of the draw, the tie rule, the early stops (zero variance, impossible statistic, time
// limit, the user's cancel) and the paired spread statistic's invariance to rescaling.
// Reference counts: tests/referenz/randomisierung.R (exact: coin::oneway_test for the mean difference,
// enumeration over combn and over all 2^n patterns for the others) and
// tests/referenz/randomisierung_zufall.py (random: the platform generator with its shuffle from -13 and
// the draw with a plain list). Counts are integers: compared exactly.
#include "kern/verfahren/zwei_stichproben/randomisierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "kern/bericht/zahlformat.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"
#include "lauf.h"

namespace vek {
namespace {

struct Zaehlungen {
    std::int64_t K, L, M, N;
    bool operator==(const Zaehlungen&) const = default;
};
std::ostream& operator<<(std::ostream& aus, const Zaehlungen& z) {
    return aus << "{" << z.K << ", " << z.L << ", " << z.M << ", " << z.N << "}";
}
Zaehlungen Von(const Randomisierungsergebnis& e) { return {e.K, e.L, e.M, e.N}; }

using test::LaufendeUhr;
using Werte = std::vector<double>;
const std::map<std::string, std::pair<Werte, Werte>> Daten = {
    {"A", {{1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55}, {0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14}}},
    {"B", {{3, 5, 5, 7, 2, 8}, {4, 4, 6, 1, 5, 9, 3}}},
    {"C", {{12, 15}, {10, 11, 9, 14, 13, 8, 16, 7, 12, 10}}},
    {"Cr", {{10, 11, 9, 14, 13, 8, 16, 7, 12, 10}, {12, 15}}},
    {"G",
     {{14.6, 7.6, 8.6, 9.2, 8.1, 8.1, 11.5, 9.8, 10.3, 14.4, 10.7, 15.4, 14.6, 10.6, 13.8, 10.9},
      {9.2, 10.4, 11, 13, 12.7, 12.4, 13.6, 8.2, 13.5, 11.4, 12.5, 12.2, 9, 10.4, 9.3, 12.4, 11.2}}},
    {"F",
     {{9.6986540582071026, 11.038116730545907, 11.175079409803782, 9.8413338778895803, 7.6512779702612335,
       10.617444235276741, 6.7922429146330128, 11.982579250105424, 12.046440889400738, 11.680290877766966,
       10.240157215911442, 9.1474898891085878, 10.917852487008055, 11.290095895387831, 11.223061098580398,
       8.2215774122624108},
      {14.087784697384436, 8.5164727902299155, 13.206894680782566, 12.96554471335115, 11.608654348066402,
       7.8905635676093908, 14.139781552800621, 12.376899386568159, 10.644792682096831, 12.458402531858177,
       14.066501862894288, 12.013156896010766, 11.066655352526615, 8.0648985697248445, 13.038315431858035,
       9.813321333553116, 12.624819779921587}}},
    {"H",
     {{10.0, 12.97, 9.23, 7.22, 11.48, 12.4, 7.9, 8.15, 12.58, 11.19, 7.12, 9.55, 13.0, 9.67, 7.08, 11.08,
       12.64, 8.24, 7.81},
      {13.5,  9.33, 10.72, 13.04, 8.56, 12.21, 11.83, 8.69, 13.25, 10.31, 9.67,
       13.47, 9.05, 11.14, 12.77, 8.5,  12.56, 11.42, 8.88, 13.4,  9.92}}},
    {"P",
     {{1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30, 2.2},
      {0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29, 1.7}}},
    {"Q", {{12, 15, 11, 18, 14, 13, 16, 12}, {10, 15, 12, 13, 15, 11, 12, 14}}},
};

Einstichprobefeld Pool(const Werte& x, const Werte& y) {
    Einstichprobefeld pool{0.0};
    pool.insert(pool.end(), x.begin(), x.end());
    pool.insert(pool.end(), y.begin(), y.end());
    return pool;
}

Zweistichprobenfeld Paare(const Werte& x, const Werte& y) {
    Zweistichprobenfeld f{{0.0}, {0.0}};
    f.Zeile1.insert(f.Zeile1.end(), x.begin(), x.end());
    f.Zeile2.insert(f.Zeile2.end(), y.begin(), y.end());
    return f;
}

// Runs with a clock that stands still unless the test moves it.
struct Lauf {
    FesteUhr uhr;
    GlobaleOptionen optionen;
    Formateinstellungen format;

    // R = 0: the exact test (R = T).
    Randomisierungsergebnis Ungepaart(const Werte& x, const Werte& y, int k, std::int32_t R = 0,
                                      bool einseitig = true) {
        Zeitlimit limit(uhr, optionen.MaxRechenzeit);
        return Ungepaart(x, y, k, R, einseitig, limit);
    }
    Randomisierungsergebnis Ungepaart(const Werte& x, const Werte& y, int k, std::int32_t R, bool einseitig,
                                      Zeitlimit& limit) {
        const int n1 = static_cast<int>(x.size()), n2 = static_cast<int>(y.size());
        const std::int32_t T = AnzahlAufteilungen(n1, n2);
        return RandomisierungUngepaart(Pool(x, y), n1, n2, k, T, R ? R : T, einseitig, 0.05, optionen, format,
                                       limit);
    }
    Randomisierungsergebnis Gepaart(const Werte& x, const Werte& y, int k, std::int32_t R = 0,
                                    bool einseitig = true) {
        Zeitlimit limit(uhr, optionen.MaxRechenzeit);
        return Gepaart(x, y, k, R, einseitig, limit);
    }
    Randomisierungsergebnis Gepaart(const Werte& x, const Werte& y, int k, std::int32_t R, bool einseitig,
                                    Zeitlimit& limit) {
        const int n = static_cast<int>(x.size());
        const std::int32_t T = AnzahlVorzeichenmuster(n);
        return RandomisierungGepaart(Paare(x, y), n, k, einseitig, T, R ? R : T, 0.05, optionen, format,
                                     limit);
    }
};

std::vector<std::string> Zeilen(const Randomisierungsergebnis& e) {
    Bericht b({}, {});
    e.Anhaengen(b);
    return b.Abgeben();
}

struct Fall {
    std::string daten;
    int k;
    Zaehlungen z;
};

TEST(RandomisierungUngepaart, ExaktGegenREnumeration) {
    // randomisierung.R, "unpaired, by enumeration over combn"; "Cr" is "C" with the samples swapped.
    // Not C's variance ratio: two of its splits have a zero variance (10, 10 and 12, 12), which stops
    // the exact test (NullvarianzUndUnmoeglichePruefgroesse).
    const Fall faelle[] = {
        {"A", 0, {1417, 5023, 2843, 6435}}, {"A", 1, {701, 5854, 1446, 6435}},
        {"A", 2, {1030, 5487, 1489, 6435}}, {"A", 3, {4884, 1552, 3102, 6435}},
        {"A", 4, {5007, 1429, 3027, 6435}}, {"A", 5, {5971, 468, 1657, 6435}},
        {"B", 0, {720, 1147, 1406, 1716}},  {"B", 1, {658, 1390, 1156, 1716}},
        {"B", 2, {644, 1118, 1003, 1716}},  {"B", 3, {1015, 716, 1413, 1716}},
        {"B", 4, {1023, 708, 1385, 1716}},  {"B", 5, {527, 1419, 1452, 1716}},
        {"C", 0, {11, 59, 19, 66}},         {"C", 1, {10, 59, 18, 66}},
        {"C", 2, {10, 58, 10, 66}},         {"C", 4, {32, 36, 54, 66}},
        {"C", 5, {38, 38, 56, 66}},         {"Cr", 0, {59, 11, 19, 66}},
        {"Cr", 1, {59, 10, 18, 66}},        {"Cr", 2, {58, 10, 10, 66}},
        {"Cr", 4, {36, 32, 54, 66}},        {"Cr", 5, {38, 38, 56, 66}},
    };
    Lauf lauf;
    for (const Fall& f : faelle) {
        const auto& [x, y] = Daten.at(f.daten);
        const Randomisierungsergebnis e = lauf.Ungepaart(x, y, f.k);
        EXPECT_TRUE(e.Vollstaendig && e.Exakt) << f.daten << " k=" << f.k;
        EXPECT_EQ(Von(e), f.z) << f.daten << " k=" << f.k;
    }
}

TEST(RandomisierungUngepaart, MittelwertGegenCoin) {
    // randomisierung.R: coin::oneway_test(distribution = "exact"), alternative "greater", "less" and
    // two-sided, each p times the number of splits; G has 16 + 17 values, 1166803110 splits. F (16 + 17
    // at full precision): its 1.17e9 statistics lie about 1e-8 apart and coin's ties reach further than
    // the program's (1149012338, 17790780 and 35359984), so F's counts come from all splits in R
    // (halves_mean, with the program's ties: 1e-13 of the largest value).
    const Fall faelle[] = {
        {"A", 0, {1417, 5023, 2843, 6435}},
        {"B", 0, {720, 1147, 1406, 1716}},
        {"G", 0, {695666631, 478332475, 954266342, 1166803110}},
        {"F", 0, {1149012332, 17790779, 35359976, 1166803110}},
    };
    Lauf lauf;
    for (const Fall& f : faelle) {
        const auto& [x, y] = Daten.at(f.daten);
        EXPECT_EQ(Von(lauf.Ungepaart(x, y, 0)), f.z) << f.daten;
    }
}

TEST(RandomisierungGepaart, ExaktGegenRMuster) {
    // randomisierung.R, "paired, all 2^n patterns".
    const Fall faelle[] = {
        {"P", 0, {7, 1018, 14, 1024}},
        {"P", 1, {859, 166, 332, 1024}},
        {"Q", 0, {40, 230, 80, 256}},
        {"Q", 1, {88, 170, 176, 256}},
    };
    Lauf lauf;
    for (const Fall& f : faelle) {
        const auto& [x, y] = Daten.at(f.daten);
        const Randomisierungsergebnis e = lauf.Gepaart(x, y, f.k);
        EXPECT_TRUE(e.Vollstaendig && e.Exakt) << f.daten << " k=" << f.k;
        EXPECT_EQ(Von(e), f.z) << f.daten << " k=" << f.k;
    }
}

TEST(Randomisierung, ZufallGegenUnabhaengigeZiehung) {
    // randomisierung_zufall.py: the same seed, the same draws, the same counts. H has 40 values (too
    // many splits to count); A with 2000 rearrangements, more than its 6435 splits' third.
    const Fall ungepaart[] = {
        {"A", 0, {432, 1571, 894, 2000}}, {"A", 1, {200, 1825, 446, 2000}}, {"A", 2, {306, 1714, 453, 2000}},
        {"A", 3, {1539, 462, 947, 2000}}, {"A", 4, {1587, 414, 913, 2000}}, {"A", 5, {1861, 141, 529, 2000}},
        {"H", 0, {954, 46, 95, 1000}},    {"H", 1, {871, 160, 323, 1000}},  {"H", 2, {957, 46, 161, 1000}},
        {"H", 3, {111, 889, 258, 1000}},  {"H", 4, {128, 872, 279, 1000}},  {"H", 5, {165, 836, 355, 1000}},
    };
    Lauf lauf;
    for (const Fall& f : ungepaart) {
        const auto& [x, y] = Daten.at(f.daten);
        const Randomisierungsergebnis e = lauf.Ungepaart(x, y, f.k, static_cast<std::int32_t>(f.z.N));
        EXPECT_TRUE(e.Vollstaendig && !e.Exakt) << f.daten << " k=" << f.k;
        EXPECT_EQ(Von(e), f.z) << f.daten << " k=" << f.k;
        // A second run draws the same rearrangements.
        EXPECT_EQ(Von(lauf.Ungepaart(x, y, f.k, static_cast<std::int32_t>(f.z.N))), f.z);
    }
    const Fall gepaart[] = {{"P", 0, {7, 493, 7, 500}}, {"P", 1, {417, 84, 165, 500}}};
    for (const Fall& f : gepaart) {
        const auto& [x, y] = Daten.at(f.daten);
        EXPECT_EQ(Von(lauf.Gepaart(x, y, f.k, 500)), f.z) << f.daten << " k=" << f.k;
    }
}

TEST(RandomisierungUngepaart, KleinsterFallUndGleichstaendeRelativ) {
    Lauf lauf;
    // 1, 2 against 3, 4: six splits, the observed difference -2 is the smallest.
    const Randomisierungsergebnis e = lauf.Ungepaart({1, 2}, {3, 4}, 0);
    EXPECT_EQ(Von(e), (Zaehlungen{6, 1, 2, 6}));
    const auto z = Zeilen(e);
    EXPECT_NE(
        std::find(z.begin(), z.end(),
                  "     Daraus ergibt sich eine linksseitige Irrtumswahrscheinlichkeit von p = 0,166667"),
        z.end());
    // 0, 10 against 4e-14, 10: the observed difference is -2e-14; the splits with +2e-14 are equal to
    // it relative to the values (1e-13 of 10) and count as ties on both sides (exactly compared, L
    // would be 3). At 4e-10 the values differ in their typed digits: no tie.
    EXPECT_EQ(Von(lauf.Ungepaart({0, 10}, {4e-14, 10}, 0)), (Zaehlungen{5, 5, 6, 6}));
    EXPECT_EQ(Von(lauf.Ungepaart({0, 10}, {4e-10, 10}, 0)), (Zaehlungen{5, 3, 6, 6}));
}

// Random rearrangements count the observed one too, p = (count + 1) / (R + 1) (Phipson and Smyth
// 2010), so a random p is never 0 ("0 von 100000" once gave p = 0); all rearrangements enumerated, the
// share (above: 1 of 6 splits, p = 0.166667). 1, 2 against 30, 40 with 4 of the 6 splits drawn.
TEST(Randomisierung, ZufallsPZaehltDieBeobachteteAnordnung) {
    Lauf lauf;
    for (const bool einseitig : {true, false}) {
        const Randomisierungsergebnis e = lauf.Ungepaart({1, 2}, {30, 40}, 0, 4, einseitig);
        ASSERT_TRUE(e.Vollstaendig && !e.Exakt);
        const auto z = Zeilen(e);
        const auto p = [](std::int64_t anzahl) { return Festkomma((anzahl + 1) / 5.0L, 6, 6, ','); };
        const std::vector<std::string> erwartet =
            einseitig ? std::vector<std::string>{"     Daraus ergibt sich eine rechtsseitige Irrtumswahrscheinlichkeit von p = " + p(e.K),
                                                 "     Daraus ergibt sich eine linksseitige Irrtumswahrscheinlichkeit von p = " + p(e.L)}
                      : std::vector<std::string>{"     Daraus ergibt sich eine zweiseitige Irrtumswahrscheinlichkeit von p = " + p(e.M)};
        for (const std::string& zeile : erwartet) EXPECT_NE(std::find(z.begin(), z.end(), zeile), z.end()) << zeile;
        EXPECT_EQ(std::find(z.begin(), z.end(),
                            "     Daraus ergibt sich eine linksseitige Irrtumswahrscheinlichkeit von p = 0,000000"),
                  z.end());
    }
}

TEST(RandomisierungGepaart, DreiPaareAchtUmordnungen) {
    // Four patterns evaluated with their mirror images; the two-sided count is even.
    Lauf lauf;
    const Randomisierungsergebnis e = lauf.Gepaart({5, 3, 8}, {4, 4, 2}, 0);
    EXPECT_EQ(e.N, 8);
    EXPECT_EQ(e.M % 2, 0);
    // Differences 1, -1, 6: D = 6, reached by +1 -1 +6 and -1 +1 +6 (sums 6), exceeded by 8.
    EXPECT_EQ(Von(e), (Zaehlungen{3, 7, 6, 8}));
}

TEST(RandomisierungGepaart, StreuungUnabhaengigVomMassstab) {
    // t[R] = sqrt(n - 2) (Vx - Vy) / (2 sqrt(Vx Vy (1 - r^2))) does not change when every value is
    // multiplied by 10 (or shifted); neither do the counts. R: -0.571211595660708 (randomisierung.R).
    const auto& [x, y] = Daten.at("P");
    Lauf lauf;
    const Randomisierungsergebnis e = lauf.Gepaart(x, y, 1);
    for (const auto& [faktor, verschiebung] : {std::pair{10.0, 0.0}, {0.01, 0.0}, {1.0, 1000.0}}) {
        Werte x2 = x, y2 = y;
        for (double& v : x2) v = v * faktor + verschiebung;
        for (double& v : y2) v = v * faktor + verschiebung;
        const Randomisierungsergebnis g = lauf.Gepaart(x2, y2, 1);
        EXPECT_EQ(Von(g), Von(e)) << faktor;
        // From the test's name on (the observed t[R], the p-values); the variances above it scale.
        const auto zg = Zeilen(g), ze = Zeilen(e);
        EXPECT_EQ(std::vector<std::string>(zg.begin() + 5, zg.end()),
                  std::vector<std::string>(ze.begin() + 5, ze.end()))
            << faktor;
    }
    const auto z = Zeilen(e);
    EXPECT_NE(std::find(z.begin(), z.end(), "Beobachtete Prüfgröße t[R] = -0,571"), z.end());
}

TEST(RandomisierungGepaart, NichtBerechenbareUmordnungZaehltAlsGleichstand) {
    // Exchanging pairs 3 and 4 makes x constant (and its mirror y): no t[R]; such patterns count as
    // ties. randomisierung.R: {8, 12, 14, 16} with 2 ties.
    Lauf lauf;
    const Randomisierungsergebnis e = lauf.Gepaart({1, 1, 2, 4}, {2, 3, 1, 1}, 1);
    EXPECT_EQ(Von(e), (Zaehlungen{8, 12, 14, 16}));
    for (const std::string& zeile : Zeilen(e)) EXPECT_EQ(zeile.find("NAN"), std::string::npos) << zeile;
}

TEST(Randomisierung, NullvarianzUndUnmoeglichePruefgroesse) {
    Lauf lauf;
    struct Stopp {
        Randomisierungsergebnis e;
        std::vector<std::string> zeilen;  // from the descriptive lines on
    };
    const Stopp faelle[] = {
        {lauf.Ungepaart({2, 2, 2}, {1, 5, 6}, 3),
         {"Varianz der Stichprobe 1 = 0,000", "Varianz der Stichprobe 2 = 7,000", "",
          "Die Varianz der ersten Stichprobe beträgt Null.",
          "Berechnung der Prüfgröße mathematisch nicht möglich."}},
        // 5, 5 as sample 1 is one of the splits.
        {lauf.Ungepaart({1, 3}, {5, 5, 8}, 3),
         {"Varianz der Stichprobe 1 = 2,000", "Varianz der Stichprobe 2 = 3,000", "",
          "Bei einer Permutation ergibt sich eine Varianz von Null.",
          "Berechnung der Prüfgröße mathematisch nicht möglich."}},
        {lauf.Gepaart({3, 3, 3}, {1, 2, 4}, 1),
         {"Varianz der Stichprobe 1 = 0,000", "Varianz der Stichprobe 2 = 2,333", "",
          "Die Varianz der ersten Stichprobe beträgt Null.",
          "Berechnung der Prüfgröße t[R] mathematisch nicht möglich."}},
        // y = 2x + 1: r = 1.
        {lauf.Gepaart({1, 2, 4, 7}, {3, 5, 9, 15}, 1),
         {"Varianz der Stichprobe 1 = 7,000", "Varianz der Stichprobe 2 = 28,000", "",
          "Berechnung der Prüfgröße t[R] mathematisch nicht möglich."}},
    };
    for (const Stopp& s : faelle) {
        EXPECT_FALSE(s.e.Vollstaendig);
        EXPECT_EQ(s.e.LetzteZeile(), s.e.Gepaart ? 8 : 9);
        auto z = Zeilen(s.e);
        // The sample sizes and the empty line after them come first.
        z.erase(z.begin(), z.begin() + (s.e.Gepaart ? 2 : 3));
        EXPECT_EQ(z, s.zeilen);
    }
    // The random test on 1, 3 against 5, 5, 8 throws the splits with a zero variance away and counts
    // the others until it has R of them.
    EXPECT_EQ(lauf.Ungepaart({1, 3}, {5, 5, 8}, 3, 50).N, 50);
}

// A clock that sets the cancel flag of `limit` at its n-th reading, as the "Abbrechen" button does
// while the computation runs.
class AbbrechendeUhr : public Uhr {
public:
    explicit AbbrechendeUhr(int n) : n_(n) {}
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override {
        if (++gelesen_ == n_ && limit) limit->Abbrechen();
        return 0;
    }
    Zeitlimit* limit = nullptr;

private:
    int n_;
    mutable int gelesen_ = 0;
};

// The count X of "Bislang wurden X von R Permutationen durchgeführt."
std::int64_t Bislang(const std::string& zeile, std::int64_t R) {
    const std::string anfang = "Bislang wurden ",
                      ende = " von " + std::to_string(R) + " Permutationen durchgeführt.";
    EXPECT_EQ(zeile.rfind(anfang, 0), 0u) << zeile;
    EXPECT_TRUE(zeile.size() > ende.size() &&
                zeile.compare(zeile.size() - ende.size(), ende.size(), ende) == 0)
        << zeile;
    return std::stoll(zeile.substr(anfang.size(), zeile.size() - anfang.size() - ende.size()));
}

TEST(Randomisierung, ZeitueberschreitungMitBislangZeile) {
    Lauf lauf;
    const auto& [x, y] = Daten.at("G");
    LaufendeUhr uhr;
    for (int k : {0, 4}) {
        Zeitlimit limit(uhr, 1);
        const Randomisierungsergebnis e = lauf.Ungepaart(x, y, k, 0, true, limit);
        ASSERT_FALSE(e.Vollstaendig);
        const auto z = Zeilen(e);
        ASSERT_EQ(z.size(), 8u);
        EXPECT_EQ(z[6], "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
        const std::int64_t bislang = Bislang(z[7], 1166803110);
        EXPECT_GT(bislang, 0);
        EXPECT_LT(bislang, 1166803110);
    }
}

TEST(Randomisierung, ZufallMitFastNurNullvarianzenFragtDasZeitlimitBeiJederZiehung) {
    // Sample 1 draws 2 of 1000 values of which 998 are 0: almost every draw has a zero variance and is
    // drawn again. The time limit (and a cancel) ends the run all the same.
    Werte y(997, 0.0);
    y.push_back(1);
    Lauf lauf;
    LaufendeUhr uhr;
    Zeitlimit limit(uhr, 1);
    const Randomisierungsergebnis e = lauf.Ungepaart({0, 1}, y, 3, 1000000, true, limit);
    ASSERT_FALSE(e.Vollstaendig);
    const auto z = Zeilen(e);
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[6], "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
    EXPECT_LT(Bislang(z[7], 1000000), 100);
}

TEST(Randomisierung, AbbruchDurchDenBenutzer) {
    // The cancel flag set while the rearrangements run (at the 5th poll): the early-stop lines with
    // "vom Benutzer" and how far the test came; the random test stops after the draw in hand.
    Lauf lauf;
    const auto& [x, y] = Daten.at("G");
    const auto& [px, py] = Daten.at("P");
    struct Art {
        const char* name;
        std::function<Randomisierungsergebnis(Zeitlimit&)> rechnen;
        std::int64_t R;
    };
    const Art arten[] = {
        {"exakt ungepaart", [&](Zeitlimit& l) { return lauf.Ungepaart(x, y, 4, 0, false, l); }, 1166803110},
        {"zufällig ungepaart", [&](Zeitlimit& l) { return lauf.Ungepaart(x, y, 1, 100000, false, l); },
         100000},
        {"exakt gepaart", [&](Zeitlimit& l) { return lauf.Gepaart(px, py, 1, 0, false, l); }, 1024},
        {"zufällig gepaart", [&](Zeitlimit& l) { return lauf.Gepaart(px, py, 0, 100000, false, l); }, 100000},
    };
    for (const Art& a : arten) {
        AbbrechendeUhr uhr(6);  // the first reading is Startzeit
        Zeitlimit limit(uhr, 1);
        uhr.limit = &limit;
        const Randomisierungsergebnis e = a.rechnen(limit);
        ASSERT_FALSE(e.Vollstaendig) << a.name;
        const auto z = Zeilen(e);
        ASSERT_EQ(z.size(), e.Gepaart ? 7u : 8u) << a.name;
        EXPECT_EQ(z[z.size() - 2], "Berechnung vom Benutzer abgebrochen.") << a.name;
        const std::int64_t bislang = Bislang(z.back(), a.R);
        EXPECT_GT(bislang, 0) << a.name;
        EXPECT_LT(bislang, a.R) << a.name;
        EXPECT_GT(limit.Anteil(), 0.0) << a.name;
        EXPECT_LT(limit.Anteil(), 1.0) << a.name;
    }
}

}  // namespace
}  // namespace vek
