#include "kern/bericht/zahlformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vek {
namespace {

// A value as 0.d1d2d3... × 10^exponent; no digits means zero.
struct Dezimalzahl {
    bool negativ = false;
    std::string ziffern;  // without trailing zeros
    int exponent = 0;
};

// Rounds |wert| to at most `stellen` significant digits and to `nachkomma` decimals (the position
// of the last kept digit is the smaller of the two), half away from zero on the 18-digit string.
Dezimalzahl Zerlegen(long double wert, int stellen, int nachkomma) {
    Dezimalzahl d;
    if (wert == 0) return d;
    // d.ddddddddddddddddde±x, correctly rounded and in the C convention whatever the process locale
    // (printf would write the C library's decimal point, which QApplication sets to the user's).
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                    std::chars_format::scientific, 17).ptr;
    std::string ziffern;
    const char* c = puffer;
    for (; c != ende && *c != 'e'; ++c)
        if (*c != '.') ziffern += *c;
    int exponent = 0;
    if (c != ende) {
        ++c;
        if (c != ende && *c == '+') ++c;  // from_chars takes no plus sign
        std::from_chars(c, ende, exponent);
    }
    ++exponent;

    const long anzahl = std::min<long>(stellen, static_cast<long>(exponent) + nachkomma);
    if (anzahl < 0) return d;
    const std::size_t n = static_cast<std::size_t>(anzahl);
    const bool aufrunden = n < ziffern.size() && ziffern[n] >= '5';
    ziffern.resize(std::min(n, ziffern.size()));
    if (aufrunden) {
        std::size_t i = ziffern.size();
        while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
        if (i == 0) {
            ziffern.insert(ziffern.begin(), '1');
            ++exponent;
        } else {
            ++ziffern[i - 1];
        }
    }
    while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
    if (ziffern.empty()) return d;
    d.negativ = wert < 0;
    d.ziffern = std::move(ziffern);
    d.exponent = exponent;
    return d;
}

char Ziffer(const Dezimalzahl& d, int i) {
    return i >= 0 && i < static_cast<int>(d.ziffern.size()) ? d.ziffern[i] : '0';
}

// "d,ddd" + "E" + exponent; `plus` writes the sign of a non-negative exponent too.
std::string Wissenschaftlich(const Dezimalzahl& d, char trenner, bool plus) {
    std::string s = d.negativ ? "-" : "";
    s += d.ziffern[0];
    if (d.ziffern.size() > 1) {
        s += trenner;
        s.append(d.ziffern, 1);
    }
    const int e = d.exponent - 1;
    s += 'E';
    if (e < 0)
        s += '-';
    else if (plus)
        s += '+';
    s += std::to_string(std::abs(e));
    return s;
}

bool Sonderwert(long double wert, std::string& text) {
    if (std::isnan(wert)) {
        text = "NAN";
        return true;
    }
    if (std::isinf(wert)) {
        text = wert < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

}  // namespace

std::string Festkomma(long double wert, int stellen, int nachkomma, char dezimaltrenner) {
    std::string text;
    if (Sonderwert(wert, text)) return text;
    stellen = std::clamp(stellen, 1, 18);
    nachkomma = std::clamp(nachkomma, 0, 18);
    const Dezimalzahl d = Zerlegen(wert, stellen, nachkomma);
    if (d.exponent > stellen) return Wissenschaftlich(d, dezimaltrenner, true);
    if (d.negativ) text += '-';
    if (d.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) text += Ziffer(d, i);
    }
    if (nachkomma > 0) {
        text += dezimaltrenner;
        for (int i = 0; i < nachkomma; ++i) text += Ziffer(d, d.exponent + i);
    }
    return text;
}

std::string Allgemein(long double wert, char dezimaltrenner) {
    std::string text;
    if (Sonderwert(wert, text)) return text;
    const Dezimalzahl d = Zerlegen(wert, 15, 9999);
    if (d.ziffern.empty()) return "0";
    if (d.exponent > 15 || d.exponent < -4) return Wissenschaftlich(d, dezimaltrenner, false);
    if (d.negativ) text += '-';
    const int n = static_cast<int>(d.ziffern.size());
    if (d.exponent <= 0) {
        text += '0';
        text += dezimaltrenner;
        text.append(static_cast<std::size_t>(-d.exponent), '0');
        text += d.ziffern;
    } else {
        for (int i = 0; i < d.exponent; ++i) text += Ziffer(d, i);
        if (n > d.exponent) {
            text += dezimaltrenner;
            text.append(d.ziffern, static_cast<std::size_t>(d.exponent));
        }
    }
    return text;
}

}  // namespace vek
