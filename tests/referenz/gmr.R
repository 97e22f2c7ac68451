# Reference values of the geometric mean regression (tests/kern/verfahren/zusammenhang/gmr_test.cpp):
# the two least-squares lines by lm(), the geometric mean slope sign(r)·sd(y)/sd(x), its standard error
# (that of the least-squares slope), the test of "no linear relation" (the t of r, cor.test: b_GM / SE[b]
# would be t / |r|), the correlation block, and the decimals of each coefficient from its standard error
# (multiplications by 10 until it reaches 1, at most 9). Last, data without relation: b_GM / SE[b]
# rejected them (p = 0.0496) although r = -0.048.
# Rscript tests/referenz/gmr.R
x  <- c(1.2, 2.3, 3.1, 4.8, 5.0, 6.7, 7.1, 8.4)
yp <- c(2.0, 2.9, 4.2, 4.8, 6.3, 6.9, 8.4, 8.6)
yn <- c(9.1, 8.0, 7.7, 6.1, 5.9, 4.2, 3.8, 2.5)
st <- function(se) pmin(9, pmax(0, ceiling(-log10(se))))
for (y in list(yp, yn)) {
  n <- length(x); r <- cor(x, y)
  f1 <- summary(lm(y ~ x)); f2 <- summary(lm(x ~ y))
  b <- sign(r) * sd(y) / sd(x); a <- mean(y) - b * mean(x)
  seb <- f1$coef[2, 2]; t <- unname(cor.test(x, y)$statistic); p <- cor.test(x, y)$p.value
  a2 <- f2$coef[1, 1]; b2 <- f2$coef[2, 1]
  cat("y~x a b:", f1$coef[, 1], " SE:", f1$coef[, 2], "\n")
  cat("x~y a' b':", a2, b2, " solved for y:", -a2 / b2, 1 / b2, " SE:", f2$coef[, 2], "\n")
  cat("GMR a b:", a, b, " SE[b]:", seb, " t:", t, " p:", p, "\n")
  cat("r R2 adjR2 SE[r] t p:", r, r^2, ((n - 1) * r^2 - 1) / (n - 2), sqrt((1 - r^2) / (n - 2)),
      r / sqrt((1 - r^2) / (n - 2)), cor.test(x, y)$p.value, "\n")
  cat("decimals a b (y~x), a' b' (x~y):", st(f1$coef[, 2]), st(f2$coef[, 2]), "\n")
}
u <- c(5, 3, 8, 1, 7, 2, 6, 4); ct <- cor.test(1:8, u)
cat("no relation: r t p:", cor(1:8, u), ct$statistic, ct$p.value, " b_GM / SE[b]:",
    2 * pt(-abs(cor(1:8, u) / sqrt((1 - cor(1:8, u)^2) / 6) / abs(cor(1:8, u))), 6), "\n")
# Output (R 4.2.2):
# y~x a b: 0.9109558 0.9536879  SE: 0.4423097 0.08244817
# x~y a' b': -0.7071127 1.003558  solved for y: 0.7046059 0.9964547  SE: 0.517757 0.08675953
# GMR a b: 0.8089123 0.9748368  SE[b]: 0.08244817  t: 11.56712  p: 2.511395e-05
# r R2 adjR2 SE[r] t p: 0.9783052 0.957081 0.9499279 0.08457638 11.56712 2.511395e-05
# decimals a b (y~x), a' b' (x~y): 1 2 1 2
# y~x a b: 10.31389 -0.9122059  SE: 0.1399511 0.0260874
# x~y a' b': 11.27489 -1.090891  solved for y: 10.33549 -0.9166822  SE: 0.1962125 0.03119745
# GMR a b: 10.32468 -0.9144413  SE[b]: 0.0260874  t: -34.9673  p: 3.645442e-08
# r R2 adjR2 SE[r] t p: -0.9975554 0.9951168 0.994303 0.02852824 -34.9673 3.645442e-08
# decimals a b (y~x), a' b' (x~y): 1 2 1 2
# no relation: r t p: -0.04761905 -0.1167748 0.9108492  b_GM / SE[b]: 0.04963742
