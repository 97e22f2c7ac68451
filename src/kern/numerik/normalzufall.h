#pragma once
// Standard normal deviates for Monte-Carlo simulations: Marsaglia's polar method over a uniform
// source, and the two uniform sources the simulations use besides the shuffled platform generator of
// zufall.h: Knuth's subtractive generator (Numerical Recipes' ran3) in its floating-point form.
// Every object starts its stream afresh; a simulation that reseeds makes new objects, so no kept
// value of the polar method survives a reseed.
#include <array>
#include <cmath>
#include <cstdint>

#include "kern/numerik/zufall.h"

namespace vek {

// Knuth's subtractive generator: modulus 4,000,000, seed constant 1,618,033, a table of 55 filled at
// positions 21·i mod 55 and warmed by four rounds subtracting the entry 31 places ahead; values
// mj / 4,000,000 in [0, 1). The floating-point original holds only integers below 2^23, so integer
// arithmetic gives the same stream bit for bit.
class KnuthZufall {
public:
    explicit KnuthZufall(std::int32_t startwert = 0);
    // The next state mj in 0 .. 3,999,999.
    std::int32_t Zustand() {
        if (++inext_ == 56) inext_ = 1;
        if (++inextp_ == 56) inextp_ = 1;
        std::int32_t mj = ma_[inext_] - ma_[inextp_];
        if (mj < 0) mj += Modul;
        ma_[inext_] = mj;
        return mj;
    }
    // mj / 4,000,000 correctly rounded (a product with 1/4,000,000 would miss it for a third of them).
    double operator()() { return Zustand() / static_cast<double>(Modul); }

private:
    static constexpr std::int32_t Modul = 4000000;
    std::array<std::int32_t, 56> ma_{};  // 1..55 used
    int inext_ = 0, inextp_ = 31;
};

// The shuffled platform generator (ZufallGemischt, Bays-Durham over seed·134775813 + 1) started with
// the platform state `startwert`: 97 values discarded, 97 in the table, one as the current value.
class GemischterZufall {
public:
    explicit GemischterZufall(std::int32_t startwert) : steuer_(-startwert) {}
    double operator()() { return generator_.ZufallGemischt(steuer_); }

private:
    Zufallsgenerator generator_;
    std::int32_t steuer_;
};

// Marsaglia's polar method: g = 2·u1 − 1, h = 2·u2 − 1 (u1 drawn first), w = g² + h², drawn again
// while w >= 1 or w = 0; with f = sqrt(−2·ln(w)/w) a call returns h·f and keeps g·f for the next call.
template <class Gleichverteilt>
class Polarmethode {
public:
    explicit Polarmethode(Gleichverteilt& quelle) : quelle_(quelle) {}
    double operator()() {
        if (gespeichert_) {
            gespeichert_ = false;
            return zweiter_;
        }
        double g, h, w;
        do {
            g = 2.0 * quelle_() - 1.0;
            h = 2.0 * quelle_() - 1.0;
            w = g * g + h * h;
        } while (w >= 1.0 || w == 0.0);
        const double f = std::sqrt(-2.0 * std::log(w) / w);
        zweiter_ = g * f;
        gespeichert_ = true;
        return h * f;
    }

private:
    Gleichverteilt& quelle_;
    double zweiter_ = 0;
    bool gespeichert_ = false;
};

}  // namespace vek
