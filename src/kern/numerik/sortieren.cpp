#include "kern/numerik/sortieren.h"

#include <limits>
#include <vector>

namespace vek {

double Median(std::span<const double> sortiert) {
    const std::size_t n = sortiert.size();
    if (n == 0) return std::numeric_limits<double>::quiet_NaN();
    if (n % 2 == 1) return sortiert[n / 2];
    return static_cast<double>((static_cast<long double>(sortiert[n / 2 - 1]) + sortiert[n / 2]) / 2);
}

double MedianVon(std::span<const double> werte) {
    std::vector<double> sortiert(werte.begin(), werte.end());
    Sortiere(std::span<double>(sortiert));
    return Median(sortiert);
}

}  // namespace vek
