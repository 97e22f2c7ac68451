# Reference values of tests/kern/verfahren/mehrere_stichproben/ (R 4.2, base R only).
# Run: Rscript tests/referenz/kruskal_wallis.R

# Exact Kruskal-Wallis p by dealing every arrangement of the midranks (plain enumeration; compares
# S = sum(R_i^2 / n_i) >= S_obs with a relative tolerance of 1e-12, so equal statistics are counted).
exakt <- function(gruppen) {
  x <- unlist(gruppen); n <- sapply(gruppen, length); k <- length(n)
  r <- rank(x); g <- rep(seq_along(n), n)
  Sobs <- sum(tapply(r, g, sum)^2 / n)
  zaehle <- function(pool, i, teil) {
    if (i == k - 1) {
      ks <- combn(length(pool), n[i])
      s1 <- colSums(matrix(pool[ks], nrow = n[i])); s2 <- sum(pool) - s1
      S <- teil + s1^2 / n[i] + s2^2 / n[k]
      return(c(length(S), sum(S >= Sobs * (1 - 1e-12))))
    }
    ks <- combn(length(pool), n[i]); tot <- c(0, 0)
    for (c in seq_len(ncol(ks))) tot <- tot + zaehle(pool[-ks[, c]], i + 1, teil + sum(pool[ks[, c]])^2 / n[i])
    tot
  }
  zaehle(r, 1, 0)
}
H <- function(gruppen) {
  x <- unlist(gruppen); n <- sapply(gruppen, length); N <- length(x)
  R <- tapply(rank(x), rep(seq_along(n), n), sum)
  12 / (N * (N + 1)) * sum(R^2 / n) - 3 * (N + 1)
}
D1 <- list(c(1.2, 3.4, 3.4), c(2.0, 3.4, 5.1), c(5.1, 6.0, 7.3))
D2 <- list(c(2.1, 3.5, 3.5, 4.0, 5.2, 6.8), c(4.0, 4.4, 5.9, 6.8, 7.1, 8.3), c(6.8, 7.7, 8.3, 9.0, 9.9))
D3 <- list(c(12.1, 14.3, 11.8, 13.5, 15.2, 12.9), c(16.4, 15.8, 17.1, 14.9, 16.9, 18.2),
           c(13.3, 12.4, 14.0, 13.9, 11.1, 12.6), c(19.5, 17.7, 18.8, 20.1, 16.1, 19.0))
for (D in list(D1, D2)) {
  print(c(H = H(D), Hkorr = unname(kruskal.test(D)$statistic)), digits = 17)
  print(exakt(D))  # D1: 1680 72; D2: 5717712 14218
}
# F approximation with k - 1 and N - k - 1 degrees of freedom, chi-square with k - 1.
Fp <- function(Hk, N, k) pf(Hk * (N - k) / ((N - 1 - Hk) * (k - 1)), k - 1, N - k - 1, lower.tail = FALSE)
print(Fp(kruskal.test(D2)$statistic, 17, 3), digits = 17)  # 0.001595915889051726
print(Fp(H(D3), 24, 4), digits = 17)                         # 9.2559023062752362e-07
print(pchisq(11, 2, lower.tail = FALSE), digits = 17)        # 0.0040867714384640666
# Pairwise on D3 (k = 4, n = 6, no ties): Dunn's Q, Nemenyi's q with ptukey(q, k, 1000), exact U tests.
x <- unlist(D3); n <- sapply(D3, length); N <- length(x); k <- 4
R <- tapply(rank(x), rep(1:k, n), sum); m <- R / n
print(qnorm(1 - 0.05 / (k * (k - 1))), digits = 17)
for (i in k:2) for (j in 1:(i - 1)) {
  Q <- abs(m[i] - m[j]) / sqrt(N * (N + 1) / 12 * (1 / n[i] + 1 / n[j]))
  q <- abs(R[i] - R[j]) / sqrt(6^2 * k * (6 * k + 1) / 12)
  cat(i, j, "Q", Q, "q", q, "p'", ptukey(q, k, 1000, lower.tail = FALSE),
      "U", wilcox.test(D3[[i]], D3[[j]], exact = TRUE)$p.value, "\n")
}
# Adjustments (sets where R's monotone smoothing does not act).
print(p.adjust(c(0.004, 0.03, 0.012, 0.2, 0.041, 0.0015), "holm"), digits = 17)
print(p.adjust(c(0.2, 0.5, 0.012, 0.1, 0.004, 0.06), "hochberg"), digits = 17)
