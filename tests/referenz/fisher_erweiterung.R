# Reference values of the exact test over 2 x c tables with fixed margins:
# p from fisher.test, T (tables with the margins) and K (tables no more probable than the observed
# one, relative tolerance 1e-7 as fisher.test uses) by brute-force enumeration.
#   Rscript tests/referenz/fisher_erweiterung.R
brute <- function(a, b) {
  R <- a + b; m <- sum(b); N <- sum(R)
  lp <- function(x) sum(lchoose(R, x)) - lchoose(N, m)
  obs <- lp(b)
  grids <- expand.grid(lapply(R, function(r) 0:r))
  grids <- grids[rowSums(grids) == m, , drop = FALSE]
  l <- apply(grids, 1, lp)
  c(T = nrow(grids), K = sum(l <= obs + log1p(1e-7)), p = sum(exp(l[l <= obs + log1p(1e-7)])))
}
faelle <- list(
  list(a = c(3, 1), b = c(1, 3)),
  list(a = c(10, 2, 3), b = c(1, 8, 4)),
  list(a = c(5, 5, 5, 5), b = c(5, 5, 5, 5)),
  list(a = c(0, 4, 7, 2, 9), b = c(6, 3, 1, 5, 2)),
  list(a = c(12, 0, 3, 8, 1, 2), b = c(4, 6, 2, 1, 5, 3)),
  list(a = c(2, 3, 2, 3, 2, 3, 2), b = c(3, 2, 3, 2, 3, 2, 3)),
  list(a = c(3, 0, 2, 4, 1, 2, 3, 1, 5), b = c(1, 3, 2, 0, 3, 1, 0, 4, 2)),
  # partial tables counted at once in the back and carried over two or more categories
  list(a = c(4, 3, 2, 0, 3, 5, 7), b = c(4, 2, 4, 4, 0, 0, 7)),
  list(a = c(3, 3, 2, 2, 2, 3, 1, 4), b = c(2, 2, 6, 0, 0, 1, 4, 2))
)
for (f in faelle) {
  tab <- rbind(f$a, f$b)
  br <- brute(f$a, f$b)
  cat(sprintf("{{%s}, {%s}, %d, %d, %.17g, %.17g},\n", paste(f$a, collapse = ", "),
              paste(f$b, collapse = ", "), br[["T"]], br[["K"]], fisher.test(tab)$p.value, br[["p"]]))
}
# Larger tables, p only (fisher.test):
grosse <- list(
  list(a = c(20, 15, 12, 30, 8, 14, 11, 9), b = c(10, 22, 18, 12, 16, 9, 13, 21)),
  list(a = c(40, 35, 20, 31, 28, 16, 22, 19, 25, 30), b = c(33, 41, 25, 18, 30, 24, 17, 28, 20, 26)),
  list(a = c(19, 18, 9, 19, 15, 20, 1, 6), b = c(21, 18, 21, 13, 4, 20, 20, 6)),
  list(a = c(10, 18, 25, 15, 23, 1, 21, 14), b = c(10, 22, 10, 18, 0, 21, 11, 15))
)
for (f in grosse) {
  cat(sprintf("{{%s}, {%s}, %.17g},\n", paste(f$a, collapse = ", "), paste(f$b, collapse = ", "),
              fisher.test(rbind(f$a, f$b), workspace = 2e8)$p.value))
}
# 2 x 20 tables with N = 1000 (TausendBeobachtungenGegenSimulation): fisher.test's exact p is wrong
# on the first (0.4327580731) and fails on the second, so its simulation is the reference.
tausend <- list(
  rbind(c(388, 5, 6, 5, 2, 4, 5, 2, 3, 3, 5, 8, 4, 6, 3, 6, 4, 5, 5, 4),
        c(422, 5, 4, 5, 8, 6, 5, 8, 7, 7, 5, 2, 6, 4, 7, 4, 6, 5, 5, 6)),
  rbind(c(246, 94, 46, 20, 14, 16, 10, 5, 6, 4, 2, 3, 3, 0, 1, 1, 1, 1, 0, 1),
        c(254, 106, 54, 30, 26, 14, 10, 10, 4, 4, 4, 2, 1, 3, 2, 1, 1, 0, 1, 0))
)
for (m in tausend) {
  set.seed(1)
  cat(sprintf("%.7g\n", fisher.test(m, simulate.p.value = TRUE, B = 1e6)$p.value))
}
