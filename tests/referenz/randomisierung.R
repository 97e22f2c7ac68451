# Reference counts for the exact permutation tests of two samples, written independently of the C++
# code. Run: Rscript tests/referenz/randomisierung.R
# For every rearrangement the statistic S is compared with the observed D, ties by the program's rule:
# K = #(S >= D - tol), L = #(S <= D + tol), M = #(|S| >= |D| - tol) (for the variance ratio the
# two-sided size is larger/smaller), N = number of rearrangements. tol is 1e-13 of the data's largest
# |x| for statistics in the data's unit, 1e-13 of that times the largest |x - mean| for the variance
# difference, and 1e-9 for statistics without a unit (placements, variance ratio, t[R]).
suppressMessages(library(coin))
tol <- 1e-9
rel <- 1e-13

# Quartiles: the medians of the lower and upper half, the middle value left out for odd n.
iqr <- function(z) {
  z <- sort(z); m <- length(z)
  h <- floor(m / 2)
  median(z[(m - h + 1):m]) - median(z[1:h])
}
placement_diff <- function(x, y) {
  g <- rel * max(abs(c(x, y)))
  px <- sapply(x, function(v) sum(y < v - g) + 0.5 * sum(abs(y - v) <= g))
  py <- sapply(y, function(v) sum(x < v - g) + 0.5 * sum(abs(x - v) <= g))
  mean(px) - mean(py)
}
# The tolerance of statistic k (0-based) for the pooled values v.
tol_k <- function(k, v) {
  m <- max(abs(v))
  switch(k + 1, rel * m, rel * m, tol, tol, rel * m * max(abs(v - mean(v))), rel * m)
}
stat <- list(
  function(x, y) c(mean(x) - mean(y), abs(mean(x) - mean(y))),
  function(x, y) c(median(x) - median(y), abs(median(x) - median(y))),
  function(x, y) { d <- placement_diff(x, y); c(d, abs(d)) },
  function(x, y) { a <- var(x); b <- var(y); c(a / b, max(a, b) / min(a, b)) },
  function(x, y) c(var(x) - var(y), abs(var(x) - var(y))),
  function(x, y) c(iqr(x) - iqr(y), abs(iqr(x) - iqr(y))))

counts <- function(S, Sz, D, Dz, tol) c(sum(S >= D - tol), sum(S <= D + tol), sum(Sz >= Dz - tol), length(S))

