# Anchor for bench/lms_bench.cpp: MASS::lqs with the least median of squares criterion over all pairs
# of points (nsamp = "exact") at n = 1000, on a line with scatter and every tenth y shifted by 50.
# Rscript bench/lms_anker.R
library(MASS)
n <- 1000
set.seed(7)
x <- as.numeric(1:n)
y <- 2 * x + (runif(n) - 0.5) * 4 + ifelse((0:(n - 1)) %% 10 == 0, 50, 0)
print(system.time(f <- lqs(y ~ x, method = "lms", nsamp = "exact")))
print(coef(f))
