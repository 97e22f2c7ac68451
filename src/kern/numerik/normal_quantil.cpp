#include "kern/numerik/normal_quantil.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "kern/numerik/hilfsfunktionen.h"

namespace vek {

namespace {

// The rational approximations of AS 241, shared by PPND16 and PPND7 with their own coefficients
// (lowest degree first): a/b in the centre |p - 0.5| <= 0.425, c/d and e/f in the tails. Nothing for
// p <= 0 or p >= 1.
struct Ppnd {
    std::span<const long double> a, b, c, d, e, f;

    std::optional<long double> operator()(double p) const {
        const long double q = static_cast<long double>(p) - 0.5L;
        if (std::fabs(q) <= 0.425L) {
            const long double r = 0.180625L - q * q;
            return q * Polynom(a, r) / Polynom(b, r);
        }
        long double r = q < 0 ? static_cast<long double>(p) : 1.0L - p;
        if (r <= 0) return std::nullopt;
        r = std::sqrt(-std::log(r));
        long double z;
        if (r <= 5.0L) {
            r -= 1.6L;
            z = Polynom(c, r) / Polynom(d, r);
        } else {
            r -= 5.0L;
            z = Polynom(e, r) / Polynom(f, r);
        }
        return q < 0 ? -z : z;
    }
};

}  // namespace

double NormalQuantilKurz(double p) {
    const long double q = static_cast<long double>(p) - 0.5L;
    if (std::fabs(q) <= 0.42L) {
        const long double r = q * q;
        return static_cast<double>(
            q * (((-25.44106049637L * r + 41.39119773534L) * r - 18.61500062529L) * r + 2.50662823884L) /
            ((((3.13082909833L * r - 21.06224101826L) * r + 23.08336743743L) * r - 8.4735109309L) * r +
             1.0L));
    }
    long double r = q > 0 ? 1.0L - p : static_cast<long double>(p);
    if (r <= 0) return 0.0;
    r = std::sqrt(-std::log(r));
    long double z = (((2.32121276858L * r + 4.85014127135L) * r - 2.29796479134L) * r - 2.78718931138L) /
                    ((1.63706781897L * r + 3.54388924762L) * r + 1.0L);
    if (q < 0) z = -z;
    return static_cast<double>(z);
}

double NormalQuantil(double p, bool betrag) {
    // AS 241 PPND16 coefficients (Wichura 1988), lowest degree first.
    static constexpr std::array<long double, 8> a{3.3871328727963666080e0L,  1.3314166789178437745e+2L,
                                                  1.9715909503065514427e+3L, 1.3731693765509461125e+4L,
                                                  4.5921953931549871457e+4L, 6.7265770927008700853e+4L,
                                                  3.3430575583588128105e+4L, 2.5090809287301226727e+3L};
    static constexpr std::array<long double, 8> b{1.0L,
                                                  4.2313330701600911252e+1L,
                                                  6.8718700749205790830e+2L,
                                                  5.3941960214247511077e+3L,
                                                  2.1213794301586595867e+4L,
                                                  3.9307895800092710610e+4L,
                                                  2.8729085735721942674e+4L,
                                                  5.2264952788528545610e+3L};
    static constexpr std::array<long double, 8> c{1.42343711074968357734e0L,  4.63033784615654529590e0L,
                                                  5.76949722146069140550e0L,  3.64784832476320460504e0L,
                                                  1.27045825245236838258e0L,  2.41780725177450611770e-1L,
                                                  2.27238449892691845833e-2L, 7.74545014278341407640e-4L};
    static constexpr std::array<long double, 8> d{1.0L,
                                                  2.05319162663775882187e0L,
                                                  1.67638483018380384940e0L,
                                                  6.89767334985100004550e-1L,
                                                  1.48103976427480074590e-1L,
                                                  1.51986665636164571966e-2L,
                                                  5.47593808499534494600e-4L,
                                                  1.05075007164441684324e-9L};
    static constexpr std::array<long double, 8> e{6.65790464350110377720e0L,  5.46378491116411436990e0L,
                                                  1.78482653991729133580e0L,  2.96560571828504891230e-1L,
                                                  2.65321895265761230930e-2L, 1.24266094738807843860e-3L,
                                                  2.71155556874348757815e-5L, 2.01033439929228813265e-7L};
    static constexpr std::array<long double, 8> f{1.0L,
                                                  5.99832206555887937690e-1L,
                                                  1.36929880922735805310e-1L,
                                                  1.48753612908506148525e-2L,
                                                  7.86869131145613259100e-4L,
                                                  1.84631831751005468180e-5L,
                                                  1.42151175831644588870e-7L,
                                                  2.04426310338993978564e-15L};

    const auto z = Ppnd{a, b, c, d, e, f}(p);
    if (!z) return 0.0;
    return static_cast<double>(betrag ? std::fabs(*z) : *z);
}

double NormalQuantil7(double p, int& fehler) {
    // AS 241 PPND7 coefficients, lowest degree first.
    static constexpr std::array<long double, 4> a{3.3871327179L, 50.434271938L, 159.29113202L, 59.10937472L};
    static constexpr std::array<long double, 4> b{1.0L, 17.895169469L, 78.757757664L, 67.1875636L};
    static constexpr std::array<long double, 4> c{1.4234372777L, 2.75681539L, 1.3067284816L, 0.17023821103L};
    static constexpr std::array<long double, 3> d{1.0L, 0.7370016425L, 0.12021132975L};
    static constexpr std::array<long double, 4> e{6.657905115L, 3.081226386L, 0.42868294337L,
                                                  0.017337203997L};
    static constexpr std::array<long double, 3> f{1.0L, 0.24197894225L, 0.012258202635L};

    const auto z = Ppnd{a, b, c, d, e, f}(p);
    fehler = z ? 0 : 1;
    return z ? static_cast<double>(*z) : 0.0;
}

}  // namespace vek
