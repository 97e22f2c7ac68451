# Reference values for tests/kern/numerik/normalitaetstests_test.cpp and
# tests/kern/verfahren/eine_stichprobe/normvert_test.cpp (Rscript normalitaet.R). R's shapiro.test is AS R94;
# the moment statistics use the textbook forms G1 = g1 sqrt(n(n-1))/(n-2) and
# G2 = ((n+1) g2 + 6)(n-1)/((n-2)(n-3)), D'Agostino (1970) and Anscombe-Glynn (1983).
stichproben <- list(
  n3      = c(1.2, 3.4, 2.0),
  n4      = c(2.3, 1.1, 4.5, 3.0),
  n5      = c(5.1, 4.9, 6.2, 5.8, 7.4),
  n11     = c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5),
  n12     = c(12, 15, 11, 19, 14, 13, 35, 16, 12, 18, 14, 13),
  n20bind = c(1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 9, 12),
  n50     = sin(1:50) + 0.1 * (1:50 %% 7),
  n1000   = exp(sin(1:1000)) + 0.1 * (1:1000 %% 7)
)
for (name in names(stichproben)) {
  x <- stichproben[[name]]
  t <- shapiro.test(x)
  cat(sprintf("%-8s W = %.15g  p = %.15g\n", name, t$statistic, t$p.value))
}
momente <- function(x) {
  n <- length(x); d <- x - mean(x)
  m2 <- mean(d^2); m3 <- mean(d^3); m4 <- mean(d^4)
  g1 <- m3 / m2^1.5; g2 <- m4 / m2^2 - 3
  G1 <- g1 * sqrt(n * (n - 1)) / (n - 2)
  G2 <- ((n + 1) * g2 + 6) * (n - 1) / ((n - 2) * (n - 3))
  b1 <- (n - 2) * G1 / sqrt(n * (n - 1))
  Y <- b1 * sqrt((n + 1) * (n + 3) / (6 * (n - 2)))
  beta2 <- 3 * (n^2 + 27 * n - 70) * (n + 1) * (n + 3) / ((n - 2) * (n + 5) * (n + 7) * (n + 9))
  W2 <- sqrt(2 * (beta2 - 1)) - 1
  delta <- 1 / sqrt(log(sqrt(W2))); a <- sqrt(2 / (W2 - 1))
  Z1 <- delta * asinh(Y / a)
  b2 <- m4 / m2^2
  Eb2 <- 3 * (n - 1) / (n + 1)
  Vb2 <- 24 * n * (n - 2) * (n - 3) / ((n + 1)^2 * (n + 3) * (n + 5))
  xk <- abs(b2 - Eb2) / sqrt(Vb2)
  sb1 <- 6 * (n^2 - 5 * n + 2) / ((n + 7) * (n + 9)) * sqrt(6 * (n + 3) * (n + 5) / (n * (n - 2) * (n - 3)))
  A <- 6 + 8 / sb1 * (2 / sb1 + sqrt(1 + 4 / sb1^2))
  Z2 <- ((1 - 2 / (9 * A)) - ((1 - 2 / A) / (1 + xk * sqrt(2 / (A - 4))))^(1 / 3)) / sqrt(2 / (9 * A))
  JB <- n / 6 * (g1^2 + g2^2 / 4)
  c(G1 = G1, G2 = G2, Z1 = Z1, Z2 = Z2, K2 = Z1^2 + Z2^2, pK2 = pchisq(Z1^2 + Z2^2, 2, lower.tail = FALSE),
    JB = JB, pJB = pchisq(JB, 2, lower.tail = FALSE), pZ1 = 2 * pnorm(-abs(Z1)), pZ2 = 2 * pnorm(-abs(Z2)))
}
for (name in c("n11", "n12", "n20bind", "n50")) {
  cat(name, sprintf("%.15g", momente(stichproben[[name]])), "\n")
}
# Kolmogorov-Smirnov distance against the normal distribution with the sample's mean and sd.
ksd <- function(x) { n <- length(x); F <- pnorm((sort(x) - mean(x)) / sd(x)); max(c((1:n) / n - F, F - (0:(n - 1)) / n)) }
for (name in c("n11", "n50", "n1000")) cat(name, "D =", sprintf("%.15g", ksd(stichproben[[name]])), "\n")
# Quantile plot positions of c(3, 1, 2, 2): midranks 1, 2.5, 2.5, 4.
cat("qnorm(0.125) =", sprintf("%.15g", qnorm(0.125)), "\n")
# Skewness and excess of the five values n5 (the transforms are undefined for n <= 7).
cat("n5 G1 G2 =", sprintf("%.15g", momente(stichproben$n5)[c("G1", "G2")]), "\n")
# The nine values 0, 2, 3, 4, 6, 7, 9, 10, 30 and the same in units of 1e-6: every statistic of the
# dialog is the same for both (W, p, D, G1, G2, K2, JB and their p).
neun <- c(0, 2, 3, 4, 6, 7, 9, 10, 30)
for (f in c(1, 1e-6)) {
  x <- neun * f; t <- shapiro.test(x)
  cat("neun *", f, sprintf("W = %.15g  p = %.15g  D = %.15g", t$statistic, t$p.value, ksd(x)), "\n")
  cat("neun *", f, sprintf("%.15g", momente(x)), "\n")
}
