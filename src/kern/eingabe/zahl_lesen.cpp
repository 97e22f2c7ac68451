#include "kern/eingabe/zahl_lesen.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace vek {
namespace {

std::string_view OhneRand(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ZahlLesen(std::string_view text, const Formateinstellungen& format) {
    const std::string_view t = OhneRand(text);
    std::string normal;  // the same number with '.' as decimal point, for from_chars
    normal.reserve(t.size());
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') normal += '-';
        ++i;
    }
    std::size_t ziffern = 0;
    while (i < t.size() && Ziffer(t[i])) normal += t[i++], ++ziffern;
    if (i < t.size() && t[i] == format.Dezimaltrenner) {
        normal += '.';
        ++i;
        while (i < t.size() && Ziffer(t[i])) normal += t[i++], ++ziffern;
    }
    if (ziffern == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
        std::size_t exponent = 0;
        while (i < t.size() && Ziffer(t[i])) normal += t[i++], ++exponent;
        if (exponent == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
    if (fehler != std::errc() || ende != normal.data() + normal.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<long> GanzzahlLesen(std::string_view text) {
    std::string_view t = OhneRand(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler != std::errc() || ende != t.data() + t.size()) return std::nullopt;
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<long>(wert);
}

}  // namespace vek
