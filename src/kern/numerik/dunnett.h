#pragma once
// Two-sided many-to-one probability of Dunnett's test.

namespace vek {

// 1 - P(|Z_i| < |d| for i = 1..k) for k standard normal variates with common correlation 0.5: the
// multivariate normal integral with product correlation structure of AS 251 (Dunnett 1989), all
// coefficients sqrt(0.5), both limits finite, Simpson's rule with bisection, interval width 0.24, at
// most 800 integrand evaluations; the fault codes of AS 251 are ignored. Unlike the published routine
// there is no limit of 50 variates (it would return probability 0, so a p-value of 1). For d = 0 or
// k < 1 the result is 1, as AS 251 rejects those limits with probability 0. fehlerschranke is the error
// bound of AS 251; error 16 when the normal quantile that cuts the integration range fails.
double DunnettP(int k, double d, double fehlerschranke = 1e-5);

}  // namespace vek
