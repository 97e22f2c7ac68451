# Reference values of the outlier tests by their formulas in plain R.
# Run: Rscript tests/referenz/ausreisser.R
q <- function(x) { x <- sort(x); n <- length(x); h <- n %/% 2
  c(median(x[1:h]), median(x[(n - h + 1):n])) }   # quartiles: halves without the middle value
zaune <- function(x, k) { qq <- q(x); iqr <- abs(qq[2] - qq[1]); c(qq[1] - k * iqr, qq[2] + k * iqr) }
E <- c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5, 14.2, -6, 9)
for (k in c(3, 1.5)) { z <- zaune(E, k); cat("E k =", k, "fences", sprintf("%.17g", z),
  "out", sort(E[E < z[1]]), sort(E[E > z[2]], decreasing = TRUE), "\n") }
z <- zaune(c(1, 2, 3, 4, 100), 3); cat("1..4,100 fences", z, "\n")
dixon <- function(x) { m <- mean(x); n <- length(x); gr <- abs(m - max(x)) >= abs(m - min(x))
  y <- if (gr) sort(x, decreasing = TRUE) else sort(x)
  r <- if (n <= 7) (y[2] - y[1]) / (y[n] - y[1]) else if (n <= 10) (y[2] - y[1]) / (y[n - 1] - y[1])
       else if (n <= 13) (y[3] - y[1]) / (y[n - 1] - y[1]) else (y[3] - y[1]) / (y[n - 2] - y[1])
  c(r, gr) }
grubbs <- function(x) { m <- mean(x); s <- sd(x); if (max(x) - m >= m - min(x)) (max(x) - m) / s else (m - min(x)) / s }
dhp <- function(x) (max(x) - min(x)) / sd(x)
A <- c(10, 11, 12, 13, 14, 15, 16, 100)
B <- c(2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5)
C <- c(4.7, 5.1, 5.0, 4.9, 5.3, 4.8, 5.2, 5.0, 4.6, 5.1, 6.9, 4.9, 5.0, 5.2, 3.1)
D <- c(-3, 1.2, 1.5, 1.1, 1.9, 1.4, 1.6, 1.3, 1.8)
F <- c(7, 1, 4)
for (nm in c("A", "B", "C", "D", "F")) { x <- get(nm)
  cat(nm, "dixon", sprintf("%.17g", dixon(x)), "grubbs", sprintf("%.17g", grubbs(x)), "dhp", sprintf("%.17g", dhp(x)), "\n") }
# Grubbs' approximation for n >= 151: G = 1..199 and 600.
G <- c(1:199, 600); n <- length(G); T <- grubbs(G)
u <- sqrt(n * (n - 2) * T^2 / ((n - 1)^2 - n * T^2)); p <- min(1, n * 2 * pt(-u, n - 2) / 2)
cat("G n", n, "T", sprintf("%.17g", T), "p", sprintf("%.17g", p), "\n")
