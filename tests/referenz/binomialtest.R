# Reference values of the binomial test: binom.test two-sided, greater (p1) and less (p2), and the
# point probability dbinom. pi as the dialog holds it: the percentage / 100 in single precision.
#   Rscript tests/referenz/binomialtest.R
einfach <- function(x) { v <- writeBin(x, raw(), size = 4); readBin(v, "double", size = 4) }
faelle <- list(c(10, 7, 50), c(10, 2, 30), c(10, 5, 10), c(20, 3, 25), c(50, 40, 70), c(15, 0, 50),
               c(12, 6, 50), c(30, 12, 33.3), c(1000, 480, 50), c(200, 9, 2.5), c(10, 0, 0.0000001))
for (f in faelle) {
  n <- f[1]; k <- f[2]; pi <- einfach(f[3] / 100)
  cat(sprintf("{%d, %d, %.8gf, %.17g, %.17g, %.17g, %.17g},\n", n, k, f[3], dbinom(k, n, pi),
              binom.test(k, n, pi)$p.value, binom.test(k, n, pi, "greater")$p.value,
              binom.test(k, n, pi, "less")$p.value))
}
