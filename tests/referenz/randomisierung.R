# Reference counts for the exact permutation tests of two samples, written independently of the C++
# code. Run: Rscript tests/referenz/randomisierung.R
# For every rearrangement the statistic S is compared with the observed D (ties within 1e-9):
# K = #(S >= D - 1e-9), L = #(S <= D + 1e-9), M = #(|S| >= |D| - 1e-9) (for the variance ratio the
# two-sided size is larger/smaller), N = number of rearrangements.
suppressMessages(library(coin))
tol <- 1e-9

# Quartiles: the medians of the lower and upper half, the middle value left out for odd n.
iqr <- function(z) {
  z <- sort(z); m <- length(z)
  h <- floor(m / 2)
  median(z[(m - h + 1):m]) - median(z[1:h])
}
placement_diff <- function(x, y) {
  px <- sapply(x, function(v) sum(y < v - tol) + 0.5 * sum(abs(y - v) <= tol))
  py <- sapply(y, function(v) sum(x < v - tol) + 0.5 * sum(abs(x - v) <= tol))
  mean(px) - mean(py)
}
stat <- list(
  function(x, y) c(mean(x) - mean(y), abs(mean(x) - mean(y))),
  function(x, y) c(median(x) - median(y), abs(median(x) - median(y))),
  function(x, y) { d <- placement_diff(x, y); c(d, abs(d)) },
  function(x, y) { a <- var(x); b <- var(y); c(a / b, max(a, b) / min(a, b)) },
  function(x, y) c(var(x) - var(y), abs(var(x) - var(y))),
  function(x, y) c(iqr(x) - iqr(y), abs(iqr(x) - iqr(y))))

counts <- function(S, Sz, D, Dz) c(sum(S >= D - tol), sum(S <= D + tol), sum(Sz >= Dz - tol), length(S))

unpaired <- function(name, x, y) {
  v <- c(x, y); n1 <- length(x); N <- length(v)
  splits <- combn(N, n1)
  for (k in 0:5) {
    f <- stat[[k + 1]]
    obs <- f(x, y)
    all <- apply(splits, 2, function(i) f(v[i], v[-i]))
    cat(sprintf('        {"%s", %d, {%d, %d, %d, %d}},\n', name, k,
                counts(all[1, ], all[2, ], obs[1], obs[2])[1], counts(all[1, ], all[2, ], obs[1], obs[2])[2],
                counts(all[1, ], all[2, ], obs[1], obs[2])[3], counts(all[1, ], all[2, ], obs[1], obs[2])[4]))
  }
}

cat("unpaired, by enumeration over combn\n")
A1 <- c(1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55)
A2 <- c(0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14)
B1 <- c(3, 5, 5, 7, 2, 8)
B2 <- c(4, 4, 6, 1, 5, 9, 3)
C1 <- c(12, 15)
C2 <- c(10, 11, 9, 14, 13, 8, 16, 7, 12, 10)
unpaired("A", A1, A2)
unpaired("B", B1, B2)
unpaired("C", C1, C2)
unpaired("Cr", C2, C1)

cat("\nmean difference, coin::oneway_test(distribution = 'exact'): K, L, M from the p-values times N\n")
coin_counts <- function(name, x, y) {
  d <- data.frame(v = c(x, y), g = factor(rep(1:2, c(length(x), length(y)))))
  N <- choose(length(x) + length(y), length(x))
  pg <- pvalue(oneway_test(v ~ g, data = d, distribution = "exact", alternative = "greater"))
  pl <- pvalue(oneway_test(v ~ g, data = d, distribution = "exact", alternative = "less"))
  p2 <- pvalue(oneway_test(v ~ g, data = d, distribution = "exact"))
  cat(sprintf('        {"%s", {%.0f, %.0f, %.0f, %.0f}},\n', name, round(pg * N), round(pl * N), round(p2 * N), N))
}
coin_counts("A", A1, A2)
coin_counts("B", B1, B2)
# 16 + 17 values: 1166803110 splits.
set.seed(7)
G1 <- round(rnorm(16, 10, 2), 1)
G2 <- round(rnorm(17, 11, 2), 1)
cat("G1 <-", deparse(G1), "\nG2 <-", deparse(G2), "\n")
coin_counts("G", G1, G2)

cat("\npaired, all 2^n patterns\n")
paired <- function(name, x, y) {
  n <- length(x); d <- x - y
  pat <- as.matrix(expand.grid(rep(list(c(FALSE, TRUE)), n)))  # TRUE: sign reversed / exchanged
  # central location: sum of the signed |d|
  S <- apply(pat, 1, function(p) sum(ifelse(p, -abs(d), abs(d))))
  D <- sum(d)
  r <- counts(S, abs(S), D, abs(D))
  cat(sprintf('        {"%s", 0, {%d, %d, %d, %d}},\n', name, r[1], r[2], r[3], r[4]))
  # spread: Pitman-Morgan t of the two rows after exchanging
  tR <- function(a, b) sqrt(n - 2) * (var(a) - var(b)) / (2 * sqrt(var(a) * var(b) * (1 - cor(a, b)^2)))
  S <- apply(pat, 1, function(p) tR(ifelse(p, y, x), ifelse(p, x, y)))
  D <- tR(x, y)
  r <- counts(S, abs(S), D, abs(D))
  cat(sprintf('        {"%s", 1, {%d, %d, %d, %d}},   // t[R] = %.15g\n', name, r[1], r[2], r[3], r[4], D))
}
P1 <- c(1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30, 2.2)
P2 <- c(0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29, 1.7)
paired("P", P1, P2)
Q1 <- c(12, 15, 11, 18, 14, 13, 16, 12)
Q2 <- c(10, 15, 12, 13, 15, 11, 12, 14)
paired("Q", Q1, Q2)
