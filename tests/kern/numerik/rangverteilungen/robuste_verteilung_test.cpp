// The exact distribution of the robust rank-order statistic: the enumeration with running sums
// against listing every split and counting its placements afresh, and the exact order of Û.
#include "kern/numerik/rangverteilungen/robuste_verteilung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace vek {
namespace {

std::vector<double> Plus(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every split listed and its Û compared one by one: the counts the running sums must reproduce.
RobusteVerteilung Durchzaehlen(const std::vector<double>& x, const std::vector<double>& y) {
    const std::vector<double> alle = Plus(x, y);
    const Platzierungsstatistik beobachtet = RobustePruefgroesse(x, y);
    std::vector<bool> wahl(alle.size(), false);
    std::fill(wahl.begin(), wahl.begin() + static_cast<long>(x.size()), true);
    RobusteVerteilung v;
    do {
        std::vector<double> a, b;
        for (std::size_t i = 0; i < alle.size(); ++i) (wahl[i] ? a : b).push_back(alle[i]);
        const int c = Vergleichen(RobustePruefgroesse(a, b), beobachtet);
        ++v.Aufteilungen;
        v.Mindestens += c >= 0;
        v.Hoechstens += c <= 0;
    } while (std::prev_permutation(wahl.begin(), wahl.end()));
    return v;
}

TEST(RobusteVerteilung, WieJedeAufteilungEinzeln) {
    // Random samples with many ties, some only within 1e-9, and both rows as the smaller one.
    std::mt19937 zufall(20240506);
    std::uniform_int_distribution<int> wert(0, 6), groesse(1, 8), fein(0, 3);
    for (int runde = 0; runde < 40; ++runde) {
        std::vector<double> x(static_cast<std::size_t>(groesse(zufall))),
            y(static_cast<std::size_t>(groesse(zufall)));
        for (double& v : x) v = wert(zufall) + fein(zufall) * 4e-10;
        for (double& v : y) v = wert(zufall) + fein(zufall) * 4e-10;
        const RobusteVerteilung schnell = RobusteVerteilungExakt(x, y), einzeln = Durchzaehlen(x, y);
        EXPECT_EQ(schnell.Aufteilungen, einzeln.Aufteilungen) << runde;
        EXPECT_EQ(schnell.Mindestens, einzeln.Mindestens) << runde;
        EXPECT_EQ(schnell.Hoechstens, einzeln.Hoechstens) << runde;
    }
    // Two values against many, with ties: 34453 splits.
    std::vector<double> viele(261);
    for (std::size_t i = 0; i < viele.size(); ++i) viele[i] = static_cast<double>(i % 37);
    const std::vector<double> zwei{3, 20};
    const RobusteVerteilung v = RobusteVerteilungExakt(viele, zwei);
    const RobusteVerteilung w = Durchzaehlen(zwei, viele);
    EXPECT_EQ(v.Aufteilungen, 34453);
    // Exchanging the rows mirrors Û: at least and at most change places.
    EXPECT_EQ(v.Mindestens, w.Hoechstens);
    EXPECT_EQ(v.Hoechstens, w.Mindestens);
}

TEST(RobusteVerteilung, ZuGrossFuerDieAufzaehlung) {
    // Sums beyond 64 bits, or more values than the work tables are meant for, are refused.
    EXPECT_THROW(
        RobusteVerteilungExakt(std::vector<double>(1, 0.5), std::vector<double>(MaxAufzaehlbar, 1.0)),
        std::invalid_argument);
    EXPECT_THROW(RobusteVerteilungExakt(std::vector<double>(100, 0.5), std::vector<double>(100, 1.0)),
                 std::invalid_argument);
    EXPECT_THROW(RobusteVerteilungExakt({}, std::vector<double>(3, 1.0)), std::invalid_argument);
}

TEST(RobusteVerteilung, VergleichenExakt) {
    // Û = (A2 - A1)/2 · √(n1·n2/W); splits of one pair of sizes differ in A2 - A1 and W only.
    const auto s = [](std::int64_t A1, std::int64_t A2, long W) {
        Platzierungsstatistik p;
        p.A1 = A1;
        p.A2 = A2;
        p.W = W;
        p.n1 = p.n2 = 3;
        return p;
    };
    struct Fall {
        Platzierungsstatistik a, b;
        int ordnung;
    };
    const Fall faelle[] = {
        {s(0, 4, 4), s(2, 10, 16), 0},   // 4/√4 = 8/√16: equal although formed differently
        {s(0, 4, 4), s(2, 10, 17), 1},   // a smaller denominator makes a larger Û
        {s(4, 0, 4), s(3, 1, 4), -1},    // -2 against -1
        {s(2, 2, 9), s(1, 1, 1), 0},     // zero is zero
        {s(3, 1, 4), s(1, 3, 100), -1},  // the sign first
        {s(0, 18, 0), s(0, 18, 1), 1},   // complete separation, row 1 below: +infinity
        {s(18, 0, 0), s(18, 0, 1), -1},  // row 1 above: -infinity
        {s(18, 0, 0), s(0, 18, 0), -1}, {s(0, 18, 0), s(0, 18, 0), 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Vergleichen(f.a, f.b), f.ordnung) << f.a.Wert() << " " << f.b.Wert();
        EXPECT_EQ(Vergleichen(f.b, f.a), -f.ordnung) << f.a.Wert() << " " << f.b.Wert();
    }
    EXPECT_EQ(s(0, 18, 0).Wert(), RobustUndefiniert);
    EXPECT_EQ(s(18, 0, 0).Wert(), -RobustUndefiniert);
    EXPECT_EQ(s(0, 4, 4).Wert(), 3.0L);  // 4/2 · √(9/4)
}

}  // namespace
}  // namespace vek
