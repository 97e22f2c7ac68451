# Anchor for bench/rangtests_bench.cpp: the exact robust rank-order test in vectorised R, the same
# enumeration as the engine's (every split of the pooled values, Û of each from its placements, ties
# within 1e-9 counting half), on the largest exact case, 3 against 179 values (988260 splits).
# Run: Rscript bench/robuster_rangtest_anker.R
robust_exakt <- function(x, y, tol = 1e-9, block = 20000) {
  v <- c(x, y); N <- length(v); n1 <- length(x); n2 <- length(y)
  d <- outer(v, v, "-")
  phi <- (d > tol) + 0.5 * (abs(d) <= tol)  # placement of the row value against the column value
  rs <- rowSums(phi)
  uhat <- function(sp, sp2, sq, sq2) {
    pq <- sp / n1; qq <- sq / n2
    nenner <- 2 * sqrt((sp2 - n1 * pq^2) + (sq2 - n2 * qq^2) + pq * qq)
    ifelse(abs(nenner) > tol, (sq - sp) / nenner, ifelse(pq != 0, -99999999, 99999999))
  }
  S <- combn(N, n1)
  u <- numeric(ncol(S))
  for (von in seq(1, ncol(S), by = block)) {
    j <- von:min(ncol(S), von + block - 1); s <- S[, j, drop = FALSE]; k <- length(j)
    P <- matrix(rs[s], n1)                     # against all values ...
    for (a in 1:n1) for (b in 1:n1) P[a, ] <- P[a, ] - phi[cbind(s[a, ], s[b, ])]  # ... minus the own sample
    Q <- phi[, s[1, ], drop = FALSE]
    if (n1 > 1) for (a in 2:n1) Q <- Q + phi[, s[a, ], drop = FALSE]
    for (a in 1:n1) Q[cbind(s[a, ], seq_len(k))] <- NA   # the own sample's rows are not in row 2
    u[j] <- uhat(colSums(P), colSums(P^2), colSums(Q, na.rm = TRUE), colSums(Q^2, na.rm = TRUE))
  }
  u0 <- u[1]  # the first split is the observed one (x first in the pool)
  c(po = mean(u >= u0 - tol), pu = mean(u <= u0 + tol), U = u0)
}
# 179 values on 97 levels (many ties) against 3; the same data as the benchmark.
x <- c(2.3, 5.1, 7.7); y <- ((1:179) * 53) %% 97 / 10
print(system.time(r <- robust_exakt(x, y)))
print(r, digits = 17)
