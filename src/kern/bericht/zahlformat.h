#pragma once
// Numbers in reports, written as the platform's float-to-text conversion writes them.
//
// Both conversions first take the value to 18 significant decimal digits (correctly rounded from its
// binary value, as the 80-bit conversion does) and then round that digit string half away from zero
// at the last kept digit. So 0.125 becomes 0,13 but 2.675 (binary 2.67499999...) becomes 2,67.
// A value that rounds to zero is written without a minus sign. Not-a-number and infinities come out
// as "NAN", "INF" and "-INF".
#include <string>

#include "kern/format.h"
#include "kern/optionen.h"

namespace vek {

// Fixed-point: rounded to at most `stellen` significant digits and to `nachkomma` decimals, written
// with exactly `nachkomma` decimals and no thousands separators. A value that has more than `stellen`
// digits before the decimal point is written in scientific form instead: its `stellen` significant
// digits without trailing zeros, "E", the exponent's sign and digits ("1,23456789E+15").
// stellen is taken within 1..18, nachkomma within 0..18.
std::string Festkomma(long double wert, int stellen, int nachkomma, char dezimaltrenner);

// General notation: at most 15 significant digits, no trailing zeros, a decimal separator only when
// needed; scientific ("1E-20", "1,23456789012346E17", no plus sign, no leading zeros in the
// exponent) when the value has more than 15 digits before the point or is below 0.00001.
std::string Allgemein(long double wert, char dezimaltrenner);

// The report's formats for one computation: statistics with precision 10 and NachkommaPruef
// decimals, error probabilities with NachkommaIrrtum digits and decimals, echoed values in general
// notation.
class Zahlformat {
public:
    Zahlformat(const GlobaleOptionen& optionen, const Formateinstellungen& format)
        : trenner_(format.Dezimaltrenner),
          pruef_(optionen.NachkommaPruef),
          irrtum_(optionen.NachkommaIrrtum) {}

    std::string Pruef(long double wert) const { return Festkomma(wert, 10, pruef_, trenner_); }
    std::string Irrtum(long double p) const { return Festkomma(p, irrtum_, irrtum_, trenner_); }
    std::string Allgemein(long double wert) const { return vek::Allgemein(wert, trenner_); }
    std::string Fest(long double wert, int stellen, int nachkomma) const {
        return Festkomma(wert, stellen, nachkomma, trenner_);
    }
    char Dezimaltrenner() const { return trenner_; }

private:
    char trenner_;
    int pruef_;
    int irrtum_;
};

}  // namespace vek
