# Reference values of the contingency-table statistics and the comparison of percentages.
#   Rscript tests/referenz/kontingenz.R
# Tables: rows = samples, columns = categories.
tafeln <- list(
  rbind(c(12, 8), c(5, 15)),
  rbind(c(12, 8, 3), c(5, 10, 4), c(7, 9, 12)),
  rbind(c(30, 12, 7, 9), c(22, 18, 15, 4)),
  rbind(c(3, 17), c(9, 11))
)
for (t in tafeln) {
  pearson <- suppressWarnings(chisq.test(t, correct = FALSE))
  N <- sum(t); R <- colSums(t); C <- rowSums(t); k <- nrow(t); c <- ncol(t)
  # G directly, Williams' q as in Sokal & Rohlf (Biometry, box 17.6 for r x c tables)
  G <- 2 * (sum(t * log(t)) + N * log(N) - sum(R * log(R)) - sum(C * log(C)))
  q <- 1 + (N * sum(1 / R) - 1) * (N * sum(1 / C) - 1) / (6 * N * (k - 1) * (c - 1))
  yates <- if (k == 2 && c == 2) suppressWarnings(chisq.test(t, correct = TRUE))$statistic else NA
  cat(sprintf("chi %.17g G %.17g GW %.17g pGW %.17g yates %.17g pchi %.17g\n", pearson$statistic, G, G / q,
              pchisq(G / q, (k - 1) * (c - 1), lower.tail = FALSE), yates, pearson$p.value))
}
# Comparison of percentages: z with Yates' correction (prop.test, whose statistic is z^2 with the
# correction capped at |p1 - p2| exactly as here), Bailey's d, Hald's exact sum (phyper).
prozent <- list(c(50, 0.4, 50, 0.2), c(10, 0.5, 10, 0.5), c(120, 0.35, 80, 0.25), c(30, 0.333, 45, 0.1))
for (f in prozent) {
  n1 <- f[1]; p1 <- f[2]; n2 <- f[3]; p2 <- f[4]
  pt <- prop.test(c(n1 * p1, n2 * p2), c(n1, n2), correct = TRUE)
  q <- (n1 * p1 + n2 * p2) / (n1 + n2)
  d <- (p1 - p2) / sqrt((1 / n1 + 1 / n2) * q * (1 - q))
  cat(sprintf("chi2 %.17g p %.17g d %.17g pd %.17g\n", pt$statistic, pt$p.value, d, 2 * pnorm(-abs(d))))
}
# Hald exact: n1 = n2 = 10, x1 = 8, x2 = 5: 2 * P(L >= 8), L hypergeometric (K = 13 events)
cat(sprintf("hald %.17g\n", 2 * phyper(7, 10, 10, 13, lower.tail = FALSE)))
# 5 % of 2000 against 0 % of 2000: no G test (a count of 0), no exact test (a total above 1750): the
# chi-square and z test, prop.test(correct = TRUE).
pt <- prop.test(c(100, 0), c(2000, 2000), correct = TRUE)
cat(sprintf("0 %%: chi2 %.17g z %.17g p %.17g\n", pt$statistic, sqrt(pt$statistic), pt$p.value))
