/*
 * Arithmetic for the 256-bit counter Zaehler, kept as four 64-bit parts, least significant first.
 * Each step forms a 128-bit intermediate, so the high half carries into the next part. Sums,
 * differences and products wrap modulo 2^256, and Text converts to decimal by repeated division.
 */
#include "kern/verfahren/haeufigkeiten/zaehler.h"

#include <algorithm>
#include <cmath>

namespace vek {

namespace {
using Doppelt = unsigned __int128;
}

Zaehler& Zaehler::operator+=(const Zaehler& z) {
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Doppelt s = static_cast<Doppelt>(teile_[i]) + z.teile_[i] + uebertrag;
        teile_[i] = static_cast<std::uint64_t>(s);
        uebertrag = static_cast<std::uint64_t>(s >> 64);
    }
    return *this;
}

Zaehler& Zaehler::operator-=(const Zaehler& z) {
    std::uint64_t borgen = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // A wrapped difference leaves the high 64 bits of the 128-bit result all ones, which is
        // how a borrow into the next part is detected.
        const Doppelt d = static_cast<Doppelt>(teile_[i]) - z.teile_[i] - borgen;
        teile_[i] = static_cast<std::uint64_t>(d);
        borgen = static_cast<std::uint64_t>(d >> 64) != 0 ? 1 : 0;
    }
    return *this;
}

// Schoolbook multiplication truncated to four parts: pairs with i + j >= 4 would land at or above
// 2^256 and are dropped. The sum fits 128 bits, since (2^64 - 1)^2 + 2(2^64 - 1) = 2^128 - 1.
Zaehler operator*(const Zaehler& a, const Zaehler& b) {
    Zaehler e;
    for (std::size_t i = 0; i < 4; ++i) {
        if (a.teile_[i] == 0) continue;
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; i + j < 4; ++j) {
            const Doppelt s = static_cast<Doppelt>(a.teile_[i]) * b.teile_[j] + e.teile_[i + j] + uebertrag;
            e.teile_[i + j] = static_cast<std::uint64_t>(s);
            uebertrag = static_cast<std::uint64_t>(s >> 64);
        }
    }
    return e;
}

long double Zaehler::Wert() const {
    long double w = 0;
    // Horner's rule in the part base 2^64, from the top part down; long double keeps only the
    // leading bits, so large counts are rounded.
    for (std::size_t i = 4; i-- > 0;) w = w * 18446744073709551616.0L + static_cast<long double>(teile_[i]);
    return w;
}

std::string Zaehler::Text() const {
    std::array<std::uint64_t, 4> rest = teile_;
    std::string ziffern;
    const auto leer = [&] { return std::all_of(rest.begin(), rest.end(), [](auto t) { return t == 0; }); };
    // do/while so that zero still yields "0"; the digits come out least significant first and are
    // reversed afterwards.
    do {
        // One division by 10 from the most significant part down.
        std::uint64_t r = 0;
        for (std::size_t i = 4; i-- > 0;) {
            const Doppelt d = (static_cast<Doppelt>(r) << 64) | rest[i];
            rest[i] = static_cast<std::uint64_t>(d / 10);
            r = static_cast<std::uint64_t>(d % 10);
        }
        ziffern.push_back(static_cast<char>('0' + r));
    } while (!leer());
    std::reverse(ziffern.begin(), ziffern.end());
    return ziffern;
}

}  // namespace vek
