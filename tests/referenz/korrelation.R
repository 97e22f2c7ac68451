# Reference values of the correlation tests (tests/kern/verfahren/zusammenhang/korrelation_test.cpp,
# tests/kern/numerik/rangverteilungen/korrelationsverteilung_test.cpp).
#   Rscript tests/referenz/korrelation.R
options(digits = 15)
x7 <- c(2.1, 3.4, 1.9, 5.6, 4.4, 3.9, 6.2)
y7 <- c(1.5, 2.9, 2.2, 4.8, 3.1, 4.0, 5.9)
cat("Pearson n=7:", unlist(cor.test(x7, y7)[c("estimate", "p.value")]), "\n")

# Spearman exact without ties: cor.test is exact (AS 89 by enumeration) for n <= 9.
x9 <- c(3, 8, 1, 9, 4, 7, 2, 6, 5); y9 <- c(2, 9, 3, 7, 1, 8, 4, 5, 6)
cat("Spearman n=9:", unlist(cor.test(x9, y9, method = "spearman", exact = TRUE)[c("estimate", "p.value")]), "\n")

# Exact null distribution of D = sum (i - p(i))^2 over all n! permutations, by a programme over
# subsets of ranks (R's own cor.test is not exact for n >= 10).
verteilungD <- function(n) {
  dmax <- (n^3 - n) / 3
  dp <- matrix(0, 2^n, dmax + 1); dp[1, 1] <- 1
  for (s in 0:(2^n - 1)) {
    if (all(dp[s + 1, ] == 0)) next
    k <- sum(bitwAnd(s, 2^(0:(n - 1))) > 0) + 1
    for (r in 1:n) if (bitwAnd(s, 2^(r - 1)) == 0) {
      d <- (k - r)^2; t <- s + 2^(r - 1)
      dp[t + 1, (1 + d):(dmax + 1)] <- dp[t + 1, (1 + d):(dmax + 1)] + dp[s + 1, 1:(dmax + 1 - d)]
    }
  }
  dp[2^n, ]
}
spearmanExakt <- function(x, y) {
  n <- length(x); D <- sum((rank(x) - rank(y))^2); f <- verteilungD(n)
  rs <- 1 - 6 * D / (n^3 - n)
  Ds <- if (rs < 0) D else (n^3 - n) / 3 - D
  p <- sum(f[(Ds:((n^3 - n) / 3)) + 1]) / factorial(n)
  c(rs = rs, D = D, p = min(1, 2 * p))
}
cat("Spearman n=9 by enumeration:", spearmanExakt(x9, y9), "\n")
x11 <- c(4, 10, 1, 8, 6, 11, 2, 9, 3, 7, 5); y11 <- c(2, 11, 3, 6, 7, 9, 1, 10, 5, 4, 8)
cat("Spearman n=11:", spearmanExakt(x11, y11), "\n")
cat("D distribution n=5:", verteilungD(5)[c(TRUE, FALSE)], "\n")

# Spearman with ties, n = 7: all 7! orders of y (duplicates give each distinct arrangement equally often).
perms <- function(v) { if (length(v) <= 1) return(matrix(v, 1)); do.call(rbind, lapply(seq_along(v), function(i) cbind(v[i], perms(v[-i])))) }
xt <- c(1.2, 3.5, 2.2, 3.5, 5.1, 4.0, 0.7); yt <- c(2.0, 2.0, 1.1, 4.3, 3.3, 5.0, 0.9)
P <- perms(yt)
rs0 <- cor(rank(xt), rank(yt))
rsP <- apply(P, 1, function(y) cor(rank(xt), rank(y)))
cat("Spearman ties n=7:", rs0, mean(abs(rsP) >= abs(rs0) - 1e-9), "\n")
tau0 <- cor(xt, yt, method = "kendall")
tauP <- apply(P, 1, function(y) cor(xt, y, method = "kendall"))
cat("Kendall ties n=7:", tau0, mean(abs(tauP) >= abs(tau0) - 1e-9), "\n")

# Kendall exact without ties (cor.test: exact for n < 50).
x13 <- c(5, 12, 1, 9, 3, 13, 7, 2, 11, 4, 8, 10, 6); y13 <- c(3, 13, 2, 7, 6, 12, 10, 1, 9, 5, 4, 11, 8)
cat("Kendall n=13:", unlist(cor.test(x13, y13, method = "kendall", exact = TRUE)[c("estimate", "p.value")]), "\n")
x9k <- x9; y9k <- y9
cat("Kendall n=9:", unlist(cor.test(x9k, y9k, method = "kendall", exact = TRUE)[c("estimate", "p.value")]), "\n")
cat("Kendall n=12 perfect:", cor.test(1:12, 1:12, method = "kendall", exact = TRUE)$p.value, 2 / factorial(12), "\n")

