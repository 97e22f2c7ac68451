# Reference values of the Cochran Q test and the McNemar engine
# (tests/kern/verfahren/mehrere_stichproben/cochran_test.cpp). Rscript tests/referenz/cochran.R
# McNemar: exact binomial test up to 100 discordant pairs, mcnemar.test beyond.
print(c(binom.test(0, 5)$p.value, binom.test(3, 10)$p.value, binom.test(5, 10)$p.value,
        binom.test(12, 40, alternative = "less")$p.value), digits = 17)
print(c(mcnemar.test(matrix(c(10, 40, 70, 10), 2))$p.value,          # b = 40, c = 70
        pchisq(0.25 / 121, 1, lower.tail = FALSE)), digits = 17)     # d = 1: 0.5 as the correction
# Cochran Q by its formula; exact p by enumerating every arrangement of each informative block
X <- rbind(c(1,1,0,0), c(1,0,0,0), c(1,1,1,0), c(1,1,1,1), c(0,1,0,0), c(1,1,0,1), c(1,0,0,0),
           c(0,0,0,0), c(1,1,1,0), c(1,0,1,0))
q <- function(X) {
  k <- ncol(X); L <- rowSums(X); X <- X[L > 0 & L < k, , drop = FALSE]; L <- rowSums(X)
  G <- colSums(X); T <- sum(L); U <- sum(L^2)
  (k - 1) * (k * sum(G^2) - T^2) / (k * T - U)
}
exakt <- function(X) {
  k <- ncol(X); L <- rowSums(X); L <- L[L > 0 & L < k]; S0 <- sum(colSums(X[rowSums(X) %in% L & rowSums(X) > 0 & rowSums(X) < k, ])^2)
  sums <- matrix(0, 1, k)
  for (l in L) {
    m <- t(combn(k, l, function(s) { v <- numeric(k); v[s] <- 1; v }))
    sums <- sums[rep(seq_len(nrow(sums)), each = nrow(m)), , drop = FALSE] + m[rep(seq_len(nrow(m)), nrow(sums)), ]
  }
  c(extrem = sum(rowSums(sums^2) >= S0), gesamt = nrow(sums))
}
print(q(X), digits = 17); print(exakt(X))
# coin's symmetry test agrees on Q (asymptotic)
suppressMessages(library(coin))
d <- data.frame(y = factor(c(t(X))), x = factor(rep(1:4, nrow(X))), b = factor(rep(seq_len(nrow(X)), each = 4)))
print(statistic(symmetry_test(y ~ x | b, data = d, teststat = "quadratic")), digits = 17)
# Marascuilo-McSweeney: SE and critical value
k <- 4; Xi <- X[rowSums(X) > 0 & rowSums(X) < k, ]; ne <- nrow(Xi); L <- rowSums(Xi); G <- colSums(Xi)
SE <- sqrt(2 * (k * sum(L) - sum(L^2)) / (k * (k - 1) * ne^2)); print(c(SE, sqrt(qchisq(0.95, k - 1)), abs(G[1] - G[4]) / ne / SE), digits = 17)
