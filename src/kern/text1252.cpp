#include "kern/text1252.h"

#include <cstdint>

namespace vek {
namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones keep their C1 value.
constexpr char32_t kBereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char NachByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kBereich80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// One UTF-8 character at s[i]: its code point and length, or length 0 when the bytes there are not
// one (a stray continuation byte, a lead byte without its continuation bytes).
struct Utf8Zeichen {
    char32_t Wert = 0;
    int Laenge = 0;
};

Utf8Zeichen Utf8Lesen(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int laenge = 0;
    char32_t c = 0;
    if (b < 0x80) {
        laenge = 1;
        c = b;
    } else if ((b & 0xE0) == 0xC0) {
        laenge = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        laenge = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        laenge = 4;
        c = b & 0x07;
    }
    if (laenge == 0 || i + laenge > s.size()) return {};
    for (int k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return {};
        c = (c << 6) | (f & 0x3F);
    }
    return {c, laenge};
}

}  // namespace

void Utf8Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (c >> 18));
        aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string AusWindows1252(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) {
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kBereich80[b - 0x80];
        Utf8Anhaengen(aus, c);
    }
    return aus;
}

std::string NachWindows1252(std::string_view s) {
    std::string aus;
    aus.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const Utf8Zeichen z = Utf8Lesen(s, i);
        if (z.Laenge == 0) {
            aus += s[i++];
            continue;
        }
        aus += NachByte(z.Wert);
        i += z.Laenge;
    }
    return aus;
}

bool IstUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Zeichen z = Utf8Lesen(s, i);
        if (z.Laenge == 0) return false;
        i += z.Laenge;
    }
    return true;
}

}  // namespace vek
