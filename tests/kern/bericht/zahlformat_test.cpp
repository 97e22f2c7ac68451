// Expected texts are worked by hand from the platform's documented rules (fixed-point with precision
// and decimals, general notation with 15 digits) and, for the rounding edges, from the exact binary
// value of the double, printed with R: sprintf("%.25g", x), e.g. 2.675 -> 2.674999999999999822...
// and 0.005 -> 0.005000000000000000104...
#include "kern/bericht/zahlformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/rechnung/diagrammachsen.h"

namespace vek {
namespace {

// The tables below run under each of these C-library locales, set as QApplication sets the user's:
// formatting and parsing must not follow setlocale (de_DE writes a decimal comma in printf).
class InLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        vorher_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << GetParam() << " fehlt: bash scripts/pakete.sh erzeugt de_DE.UTF-8 und en_US.UTF-8";
    }
    void TearDown() override { std::setlocale(LC_ALL, vorher_.c_str()); }

private:
    std::string vorher_;
};

INSTANTIATE_TEST_SUITE_P(Locales, InLocale, ::testing::Values("C", "de_DE.UTF-8", "en_US.UTF-8"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '.' || c == '-') c = '_';
                             return n;
                         });

struct FestFall {
    long double wert;
    int stellen, nachkomma;
    const char* deutsch;
};

TEST_P(InLocale, FestkommaRundungUndForm) {
    const FestFall faelle[] = {
        // error probabilities, P = D = 6
        {4.9e-7, 6, 6, "0,000000"},
        {5e-7, 6, 6, "0,000000"},  // binary 4.99999999999999977e-7
        {5.000001e-7, 6, 6, "0,000001"},
        {0.9999996, 6, 6, "1,000000"},
        {0.0123456, 6, 6, "0,012346"},  // at most 6 significant digits would allow 0,0123456
        {1.0, 6, 6, "1,000000"},
        // statistics, P = 10, D = 3
        {2.5, 10, 3, "2,500"},
        {-12.25, 10, 3, "-12,250"},
        {123.456789, 10, 3, "123,457"},
        {0.0005, 10, 3, "0,001"},  // binary just above one half
        {0.0004999, 10, 3, "0,000"},
        {0.0, 10, 3, "0,000"},
        {1234567890.123, 10, 3, "1234567890,000"},  // 10 significant digits, decimals padded
        {0.123456789012, 10, 12, "0,123456789000"},
        // halves: away from zero when exact, by the binary value otherwise
        {0.125, 10, 2, "0,13"},
        {-0.125, 10, 2, "-0,13"},
        {2.5, 10, 0, "3"},
        {0.5, 10, 0, "1"},
        {2.675, 10, 2, "2,67"},
        {1.005, 10, 2, "1,00"},
        {-0.005, 10, 2, "-0,01"},
        // negative values that round to zero lose their sign
        {-0.004, 10, 2, "0,00"},
        {-1e-20, 6, 6, "0,000000"},
        // more than P digits before the point: scientific
        {1234567890123456.0, 10, 3, "1,23456789E+15"},
        {12345678901.0, 10, 3, "1,23456789E+10"},
        {9999999999.6, 10, 3, "1E+10"},  // rounds up to 11 digits
        {-2345678.9, 6, 6, "-2,34568E+6"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Festkomma(f.wert, f.stellen, f.nachkomma, ','), f.deutsch)
            << static_cast<double>(f.wert) << " P=" << f.stellen << " D=" << f.nachkomma;
}

TEST_P(InLocale, FestkommaEnglischerDezimalpunktUndSonderwerte) {
    EXPECT_EQ(Festkomma(-12.25, 10, 3, '.'), "-12.250");
    EXPECT_EQ(Festkomma(1234567890123456.0, 10, 3, '.'), "1.23456789E+15");
    EXPECT_EQ(Festkomma(4.9e-7, 6, 6, '.'), "0.000000");
    EXPECT_EQ(Festkomma(std::numeric_limits<double>::quiet_NaN(), 10, 3, ','), "NAN");
    EXPECT_EQ(Festkomma(-std::numeric_limits<double>::infinity(), 10, 3, ','), "-INF");
}

TEST_P(InLocale, AllgemeinHoechstensFuenfzehnStellen) {
    struct Fall {
        long double wert;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {0.05, "0,05", "0.05"},
        {1e-20, "1E-20", "1E-20"},
        {123456789012345678.0, "1,23456789012346E17", "1.23456789012346E17"},
        {1234567890.123456789, "1234567890,12346", "1234567890.12346"},
        {1e100, "1E100", "1E100"},
        {1e14, "100000000000000", "100000000000000"},  // 15 digits before the point
        {1e15, "1E15", "1E15"},                        // 16 digits
        {0.00001, "0,00001", "0.00001"},
        {0.000009, "9E-6", "9E-6"},
        {-2.5, "-2,5", "-2.5"},
        {100.0, "100", "100"},
        {0.0, "0", "0"},
        {0.1 + 0.2, "0,3", "0.3"},  // 0.30000000000000004 has 17 digits
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Allgemein(f.wert, ','), f.deutsch) << f.englisch;
        EXPECT_EQ(Allgemein(f.wert, '.'), f.englisch);
    }
}

// Axis labels and the parsing of typed numbers: the program's separator only.
TEST_P(InLocale, AchsenzahlUndZahlLesen) {
    EXPECT_EQ(Achsenzahl(-1.25, 2, ','), "-1,25");
    EXPECT_EQ(Achsenzahl(1234.5, 1, '.'), "1234.5");
    EXPECT_EQ(Achsenzahl(1e-300, 2, ','), "0,00");
    Formateinstellungen de, en;
    en.Dezimaltrenner = '.';
    EXPECT_EQ(ZahlLesen("12,842", de), 12.842);
    EXPECT_EQ(ZahlLesen("12.842", en), 12.842);
    EXPECT_EQ(ZahlLesen("12.842", de), std::nullopt);
    EXPECT_EQ(ZahlLesen("-1,5E-3", de), -1.5e-3);
}

TEST_P(InLocale, PruefgroesseUndIrrtumAusDenOptionen) {
    GlobaleOptionen optionen;
    optionen.NachkommaPruef = 3;
    optionen.NachkommaIrrtum = 6;
    const Zahlformat z(optionen, Formateinstellungen{});
    EXPECT_EQ(z.Pruef(2.5), "2,500");
    EXPECT_EQ(z.Irrtum(4e-7), "0,000000");
    EXPECT_EQ(z.Irrtum(0.03125), "0,031250");
    optionen.NachkommaIrrtum = 4;
    Formateinstellungen englisch;
    englisch.Dezimaltrenner = '.';
    EXPECT_EQ(Zahlformat(optionen, englisch).Irrtum(0.03125), "0.0313");
}

}  // namespace
}  // namespace vek
