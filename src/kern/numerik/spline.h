#pragma once
// Cubic splines (Press et al., Numerical Recipes, 2nd ed., 3.3 and 3.6): the second derivatives of an
// interpolating cubic spline, its value by bisection and the cubic formula, and the bicubic spline
// over a grid that splines first along the second axis and then along the first. Outside the knots
// the end interval's cubic extrapolates.
#include <span>
#include <vector>

namespace vek {

// Boundary slopes above 9.9e29 mean a natural boundary (second derivative 0).
inline constexpr double NatuerlicherRand = 1e30;

// Second derivatives at the knots x (strictly ascending, at least 2) of the spline through y.
std::vector<double> Spline(std::span<const double> x, std::span<const double> y, double yp1, double ypn);

// Value at x of the spline with knots xa, values ya and second derivatives y2a.
double SplineWert(std::span<const double> xa, std::span<const double> ya, std::span<const double> y2a,
                  double x);

using Gitterwerte = std::vector<std::vector<double>>;  // ya[i][j] at (x1a[i], x2a[j])

// Natural splines along x2a, one per row of ya.
Gitterwerte Spline2D(std::span<const double> x2a, const Gitterwerte& ya);

// Bicubic value at (x1, x2): each row's spline at x2, then a natural spline through these along x1.
double Spline2DWert(std::span<const double> x1a, std::span<const double> x2a, const Gitterwerte& ya,
                    const Gitterwerte& y2a, double x1, double x2);

}  // namespace vek
