#pragma once
// "Box-Cox-Transformation": the power x' = (x^λ − 1)/λ (log x at λ = 0) that brings one sample
// closest to a normal distribution, λ searched on an even grid by the log-likelihood; a normality test
// before, a shift constant for data that are not positive, a Kolmogorov-Smirnov test of the
// transformed values and the transformed sample as a result grid.
#include <cstdint>
#include <span>
#include <vector>

#include "kern/numerik/zeitlimit.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

class TBox_Cox {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// A grid of λ computed point by point, never stored, so that any number of points runs until the
// time limit: λ_i = Von + i·Schritt for i = 0 .. Anzahl − 1, a point within a millionth of the step of
// 0 set to exactly 0 (−4 + 4000·0.001 is not 0 in doubles; a genuine point such as −0.1 on the grid
// −1, −0.7, ... stays).
struct Lambdagitter {
    double Von = 0, Schritt = 1;
    double Anzahl = 1;  // a count as a double: 2L/h may exceed every integer type
    double Punkt(std::uint64_t i) const;
};

// The grid from −L to +L in steps of h: i = 0 .. ⌊2L/h⌋ (2L/h within 1e-9 of a whole number counts as
// that number, so +L is kept).
Lambdagitter LambdaGitter(double L, double h);

// The log-likelihood of λ for the positive values x with S = Σ ln x:
// −((n − 1)/2)·ln s² + ((n − 1)/n)·(λ − 1)·S, s² the variance of the transformed values. Nothing when
// s² is not positive.
struct BoxCoxSuche {
    double Lambda = 0;                 // best λ (the smallest among equal maxima)
    long double LogLikelihood = -1e6;  // its log-likelihood; -1e6 while none was found
    bool gefunden = false;             // some λ had a positive variance
    bool ausgelassen = false;          // some λ had none
    bool angehalten = false;           // stopped by the time limit or the user
    double bisLambda = 0;              // the last λ searched when stopped
};
// Searches the grid, polling the limit before each λ and reporting progress. Logarithms once, the
// powers as expm1(λ·ln x), the variance from sums about the first transformed value.
BoxCoxSuche LambdaSuchen(std::span<const double> x, const Lambdagitter& gitter, Zeitlimit& limit);

// The transformed values at λ.
std::vector<double> BoxCoxTransformiert(std::span<const double> x, double lambda);

// The Kolmogorov-Smirnov test of the transformed values: D against the normal distribution with their
// mean and standard deviation, p = 1.00151111992945 / (1 + exp(((√n + 0.5)·D − 0.5782088199842) /
// 0.08927021658443)) within 0..1.
double BoxCoxKolmogorovSmirnovP(int n, long double D);

}  // namespace vek
