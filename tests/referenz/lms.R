# Reference values of the least median of squares line: all pairs of points enumerated in R with the
# rules of the engine (earliest pair wins ties, intercept by the shortest half, robust standard error
# and R²).
# Rscript tests/referenz/lms.R
options(digits = 15)
lms <- function(x, y, anpassen = TRUE, standard = FALSE) {
  n <- length(x)
  if (standard) {
    mx <- median(x); sx <- 1.4826 * median(abs(x - mx))
    my <- median(y); sy <- 1.4826 * median(abs(y - my))
    if (sy == 0) sy <- 1.2533 * mean(abs(y - my))
    x <- (x - mx) / sx; y <- (y - my) / sy
  }
  best <- Inf; bb <- 0; ab <- 0
  for (i in 1:(n - 1)) for (j in (i + 1):n) {
    b <- if (x[j] != x[i]) (y[j] - y[i]) / (x[j] - x[i]) else 0
    a <- y[i] - b * x[i]
    m <- median((y - b * x - a)^2)
    if (m < best) { best <- m; bb <- b; ab <- a }
  }
  b <- bb; a <- ab
  if (anpassen) {
    r <- sort(y - b * x); h <- floor(n / 2 + 1); w0 <- Inf
    for (s in 1:(n - h + 1)) {
      w <- r[s + h - 1] - r[s]
      if (w < w0 - 1e-9) { w0 <- w; lo <- r[s]; hi <- r[s + h - 1] }
      else if (abs(w - w0) <= 1e-9) hi <- r[s + h - 1]
    }
    a <- (lo + hi) / 2
  }
  r <- y - (b * x + a)
  s0 <- 1.4826 * (1 + 5 / (n - 2)) * sqrt(median(r^2))
  w <- abs(r) / s0 <= 2.5
  sigma <- sqrt(sum(r[w]^2) / (sum(w) - 2))
  R2 <- max(0, min(1, 1 - (median(abs(r)) / median(abs(y - median(y))))^2))
  if (standard) { sigma <- sigma * sy; slope <- b * sy / sx; a <- a * sy - slope * mx + my; b <- slope }
  c(b = b, a = a, sigma = sigma, R2 = R2)
}
x <- c(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)
y <- c(2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 30, 18.1, 19.9, 2, 24.2)
print(lms(x, y))
print(lms(x, y, anpassen = FALSE))
print(lms(x, y, standard = TRUE))
# The same data times 1e5: a line exists on any scale.
print(lms(x * 1e5, y * 1e5))
# Many exactly collinear points far from the origin (ties of the median among many lines): the
# earliest best pair must win.
x2 <- 1e6 + c(1:10, 1:10)
y2 <- c(3 * (1:10), 3 * (1:10) + c(0, 5, -4, 0, 0, 7, 0, -9, 0, 0))
print(lms(x2, y2, anpassen = FALSE))
print(lms(x2, y2))
