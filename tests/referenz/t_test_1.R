# Reference values for the one-sample t-test (tests/kern/verfahren/eine_stichprobe/t_test_1_test.cpp).
# Run: Rscript tests/referenz/t_test_1.R
# For each sample: t, df, two-sided p, p1 (alternative "greater"), p2 (alternative "less").
faelle <- list(
  list(x = c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5), mu = 3),
  list(x = c(1, 4), mu = 0),
  list(x = c(12, 15, 11, 19, 14, 13, 16, 12, 18, 14, 13), mu = 16),
  list(x = c(-1.5, -0.2, 0.7, -2.3, -1.1), mu = -1),
  list(x = sqrt(1:40), mu = 4.2),
  list(x = c(100.01, 100.02, 100.03, 100.015), mu = 100),
  list(x = c(5.2, 4.8, 5.0, 5.1, 4.9, 5.0), mu = 5)
)
for (f in faelle) {
  z <- t.test(f$x, mu = f$mu)
  g <- t.test(f$x, mu = f$mu, alternative = "greater")$p.value
  l <- t.test(f$x, mu = f$mu, alternative = "less")$p.value
  cat(sprintf("t %.17g df %d p %.17g p1 %.17g p2 %.17g mean %.17g\n",
              z$statistic, as.integer(z$parameter), z$p.value, g, l, mean(f$x)))
}
