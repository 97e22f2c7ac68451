# Reference values for the Mann-Whitney U test.
# Run: Rscript tests/referenz/u_test.R
#
# 1. Samples without ties, both at most 40 values: wilcox.test(exact = TRUE). R's W is the U of the
#    first sample (pairs with the first value above). "greater" is hypothesis 1 (the first sample is
#    larger, p1), "less" hypothesis 2 (p2).
zeige <- function(name, x, y) {
  f <- function(a) wilcox.test(x, y, alternative = a, exact = TRUE)
  cat(sprintf("%s: n = %d/%d  W = %g  R1 = %g  R2 = %g\n  p = %.17g  p1 = %.17g  p2 = %.17g\n", name,
              length(x), length(y), f("two.sided")$statistic, sum(rank(c(x, y))[seq_along(x)]),
              sum(rank(c(x, y))[-seq_along(x)]), f("two.sided")$p.value, f("greater")$p.value,
              f("less")$p.value))
}
a <- c(0.73, 1.94, 2.51, 0.12, 3.07, 1.48, 2.22, 0.95, 1.61, 2.88)
b <- c(1.05, 2.67, 3.41, 2.03, 3.96, 1.77, 3.18, 2.45)
zeige("10/8", a, b)
zeige("8/10", b, a)
# 40 and 40 values without ties (drawn once, rounded to 3 decimals; ties excluded by construction).
set.seed(7); g40 <- round(rnorm(40, 10, 2), 3); set.seed(8); h40 <- round(rnorm(40, 11, 2), 3) + 0.0001
stopifnot(!anyDuplicated(c(g40, h40)))
cat("g40 <-", deparse(g40), "\nh40 <-", deparse(h40), "\n")
zeige("40/40", g40, h40)
# Direction: ten small values against three large ones. R1 = 55 > R2 = 36, yet the first sample is
# the smaller one: p1 (first larger) must be large, p2 = 1/choose(13, 3).
zeige("Richtung", 1:10, 11:13)

# 2. Normal approximation (a sample above 40 values), the rule written out in R: midranks, tie sum T,
#    sigma, the size-dependent start and the correction in J. Sizes in the order given (row 1, row 2).
naeherung <- function(x, y) {
  n1 <- length(x); n2 <- length(y); N <- n1 + n2
  r <- rank(c(x, y)); R2 <- sum(r[-(1:n1)]); t <- table(c(x, y)); T <- sum(t^3 - t)
  U1 <- n1 * n2 + n2 * (n2 + 1) / 2 - R2; U2 <- n1 * n2 - U1; U <- min(U1, U2)
  s <- sqrt((N^3 - N - T) * n1 * n2 / (12 * N * (N - 1)))
  z <- (U - n1 * n2 / 2) / s
  if (n1 > 2 * n2 && n1 <= 3 * n2) z <- (U - n1 * n2 / 2 - 0.5) / s
  if (n1 > 3 * n2) z <- z + (1 / (10 * n2) - 1 / (10 * n1)) * (z^3 - 3 * z)
  J <- 20 * n1 * n2 * (N + 1) / (n1^2 + n2^2 + n1 * n2 + n1 + n2)
  a <- (155 * z^4 - 416 * z^2 - 195) / 42
  z <- z * ((z^2 - 3) / J + 1 + a / J^2)
  unten <- pnorm(z); oben <- 1 - pnorm(z)
  erste <- U1 > U2 + 1e-9
  cat(sprintf("  n = %d/%d  R1 = %.17g  R2 = %.17g  U = %.17g  T = %g\n  z = %.17g  p = %.17g  p1 = %.17g  p2 = %.17g\n",
              n1, n2, N * (N + 1) / 2 - R2, R2, U, T, z, min(1, 2 * pnorm(-abs(z))),
              if (erste) unten else oben, if (erste) oben else unten))
}
# 41 against 3 (cubic correction, 41 > 3 * 3), integers with ties.
x41 <- c(5, 3, 8, 1, 9, 2, 7, 4, 6, 5, 3, 8, 2, 6, 4, 7, 1, 9, 5, 5, 3, 6, 8, 2, 4, 7, 9, 1, 6, 3, 5, 8, 2, 4, 7, 6, 9, 3, 5, 1, 4)
y3 <- c(8, 10, 12)
cat("41/3\n"); naeherung(x41, y3)
# 100 against 41 (2 * 41 < 100 <= 3 * 41: the 0.5 step), and 45 against 50 (plain), no ties.
x100 <- (1:100) * 0.37 + (1:100) / 1000
y41 <- (1:41) * 0.53 + 2.05 + (1:41) / 997
stopifnot(!anyDuplicated(c(x100, y41)))
cat("100/41\n"); naeherung(x100, y41)
x45 <- x100[1:45]; y50 <- c(y41, x100[91:99] + 0.5)
stopifnot(!anyDuplicated(c(x45, y50)))
cat("45/50\n"); naeherung(x45, y50)

# 3. The spread check of the dialog on the 10/8 samples: Brown-Forsythe (absolute deviations from the
#    group medians, one-way analysis of variance; both groups below 20 values, so Satterthwaite's
#    degrees of freedom), and the medians the report prints.
bf <- function(...) {
  g <- list(...); z <- lapply(g, function(v) abs(v - median(v))); n <- sapply(g, length)
  N <- sum(n); k <- length(g); zq <- sapply(z, mean); zg <- sum(unlist(z)) / N
  ssb <- sum(n * (zq - zg)^2); ss <- mapply(function(v, m) sum((v - m)^2), z, zq)
  F <- (N - k) * ssb / ((k - 1) * sum(ss))
  df2 <- if (sum(n < 20) >= 2) sum(ss)^2 / sum(ss^2 / (n - 1)) else N - k
  pf(F, k - 1, df2, lower.tail = FALSE)
}
cat(sprintf("Brown-Forsythe 10/8: p = %.17g  medians %.17g %.17g\n", bf(a, b), median(a), median(b)))
cat(sprintf("Brown-Forsythe 1..10/11..13: p = %.17g\n", bf(1:10, 11:13)))
wide <- c(-30, -12, 0.5, 4, 21, 38)
cat(sprintf("Brown-Forsythe 10/8 against wide: p = %.17g  median %.17g\n", bf(a, wide), median(wide)))
