#pragma once
// The standard normal distribution function three ways: from the incomplete gamma function (Erf),
// by algorithm AS 66 (Hill 1973) and by Romberg integration of the density.
#include "kern/numerik/integrationsfehler.h"

namespace vek {

// Phi(z) from Erf / Erfc; exactly 0.5 for |z| <= 1e-9.
double NormalVerteilung(double z);

// AS 66: Phi(z) when oben is false, 1 - Phi(z) when true.
double NormalP(double z, bool oben);

// Phi(z) when unten is true, 1 - Phi(z) otherwise, by Romberg integration with the family's error numbers.
double NormalVerteilungRomberg(double z, bool unten, const IntegrationsFehler& fehler);

}  // namespace vek
