# Reference values for the two-sample t-tests and Spearman's rank correlation
# (tests/kern/verfahren/zwei_stichproben/t_test_2_test.cpp, tests/kern/numerik/spearman_test.cpp).
# Run: Rscript tests/referenz/t_test_2.R

# Brown-Forsythe as the unpaired test uses it: a one-way analysis of variance of the absolute
# deviations from the group medians (car::leveneTest(center = median) when at most one group has
# fewer than 20 values), else with Satterthwaite's denominator degrees of freedom.
brown_forsythe <- function(x, y) {
  z <- c(abs(x - median(x)), abs(y - median(y)))
  g <- factor(rep(1:2, c(length(x), length(y))))
  a <- anova(lm(z ~ g))
  ss <- tapply(z, g, function(v) sum((v - mean(v))^2))
  n <- c(length(x), length(y))
  korr <- sum(n < 20) >= 2
  df2 <- if (korr) sum(ss)^2 / sum(ss^2 / (n - 1)) else sum(n) - 2
  c(F = a[1, "F value"], df2 = df2, p = pf(a[1, "F value"], 1, df2, lower.tail = FALSE), korr = korr)
}

ungepaart <- list(
  pflanzen = list(x = c(4.17, 5.58, 5.18, 6.11, 4.50, 4.61, 5.17, 4.53, 5.33, 5.14),
                  y = c(4.81, 4.17, 4.41, 3.59, 5.87, 3.83, 6.03, 4.89, 4.32, 4.69)),
  welch = list(x = c(10.1, 10.3, 9.9, 10.2, 10.0, 10.4, 9.8, 10.1),
               y = c(7, 15, 3, 18, 11, 5, 14, 9, 20)),
  zwei_werte = list(x = c(1, 4), y = c(2, 9)),
  gleiche_mittel = list(x = c(1, 2, 3, 4, 5), y = c(2, 3, 4)),
  unkorrigiert = list(x = 3 * sqrt(1:24), y = c(5.1, 6.3, 4.8, 7.2, 5.9, 6.6, 5.4))
)
alpha_varianz <- 0.1
for (name in names(ungepaart)) {
  f <- ungepaart[[name]]
  bf <- if (max(length(f$x), length(f$y)) > 2) brown_forsythe(f$x, f$y) else c(F = NA, df2 = NA, p = 999, korr = 0)
  gleich <- bf["p"] != 999 && alpha_varianz < bf["p"]
  z <- t.test(f$x, f$y, var.equal = gleich)
  cat(sprintf("%s: bf_p %.17g korr %d gepoolt %d t %.17g df %.17g p %.17g\n", name, bf["p"],
              as.integer(bf["korr"]), as.integer(gleich), z$statistic, z$parameter, z$p.value))
}
# The uncorrected Brown-Forsythe against car's formula written out: oneway.test on the deviations.
f <- ungepaart$unkorrigiert
z <- c(abs(f$x - median(f$x)), abs(f$y - median(f$y)))
cat(sprintf("oneway %.17g\n", oneway.test(z ~ factor(rep(1:2, c(24, 7))), var.equal = TRUE)$p.value))

gepaart <- list(
  schlaf = list(x = c(0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0),
                y = c(1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4)),
  klein = list(x = c(12.5, 14.1, 11.8, 13.0), y = c(12.0, 13.2, 12.1, 12.2))
)
for (name in names(gepaart)) {
  f <- gepaart[[name]]
  z <- t.test(f$x, f$y, paired = TRUE)
  s <- suppressWarnings(cor.test(f$x, f$y, method = "spearman", exact = FALSE))
  cat(sprintf("%s: t %.17g df %d p %.17g rs %.17g p_rs %.17g\n", name, z$statistic,
              as.integer(z$parameter), z$p.value, s$estimate, s$p.value))
}

spearman <- list(
  bindungen = list(x = c(1, 2, 2, 3, 4, 4, 4, 5, 6, 7), y = c(2, 1, 3, 3, 5, 4, 6, 6, 8, 7)),
  negativ = list(x = c(1, 2, 3, 4, 5, 6, 7, 8), y = c(8, 6, 7, 5, 3, 4, 2, 1)),
  # rs near -0.4 with p near 0.001: 70 values, y = -x + 1.7 * (37 x mod 71).
  schwach_negativ = list(x = 1:70, y = (-10 * (1:70) + 17 * ((37 * (1:70)) %% 71)) / 10),
  schlaf = gepaart$schlaf
)
for (name in names(spearman)) {
  f <- spearman[[name]]
  s <- suppressWarnings(cor.test(f$x, f$y, method = "spearman", exact = FALSE))
  cat(sprintf("%s: rs %.17g p %.17g\n", name, s$estimate, s$p.value))
}
