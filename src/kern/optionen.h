#pragma once
// The global options: read from the settings file at start, changed by the option dialogs and the
// printer-font dialog, read by every computation, written back at normal exit. One value of this
// struct is owned by the application and handed to each computation as a copy.
#include <cstdint>
#include <string>

namespace vek {

// Font style bits of DruckerArt.
enum DruckerStil : std::uint8_t { Fett = 1, Kursiv = 2, Unterstrichen = 4, Durchgestrichen = 8 };

struct GlobaleOptionen {
    std::uint32_t MaxRechenzeit = 1;  // minutes; 30000 = "unbegrenzt"
    bool ZeigeHypothesen = true;
    bool ZeigeStichprobengroesse = true;
    bool ZeigeWarnungen = true;
    std::int8_t NachkommaPruef = 3;
    std::int8_t NachkommaIrrtum = 6;
    std::string DruckerSchrift = "Courier";
    std::uint8_t DruckerArt = 0;
    std::int32_t DruckerGroesse = 10;
    std::int8_t StandardNV = 0;  // 0 Shapiro-Wilk, 1 Kolmogorov-Smirnov with Lilliefors correction

    bool operator==(const GlobaleOptionen&) const = default;
};

}  // namespace vek
