// The random rearrangements of both engines, drawn by ZufallGemischt from the seed -13.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "kern/numerik/zufall.h"
#include "kern/verfahren/zwei_stichproben/randomisierung_intern.h"

namespace vek::randomisierung {

namespace {

// The values not yet taken, in their pool order: take the one at a place and close the gap. The pool
// indices left stand in blocks of 32 with the number left in the blocks up to each one; the i-th value
// left is found by comparing those counts (a few vector compares for 1000 values), and only the rest of
// its block moves up, instead of all later values. The values taken are the same.
class Restliste {
public:
    static constexpr int Hoechstens = 32767;

    explicit Restliste(int n) : bloecke_(std::max(Feste, (n + Block - 1) / Block)) {
        if (n > Hoechstens) throw std::invalid_argument("Randomisierung: zu viele Werte");
        // Each block has room for a whole block behind its values, so closing a gap always moves a
        // whole block's worth. Counts of blocks behind the last value stay above every place.
        voll_.assign(static_cast<std::size_t>(bloecke_) * Platz, 0);
        vollSummen_.assign(static_cast<std::size_t>(bloecke_), Hoechstens);
        for (int i = 0; i < n; ++i)
            voll_[static_cast<std::size_t>(i / Block) * Platz + i % Block] = static_cast<std::int16_t>(i);
        for (int b = 0; b * Block < n; ++b)
            vollSummen_[b] = static_cast<std::int16_t>(std::min(n, (b + 1) * Block));
        indizes_ = voll_;
        summen_ = vollSummen_;
    }
    void Auffuellen() {
        std::copy(voll_.begin(), voll_.end(), indizes_.begin());
        std::copy(vollSummen_.begin(), vollSummen_.end(), summen_.begin());
    }

    // The pool indices (0-based) of n1 values drawn by ZufallGemischt: the i-th at the place
    // Trunc(u (N - i + 1)) + 1 of those left.
    void Ziehen(Zufallsgenerator& generator, std::int32_t& startwert, int N, int n1, int* x) {
        if (bloecke_ == Feste)
            ZiehenIn<Feste>(generator, startwert, N, n1, x);
        else
            ZiehenIn<0>(generator, startwert, N, n1, x);
    }

private:
    static constexpr int Block = 32, Platz = 2 * Block;
    // Up to 1024 values (the dialogs allow 1000): 32 blocks, their counts compared in fixed steps.
    static constexpr int Feste = 32;

    template <int Bloecke>
    VEK_SCHNELLE_SCHLEIFE void ZiehenIn(Zufallsgenerator& generator, std::int32_t& startwert, int N, int n1,
                                        int* x) {
        const int bloecke = Bloecke ? Bloecke : bloecke_;
        std::int16_t* __restrict summen = summen_.data();
        for (int i = 1; i <= n1; ++i) {
            const double u = generator.ZufallGemischt(startwert);
            const auto stelle = static_cast<std::int16_t>(static_cast<int>(std::trunc(u * (N - i + 1))) + 1);
            // The blocks before the one holding the place keep their counts (the largest of them is
            // the number of values before that block), the others lose one.
            int b = 0;
            std::int16_t davor = 0;
            for (int t = 0; t < bloecke; ++t) {
                const std::int16_t vorher = summen[t] < stelle;
                b += vorher;
                davor = std::max<std::int16_t>(davor, vorher ? summen[t] : 0);
                summen[t] = static_cast<std::int16_t>(summen[t] - (1 - vorher));
            }
            std::int16_t* block = indizes_.data() + static_cast<std::size_t>(b) * Platz;
            const int k = stelle - 1 - davor;
            x[i - 1] = block[k];
            std::int16_t rest[Block];
            std::memcpy(rest, block + k + 1, sizeof rest);
            std::memcpy(block + k, rest, sizeof rest);
        }
    }

    int bloecke_;
    std::vector<std::int16_t> voll_, indizes_, vollSummen_, summen_;
};

}  // namespace

Halt ZufallUngepaart(const UngepaarteDaten& d, const Beobachtet& b, std::int32_t R, Zaehlung& z,
                     Fortschritt& f) {
    const Schwellen schwellen(b, d.Skala.Toleranz);
    Zufallsgenerator generator;
    std::int32_t startwert = -13;
    Restliste rest(d.N);
    std::vector<int> x(static_cast<std::size_t>(d.n1));
    Arbeitsfeld feld;
    while (z.N < R) {
        rest.Auffuellen();
        rest.Ziehen(generator, startwert, d.N, d.n1, x.data());
        const Wert w = Auswerten(d, x, feld);
        // A split with a zero variance has no variance ratio: it is drawn again, not counted.
        if (!w.unmoeglich) z.Zaehlen(w, schwellen);
        if (f.Anhalten(z.N)) return f.Grund();
    }
    return Halt::Keiner;
}

Halt ZufallGepaart(const GepaarteDaten& d, const Beobachtet& b, std::int32_t R, Zaehlung& z, Fortschritt& f) {
    const Schwellen schwellen(b, d.Skala.Toleranz);
    Zufallsgenerator generator;
    std::int32_t startwert = -13;
    std::vector<char> muster(static_cast<std::size_t>(d.n));
    for (std::int32_t r = 1; r <= R; ++r) {
        // k = 0: sign -1 when u < 0.5; k = 1: the pair exchanged when u < 0.5.
        for (char& m : muster) m = generator.ZufallGemischt(startwert) < 0.5;
        z.Zaehlen(Auswerten(d, muster), schwellen);
        if (f.Anhalten(z.N)) return f.Grund();
    }
    return Halt::Keiner;
}

}  // namespace vek::randomisierung
