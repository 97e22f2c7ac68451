# Reference values of the Box-Cox search with MASS::boxcox on the same grid.
# MASS scales the data by their geometric mean first, so its log-likelihood is
#   LL_MASS(λ) = −n/2·ln SS(λ) + λ·S   (SS about the mean of (x^λ − 1)/λ, S = Σ ln x),
# and the program's −((n − 1)/2)·ln(SS/(n − 1)) + ((n − 1)/n)·(λ − 1)·S is
#   (n − 1)/n·(LL_MASS − S) + ((n − 1)/2)·ln(n − 1); the best λ is the same.
# Run: Rscript tests/referenz/box_cox.R
library(MASS)
umrechnen <- function(ll, x) { n <- length(x); (n - 1) / n * (ll - sum(log(x))) + (n - 1) / 2 * log(n - 1) }
X <- c(2.19, 5.81, 1.76, 1.03, 4.53, 2.45, 3.19, 9.87, 1.3, 2.75, 0.62, 7.41, 3.02, 1.92, 14.6,
       2.2, 0.95, 4.08, 1.57, 2.66)
lam <- seq(-4, 4, length.out = 8001)
b <- boxcox(X ~ 1, lambda = lam, plotit = FALSE)
i <- which.max(b$y)
cat("X best lambda", b$x[i], "LL", sprintf("%.17g", umrechnen(b$y[i], X)), "\n")
for (l in c(-4, -1, 0, 0.5, 4)) cat("X LL(", l, ") =", sprintf("%.17g", umrechnen(b$y[abs(b$x - l) < 1e-9], X)), "\n")
# Grid L = 1, h = 0.5 on exp(X): the log-normal data's best λ is 0.
b2 <- boxcox(log(X) + 3 ~ 1, lambda = seq(-1, 1, by = 0.5), plotit = FALSE)
cat("log(X)+3 on -1..1 by 0.5:", sprintf("%.17g", umrechnen(b2$y, log(X) + 3)), "\n")
# Grid L = 1, h = 0.3: -1, -0.7, -0.4, -0.1, 0.2, 0.5, 0.8; its best point is -0.1 (a genuine grid
# point, not 0).
b3 <- boxcox(X ~ 1, lambda = seq(-1, 1, by = 0.3), plotit = FALSE)
cat("X on -1..1 by 0.3: best", b3$x[which.max(b3$y)], "LL", sprintf("%.17g", umrechnen(max(b3$y), X)), "\n")
cat("X[1] transformed at -0.155:", sprintf("%.17g", (X[1]^-0.155 - 1) / -0.155), "\n")
# The test after: D of the transformed values at the best λ against the normal distribution with
# their mean and sd, and p by the program's formula.
y <- if (b$x[i] == 0) log(X) else (X^b$x[i] - 1) / b$x[i]; n <- length(y)
z <- sort((y - mean(y)) / sd(y)); F <- pnorm(z)
D <- max(abs((1:n) / n - F), abs((0:(n - 1)) / n - F))
p <- 1.00151111992945 / (1 + exp(((sqrt(n) + 0.5) * D - 0.5782088199842) / 0.08927021658443))
cat("D", sprintf("%.17g", D), "p", sprintf("%.17g", p), "\n")
# Speed anchor (bench/ausreisser_bench.cpp): 8001 λ over 1000 values.
set.seed(1); G <- exp(rnorm(1000))
cat("MASS::boxcox 8001 x 1000:", system.time(boxcox(G ~ 1, lambda = lam, plotit = FALSE))[["user.self"]], "s\n")