unpaired <- function(name, x, y) {
  v <- c(x, y); n1 <- length(x); N <- length(v)
  splits <- combn(N, n1)
  for (k in 0:5) {
    f <- stat[[k + 1]]
    obs <- f(x, y)
    all <- apply(splits, 2, function(i) f(v[i], v[-i]))
    r <- counts(all[1, ], all[2, ], obs[1], obs[2], tol_k(k, v))
    cat(sprintf('        {"%s", %d, {%d, %d, %d, %d}},\n', name, k, r[1], r[2], r[3], r[4]))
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
# 16 + 17 values at full precision (no ties), the data of the speed anchor.
F1 <- c(9.6986540582071026, 11.038116730545907, 11.175079409803782, 9.8413338778895803, 7.6512779702612335,
        10.617444235276741, 6.7922429146330128, 11.982579250105424, 12.046440889400738, 11.680290877766966,
        10.240157215911442, 9.1474898891085878, 10.917852487008055, 11.290095895387831, 11.223061098580398,
        8.2215774122624108)
F2 <- c(14.087784697384436, 8.5164727902299155, 13.206894680782566, 12.96554471335115, 11.608654348066402,
        7.8905635676093908, 14.139781552800621, 12.376899386568159, 10.644792682096831, 12.458402531858177,
        14.066501862894288, 12.013156896010766, 11.066655352526615, 8.0648985697248445, 13.038315431858035,
        9.813321333553116, 12.624819779921587)
coin_counts("F", F1, F2)
# Without ties the statistics of 1.17e9 splits lie about 1e-8 apart, and coin's ties reach further
# than the program's (it counts 7 and 8 splits more). All splits, by the subset sums of the first 16
# and the last 17 values, with the program's ties (13 s):
halves_mean <- function(name, x, y) {
  v <- c(x, y); n1 <- length(x); n2 <- length(y); N <- n1 + n2; h <- N %/% 2
  tol <- tol_k(0, v)
  Tot <- sum(v); D <- mean(x) - mean(y)
  sums <- function(w) lapply(0:length(w), function(k) if (k == 0) 0 else combn(length(w), k, function(i) sum(w[i])))
  A <- sums(v[1:h]); B <- sums(v[(h + 1):N])
  K <- 0; L <- 0; M <- 0
  for (a in 0:h) {
    b <- n1 - a
    if (b < 0 || b > N - h) next
    for (s in A[[a + 1]]) {
      S <- (s + B[[b + 1]]) / n1 - (Tot - s - B[[b + 1]]) / n2
      K <- K + sum(S >= D - tol); L <- L + sum(S <= D + tol); M <- M + sum(abs(S) >= abs(D) - tol)
    }
  }
  cat(sprintf('        {"%s", {%.0f, %.0f, %.0f, %.0f}},\n', name, K, L, M, choose(N, n1)))
}
halves_mean("F", F1, F2)

cat("\npaired, all 2^n patterns\n")
paired <- function(name, x, y) {
  n <- length(x); d <- x - y
  pat <- as.matrix(expand.grid(rep(list(c(FALSE, TRUE)), n)))  # TRUE: sign reversed / exchanged
  # central location: sum of the signed |d|
  S <- apply(pat, 1, function(p) sum(ifelse(p, -abs(d), abs(d))))
  D <- sum(d)
  r <- counts(S, abs(S), D, abs(D), rel * max(abs(c(x, y))))
  cat(sprintf('        {"%s", 0, {%d, %d, %d, %d}},\n', name, r[1], r[2], r[3], r[4]))
  # spread: Pitman-Morgan t of the two rows after exchanging
  tR <- function(a, b) sqrt(n - 2) * (var(a) - var(b)) / (2 * sqrt(var(a) * var(b) * (1 - cor(a, b)^2)))
  S <- apply(pat, 1, function(p) tR(ifelse(p, y, x), ifelse(p, x, y)))
  D <- tR(x, y)
  r <- counts(S, abs(S), D, abs(D), tol)
  cat(sprintf('        {"%s", 1, {%d, %d, %d, %d}},   // t[R] = %.15g\n', name, r[1], r[2], r[3], r[4], D))
}
P1 <- c(1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30, 2.2)
P2 <- c(0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29, 1.7)
paired("P", P1, P2)
Q1 <- c(12, 15, 11, 18, 14, 13, 16, 12)
Q2 <- c(10, 15, 12, 13, 15, 11, 12, 14)
paired("Q", Q1, Q2)

cat("\nsplits C(n1 + n2, n1), exactly (R's choose is exact below 2^53)\n")
for (p in list(c(27, 2), c(2, 27), c(5, 6), c(16, 17), c(17, 17), c(20, 20), c(2, 998), c(3, 997), c(4, 996),
               c(10, 25), c(15, 18), c(1, 1), c(500, 500)))
  cat(sprintf("        {%d, %d, %.0f},\n", p[1], p[2], choose(p[1] + p[2], p[1])))

cat("\npaired spread where exchanging gives a zero variance: such a pattern counts as a tie\n")
tie_counts <- function(x, y) {
  n <- length(x)
  pat <- as.matrix(expand.grid(rep(list(c(FALSE, TRUE)), n)))
  tR <- function(a, b) {
    z <- (rel * max(abs(c(x, y))))^2
    if (var(a) <= z || var(b) <= z || 1 - cor(a, b)^2 <= 1e-12) return(NA)
    sqrt(n - 2) * (var(a) - var(b)) / (2 * sqrt(var(a) * var(b) * (1 - cor(a, b)^2)))
  }
  S <- apply(pat, 1, function(p) tR(ifelse(p, y, x), ifelse(p, x, y)))
  D <- tR(x, y)
  tie <- is.na(S)
  cat(sprintf("        {%d, %d, %d, %d},   // %d of them ties, t[R] = %.15g\n",
              sum(tie | (!tie & S >= D - tol)), sum(tie | (!tie & S <= D + tol)),
              sum(tie | (!tie & abs(S) >= abs(D) - tol)), length(S), sum(tie), D))
}
tie_counts(c(1, 1, 2, 4), c(2, 3, 1, 1))

cat("\nShapiro-Wilk p of the dialog tests' samples\n")
S1 <- c(4.1, 5.3, 4.8, 5.9, 5.0, 4.4)
S2 <- c(1, 1.2, 1.1, 1.3, 1, 9.5, 1.1)
for (z in list(A1, A2, S1, S2)) cat(sprintf("%.15g\n", shapiro.test(z)$p.value))
cat("S1, S2: IQR test counts\n")
unpaired("S", S1, S2)
unpaired("AS", A1, S1)

cat("\ndescriptive values in the whole reports\n")
cat(sprintf("var(P1) %.15g var(P2) %.15g\n", var(P1), var(P2)))
H1 <- c(10.0, 12.97, 9.23, 7.22, 11.48, 12.4, 7.9, 8.15, 12.58, 11.19, 7.12, 9.55, 13.0, 9.67, 7.08, 11.08, 12.64, 8.24, 7.81)
H2 <- c(13.5, 9.33, 10.72, 13.04, 8.56, 12.21, 11.83, 8.69, 13.25, 10.31, 9.67, 13.47, 9.05, 11.14, 12.77, 8.5, 12.56, 11.42, 8.88, 13.4, 9.92)
cat(sprintf("median(H1) %.15g median(H2) %.15g difference %.15g\n", median(H1), median(H2), median(H1) - median(H2)))
cat(sprintf("mean(A1) %.15g mean(A2) %.15g iqr(A1) %.15g iqr(A2) %.15g\n", mean(A1), mean(A2), iqr(A1), iqr(A2)))
cat(sprintf("mean(S1) %.15g\n", mean(S1)))
