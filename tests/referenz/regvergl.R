# Reference values of the comparison of two regression lines
# (tests/kern/verfahren/zusammenhang/regvergl_test.cpp). Each line by lm(); the slopes compared by the
# t of the interaction in lm(y ~ x * g) (pooled residual variance, n1 + n2 - 4 df); the intercepts under
# the common slope by the t of the group in lm(y ~ x + g) (n1 + n2 - 3 df); the correlations by Fisher's
# z; the common line's slope from lm(y ~ x + g), its intercept mean(Y) - mean(X) * b over the pooled
# pairs, r over the pooled pairs. The prerequisites: shapiro.test of the residuals, Durbin-Watson d,
# Spearman's rs of x and |e| with p from t (n - 2 df).
# Rscript tests/referenz/regvergl.R
x1 <- 1:10
y1 <- c(2.1, 3.1, 3, 5, 4.7, 4.5, 5.8, 6.4, 6.8, 6.8)
x2 <- c(1.5, 2.5, 3, 4.5, 5, 6.5, 7, 8, 9.5, 11, 12)
y2 <- c(4.3, 3.4, 3.6, 3, 4.4, 5.3, 6.3, 5.8, 6.3, 6.6, 8.2)
y3 <- c(3.2, 2.8, 3.5, 5.7, 5.9, 6.1, 7.8, 9, 9.6, 11.2, 11.1)
linie <- function(x, y) {
  f <- summary(lm(y ~ x)); e <- resid(lm(y ~ x)); n <- length(x)
  rs <- cor(rank(x), rank(abs(e))); th <- rs * sqrt((n - 2) / (1 - rs^2))
  cat("  a b:", f$coef[, 1], " SE:", f$coef[, 2], " t:", f$coef[, 3], " p:", f$coef[, 4], "\n")
  cat("  r:", cor(x, y), " SW p:", shapiro.test(e)$p.value, " DW:", sum(diff(e)^2) / sum(e^2),
      " Spearman p:", 2 * pt(-abs(th), n - 2), "\n")
}
vergleich <- function(name, xa, ya, xb, yb) {
  cat(name, "\n"); linie(xa, ya); linie(xb, yb)
  X <- c(xa, xb); Y <- c(ya, yb); g <- factor(rep(1:2, c(length(xa), length(xb))))
  ra <- cor(xa, ya); rb <- cor(xb, yb)
  z <- abs(atanh(ra) - atanh(rb)) / sqrt(1 / (length(xa) - 3) + 1 / (length(xb) - 3))
  cat("  Fisher z:", z, " p:", 2 * pnorm(-z), "\n")
  ti <- summary(lm(Y ~ X * g))$coef["X:g2", ]
  cat("  slopes t:", abs(ti[3]), " p:", ti[4], "\n")
  f <- lm(Y ~ X + g); tg <- summary(f)$coef["g2", ]; b <- coef(f)["X"]
  cat("  common slope:", b, " intercepts t:", abs(tg[3]), " p:", tg[4], "\n")
  a <- mean(Y) - mean(X) * b; e <- Y - (a + b * X); N <- length(X)
  s <- sqrt(sum(e^2) / (N - 2)); D <- N * sum(X^2) - sum(X)^2
  st <- function(se) pmin(9, pmax(0, ceiling(-log10(se))))
  r <- cor(X, Y)
  cat("  common a:", a, " decimals a b:", st(sqrt(sum(X^2) / D) * s), st(sqrt(N / D) * s),
      " r R2 adjR2:", r, r^2, ((N - 1) * r^2 - 1) / (N - 2), "\n")
}
vergleich("gleich", x1, y1, x2, y2)
vergleich("steiler", x1, y1, x2, y3)
vergleich("verschoben", x1, y1, x1, y1 + 3)
# Output (R 4.2.2):
# gleich
#   a b: 1.906667 0.529697  SE: 0.3388424 0.05460939  t: 5.627002 9.699742  p: 0.0004944524 1.06527e-05
#   r: 0.9600177  SW p: 0.1949484  DW: 2.487528  Spearman p: 0.6760652
#   a b: 2.536784 0.4155373  SE: 0.4822444 0.06680231  t: 5.26037 6.220403  p: 0.000520478 0.0001550261
#   r: 0.900719  SW p: 0.3564396  DW: 1.58192  Spearman p: 0.8317164
#   Fisher z: 0.9083563  p: 0.36369
#   slopes t: 1.260969  p: 0.2243514
#   common slope: 0.4617254  intercepts t: 0.1396108  p: 0.8905178
#   common a: 2.259689  decimals a b: 1 2  r R2 adjR2: 0.924721 0.8551089 0.8474831
# steiler
#   a b: 1.906667 0.529697  SE: 0.3388424 0.05460939  t: 5.627002 9.699742  p: 0.0004944524 1.06527e-05
#   r: 0.9600177  SW p: 0.1949484  DW: 2.487528  Spearman p: 0.6760652
#   a b: 1.365051 0.8636091  SE: 0.3925267 0.05437428  t: 3.477599 15.88268  p: 0.006964853 6.858987e-08
#   r: 0.9826248  SW p: 0.1751482  DW: 2.156569  Spearman p: 0.5554454
#   Fisher z: 0.8162137  p: 0.4143779
#   slopes t: 4.231929  p: 0.0005615787
#   common slope: 0.7285109  intercepts t: 4.169199  p: 0.000576345
#   common a: 1.555804  decimals a b: 1 2  r R2 adjR2: 0.9229068 0.851757 0.8439547
# verschoben
#   a b: 1.906667 0.529697  SE: 0.3388424 0.05460939  t: 5.627002 9.699742  p: 0.0004944524 1.06527e-05
#   r: 0.9600177  SW p: 0.1949484  DW: 2.487528  Spearman p: 0.6760652
#   a b: 4.906667 0.529697  SE: 0.3388424 0.05460939  t: 14.48068 9.699742  p: 5.062325e-07 1.06527e-05
#   r: 0.9600177  SW p: 0.1949484  DW: 2.487528  Spearman p: 0.6760652
#   Fisher z: 2.492445e-15  p: 1
#   slopes t: 3.133603e-15  p: 1
#   common slope: 0.529697  intercepts t: 13.94044  p: 9.84255e-11
#   common a: 3.406667  decimals a b: 1 1  r R2 adjR2: 0.6972331 0.486134 0.4575859
