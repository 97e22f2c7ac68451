#pragma once
// Gamma and beta family: ln Gamma by the six-term Lanczos series (GammaLn) and by ACM 291 (LogGamma),
// the regularized incomplete gamma function by series and continued fraction, the lower incomplete
// gamma ratio of AS 147, and the regularized incomplete beta function by its continued fraction.
// Iterations stop at a relative change of 3e-7 and fail after 100 steps.

namespace vek {

// ln Gamma(x), x > 0, six-term series.
long double GammaLn(long double x);

// ln Gamma(x) by shifting to x >= 7 and the Stirling series (ACM 291); error 27 for x <= 0.
long double LogGamma(long double x);

// P(a, x) by its series; errors 4 (x < 0) and 5 (no convergence). gln receives ln Gamma(a) if given.
double GammaReihe(double a, double x, long double* gln = nullptr);

// Q(a, x) by its continued fraction; error 6 (no convergence). gln receives ln Gamma(a) if given.
double GammaKettenbruch(double a, double x, long double* gln = nullptr);

// Regularized incomplete gamma P(a, x) and Q(a, x) = 1 - P(a, x); errors 7 / 8 for x < 0 or a <= 0.
double GammaP(double a, double x);
double GammaQ(double a, double x);

// Lower incomplete gamma ratio by series (AS 147); error 28 for y <= 0, p <= 0 or an underflowing
// leading factor.
long double UnvollGammaReihe(long double p, long double y);

// B(a, b) from GammaLn.
long double BetaFunktion(long double a, long double b);

// Continued fraction behind BetaI; error 9 (no convergence).
long double BetaKettenbruch(long double a, long double b, long double x);

// Regularized incomplete beta I_x(a, b); error 10 for x outside [0, 1].
double BetaI(double a, double b, double x);

// Error function and its complement, from GammaP / GammaQ.
double Erf(double x);
double Erfc(double x);

}  // namespace vek
