#include "kern/numerik/zentralsummen.h"

#include <algorithm>
#include <cmath>

#include "kern/numerik/gleichheit.h"

namespace vek {

Zentralsummen ZentralsummenBerechnen(std::span<const double> x) {
    Zentralsummen z;
    for (const double v : x) {
        z.Summe += v;
        z.GroessterBetrag = std::max(z.GroessterBetrag, static_cast<long double>(std::fabs(v)));
    }
    const long double n = static_cast<long double>(x.size());
    z.Mittelwert = z.Summe / n;
    for (const double v : x) {
        const long double d = v - z.Mittelwert, d2 = d * d;
        z.S2 += d2;
        z.S3 += d2 * d;
        z.S4 += d2 * d2;
    }
    z.KeineVarianz = AlleGleich(x) || NullGegenueber(std::sqrt(z.S2 / (n - 1)), z);
    return z;
}

bool AlleGleich(std::span<const double> x) {
    for (const double v : x)
        if (v != x[0]) return false;
    return true;
}

bool KeineVarianz(std::span<const double> x) { return ZentralsummenBerechnen(x).KeineVarianz; }

bool NullGegenueber(long double wert, const Zentralsummen& z) {
    return Null(wert, z.GroessterBetrag);
}

}  // namespace vek
