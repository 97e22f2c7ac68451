#include "kern/numerik/integration.h"

#include <array>
#include <cmath>

#include "kern/fehler.h"

namespace vek {

void PolynomInterpolation(std::span<const long double> xa, std::span<const long double> ya, int n,
                          long double x, long double& y, long double& dy, const IntegrationsFehler& fehler) {
    // 1-based tables as in Neville's scheme.
    std::array<long double, 26> c{}, d{};
    int ns = 1;
    long double dif = std::fabs(x - xa[0]);
    for (int i = 1; i <= n; ++i) {
        const long double dift = std::fabs(x - xa[i - 1]);
        if (dift < dif) {
            ns = i;
            dif = dift;
        }
        c[i] = ya[i - 1];
        d[i] = ya[i - 1];
    }
    y = ya[ns - 1];
    --ns;
    for (int m = 1; m < n; ++m) {
        for (int i = 1; i <= n - m; ++i) {
            const long double ho = xa[i - 1] - x;
            const long double hp = xa[i + m - 1] - x;
            const long double w = c[i + 1] - d[i];
            long double den = ho - hp;
            if (fehler.nennerToleranz ? std::fabs(den) <= 1e-9L : den == 0)
                throw Programmabbruch(fehler.interpolation);
            den = w / den;
            d[i] = hp * den;
            c[i] = ho * den;
        }
        if (2 * ns < n - m) {
            dy = c[ns + 1];
        } else {
            dy = d[ns];
            --ns;
        }
        y += dy;
    }
}

void TrapezStufe(const Integrand& f, long double a, long double b, int n, long double& s, long& punkte) {
    if (n == 1) {
        s = (b - a) * (f(a) + f(b)) / 2.0L;
        punkte = 1;
        return;
    }
    const long double del = (b - a) / punkte;
    long double x = a + del / 2.0L;
    long double summe = 0.0L;
    for (long j = 1; j <= punkte; ++j, x += del) summe += f(x);
    s = (s + (b - a) * summe / punkte) / 2.0L;
    punkte *= 2;
}

long double Romberg(const Integrand& f, long double a, long double b, const IntegrationsFehler& fehler) {
    constexpr int maxStufen = 20;
    constexpr int punkte = 5;
    std::array<long double, maxStufen + 2> s{}, h{};
    long zaehler = 0;
    h[1] = 1.0L;
    for (int j = 1; j <= maxStufen; ++j) {
        TrapezStufe(f, a, b, j, s[j], zaehler);
        if (j >= punkte) {
            long double ss = 0, dss = 0;
            PolynomInterpolation(std::span(h).subspan(j - punkte + 1, punkte),
                                 std::span(s).subspan(j - punkte + 1, punkte), punkte, 0.0L, ss, dss, fehler);
            if (std::fabs(dss) < 1e-6L * std::fabs(ss)) return ss;
        }
        s[j + 1] = s[j];
        h[j + 1] = h[j] / 4.0L;
    }
    throw Programmabbruch(fehler.romberg);
}

}  // namespace vek
