#pragma once
// Uniform random numbers: the platform's 32-bit linear congruential generator, bit for bit, and the
// shuffled generator ZufallGemischt over it (a 97-entry shuffle table, Bays-Durham). Both share one
// 32-bit seed. The state lives in a Zufallsgenerator object that the computation owns and hands down;
// there is no global generator.
#include <array>
#include <cmath>
#include <cstdint>

namespace vek {

class Zufallsgenerator {
public:
    explicit Zufallsgenerator(std::uint32_t plattformstartwert = 0) : saat_(plattformstartwert) {}

    // The platform generator: seed <- seed * 134775813 + 1 (mod 2^32), value seed / 2^32 in [0, 1).
    double Plattformzufall() {
        saat_ = saat_ * 134775813u + 1u;
        return static_cast<double>(saat_) * (1.0 / 4294967296.0);
    }
    std::uint32_t Plattformstartwert() const { return saat_; }
    void SetzePlattformstartwert(std::uint32_t saat) { saat_ = saat; }

    // Shuffled uniform deviate in [0, 1). A negative startwert restarts the shuffle: the platform seed
    // becomes -startwert, startwert becomes 1, 97 numbers are discarded, 97 fill the table and one more
    // is the last value. Later calls (startwert >= 0) continue the sequence. Error 18 when the table
    // index falls outside 0..96. Inline: the randomization tests draw it millions of times.
    double ZufallGemischt(std::int32_t& startwert) {
        if (startwert < 0) Neustart(startwert);
        const double stelle = std::trunc(97.0 * letzter_);
        if (stelle < 0.0 || stelle > 96.0) Tabellenfehler();
        const auto j = static_cast<std::size_t>(stelle);
        letzter_ = tabelle_[j];
        tabelle_[j] = Plattformzufall();
        return letzter_;
    }

private:
    void Neustart(std::int32_t& startwert);
    [[noreturn]] static void Tabellenfehler();

    std::uint32_t saat_;
    std::array<double, 97> tabelle_{};
    double letzter_ = 0.0;
};

}  // namespace vek
