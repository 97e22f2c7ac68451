#include "kern/numerik/zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace vek {

// Reference values: tests/referenz/lcg.py, plain integer arithmetic mod 2^32 in Python (the seed
// divided by 2^32 is exact in double, so the comparisons are exact).
TEST(Plattformzufall, ErsteWerte) {
    struct Fall {
        std::uint32_t start;
        std::vector<std::uint32_t> saaten;
        std::vector<double> werte;
    };
    const Fall faelle[] = {
        {0u,
         {1u, 134775814u, 3698175007u},
         {2.3283064365386963e-10, 0.031379939522594213, 0.8610484672244638}},
        {4294967295u, {4160191484u, 866343917u}, {0.9686200609430671, 0.2017114118207246}},
    };
    for (const auto& f : faelle) {
        Zufallsgenerator z(f.start);
        for (std::size_t i = 0; i < f.werte.size(); ++i) {
            EXPECT_EQ(z.Plattformzufall(), f.werte[i]) << f.start << " #" << i;
            EXPECT_EQ(z.Plattformstartwert(), f.saaten[i]) << f.start << " #" << i;
        }
    }
}

TEST(ZufallGemischt, FolgeNachNeustart) {
    struct Fall {
        std::int32_t start;
        std::vector<double> werte;
    };
    const Fall faelle[] = {
        {-13,
         {0.7357160670217127, 0.04373168060556054, 0.028026452055200934, 0.8270143552217633,
          0.8289059612434357}},
        {-1, {0.92700763954781, 0.18037717882543802, 0.1413955194875598}},
        {std::numeric_limits<std::int32_t>::min(), {0.8145752369891852, 0.40429953136481345}},
    };
    for (const auto& f : faelle) {
        Zufallsgenerator z(12345u);  // the platform seed before the restart does not matter
        std::int32_t start = f.start;
        for (std::size_t i = 0; i < f.werte.size(); ++i) {
            EXPECT_EQ(z.ZufallGemischt(start), f.werte[i]) << f.start << " #" << i;
            EXPECT_EQ(start, 1);
        }
    }
}

TEST(ZufallGemischt, NeustartWiederholtDieFolgeUndPositiverStartwertSetztFort) {
    Zufallsgenerator z;
    std::int32_t start = -13;
    const double a1 = z.ZufallGemischt(start);
    const double a2 = z.ZufallGemischt(start);
    start = 7;  // a positive value only continues
    const double a3 = z.ZufallGemischt(start);
    EXPECT_EQ(start, 7);
    start = -13;
    EXPECT_EQ(z.ZufallGemischt(start), a1);
    EXPECT_EQ(z.ZufallGemischt(start), a2);
    EXPECT_EQ(z.ZufallGemischt(start), a3);
}

}  // namespace vek
