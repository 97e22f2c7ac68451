# Reference values for tests/kern/verfahren/beschreibung: Rscript tests/referenz/deskriptiv.R
# Quartiles as medians of the lower and upper half (middle value left out for odd n), whisker ends
# as the most extreme values within 1.5 IQR of the box, skewness G1 and excess G2 (the unbiased
# estimators), kurtosis m4 / m2^2 with divisor n, geometric and harmonic mean.
kennwerte <- function(x) {
  x <- sort(x); n <- length(x); m <- mean(x); d <- x - m; s <- sd(x)
  q1 <- median(x[1:floor(n / 2)]); q3 <- median(x[(ceiling(n / 2) + 1):n]); iqr <- q3 - q1
  g1 <- n / ((n - 1) * (n - 2)) * sum(d^3) / s^3
  g2 <- if (n >= 4) n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum(d^4) / s^4 -
                    3 * (n - 1)^2 / ((n - 2) * (n - 3)) else NA
  kurt <- n * sum(d^4) / sum(d^2)^2
  c(median = median(x), q1 = q1, q3 = q3, wu = min(x[x >= q1 - 1.5 * iqr]),
    wo = max(x[x <= q3 + 1.5 * iqr]), mean = m, var = var(x), sd = s, g1 = g1, g2 = g2, kurt = kurt,
    geo = if (all(x > 0)) exp(mean(log(x))) else NA, harm = 1 / mean(1 / x),
    mild = sum((x < q1 - 1.5 * iqr & x >= q1 - 3 * iqr) | (x > q3 + 1.5 * iqr & x <= q3 + 3 * iqr)),
    extrem = sum(x < q1 - 3 * iqr | x > q3 + 3 * iqr))
}
proben <- list(
  drei = c(1, 2, 3),
  fuenf = c(5, 3, 1, 4, 2),
  sechs = c(2.5, 7.1, 3.3, 9.8, 4.4, 1.2),
  acht = c(10, 12, 11, 13, 12, 14, 30, 60),
  elf = c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5),
  zwoelf = c(-3.2, 1.5, 2.2, 2.8, 3.1, 3.3, 3.9, 4.0, 4.4, 9.5, 25, 2.2),
  # values 1e8 + these quarter steps are exact doubles; every statistic but location is shift-invariant
  gross = c(-1.25, -0.5, 0, 0.25, 0.75, 1.5, 2.25, 0.5))
options(digits = 15)
for (p in names(proben)) { cat(p, "\n"); print(kennwerte(proben[[p]])) }
