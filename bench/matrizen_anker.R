# A base-R anchor for bench/matrizen_bench.cpp: the Mantel statistic of two 12 x 12 matrices over
# random permutations of the objects, in the manner of a plain R Mantel test (permute rows and columns
# of one matrix, take the cross-product of the off-diagonal cells). Prints microseconds per permutation
# (user CPU). The figure named in the benchmark's goal, 19 to 41 us per permutation for R's vegan
# package on this machine, was measured separately.
# Run: Rscript bench/matrizen_anker.R
n <- 12
A <- outer(1:n, 1:n, function(i, j) round(100 * (10 + 5 * sin(0.7 * ((i - 1) * n + (j - 1)) + 0.3 * (i - 1)))) / 100)
B <- outer(1:n, 1:n, function(i, j) round(100 * (10 + 5 * sin(1.1 * ((i - 1) * n + (j - 1)) + 0.3 * (i - 1)))) / 100)
diag(A) <- NA; diag(B) <- NA
z0 <- sum(A * B, na.rm = TRUE)
set.seed(1)
R <- 100000
t <- system.time({
  k <- 0
  for (r in 1:R) {
    p <- sample.int(n)
    k <- k + (sum(A[p, p] * B, na.rm = TRUE) >= z0)
  }
})
cat(sprintf("plain R Mantel Z, n = 12: %.2f us per permutation (user CPU), p = %.5f\n",
            1e6 * t[["user.self"]] / R, k / R))
