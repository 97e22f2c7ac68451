#include "kern/numerik/spline.h"

#include <stdexcept>

namespace vek {

std::vector<double> Spline(std::span<const double> x, std::span<const double> y, double yp1, double ypn) {
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n) throw std::invalid_argument("Spline: zu wenige Knoten");
    std::vector<double> y2(n, 0.0);
    std::vector<long double> u(n, 0.0L);
    if (yp1 <= 0.99e30) {
        y2[0] = -0.5;
        u[0] = (3.0L / (x[1] - x[0])) * ((static_cast<long double>(y[1]) - y[0]) / (x[1] - x[0]) - yp1);
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const long double sig = (static_cast<long double>(x[i]) - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const long double p = sig * y2[i - 1] + 2.0L;
        y2[i] = static_cast<double>((sig - 1.0L) / p);
        const long double d = (static_cast<long double>(y[i + 1]) - y[i]) / (x[i + 1] - x[i]) -
                              (static_cast<long double>(y[i]) - y[i - 1]) / (x[i] - x[i - 1]);
        u[i] = (6.0L * d / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
    }
    long double qn = 0, un = 0;
    if (ypn <= 0.99e30) {
        qn = 0.5L;
        un = (3.0L / (x[n - 1] - x[n - 2])) *
             (ypn - (static_cast<long double>(y[n - 1]) - y[n - 2]) / (x[n - 1] - x[n - 2]));
    }
    y2[n - 1] = static_cast<double>((un - qn * u[n - 2]) / (qn * y2[n - 2] + 1.0L));
    for (std::size_t k = n - 1; k-- > 0;)
        y2[k] = static_cast<double>(y2[k] * static_cast<long double>(y2[k + 1]) + u[k]);
    return y2;
}

double SplineWert(std::span<const double> xa, std::span<const double> ya, std::span<const double> y2a,
                  double x) {
    std::size_t klo = 0, khi = xa.size() - 1;
    while (khi - klo > 1) {
        const std::size_t k = (khi + klo) / 2;
        if (xa[k] > x)
            khi = k;
        else
            klo = k;
    }
    const long double h = static_cast<long double>(xa[khi]) - xa[klo];
    if (h == 0) throw std::invalid_argument("SplineWert: doppelte Knoten");
    const long double a = (xa[khi] - x) / h;
    const long double b = (x - xa[klo]) / h;
    return static_cast<double>(a * ya[klo] + b * ya[khi] +
                               ((a * a * a - a) * y2a[klo] + (b * b * b - b) * y2a[khi]) * (h * h) / 6.0L);
}

Gitterwerte Spline2D(std::span<const double> x2a, const Gitterwerte& ya) {
    Gitterwerte y2a;
    y2a.reserve(ya.size());
    for (const auto& zeile : ya) y2a.push_back(Spline(x2a, zeile, NatuerlicherRand, NatuerlicherRand));
    return y2a;
}

double Spline2DWert(std::span<const double> x1a, std::span<const double> x2a, const Gitterwerte& ya,
                    const Gitterwerte& y2a, double x1, double x2) {
    std::vector<double> spalte(ya.size());
    for (std::size_t i = 0; i < ya.size(); ++i) spalte[i] = SplineWert(x2a, ya[i], y2a[i], x2);
    const std::vector<double> y2 = Spline(x1a, spalte, NatuerlicherRand, NatuerlicherRand);
    return SplineWert(x1a, spalte, y2, x1);
}

}  // namespace vek
