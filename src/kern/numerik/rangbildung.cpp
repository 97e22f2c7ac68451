#include "kern/numerik/rangbildung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kern/numerik/gleichheit.h"
#include "kern/numerik/sortieren.h"

namespace vek {

double Rangbildung(std::span<double> werte, long double massstab) {
    const std::size_t n = werte.size();
    auto a = [&](std::size_t i) -> double& { return werte[i - 1]; };  // positions 1..n
    if (massstab < 0) massstab = Massstab(werte);
    const auto Gebunden = [massstab](long double x, long double y) { return Gleich(x, y, massstab); };
    long double bindungen = 0;
    std::size_t j = 1;
    while (j < n) {
        if (!Gebunden(a(j + 1), a(j))) {
            a(j) = static_cast<double>(j);
            ++j;
            continue;
        }
        const double erster = a(j);
        std::size_t jt = j + 2;
        while (jt <= n && Gebunden(a(jt), erster)) ++jt;
        const double rang = static_cast<double>(j + jt - 1) / 2.0;
        for (std::size_t i = j; i < jt; ++i) a(i) = rang;
        const auto t = static_cast<long double>(jt - j);
        bindungen += t * t * t - t;
        j = jt;
    }
    if (j == n) a(n) = static_cast<double>(n);
    return static_cast<double>(bindungen);
}

double GemeinsameRaenge(std::span<const double> x, std::span<const double> y, std::span<double> rangX,
                        std::span<double> rangY) {
    std::vector<double> sortiert(x.begin(), x.end());
    sortiert.insert(sortiert.end(), y.begin(), y.end());
    Sortiere(std::span<double>(sortiert));
    std::vector<double> raenge = sortiert;
    const double bindungen = Rangbildung(raenge);
    auto rangVon = [&](double wert) {
        const auto stelle = std::lower_bound(sortiert.begin(), sortiert.end(), wert) - sortiert.begin();
        return raenge[static_cast<std::size_t>(stelle)];
    };
    std::transform(x.begin(), x.end(), rangX.begin(), rangVon);
    std::transform(y.begin(), y.end(), rangY.begin(), rangVon);
    return bindungen;
}

}  // namespace vek
