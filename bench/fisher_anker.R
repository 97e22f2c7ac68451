# The R anchors of bench/fisher_bench.cpp: fisher.test on the benchmark's 2 x c tables, user CPU
# seconds (as the benchmark's CPU column). Run: Rscript bench/fisher_anker.R
a1000 <- c(30, 20, 35, 15, 25, 38, 17, 28, 32, 22, 20, 15, 30, 23, 35, 17, 25, 28, 12, 33)
tafeln <- list(
  "2x8 N=272" = rbind(c(20, 15, 12, 30, 8, 14, 11, 9), c(10, 22, 18, 12, 16, 9, 13, 21)),
  "2x20 N=140" = rbind(c(4, 2, 5, 1, 3, 6, 2, 4, 5, 3, 2, 1, 4, 3, 5, 2, 3, 4, 1, 6),
                       c(2, 4, 1, 5, 3, 1, 4, 2, 2, 4, 5, 3, 2, 4, 1, 5, 3, 2, 5, 1)),
  # every category total 20
  "2x20 N=400" = rbind(c(12, 8, 14, 6, 10, 15, 7, 11, 13, 9, 8, 6, 12, 9, 14, 7, 10, 11, 5, 13),
                       c(8, 12, 6, 14, 10, 5, 13, 9, 7, 11, 12, 14, 8, 11, 6, 13, 10, 9, 15, 7)),
  # category totals 16 to 24
  "2x20 N=400 (Summen 16-24)" = rbind(c(12, 8, 14, 6, 10, 15, 7, 11, 13, 9, 8, 6, 12, 9, 14, 7, 10, 11, 5, 13),
                                      c(4, 12, 10, 14, 6, 9, 13, 5, 11, 15, 8, 16, 12, 7, 10, 13, 6, 9, 11, 9)),
  # category totals 98 to 102
  "2x10 N=1000" = rbind(c(52, 47, 60, 38, 55, 49, 41, 58, 45, 50), c(48, 55, 42, 61, 45, 52, 57, 40, 53, 52)),
  # one large category
  "2x20 N=1000 (eine grosse)" = rbind(c(388, 5, 6, 5, 2, 4, 5, 2, 3, 3, 5, 8, 4, 6, 3, 6, 4, 5, 5, 4),
                                     c(422, 5, 4, 5, 8, 6, 5, 8, 7, 7, 5, 2, 6, 4, 7, 4, 6, 5, 5, 6)),
  # two large categories
  "2x20 N=1000 (zwei grosse)" = rbind(c(205, 135, 7, 7, 10, 7, 7, 8, 4, 9, 6, 5, 7, 4, 5, 11, 9, 6, 8, 9),
                                     c(195, 165, 9, 9, 6, 9, 9, 8, 12, 7, 10, 11, 9, 12, 11, 5, 7, 10, 8, 7)),
  # category totals falling from 500 to 1
  "2x20 N=1000 (absteigend)" = rbind(c(246, 94, 46, 20, 14, 16, 10, 5, 6, 4, 2, 3, 3, 0, 1, 1, 1, 1, 0, 1),
                                    c(254, 106, 54, 30, 26, 14, 10, 10, 4, 4, 4, 2, 1, 3, 2, 1, 1, 0, 1, 0)),
  # every category total 50
  "2x20 N=1000 (alle 50)" = rbind(a1000, 50 - a1000)
)
for (name in names(tafeln)) {
  t <- system.time(p <- tryCatch(fisher.test(tafeln[[name]], workspace = 2e8)$p.value,
                                 error = function(e) conditionMessage(e)))
  cat(sprintf("fisher.test %s: %.2f s user (p = %s)\n", name, t[["user.self"]], format(p, digits = 10)))
}
# Where fisher.test's exact p is doubtful, its simulation (B = 1e6, set.seed(1)):
for (name in c("2x20 N=140", "2x20 N=400", "2x20 N=1000 (eine grosse)", "2x20 N=1000 (zwei grosse)")) {
  set.seed(1)
  p <- fisher.test(tafeln[[name]], simulate.p.value = TRUE, B = 1e6)$p.value
  cat(sprintf("simulation %s: p = %.7g\n", name, p))
}
