#include "kern/numerik/hilfsfunktionen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kern/fehler.h"

namespace vek {

long double Fakultaet(int n) {
    long double f = 1.0L;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

long double Potenz(long double basis, long double exponent) {
    if (exponent == 0) return 1.0L;
    if (std::fabs(basis) <= 1e-9L) return 0.0L;
    if (basis > 0) return std::exp(exponent * std::log(basis));
    if (exponent != std::trunc(exponent)) throw Programmabbruch(Fehlernummer::PotenzNegativeBasis);
    const long double betrag = std::exp(exponent * std::log(-basis));
    return std::fmod(exponent, 2.0L) != 0 ? -betrag : betrag;
}

long double Betrag(long double x) { return std::fabs(x); }

long double Kubikwurzel(long double x) {
    if (std::fabs(x) <= 1e-9L) return 0.0L;
    if (x < 0) throw Programmabbruch(Fehlernummer::KubikwurzelNegativ);
    return std::exp(std::log(x) / 3.0L);
}

long double ArcusSinus(long double x) {
    const long double q = x * x;
    if (q < 1.0L) return std::atan(x / std::sqrt(1.0L - q));
    if (q > 1.0L) throw ArcsinAbbruch();
    return x > 0 ? std::numbers::pi_v<long double> / 2 : -std::numbers::pi_v<long double> / 2;
}

long double Zehnerlogarithmus(long double x) {
    if (x <= 0) throw Programmabbruch(Fehlernummer::ZehnerlogarithmusNichtPositiv);
    return std::log(x) / std::log(10.0L);
}

std::int64_t Runden(long double x) {
    const long double ganz = std::trunc(x);
    const long double rest = x - ganz;
    const auto t = static_cast<std::int64_t>(ganz);
    return 0.5L - rest > 1e-9L ? t : t + 1;
}

long double Binomialkoeffizient(int n, int k) {
    if (n < k || k < 0) return 0.0L;
    const int kk = std::min(k, n - k);
    if (kk == 0) return 1.0L;
    long double b = n - kk + 1;
    for (int i = 2; i <= kk; ++i) b *= static_cast<long double>(n - kk + i) / i;
    return b;
}

double FeldMinimum(std::span<const double> feld, int n) {
    double m = feld[0];
    for (int i = 1; i < n; ++i)
        if (feld[i] < m) m = feld[i];
    return m;
}

double FeldMaximum(std::span<const double> feld, int n) {
    double m = feld[0];
    for (int i = 1; i < n; ++i)
        if (feld[i] > m) m = feld[i];
    return m;
}

long double Polynom(std::span<const long double> c, long double x) {
    long double wert = 0;
    for (std::size_t i = c.size(); i-- > 0;) wert = c[i] + x * wert;
    return wert;
}

std::int64_t Dreieckszahl(std::int64_t n) { return n * (n + 1) / 2; }

}  // namespace vek
