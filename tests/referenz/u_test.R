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

# 2. Beyond 40 values and with ties. Exact where the exact distribution is cheap: without ties
#    wilcox.test(exact = TRUE); with ties the conditional distribution of the rank sum given the
#    midranks, by coin's wilcox_test(distribution = "exact") (Debian r-cran-coin; two-sided: the rank
#    sums at least as far from their mean), checked on a small case by enumerating all splits.
#    Beyond, the normal approximation wilcox.test(exact = FALSE, correct = TRUE).
#    Each as p, p1 ("greater", the first sample larger), p2 ("less").
suppressMessages(library(coin))
f17 <- function(v) paste(sprintf("%.17g", v), collapse = " ")
exakt <- function(name, x, y) {
  w <- sapply(c("two.sided", "greater", "less"), function(a) wilcox.test(x, y, exact = TRUE, alternative = a)$p.value)
  cat(name, " W =", wilcox.test(x, y, exact = TRUE)$statistic, " p p1 p2:", f17(w), "\n")
}
bedingt <- function(name, x, y) {
  d <- data.frame(v = c(x, y), g = factor(rep(1:2, c(length(x), length(y)))))
  w <- sapply(c("two.sided", "greater", "less"), function(a)
    pvalue(wilcox_test(v ~ g, data = d, distribution = "exact", alternative = a)))
  cat(name, " coin p p1 p2:", f17(w), "\n")
}
aufzaehlung <- function(name, x, y) {
  r <- rank(c(x, y)); n1 <- length(x); N <- length(r); s <- sum(r[1:n1]); mu <- n1 * (N + 1) / 2
  S <- combn(N, n1, function(i) sum(r[i]))
  cat(name, " all splits p p1 p2:", f17(c(mean(abs(S - mu) >= abs(s - mu) - 1e-9), mean(S >= s - 1e-9),
                                          mean(S <= s + 1e-9))), "\n")
}
naeherung <- function(name, x, y) {
  w <- sapply(c("two.sided", "greater", "less"), function(a)
    wilcox.test(x, y, exact = FALSE, correct = TRUE, alternative = a)$p.value)
  r <- rank(c(x, y)); t <- table(c(x, y))
  cat(name, " R1 =", sum(r[seq_along(x)]), " R2 =", sum(r[-seq_along(x)]), " W =",
      wilcox.test(x, y, exact = FALSE)$statistic, " T =", sum(t^3 - t), " p p1 p2:", f17(w), "\n")
}
# 41 against 3 without ties: the former size corrections gave p = 0.0441 and rejected.
exakt("41/3", 1:41, c(21.5, 41.6, 41.7))
x100 <- (1:100) * 0.37 + (1:100) / 1000; y41 <- (1:41) * 0.53 + 2.05 + (1:41) / 997
x45 <- x100[1:45]; y50 <- c(y41, x100[91:99] + 0.5)
stopifnot(!anyDuplicated(c(x100, y41)), !anyDuplicated(c(x45, y50)))
exakt("100/41", x100, y41)
exakt("45/50", x45, y50)
# With ties: 8 against 7 and 41 against 3.
tx <- c(1, 2, 2, 3, 3, 3, 4, 5); ty <- c(3, 4, 4, 5, 5, 6, 6)
bedingt("8/7", tx, ty); aufzaehlung("8/7", tx, ty)
x41 <- c(5, 3, 8, 1, 9, 2, 7, 4, 6, 5, 3, 8, 2, 6, 4, 7, 1, 9, 5, 5, 3, 6, 8, 2, 4, 7, 9, 1, 6, 3, 5, 8, 2, 4, 7, 6, 9, 3, 5, 1, 4)
bedingt("41/3", x41, c(8, 10, 12))
# Beyond the exact count: 300 against 280 with ties (quarters), 300 against 250 without.
naeherung("300/280", (((1:300) * 37) %% 101) / 4, (((1:280) * 53) %% 103) / 4 + 3)
x300 <- (1:300) * 0.37 + (1:300) / 1000; y250 <- (1:250) * 0.53 + 2.05 + (1:250) / 997
stopifnot(!anyDuplicated(c(x300, y250)))
naeherung("300/250", x300, y250)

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
