#pragma once
// An unsigned 256-bit counter for numbers of tables: a 2 x 20 table with category totals up to 1750
// has up to about 4e63 tables with the same margins, beyond 64 and 128 bits. Sums, differences and
// products are taken modulo 2^256, which the counts never reach.
#include <array>
#include <cstdint>
#include <string>

namespace vek {

class Zaehler {
public:
    Zaehler() = default;
    Zaehler(std::uint64_t wert) : teile_{wert, 0, 0, 0} {}  // NOLINT: a count from a number

    Zaehler& operator+=(const Zaehler& z);
    Zaehler& operator-=(const Zaehler& z);  // modulo 2^256: for differences of running sums
    friend Zaehler operator+(Zaehler a, const Zaehler& b) { return a += b; }
    friend Zaehler operator*(const Zaehler& a, const Zaehler& b);
    bool operator==(const Zaehler&) const = default;
    bool Null() const { return (teile_[0] | teile_[1] | teile_[2] | teile_[3]) == 0; }

    long double Wert() const;  // rounded
    std::string Text() const;  // decimal digits

private:
    std::array<std::uint64_t, 4> teile_{};  // least significant first
};

}  // namespace vek
