#include "kern/numerik/spearman.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "kern/numerik/gamma_beta.h"
#include "kern/numerik/rangbildung.h"

namespace vek {

namespace {

// The midranks of the values in their original order, and the tie sum.
double Raenge(std::span<const double> werte, std::vector<double>& rang) {
    const std::size_t n = werte.size();
    std::vector<std::size_t> ordnung(n);
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    std::sort(ordnung.begin(), ordnung.end(),
              [&](std::size_t a, std::size_t b) { return werte[a] < werte[b]; });
    std::vector<double> sortiert(n);
    for (std::size_t i = 0; i < n; ++i) sortiert[i] = werte[ordnung[i]];
    const double bindungen = Rangbildung(sortiert);
    rang.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) rang[ordnung[i]] = sortiert[i];
    return bindungen;
}

}  // namespace

Rangkorrelation SpearmanRang(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 2) throw std::invalid_argument("SpearmanRang: n >= 2 Paare");
    std::vector<double> rx, ry;
    const long double sf = Raenge(x, rx), sg = Raenge(y, ry);
    const long double n = static_cast<long double>(x.size());
    long double D = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double d = static_cast<long double>(rx[i]) - ry[i];
        D += d * d;
    }
    const long double e = n * n * n - n;
    // The tie sum of a constant column is n^3 - n itself, so the factor is exactly 0.
    const long double fac = (1 - sf / e) * (1 - sg / e);
    Rangkorrelation k;
    k.D = D;
    k.Tx = sf;
    k.Ty = sg;
    if (fac <= 0) return k;
    k.berechenbar = true;
    const long double rs = (1 - (6 / e) * (D + (sf + sg) / 12)) / std::sqrt(fac);
    k.rs = static_cast<double>(std::clamp(rs, -1.0L, 1.0L));
    const long double f = (rs + 1) * (1 - rs);
    if (f <= 0 || n <= 2) {
        k.p = 0;
        return k;
    }
    const long double df = n - 2;
    const long double t2 = rs * rs * df / f;
    k.p = BetaI(static_cast<double>(df / 2), 0.5, static_cast<double>(df / (df + t2)));
    return k;
}

}  // namespace vek
