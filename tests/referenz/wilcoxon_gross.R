# Exact signed-rank distribution function P(S <= k) for n beyond psignrank's reach (it returns NaN
# from n of about 1045 on, where its counts overflow). Counted as probabilities,
#   p_m(s) = (p_{m-1}(s) + p_{m-1}(s - m)) / 2,
# over the whole support in double; probabilities stay within [0, 1], so nothing overflows (values
# below 2^-1074 underflow to 0, far below any printed digit). At n = 1000 the script reproduces
# psignrank to 1e-12 as a check of the method (both round each count: about n * 2^-53 relative).
# Run: Rscript tests/referenz/wilcoxon_gross.R
verteilung <- function(n) {
  p <- 1
  for (m in 1:n) {
    alt <- c(p, rep(0, m))
    p <- (alt + c(rep(0, m), p)) / 2
  }
  cumsum(p)  # element k + 1 is P(S <= k)
}
F1000 <- verteilung(1000)
for (k in c(230000, 250249)) stopifnot(abs(F1000[k + 1] - psignrank(k, 1000)) < 1e-12)
faelle <- list(c(1500, 520000), c(1500, 562875),
               c(3000, 2140000), c(3000, 2250749))
for (n in unique(sapply(faelle, `[`, 1))) {
  F <- verteilung(n)
  for (f in faelle) if (f[1] == n) cat(sprintf("{%d, %d, %.17g},\n", f[1], f[2], F[f[2] + 1]))
}
