#pragma once
// Quantiles of the standard normal distribution: AS 111 (Beasley and Springer 1977) and AS 241
// (Wichura 1988) in its 16-digit (PPND16) and 7-digit (PPND7) forms.

namespace vek {

// AS 111: z with Phi(z) = p; 0 for p <= 0 or p >= 1.
double NormalQuantilKurz(double p);

// AS 241 PPND16: z with Phi(z) = p for 0 < p < 1 (0 otherwise, as the published routine); |z| when betrag.
double NormalQuantil(double p, bool betrag);

// AS 241 PPND7: z with Phi(z) = p; fehler = 1 and result 0 when p is 0 or 1 (or outside), else fehler = 0.
double NormalQuantil7(double p, int& fehler);

}  // namespace vek
