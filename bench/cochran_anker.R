# Anchor for bench/cochran_bench.cpp: the exact Cochran count in R as a dynamic programme over the
# vectors of event counts per sample, k = 5, seven informative blocks with two events each, the
# first held fixed (10^6 arrangements). Rscript bench/cochran_anker.R
dp <- function(k, L, S0) {
  st <- matrix(c(rep(1, L[1]), rep(0, k - L[1])), 1); cnt <- 1
  for (l in L[-1]) {
    m <- t(combn(k, l, function(s) { v <- numeric(k); v[s] <- 1; v }))
    ii <- rep(seq_len(nrow(st)), each = nrow(m)); jj <- rep(seq_len(nrow(m)), nrow(st))
    new <- st[ii, , drop = FALSE] + m[jj, , drop = FALSE]
    key <- do.call(paste, c(as.data.frame(new), sep = ","))
    a <- rowsum(cnt[ii], key); st <- new[match(rownames(a), key), , drop = FALSE]; cnt <- a[, 1]
  }
  c(extrem = sum(cnt[rowSums(st^2) >= S0]), gesamt = sum(cnt))
}
t0 <- system.time(for (r in 1:5) res <- dp(5, rep(2, 7), 50))[["elapsed"]] / 5
cat(sprintf("%s, %.1f ms\n", paste(res, collapse = " / "), 1000 * t0))
