#pragma once
// "Binomialtest": whether an event (one code of a nominal variable) occurs in a sample as often as
// an expected percentage says. Exact binomial sums, nothing approximated.
#include "kern/rechnung/rechnung.h"

namespace vek {

class TBinom {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The error probabilities of k events in n trials with probability pi (held in single precision, as
// the dialog holds it). B(i) = C(n, i) pi^i (1 - pi)^(n - i).
struct Binomialergebnis {
    long double Punkt = 0;       // B(k)
    long double Zweiseitig = 1;  // see BinomialtestRechnen
    long double P1 = 1;          // P(X >= k)
    long double P2 = 1;          // P(X <= k)
};
// Two-sided for pi = 0.5 (within 1e-9): twice the smaller tail with k taken to min(k, n - k), the
// point probability once when k = n/2. For any other pi: the sum of B(i) over every outcome no more
// likely than the observed one (B(i) <= B(k) (1 + 1e-7)), as binom.test sums it; the mirrored tail
// P(X <= k) + P(X >= n - k) fits only pi = 0.5.
Binomialergebnis BinomialtestRechnen(int n, int k, float pi);

}  // namespace vek
