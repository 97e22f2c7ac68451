# Reference values of the analysis of variance for paired samples
# (tests/kern/verfahren/mehrere_stichproben/anova_a_test.cpp).
# Rscript tests/referenz/anova_a.R
# Rows are individuals, columns samples.
A <- rbind(c(8.2, 15, 13.8), c(3, 3.4, 4.7), c(14.6, 13.3, 15.5), c(5.9, 11.2, 11.1), c(12.2, 12.6, 18.6),
           c(11.1, 9.8, 10.5), c(13.6, 16.8, 17.4), c(10.5, 7.3, 16.9))
B <- rbind(c(10.3, 11.4, 12, 8.4), c(8, 9.2, 10.1, 16.2), c(9.1, 10.3, 7.9, 14.2), c(9.1, 11.2, 13.8, 16.7),
           c(12.2, 10.8, 8.8, 16.5), c(9.8, 12.4, 10.6, 13.1), c(9.6, 11.8, 11.2, 9.9), c(9.5, 8.3, 13.4, 11.9))
C <- rbind(c(9.5, 11.1, 12.1, 15.3), c(7.9, 9.1, 9.9, 9.9), c(10.8, 10.7, 13.1, 12.1), c(14.7, 14, 16.6, 13.9),
           c(4.3, 6.5, 6.8, 12.5), c(12.1, 15.3, 12, 16.4), c(12.5, 12.5, 13, 17.6), c(8.1, 8.6, 6.6, 12.6))
H <- rbind(c(18.9, 22.2, 23), c(20.4, 20.2, 20.5), c(18.5, 19.6, 25.7), c(19.6, 18.3, 17.9), c(22.3, 22.4, 25.8),
           c(20, 20.8, 19.8), c(20, 24.8, 24.2), c(24, 22.6, 32.1), c(19.7, 20.2, 26.1), c(15.7, 21.1, 18.4))
f17 <- function(x) format(x, digits = 17)

# Greenhouse-Geisser and Huynh-Feldt epsilon from the covariance matrix by their published formulas,
# checked against anova.mlm's sphericity corrections.
epsilon <- function(X) {
  k <- ncol(X); n <- nrow(X); S <- cov(X)
  dbar <- mean(diag(S)); sbar <- mean(S); sa <- rowMeans(S); Q <- sum(S^2)
  D <- (k - 1) * (Q - 2 * k * sum(sa^2) + k^2 * sbar^2)
  gg <- k^2 * (dbar - sbar)^2 / D
  hf <- ((k - 1) * n * gg - 2) / ((k - 1) * (n - 1 - (k - 1) * gg))
  c(gg = min(gg, 1), hf = min(hf, 1), hf_roh = hf)
}

for (nm in c("A", "B", "C", "H")) {
  X <- get(nm); k <- ncol(X); n <- nrow(X)
  cat("==", nm, " k =", k, " n =", n, "\n")
  d <- data.frame(y = as.vector(X), g = factor(rep(1:k, each = n)), id = factor(rep(1:n, k)))
  # the two-way table: individuals, samples, residual
  tab <- anova(lm(y ~ id + g, data = d))
  print(tab, digits = 17)
  s <- summary(aov(y ~ g + Error(id / g), data = d))
  F <- tab["g", "F value"]; df1 <- k - 1; df2 <- (k - 1) * (n - 1)
  cat("SS_total =", f17(sum((X - mean(X))^2)), " SS_within =", f17(sum((X - rowMeans(X))^2)), "\n")
  cat("means =", f17(colMeans(X)), "\n")
  cat("F =", f17(F), " p =", f17(pf(F, df1, df2, lower.tail = FALSE)), "\n")
  e <- epsilon(X)
  cat("eps GG =", f17(e["gg"]), " HF =", f17(e["hf"]), " (uncapped", f17(e["hf_roh"]), ")\n")
  sp <- anova(lm(X ~ 1), X = ~1, test = "Spherical")
  cat("anova.mlm: GG =", f17(sp[1, "G-G Pr"]), " HF =", f17(sp[1, "H-F Pr"]), "\n")
  eps <- if (e["gg"] > 0.75) e["hf"] else e["gg"]
  cat("corrected by", if (e["gg"] > 0.75) "HF" else "GG", ": df", f17(df1 * eps), f17(df2 * eps),
      " p =", f17(pf(F, df1 * eps, df2 * eps, lower.tail = FALSE)), "\n")
  cat("cov =\n"); print(cov(X), digits = 17)
  cat("residuals [1, ] =", f17(X[1, ] - (colMeans(X) + mean(X[1, ]) - mean(X))), "\n")
  # Tukey: q = (m_a - m_b)/sqrt(MS_res/n), ptukey with k means and the residual df
  MSres <- tab["Residuals", "Mean Sq"]; m <- colMeans(X)
  for (i in k:2) for (j in 1:(i - 1)) {
    q <- abs(m[i] - m[j]) / sqrt(MSres / n)
    tp <- t.test(X[, i], X[, j], paired = TRUE)$p.value
    cat(sprintf("pair %d-%d q = %s ptukey = %s  paired t p = %s\n", i, j, f17(q),
                f17(ptukey(q, k, df2, lower.tail = FALSE)), f17(tp)))
  }
  P <- c(); for (i in k:2) for (j in 1:(i - 1)) P <- c(P, t.test(X[, i], X[, j], paired = TRUE)$p.value)
  for (a in c("bonferroni", "holm", "hochberg")) cat(a, f17(p.adjust(P, a)), "\n")
}
