// The shared rule for "no variance" and for zero relative to the data.
#include "kern/numerik/zentralsummen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vek {
namespace {

std::vector<double> Mal(std::vector<double> x, double faktor) {
    for (double& v : x) v *= faktor;
    return x;
}

const std::vector<double> Neun{0, 2, 3, 4, 6, 7, 9, 10, 30};

TEST(Zentralsummen, KeineVarianzRelativZuDenWerten) {
    // 1e8 in steps of its last place (1.49e-8): s about 1e-8, 1e-13 of 1e8 is 1e-5.
    std::vector<double> letzteStelle;
    for (int k = 0; k < 9; ++k) letzteStelle.push_back(1e8 + k * 1.5e-8);
    const struct {
        std::string name;
        std::vector<double> x;
        bool keine;
    } faelle[] = {
        {"ein Wert", {3}, true},
        {"gleich", {5, 5, 5}, true},
        {"Nullen", {0, 0, 0}, true},
        {"gleich mit Rundungsrest im Mittelwert", {0.1, 0.1, 0.1}, true},
        {"1e8 in Schritten von 1,5e-8", letzteStelle, true},
        {"1 und 1 + 1e-14", {1, 1 + 1e-14, 1}, true},
        // Typed with different digits: a variance, at any offset.
        {"1 und 1 + 1e-12", {1, 1 + 1e-12, 1}, false},
        {"1,7e9 + 0,001 i", {1.7e9 + 0.001, 1.7e9 + 0.002, 1.7e9 + 0.003}, false},
        {"1e10 + 1, 1e10 + 2", {1e10 + 1, 1e10 + 2, 1e10 + 3}, false},
        {"1 und 1 + 1e-8", {1, 1 + 1e-8, 1}, false},
        {"1e8 in Schritten von 0,25", {1e8, 1e8 + 0.25, 1e8 + 0.5, 1e8 - 0.25}, false},
        {"zwei Werte um 0", {-1e-5, 1e-5}, false},
        {"neun Werte", Neun, false},
        {"neun Werte * 1e-6", Mal(Neun, 1e-6), false},
        {"neun Werte * 1e-200", Mal(Neun, 1e-200), false},
        {"neun Werte * 1e200", Mal(Neun, 1e200), false},
        {"1e8 in Schritten von 1,5e-8, * 1e-12", Mal(letzteStelle, 1e-12), true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(KeineVarianz(f.x), f.keine) << f.name;
        EXPECT_EQ(ZentralsummenBerechnen(f.x).KeineVarianz, f.keine) << f.name;
    }
}

TEST(Zentralsummen, NullGegenueberDemGroesstenBetrag) {
    const Zentralsummen eins = ZentralsummenBerechnen(std::vector<double>{-2, 1});
    const Zentralsummen mikro = ZentralsummenBerechnen(std::vector<double>{-2e-6, 1e-6});
    EXPECT_EQ(eins.GroessterBetrag, 2);
    EXPECT_TRUE(NullGegenueber(1.9e-13, eins));
    EXPECT_FALSE(NullGegenueber(-2.1e-13, eins));
    EXPECT_TRUE(NullGegenueber(1.9e-19, mikro));
    EXPECT_FALSE(NullGegenueber(1e-15, mikro));
    // -0.3 + 0.1 + 0.2 leaves a mean of about 9e-18, a rounding residue that counts as 0.
    const Zentralsummen rest = ZentralsummenBerechnen(std::vector<double>{-0.3, 0.1, 0.2});
    EXPECT_NE(rest.Mittelwert, 0);
    EXPECT_TRUE(NullGegenueber(rest.Mittelwert, rest));
}

}  // namespace
}  // namespace vek
