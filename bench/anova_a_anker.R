# Anchor for bench/anova_a_bench.cpp: the paired analysis of variance of 15 samples of 300
# individuals in R, the table by anova(lm(y ~ id + g)) and both epsilons from cov().
# Rscript bench/anova_a_anker.R
k <- 15; n <- 300
X <- matrix(runif(k * n), n) + rep(10 + (1:k) * 0.1, each = n) + (1:n) %% 7
rechnen <- function(X) {
  d <- data.frame(y = as.vector(X), g = factor(rep(1:k, each = n)), id = factor(rep(1:n, k)))
  tab <- anova(lm(y ~ id + g, data = d))
  S <- cov(X); sa <- rowMeans(S)
  D <- (k - 1) * (sum(S^2) - 2 * k * sum(sa^2) + k^2 * mean(S)^2)
  gg <- k^2 * (mean(diag(S)) - mean(S))^2 / D
  hf <- ((k - 1) * n * gg - 2) / ((k - 1) * (n - 1 - (k - 1) * gg))
  c(tab[["F value"]][2], gg, hf)
}
t0 <- system.time(for (r in 1:10) rechnen(X))[["elapsed"]] / 10
cat(sprintf("k = %d, n = %d: %.1f ms\n", k, n, 1000 * t0))
