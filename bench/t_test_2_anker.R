# Anchor for bench/t_test_2_bench.cpp: the same data in R, time per call of cor.test (Spearman, t
# approximation) and of the Brown-Forsythe p plus t.test, each repeated 1000 times.
# Run: Rscript bench/t_test_2_anker.R
werte <- function(n, schritt) { i <- 0:(n - 1); (i * schritt) %% 997 + sqrt(i) }
x <- werte(1000, 37); y <- werte(1000, 53)
t1 <- system.time(for (k in 1:1000) suppressWarnings(cor.test(x, y, method = "spearman", exact = FALSE)))
x <- werte(998, 37); y <- werte(998, 53)
bf <- function(x, y) {
  z <- c(abs(x - median(x)), abs(y - median(y))); g <- factor(rep(1:2, c(length(x), length(y))))
  anova(lm(z ~ g))[1, "Pr(>F)"]
}
t2 <- system.time(for (k in 1:1000) { bf(x, y); t.test(x, y) })
cat(sprintf("cor.test spearman 1000: %.1f us, Brown-Forsythe + t.test 998+998: %.1f us\n",
            t1[["elapsed"]] * 1000, t2[["elapsed"]] * 1000))
