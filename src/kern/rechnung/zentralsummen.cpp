#include "kern/rechnung/zentralsummen.h"

namespace vek {

Zentralsummen ZentralsummenBerechnen(std::span<const double> x) {
    Zentralsummen z;
    for (const double v : x) z.Summe += v;
    z.Mittelwert = z.Summe / static_cast<long double>(x.size());
    for (const double v : x) {
        const long double d = v - z.Mittelwert, d2 = d * d;
        z.S2 += d2;
        z.S3 += d2 * d;
        z.S4 += d2 * d2;
    }
    return z;
}

bool AlleGleich(std::span<const double> x) {
    for (const double v : x)
        if (v != x[0]) return false;
    return true;
}

}  // namespace vek
