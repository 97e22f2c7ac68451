#pragma once
// Kolmogorov-Smirnov test against a normal distribution with mean and standard deviation estimated
// from the sample, with Lilliefors' correction of the p-value (Lilliefors 1967): for n <= 40 by a
// simulation of 20000 samples from a fixed seed, so the same data always give the same p; for n >= 41
// by a bicubic natural spline through a table of p over D and n, clamped to [0, 1].
#include <array>
#include <span>

#include "kern/numerik/normalzufall.h"

namespace vek {

class Zeitlimit;

// Knuth's subtractive generator in the floating form of Press et al. (ran3: MBIG 4000000,
// MSEED 1618033, factor 2.5e-7) and the polar method of Box, Muller and Marsaglia over it (gasdev).
// One object is the whole state of one simulation.
class Subtraktivgenerator {
public:
    // Uniform deviate in [0, 1); a negative idum restarts the generator from that seed and becomes 1.
    double Zufall3(int& idum);
    // Standard normal deviate; the second deviate of each pair is kept for the next call.
    double NormalZufall(int& idum);

private:
    KnuthZufall knuth_;
    double gespeichert_ = 0;
    bool hatGespeichert_ = false;
};

// D of the n >= 2 values (not changed) against the normal distribution with their own mean and
// standard deviation (taken in two passes, so a large common offset costs no digits); values without
// variance are only centred. Phi by Romberg integration (error numbers 19 and 20).
long double KolmogorovSmirnovD(std::span<const double> x);

// p of the test for the n >= 2 values (not changed); D receives the statistic. Values without variance
// (KeineVarianz, zentralsummen.h) give D = 0.5 and p = 0. fortschritt, if given, receives the fraction
// of the simulation done.
double KolmogorovSmirnovLilliefors(std::span<const double> x, long double& D,
                                   Zeitlimit* fortschritt = nullptr);

// The simulated p for n values with statistic D: the share of 20000 samples whose D is at least D.
double LillieforsSimuliert(int n, long double D, Zeitlimit* fortschritt = nullptr);

// p read from the Lilliefors table for n values (meant for n >= 41) and statistic D, clamped to [0, 1];
// a D beyond the table's last row (0.3) is read at that row.
double LillieforsTabelle(int n, double D);

}  // namespace vek
