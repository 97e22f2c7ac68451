#pragma once
// Romberg integration: the extended trapezoidal rule refined stage by stage and extrapolated to step
// size 0 by Neville's polynomial interpolation over the last five stages (relative accuracy 1e-6,
// at most 20 stages). The error numbers depend on the procedure family that integrates.
#include <functional>
#include <span>

#include "kern/numerik/integrationsfehler.h"

namespace vek {

using Integrand = std::function<long double(long double)>;

// Neville's interpolation of the points (xa[i], ya[i]), i < n <= 25, at x; y and its error estimate dy.
void PolynomInterpolation(std::span<const long double> xa, std::span<const long double> ya, int n,
                          long double x, long double& y, long double& dy,
                          const IntegrationsFehler& fehler = FehlerFisherZ);

// Stage n (n >= 1) of the extended trapezoidal rule on [a, b]. s carries the previous stage's value;
// punkte counts the new midpoints of the next stage (set at stage 1, doubled at every stage).
void TrapezStufe(const Integrand& f, long double a, long double b, int n, long double& s, long& punkte);

// The integral of f over [a, b].
long double Romberg(const Integrand& f, long double a, long double b,
                    const IntegrationsFehler& fehler = FehlerFisherZ);

}  // namespace vek
