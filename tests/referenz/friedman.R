# Reference values of the Friedman tests (tests/kern/verfahren/mehrere_stichproben/friedman_test.cpp).
# Rscript tests/referenz/friedman.R
# Rows are blocks, columns treatments.
A <- rbind(c(1.2, 2.3, 3.1), c(2.0, 2.0, 4.5), c(3.3, 1.1, 5.0), c(0.4, 2.2, 2.2), c(1.5, 2.5, 3.5))
B <- rbind(c(5, 3, 4, 1), c(2, 2, 3, 1), c(4, 6, 5, 5), c(7, 9, 8, 6), c(1, 3, 2, 2))
# k = 3, n = 9 (largest exact design), ties in two blocks
C <- rbind(c(3.1, 2.2, 1.3), c(4, 5, 6), c(2, 2, 1), c(7, 8, 9), c(1, 3, 2), c(5, 4, 6), c(9, 7, 8),
           c(2, 3, 3), c(6, 5, 4))
# Fr (uncorrected) as in the textbook formula, the corrected value from friedman.test
fr <- function(X) {
  n <- nrow(X); k <- ncol(X); R <- t(apply(X, 1, rank))
  12 * sum(colSums(R)^2) / (n * k * (k + 1)) - 3 * n * (k + 1)
}
# the exact p by a plain enumeration of every within-block arrangement (distinct permutations)
perms <- function(v) {
  if (length(v) <= 1) return(matrix(v, 1))
  u <- unique(v); out <- NULL
  for (x in u) { i <- match(x, v); rest <- perms(v[-i]); out <- rbind(out, cbind(x, rest)) }
  unname(out)
}
exakt <- function(X) {
  n <- nrow(X); k <- ncol(X); R <- t(apply(X, 1, rank)); m <- n * (k + 1) / 2
  S0 <- sum((colSums(R) - m)^2)
  P <- lapply(seq_len(n), function(i) perms(sort(R[i, ])))
  sums <- matrix(0, 1, k)
  for (i in seq_len(n)) {
    p <- P[[i]]
    sums <- sums[rep(seq_len(nrow(sums)), each = nrow(p)), , drop = FALSE] + p[rep(seq_len(nrow(p)), nrow(sums)), ]
  }
  S <- rowSums((sums - m)^2)
  c(extrem = sum(S >= S0 - 1e-9), gesamt = length(S))
}
for (nm in c("A", "B")) {
  X <- get(nm)
  ft <- friedman.test(X)
  cat(nm, "Fr =", format(fr(X), digits = 17), " Fr/C =", format(unname(ft$statistic), digits = 17), "\n")
  print(exakt(X))
}
X <- C; ft <- friedman.test(X)
cat("C Fr =", format(fr(X), digits = 17), " Fr/C =", format(unname(ft$statistic), digits = 17), "\n")

# The approximations by their formulas (upper tails), on designs beyond the exact limits.
approx <- function(X) {
  n <- nrow(X); k <- ncol(X); R <- t(apply(X, 1, rank))
  Fr <- fr(X); Frc <- unname(friedman.test(X)$statistic)
  S <- n * k * (k + 1) * Fr / 12
  if (k * n <= 25) {
    W <- (S - 1) / (n^2 * (k^3 - k) / 12 + 2)
    z <- 0.5 * log((n - 1) * W / (1 - W)); d1 <- k - 1 - 2 / n
    # Fisher's z = ln(F)/2: its upper tail is that of F at exp(2z)
    return(c(Fr = Fr, Frc = Frc, p = pf(exp(2 * z), d1, (n - 1) * d1, lower.tail = FALSE)))
  }
  if (k > 12 || n > 15) return(c(Fr = Fr, Frc = Frc, p = pchisq(Frc, k - 1, lower.tail = FALSE)))
  F <- (n - 1) * Frc / ((k - 1) * n - Frc); df2 <- (n - 1) * (k - 1)
  if (k >= 6) { v <- apply(R, 2, var); df2 <- (n - 1) * (sum(v)^2 / sum(v^2) - 1) }
  c(Fr = Fr, Frc = Frc, p = pf(F, k - 1, df2, lower.tail = FALSE), df2 = df2)
}
set.seed(17)
Z <- round(matrix(rnorm(18), 6) + rep(c(0, 0.8, 1.5), each = 6), 1)     # k = 3, n = 6: Fisher z
D <- round(matrix(rnorm(32), 8) + rep(c(0, 0.5, 1, 0.2), each = 8), 1)  # k = 4, n = 8: F
E <- round(matrix(rnorm(35), 5) + rep(0:6 / 4, each = 5), 1)            # k = 7, n = 5: F[S]
G <- round(matrix(rnorm(39), 3) + rep(0:12 / 5, each = 3), 1)           # k = 13, n = 3: chi²
for (nm in c("Z", "D", "E", "G")) {
  X <- get(nm); cat(nm, ":", paste(apply(X, 1, function(r) paste(r, collapse = ",")), collapse = " | "), "\n")
  print(format(approx(X), digits = 17))
}
# the paired Wilcoxon tests of the pairs of A (two-sided p, exact as the engine computes it)

# Pairwise procedures. H: treatments 1 and 3 equal in every block (its Wilcoxon pair has only zero
# differences), treatment 2 highest; exact Friedman p by enumeration; the paired Wilcoxon p of the
# other pairs (all six differences of one sign): 2/64.
H <- cbind(c(1, 2, 3, 4, 5, 6), c(8, 11, 13, 16, 20, 22), c(1, 2, 3, 4, 5, 6))
print(exakt(H)); print(wilcox.test(H[, 2], H[, 1], paired = TRUE)$p.value)
# Siegel and Castellan on A at alpha = 0.05: critical difference of rank sums
RA <- colSums(t(apply(A, 1, rank))); print(RA)
print(qnorm(1 - 0.05 / 6) * sqrt(5 * 3 * 4 / 6), digits = 17)
# Nemenyi on A: q = diff / sqrt(n k (k + 1)/12), p' = ptukey(q, k, 1000, lower.tail = FALSE)
q <- (RA[3] - RA[1]) / sqrt(5 * 3 * 4 / 12); print(c(q, ptukey(q, 3, 1000, lower.tail = FALSE)), digits = 17)
