// The random rearrangements of both engines, drawn by ZufallGemischt from the seed -13.
#include <bit>
#include <cmath>

#include "kern/numerik/zufall.h"
#include "kern/verfahren/zwei_stichproben/randomisierung_intern.h"

namespace vek::randomisierung {

namespace {

// The values not yet taken, in their pool order: take the one at a position and close the gap.
// A Fenwick tree over the pool marks what is left, so finding the i-th remaining value costs
// O(log N) instead of moving the later values up one by one; the values taken are the same.
class Restliste {
public:
    explicit Restliste(int n) : n_(n), voll_(static_cast<std::size_t>(n) + 1) {
        for (int i = 1; i <= n; ++i) voll_[i] = i & -i;  // every value present
        hoechste_ = n > 0 ? std::bit_floor(static_cast<unsigned>(n)) : 0;
        baum_ = voll_;
    }
    void Auffuellen() { baum_ = voll_; }

    // The pool index (0-based) of the `stelle`-th value left (1-based), which is then taken out.
    int Nehmen(int stelle) {
        int pos = 0;
        for (int schritt = static_cast<int>(hoechste_); schritt > 0; schritt >>= 1) {
            const int weiter = pos + schritt;
            if (weiter <= n_ && baum_[weiter] < stelle) {
                pos = weiter;
                stelle -= baum_[weiter];
            }
        }
        for (int i = pos + 1; i <= n_; i += i & -i) --baum_[i];
        return pos;
    }

private:
    int n_;
    unsigned hoechste_ = 0;
    std::vector<int> voll_, baum_;
};

}  // namespace

Halt ZufallUngepaart(const UngepaarteDaten& d, const Beobachtet& b, std::int32_t R, Zaehlung& z,
                     Fortschritt& f) {
    const Schwellen schwellen(b);
    Zufallsgenerator generator;
    std::int32_t startwert = -13;
    Restliste rest(d.N);
    std::vector<int> x(static_cast<std::size_t>(d.n1));
    Arbeitsfeld feld;
    while (z.N < R) {
        rest.Auffuellen();
        for (int i = 1; i <= d.n1; ++i) {
            const double u = generator.ZufallGemischt(startwert);
            const int stelle = static_cast<int>(std::trunc(u * (d.N - i + 1))) + 1;
            x[static_cast<std::size_t>(i - 1)] = rest.Nehmen(stelle);
        }
        const Wert w = Auswerten(d, x, feld);
        // A split with a zero variance has no variance ratio: it is drawn again, not counted.
        if (!w.unmoeglich) z.Zaehlen(w, schwellen);
        if (f.Anhalten(z.N)) return f.Grund();
    }
    return Halt::Keiner;
}

Halt ZufallGepaart(const GepaarteDaten& d, const Beobachtet& b, std::int32_t R, Zaehlung& z, Fortschritt& f) {
    const Schwellen schwellen(b);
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
