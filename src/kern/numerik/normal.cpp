#include "kern/numerik/gleichheit.h"
#include "kern/numerik/normal.h"

#include <cmath>
#include <numbers>

#include "kern/numerik/gamma_beta.h"
#include "kern/numerik/integration.h"

namespace vek {

double NormalVerteilung(double z) {
    if (std::fabs(z) <= static_cast<double>(ToleranzOhneEinheit)) return 0.5;
    const double wurzel2 = std::numbers::sqrt2;
    if (z > 0) return (1.0 + Erf(z / wurzel2)) / 2.0;
    return Erfc(-z / wurzel2) / 2.0;
}

double NormalP(double z, bool oben) {
    // Constants of AS 66.
    constexpr long double ltone = 7.0L, utzero = 18.66L, con = 1.28L;
    constexpr long double p = 0.398942280444L, q = 0.399903438504L, r = 0.398942280385L;
    constexpr long double a1 = 5.75885480458L, a2 = 2.62433121679L, a3 = 5.92885724438L;
    constexpr long double b1 = -29.8213557808L, b2 = 48.6959930692L;
    constexpr long double c1 = -3.8052e-8L, c2 = 3.98064794e-4L, c3 = -0.151679116635L;
    constexpr long double c4 = 4.8385912808L, c5 = 0.742380924027L, c6 = 3.99019417011L;
    constexpr long double d1 = 1.00000615302L, d2 = 1.98615381364L, d3 = 5.29330324926L;
    constexpr long double d4 = -15.1508972451L, d5 = 30.789933034L;

    long double s = z;
    bool up = oben;
    if (s < 0) {
        up = !up;
        s = -s;
    }
    long double a = 0.0L;
    if (s <= ltone || (up && s <= utzero)) {
        const long double y = s * s / 2.0L;
        if (s <= con) {
            a = 0.5L - s * (p - q * y / (y + a1 + b1 / (y + a2 + b2 / (y + a3))));
        } else {
            a = r * std::exp(-y) /
                (s + c1 + d1 / (s + c2 + d2 / (s + c3 + d3 / (s + c4 + d4 / (s + c5 + d5 / (s + c6))))));
        }
    }
    return static_cast<double>(up ? a : 1.0L - a);
}

double NormalVerteilungRomberg(double z, bool unten, const IntegrationsFehler& fehler) {
    if (z == 0) return 0.5;
    const Integrand dichte = [](long double t) { return std::exp(-t * t / 2.0L); };
    const long double wurzel2pi = std::sqrt(2.0L * std::numbers::pi_v<long double>);
    if (unten) {
        const long double integral = Romberg(dichte, 0.0L, std::fabs(static_cast<long double>(z)), fehler);
        return static_cast<double>(z >= 0 ? 0.5L + integral / wurzel2pi : 0.5L - integral / wurzel2pi);
    }
    const long double integral = Romberg(dichte, 0.0L, z, fehler);
    return static_cast<double>(1.0L - (integral / wurzel2pi + 0.5L));
}

}  // namespace vek
