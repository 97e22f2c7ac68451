# Reference values for the signed-rank tests.
# Run: Rscript tests/referenz/wilcoxon.R
#
# 1. Data without ties or zero differences: wilcox.test(exact = TRUE). "greater" is hypothesis 1
#    (p1), "less" hypothesis 2 (p2).
x <- c(1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30)
y <- c(0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29)
zeige <- function(name, f) {
  p <- f("two.sided")$p.value; p1 <- f("greater")$p.value; p2 <- f("less")$p.value
  cat(sprintf("%s: V = %g  p = %.17g  p1 = %.17g  p2 = %.17g\n", name, f("two.sided")$statistic, p, p1, p2))
}
zeige("eine Stichprobe, mu = 1.5", function(a) wilcox.test(x, mu = 1.5, alternative = a, exact = TRUE))
zeige("gepaart", function(a) wilcox.test(x, y, paired = TRUE, alternative = a, exact = TRUE))

# 2. With ties and zeros: the rule written out. Zero differences (within 1e-9) dropped, midranks of
#    |d|, T = min(T+, T-) (T- when equal), the null distribution by listing all 2^n' subsets of the
#    integer ranks 1..n', and with the correction the interpolation between floor(T) and floor(T) + 1.
regel <- function(d, korrektur) {
  d <- d[abs(d) > 1e-9]
  n <- length(d)
  r <- rank(abs(d))
  tp <- sum(r[d > 0]); tm <- sum(r[d < 0])
  T <- min(tp, tm)
  teilmengen <- as.matrix(expand.grid(rep(list(0:1), n)))
  S <- as.vector(teilmengen %*% (1:n))
  F <- function(k) mean(S <= k)
  G <- function(k) mean(S >= k)
  t <- floor(T); f <- T - t
  if (korrektur && f != 0) {
    unten <- (1 - f) * F(t) + f * F(t + 1); oben <- (1 - f) * G(t) + f * G(t + 1)
  } else {
    unten <- F(t); oben <- G(t)
  }
  istMinus <- tm <= tp
  c(tp = tp, tm = tm, T = T, p = min(1, 2 * unten),
    p1 = if (istMinus) unten else oben, p2 = if (istMinus) oben else unten)
}
faelle <- list(c(1, 2, 3, -3), c(-2, 2, -3, -5, -5, -1.5, -4, 0, -6, -1.5), c(-1.5, 2, -2, 0, 3.5, -3.5, -3.5, 1, 4))
for (d in faelle) for (k in c(TRUE, FALSE)) {
  v <- regel(d, k)
  cat(sprintf("d = %s korrektur = %d: T+ = %g T- = %g T = %g p = %.17g p1 = %.17g p2 = %.17g\n",
              paste(d, collapse = " "), k, v["tp"], v["tm"], v["T"], v["p"], v["p1"], v["p2"]))
}
