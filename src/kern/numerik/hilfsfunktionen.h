#pragma once
// Elementary routines shared by all procedures: factorial, powers, roots, rounding, binomial
// coefficients, array extremes. Zero tests use the absolute tolerance 1e-9; domain errors throw
// vek::Programmabbruch with the routine's number.
#include <cstdint>
#include <span>

namespace vek {

// n! in extended precision; 1 for n <= 0.
long double Fakultaet(int n);

// basis^exponent; 1 for exponent 0 (any basis, 0 included), else 0 when the basis is 0 within 1e-9.
// A negative basis needs an integral exponent (error 1) and gives a negative result for odd exponents.
long double Potenz(long double basis, long double exponent);

long double Betrag(long double x);

// Cube root of x >= 0; 0 when x is 0 within 1e-9, error 2 below.
long double Kubikwurzel(long double x);

// arcsin(x) as arctan(x / sqrt(1 - x^2)); +-pi/2 at x = +-1; ArcsinAbbruch() for |x| > 1.
long double ArcusSinus(long double x);

// log10(x); error 3 for x <= 0.
long double Zehnerlogarithmus(long double x);

// Rounds half up with a tolerance of 1e-9 on the fraction; negative values are truncated towards zero.
std::int64_t Runden(long double x);

// n over k in extended precision; 0 when n < k or k < 0.
long double Binomialkoeffizient(int n, int k);

// Smallest / largest of the first n entries (n >= 1).
double FeldMinimum(std::span<const double> feld, int n);
double FeldMaximum(std::span<const double> feld, int n);

// c[0] + x * (c[1] + x * (... + x * c[k-1])) by Horner's rule; c[0] alone for k = 1, 0 for k = 0.
long double Polynom(std::span<const long double> c, long double x);

// n(n+1)/2.
std::int64_t Dreieckszahl(std::int64_t n);

}  // namespace vek
