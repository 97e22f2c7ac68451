#pragma once
// Tail probabilities of Student's t, chi-square and F (from the incomplete gamma and beta functions),
// the chi-square quantile of AS 91 (Best and Roberts 1975), and Fisher's z integrated by Romberg.

namespace vek {

// Two-sided P(|T| >= |t|) for df degrees of freedom; error 15 for df < 1.
double TVerteilungP(double t, double df);

// P(chi2 >= x) for df degrees of freedom; 0 for x > 1e30; error 13 for x < 0 or df <= 0.
double ChiQuadratP(int df, double x);

// AS 91: the chi-square value exceeded with probability alpha; 0 for alpha > 0.999998, 999999 for
// alpha < 0.000002.
double ChiQuadratQuantil(int df, double alpha);

// P(F' >= F) for F' ~ F(df1, df2); when zweiseitig twice the smaller tail (never above 1).
// Error 14 for F < 0, df1 < 1 or df2 < 1.
double FVerteilungP(double F, double df1, double df2, bool zweiseitig);

// Density of Fisher's z = ln(F)/2 with d1 and d2 degrees of freedom.
long double FisherZDichte(long double z, long double d1, long double d2);

// Upper-tail probability of Fisher's z: the density integrated from z to 20 (0 from z = 20 on); error 17
// for df < 1.
double FisherZP(double z, double df1, double df2);

}  // namespace vek
