# Anchor for bench/friedman_bench.cpp: the exact Friedman count in R as a dynamic programme over the
# vectors of doubled rank sums (the states of one block step aggregated by their sums).
# Rscript bench/friedman_anker.R
perms <- function(v) {
  if (length(v) <= 1) return(matrix(v, 1))
  u <- unique(v); out <- NULL
  for (x in u) { i <- match(x, v); out <- rbind(out, cbind(x, perms(v[-i]))) }
  unname(out)
}
dp <- function(R2) {  # R2: doubled ranks, one row per block
  n <- nrow(R2); k <- ncol(R2); m <- n * (k + 1)
  S0 <- sum((colSums(R2) - m)^2)
  st <- matrix(0, 1, k); cnt <- 1
  for (i in seq_len(n)) {
    p <- perms(sort(R2[i, ]))
    ii <- rep(seq_len(nrow(st)), each = nrow(p)); jj <- rep(seq_len(nrow(p)), nrow(st))
    new <- st[ii, , drop = FALSE] + p[jj, , drop = FALSE]
    key <- do.call(paste, c(as.data.frame(new), sep = ","))
    a <- rowsum(cnt[ii], key)
    st <- new[match(rownames(a), key), , drop = FALSE]; cnt <- a[, 1]
  }
  S <- rowSums((st - m)^2)
  c(extrem = sum(cnt[S >= S0]), gesamt = sum(cnt))
}
# The designs of the benchmark: untied blocks, the observed ranks dealt by block number in turn.
design <- function(k, n) t(sapply(seq_len(n), function(i) 2 * ((seq_len(k) + i - 1) %% k + 1)))
for (d in list(c(3, 9), c(4, 5), c(5, 3))) {
  X <- design(d[1], d[2])
  t0 <- system.time(for (r in 1:5) res <- dp(X))[["elapsed"]] / 5
  cat(sprintf("k = %d, n = %d: %s, %.1f ms\n", d[1], d[2], paste(res, collapse = " / "), 1000 * t0))
}
