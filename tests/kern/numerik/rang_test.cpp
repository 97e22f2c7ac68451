#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kern/numerik/rangbildung.h"
#include "kern/numerik/sortieren.h"

namespace vek {

TEST(Rangbildung, MittelraengeUndBindungssumme) {
    struct Fall {
        std::vector<double> sortiert;
        std::vector<double> raenge;
        double bindungen;
    };
    const Fall faelle[] = {
        {{}, {}, 0},
        {{7}, {1}, 0},
        {{1, 2, 3}, {1, 2, 3}, 0},
        {{1, 2, 2, 2, 5}, {1, 3, 3, 3, 5}, 24},
        {{4, 4, 4, 4}, {2.5, 2.5, 2.5, 2.5}, 60},
        {{1, 1, 2, 2}, {1.5, 1.5, 3.5, 3.5}, 12},
        // Tied by the common rule (1e-13 of the values' magnitude) with the group's first value, not with
        // the neighbour: the third value starts a group.
        {{1, 1 + 0.6e-13, 1 + 1.2e-13}, {1.5, 1.5, 3}, 6},
        {{1, 1 + 5e-14, 1 + 1.2e-13}, {1.5, 1.5, 3}, 6},
        {{1, 1 + 0.6e-13, 1 + 1.2e-13, 1 + 1.5e-13}, {1.5, 1.5, 3.5, 3.5}, 12},
        // Relative, not absolute: values typed with different digits stay apart at any scale, rounding
        // (0.1 + 0.2 against 0.3) is tied.
        {{1e-10, 2e-10, 3e-10}, {1, 2, 3}, 0},
        {{10000000.001, 10000000.002}, {1, 2}, 0},
        {{0.3, 0.1 + 0.2}, {1.5, 1.5}, 6},
        {{1.7e9 + 0.001, 1.7e9 + 0.002}, {1, 2}, 0},
        // Overflowing differences: equal infinities are tied although inf - inf is not a number.
        {{-HUGE_VAL, 5, HUGE_VAL, HUGE_VAL}, {1, 2, 3.5, 3.5}, 6},
        // R 4.x: x <- c(3.5,1,2,3.5,7,2,2,0.25,9,7); rank(sort(x)); t <- table(x); sum(t^3 - t)
        {{0.25, 1, 2, 2, 2, 3.5, 3.5, 7, 7, 9}, {1, 2, 4, 4, 4, 6.5, 6.5, 8.5, 8.5, 10}, 36},
    };
    for (const auto& f : faelle) {
        std::vector<double> a = f.sortiert;
        EXPECT_EQ(Rangbildung(a), f.bindungen) << ::testing::PrintToString(f.sortiert);
        EXPECT_EQ(a, f.raenge) << ::testing::PrintToString(f.sortiert);
    }
}

TEST(Rangbildung, EinsBasiertesFeldUndGemeinsameRaenge) {
    std::vector<double> feld = {-99, 1, 2, 2, 2, 5};  // element 0 unused
    EXPECT_EQ(Rangbildung(EinsBisN(feld, 5)), 24);
    EXPECT_EQ(feld, (std::vector<double>{-99, 1, 3, 3, 3, 5}));

    struct Fall {
        std::vector<double> x, y, rx, ry;
        double bindungen;
    };
    const Fall faelle[] = {
        {{3, 1, 2}, {2, 5}, {4, 1, 2.5}, {2.5, 5}, 6},
        {{1, 1 + 5e-14}, {1 + 1.2e-13}, {1.5, 1.5}, {3}, 6},
    };
    for (const auto& f : faelle) {
        std::vector<double> rx(f.x.size()), ry(f.y.size());
        EXPECT_EQ(GemeinsameRaenge(f.x, f.y, rx, ry), f.bindungen);
        EXPECT_EQ(rx, f.rx);
        EXPECT_EQ(ry, f.ry);
    }
}

TEST(Median, GeradeUndUngeradeAnzahl) {
    struct Fall {
        std::vector<double> werte;
        double median;
    };
    const Fall faelle[] = {{{5}, 5}, {{1, 2, 3}, 2}, {{1, 2, 3, 10}, 2.5}, {{-4, -1}, -2.5}};
    for (const auto& f : faelle) EXPECT_EQ(Median(f.werte), f.median);
    std::vector<double> werte = {0, 3, 1, 2, 10};  // 1-based: 3, 1, 2, 10
    Sortiere(EinsBisN(werte, 4));
    EXPECT_EQ(Median(EinsBisN(std::as_const(werte), 4)), 2.5);
}

// Sort key with a tag, so the order of equal keys is visible.
struct Markiert {
    double wert;
    char marke;
    bool operator<(const Markiert& b) const { return wert < b.wert; }
    bool operator>(const Markiert& b) const { return wert > b.wert; }
};

std::string Marken(const std::vector<Markiert>& a, std::size_t ab) {
    std::string s;
    for (std::size_t i = ab; i < a.size(); ++i) s += a[i].marke;
    return s;
}

TEST(QuickSort, ReihenfolgeGleicherWerte) {
    // Traced by hand through the partition scheme: pivot a[(L+R) div 2], swap when i <= j.
    // 2a 1b 2c 1d: pivot 1b; swap 1,4 -> 1d 1b 2c 2a; j stops at 2, swap 2,2; then [3..4] pivot 2c,
    // swap 3,4 -> 1d 1b 2a 2c. A stable sort would give 1b 1d 2a 2c.
    struct Fall {
        std::vector<Markiert> feld;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, "dbac"},
        // 5a 5b 5c: pivot 5b; swap 1,3 -> c b a; i = j = 2, swap 2,2: c b a.
        {{{5, 'a'}, {5, 'b'}, {5, 'c'}}, "cba"},
    };
    for (const auto& f : faelle) {
        std::vector<Markiert> null = f.feld;  // 0-based
        Sortiere(std::span<Markiert>(null));
        EXPECT_EQ(Marken(null, 0), f.erwartet);
        std::vector<Markiert> eins = {{0, '-'}};  // 1-based, element 0 unused
        eins.insert(eins.end(), f.feld.begin(), f.feld.end());
        QuickSort(eins, 1, static_cast<std::ptrdiff_t>(f.feld.size()));
        EXPECT_EQ(Marken(eins, 1), f.erwartet);
    }
}

TEST(QuickSort, GrosseFelderInBeidenLayoutsGleich) {
    // Many equal keys and a long sorted run: both layouts must give the same tagged order, sorted.
    std::vector<Markiert> null;
    for (int i = 0; i < 20000; ++i)
        null.push_back({static_cast<double>((i * 7919) % 13), static_cast<char>(i % 26 + 'a')});
    for (int i = 0; i < 20000; ++i) null.push_back({static_cast<double>(i), 'z'});
    std::vector<Markiert> eins = {{0, '-'}};
    eins.insert(eins.end(), null.begin(), null.end());
    Sortiere(std::span<Markiert>(null));
    QuickSort(eins, 1, static_cast<std::ptrdiff_t>(null.size()));
    EXPECT_EQ(Marken(null, 0), Marken(eins, 1));
    for (std::size_t i = 1; i < null.size(); ++i) ASSERT_LE(null[i - 1].wert, null[i].wert);
}

}  // namespace vek
