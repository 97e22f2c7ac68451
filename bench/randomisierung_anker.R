# The R anchors of bench/randomisierung_bench.cpp, in user CPU seconds (as the benchmark's CPU column).
# Run: Rscript bench/randomisierung_anker.R
suppressMessages(library(coin))

# Exact mean-difference test with coin at 16 + 17 values (1166803110 splits).
# The data F of tests/referenz/randomisierung.R (full precision: coin needs 0.02 s for one decimal).
G1 <- c(9.6986540582071026, 11.038116730545907, 11.175079409803782, 9.8413338778895803, 7.6512779702612335,
        10.617444235276741, 6.7922429146330128, 11.982579250105424, 12.046440889400738, 11.680290877766966,
        10.240157215911442, 9.1474898891085878, 10.917852487008055, 11.290095895387831, 11.223061098580398,
        8.2215774122624108)
G2 <- c(14.087784697384436, 8.5164727902299155, 13.206894680782566, 12.96554471335115, 11.608654348066402,
        7.8905635676093908, 14.139781552800621, 12.376899386568159, 10.644792682096831, 12.458402531858177,
        14.066501862894288, 12.013156896010766, 11.066655352526615, 8.0648985697248445, 13.038315431858035,
        9.813321333553116, 12.624819779921587)
d <- data.frame(v = c(G1, G2), g = factor(rep(1:2, c(16, 17))))
for (i in 1:3) {
  t <- system.time(p <- pvalue(oneway_test(v ~ g, data = d, distribution = "exact")))
  cat(sprintf("coin exact mean 16+17: %.2f s user (p = %.6f)\n", t[["user.self"]], p))
}

# A plain randomization of the median difference: 100000 random splits of 1000 values.
v <- round(100 * (10 + 3 * sin(1.3 * (0:999)) + ifelse(0:999 >= 500, 0.2, 0))) / 100
set.seed(1)
t <- system.time({
  obs <- median(v[1:500]) - median(v[501:1000])
  m <- 0
  for (r in 1:100000) {
    i <- sample.int(1000, 500)
    s <- median(v[i]) - median(v[-i])
    if (abs(s) >= abs(obs) - 1e-9) m <- m + 1
  }
})
cat(sprintf("plain R median randomization, 1e5 x 1000: %.2f s user (p = %.5f)\n", t[["user.self"]], m / 1e5))
