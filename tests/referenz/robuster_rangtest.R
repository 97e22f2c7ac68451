# Reference values for the robust rank-order test (Fligner-Policello), from its definition written out
# in R: placements with ties (equal within 1e-13 of the largest |value|, the program's rule) counting
# half, Û, and for the exact error probabilities every split of the pooled values (combn) with its Û
# compared to the observed one (within 1e-9: Û has no unit).
# Run: Rscript tests/referenz/robuster_rangtest.R   (a minute: the 10/10 case lists 184756 splits)
tol <- 1e-9
uhat <- function(x, y) {
  g <- 1e-13 * max(abs(c(x, y)))
  P <- sapply(x, function(v) sum(v - y > g) + 0.5 * sum(abs(v - y) <= g))
  Q <- sapply(y, function(v) sum(v - x > g) + 0.5 * sum(abs(v - x) <= g))
  Pq <- mean(P); Qq <- mean(Q)
  d <- 2 * sqrt(sum((P - Pq)^2) + sum((Q - Qq)^2) + Pq * Qq)
  if (abs(d) > tol) (length(y) * Qq - length(x) * Pq) / d else if (Pq != 0) -99999999 else 99999999
}
exakt <- function(x, y) {
  v <- c(x, y); n1 <- length(x); u0 <- uhat(x, y)
  u <- apply(combn(length(v), n1), 2, function(s) uhat(v[s], v[-s]))
  po <- mean(u >= u0 - tol); pu <- mean(u <= u0 + tol)
  cat(sprintf("  n = %d/%d  K = %d  U = %.17g\n  po = %.17g  pu = %.17g  p = %.17g\n", n1, length(y),
              length(u), u0, po, pu, min(1, 2 * if (u0 <= 0) pu else po)))
}
naeherung <- function(x, y) {
  u0 <- uhat(x, y); pu <- pnorm(u0)
  cat(sprintf("  n = %d/%d  U = %.17g\n  po = %.17g  pu = %.17g  p = %.17g\n", length(x), length(y), u0,
              1 - pu, pu, min(1, 2 * if (u0 <= 0) pu else 1 - pu)))
}
cat("Trennung 1,2,3 / 4,5,6\n"); exakt(c(1, 2, 3), c(4, 5, 6))
cat("Trennung 4,5,6 / 1,2,3\n"); exakt(c(4, 5, 6), c(1, 2, 3))
a <- c(0.73, 1.94, 2.51, 0.12, 3.07, 1.48, 2.22, 0.95, 1.61, 2.88)
b <- c(1.05, 2.67, 3.41, 2.03, 3.96, 1.77, 3.18, 2.45)
cat("10/8\n"); exakt(a, b)
cat("10/10\n"); exakt(a, c(b, 4.21, 0.66))
# The U-test dialog's alternative: a against samples of wider spread.
cat("10/6 weit\n"); exakt(a, c(-30, -12, 0.5, 4, 21, 38))
# The U-test dialog's alternative for ten small values against three large ones.
cat("Trennung 1..10 / 11..13\n"); exakt(1:10, 11:13)
# Ties, integers: 7 against 6.
cat("Bindungen 7/6\n"); exakt(c(3, 5, 5, 7, 2, 9, 5), c(4, 5, 8, 8, 10, 7))
# Ties but for rounding (5e-14 apart) and a row 1 smaller than row 2 (as the t-test passes them).
cat("Toleranz 4/9\n"); exakt(c(1, 2 + 5e-14, 4, 6), c(2, 3, 1 + 4e-14, 5, 7, 8, 2.5, 9, 6))
# Values that differ only beyond the seventh digit are not tied.
cat("1e6 4/5\n"); exakt(1e6 + c(0.01, 0.03, 0.05, 0.06), 1e6 + c(0.02, 0.04, 0.07, 0.08, 0.09))
# Normal approximation: 15/15 (155117520 splits), and 150/150 (more than 263 values).
x15 <- c(a, 1.11, 2.37, 0.58, 3.33, 1.86)
y15 <- c(b, 2.14, 3.72, 1.29, 2.96, 4.05, 0.91, 3.55)
cat("15/15\n"); naeherung(x15, y15)
x150 <- ((1:150) * 37) %% 101 + (1:150) / 1000
y150 <- ((1:150) * 53) %% 97 + 3 + (1:150) / 997
cat("150/150\n"); naeherung(x150, y150)
