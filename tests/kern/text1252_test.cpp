/*
 * Checks the round trip of text between UTF-8 and Windows-1252, and how numbers are read in the
 * default format.
 */
#include <gtest/gtest.h>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/text1252.h"

namespace vek {

TEST(Windows1252, HinUndZurueck) {
    const std::string utf8 = "Größe € „Test“ ß";
    const std::string ansi = NachWindows1252(utf8);
    EXPECT_EQ(ansi, "Gr\xF6\xDF" "e \x80 \x84Test\x93 \xDF");
    EXPECT_EQ(AusWindows1252(ansi), utf8);
    // Characters that Windows-1252 cannot encode each become a single '?'.
    EXPECT_EQ(NachWindows1252("日本"), "??");
}

TEST(ZahlLesen, DeutschesFormat) {
    const Formateinstellungen de;
    struct Fall { const char* text; std::optional<double> wert; };
    // Only a comma counts as the decimal point, with no digit grouping. An exponent needs digits
    // before and after it. Surrounding spaces are skipped. Out-of-range values such as 1e999 are
    // rejected.
    const Fall faelle[] = {{"1,5", 1.5}, {" -2 ", -2.0}, {"1.5", std::nullopt}, {"", std::nullopt},
                           {"1e3", 1000.0}, {",5", 0.5}, {"1,", 1.0}, {"1.000,5", std::nullopt},
                           {"e3", std::nullopt}, {"1e", std::nullopt}, {"+3,25E-2", 0.0325},
                           {"abc", std::nullopt}, {"1e999", std::nullopt}};
    for (const auto& f : faelle) EXPECT_EQ(ZahlLesen(f.text, de), f.wert) << f.text;
}

}  // namespace vek
