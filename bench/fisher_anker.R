# The R anchors of bench/fisher_bench.cpp: fisher.test on the benchmark's 2 x c tables, user CPU
# seconds (as the benchmark's CPU column). Run: Rscript bench/fisher_anker.R
tafeln <- list(
  "2x8 N=272" = rbind(c(20, 15, 12, 30, 8, 14, 11, 9), c(10, 22, 18, 12, 16, 9, 13, 21)),
  "2x20 N=140" = rbind(c(4, 2, 5, 1, 3, 6, 2, 4, 5, 3, 2, 1, 4, 3, 5, 2, 3, 4, 1, 6),
                       c(2, 4, 1, 5, 3, 1, 4, 2, 2, 4, 5, 3, 2, 4, 1, 5, 3, 2, 5, 1))
)
for (name in names(tafeln)) {
  t <- system.time(p <- fisher.test(tafeln[[name]], workspace = 2e8)$p.value)
  cat(sprintf("fisher.test %s: %.2f s user (p = %.10g)\n", name, t[["user.self"]], p))
}