# AS 71 (Best & Gipps 1974) as written, n = 20 without ties, against the exact p of cor.test.
as71 <- function(S, n) {
  X <- (abs(S) - 1) / sqrt((6 + n * (5 - n * (3 + 2 * n))) / -18)
  H <- numeric(15); H[1] <- X; H[2] <- X^2 - 1
  for (i in 3:15) H[i] <- X * H[i - 1] - (i - 1) * H[i - 2]
  r <- 1 / n
  SC <- r * (H[3] * (-0.09 + r * (0.045 + r * (-0.5325 + r * 0.506))) +
       r * (H[5] * (0.036735 + r * (-0.036735 + r * 0.3214)) + H[7] * (0.00405 + r * (-0.023336 + r * 0.07787)) +
       r * (H[9] * (-0.0033061 - r * 0.0065166) + H[11] * (-0.0001215 + r * 0.0025927) +
       r * (H[13] * 0.00014878 + H[15] * 0.0000027338))))
  min(1, max(0, 2 * (pnorm(X, lower.tail = FALSE) + SC * 0.398942 * exp(-X^2 / 2))))
}
set.seed(7); x20 <- sample(20); y20 <- rank(x20 + sample(20) * 1.5, ties.method = "first")
S20 <- cor(x20, y20, method = "kendall") * 190
cat("x20:", x20, "\ny20:", y20, "\n")
cat("Kendall n=20 AS71:", cor(x20, y20, method = "kendall"), as71(S20, 20),
    "exact:", cor.test(x20, y20, method = "kendall", exact = TRUE)$p.value, "\n")

# Kendall with ties, n = 14: the tie-corrected normal approximation (cor.test without continuity).
xk <- c(1, 2, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 9, 10); yk <- c(2, 1, 3, 3, 5, 4, 6, 6, 8, 7, 9, 9, 10, 12)
cat("Kendall ties n=14:", unlist(cor.test(xk, yk, method = "kendall", exact = FALSE)[c("estimate", "p.value")]), "\n")

# Spearman 11 <= n <= 19: the normal approximation of D by its formula (midranks, tie sums).
xs <- c(3.1, 4.5, 2.2, 6.7, 5.5, 4.5, 8.1, 7.3, 1.9, 6.0, 9.4, 3.8, 5.2, 7.7)
ys <- c(2.5, 3.9, 3.3, 5.8, 6.1, 3.9, 7.5, 8.2, 1.2, 4.4, 8.8, 2.9, 6.6, 6.6)
spNorm <- function(x, y) {
  n <- length(x); N3 <- n^3 - n
  TX <- sum(table(x)^3 - table(x)); TY <- sum(table(y)^3 - table(y))
  D <- sum((rank(x) - rank(y))^2); cc <- (1 - TX / N3) * (1 - TY / N3)
  rs <- (1 - 6 / N3 * (D + (TX + TY) / 12)) / sqrt(cc)
  E <- N3 / 6 - (TX + TY) / 12; V <- n^2 * (n - 1) * (n + 1)^2 / 36 * cc
  c(rs = rs, cor = cor(rank(x), rank(y)), p = 2 * pnorm(-abs((D - E) / sqrt(V))))
}
cat("Spearman n=14 normal:", spNorm(xs, ys), "\n")
# n >= 20: the t approximation, as cor.test without exact.
x22 <- c(x20, 21, 22); y22 <- c(y20 + 0.5, 3, 22)
cat("Spearman n=22 t:", unlist(cor.test(x22, y22, method = "spearman", exact = FALSE)[c("estimate", "p.value")]), "\n")

# Biserial rank correlation: Spearman's coefficient, p of the exact U test.
d <- c(0, 1, 0, 1, 1); w <- c(3.1, 4.2, 2.0, 5.5, 6.0)
cat("Biserial:", cor(rank(d), rank(w)), wilcox.test(w[d == 0], w[d == 1], exact = TRUE)$p.value, "\n")
# Adjustment
cat("Holm:", p.adjust(c(0.01, 0.02, 0.5), "holm"), " Hochberg:", p.adjust(c(0.01, 0.02, 0.04), "hochberg"), "\n")

# The whole report of three variables (korrelation_test.cpp, GanzerBerichtMitHolm): the exact
# Spearman p of each pair (n = 5, 7, 5) and Holm's factors 3, 2, 1 from the smallest p on.
v1 <- x7; v2 <- y7[1:5]; v3 <- 7:1
p12 <- cor.test(v1[1:5], v2, method = "spearman", exact = TRUE)
p13 <- cor.test(v1, v3, method = "spearman", exact = TRUE)
p23 <- cor.test(v2, v3[1:5], method = "spearman", exact = TRUE)
ps <- c(p12$p.value, p13$p.value, p23$p.value)
cat("Bericht rs:", p12$estimate, p13$estimate, p23$estimate, " p:", ps, " Holm:", p.adjust(ps, "holm"), "\n")
# The switch to Spearman (WechselZuSpearman): variable 2 with an extreme outlier.
cat("Wechsel rs:", cor(x7, c(1.5, 2.9, 2.2, 4.8, 3.1, 4.0, 59), method = "spearman"), "\n")
