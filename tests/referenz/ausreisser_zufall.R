# Independent implementation of the random streams of the outlier simulation, in plain R:
# the platform generator (seed*134775813 + 1 mod 2^32) with its Bays-Durham shuffle started at 13,
# Knuth's subtractive generator (ran3) started at 13, Marsaglia's polar method keeping its second
# value, and the three statistics counted against an observed value.
# Run: Rscript tests/referenz/ausreisser_zufall.R
lcg <- local({
  s <- 0
  list(setz = function(x) s <<- x,
       nxt = function() {
         ahi <- 2056; alo <- 134775813 - 2056 * 65536   # 134775813 = 2056*2^16 + alo
         lo <- (s * alo) %% 4294967296
         hi <- ((s * ahi) %% 65536) * 65536
         s <<- (lo + hi + 1) %% 4294967296
         s / 4294967296
       })
})
gemischt <- function(saat) {
  lcg$setz(saat)
  for (i in 1:97) lcg$nxt()
  tab <- numeric(97); for (i in 1:97) tab[i] <- lcg$nxt()
  y <- lcg$nxt()
  function() { j <- floor(97 * y) + 1; y <<- tab[j]; tab[j] <<- lcg$nxt(); y }
}
knuth <- function(saat) {
  MBIG <- 4000000; ma <- numeric(55)
  mj <- (1618033 - saat) %% MBIG; ma[55] <- mj; mk <- 1
  for (i in 1:54) { ii <- (21 * i) %% 55; ma[ii] <- mk; mk <- mj - mk; if (mk < 0) mk <- mk + MBIG; mj <- ma[ii] }
  for (k in 1:4) for (i in 1:55) { ma[i] <- ma[i] - ma[1 + (i + 30) %% 55]; if (ma[i] < 0) ma[i] <- ma[i] + MBIG }
  inext <- 0; inextp <- 31
  function() {
    inext <<- inext + 1; if (inext == 56) inext <<- 1
    inextp <<- inextp + 1; if (inextp == 56) inextp <<- 1
    mj <- ma[inext] - ma[inextp]; if (mj < 0) mj <- mj + MBIG
    ma[inext] <<- mj; mj / MBIG
  }
}
polar <- function(u) {
  kept <- NA
  function() {
    if (!is.na(kept)) { v <- kept; kept <<- NA; return(v) }
    repeat { g <- 2 * u() - 1; h <- 2 * u() - 1; w <- g * g + h * h; if (w < 1 && w != 0) break }
    f <- sqrt(-2 * log(w) / w); kept <<- g * f; h * f
  }
}
quelle <- function(n) if (n == 3 || (n >= 13 && n <= 85)) gemischt(13) else knuth(13)
dixon <- function(x, groesster) {
  n <- length(x); y <- if (groesster) sort(x, decreasing = TRUE) else sort(x)
  if (n <= 7) (y[2] - y[1]) / (y[n] - y[1]) else if (n <= 10) (y[2] - y[1]) / (y[n - 1] - y[1])
  else if (n <= 13) (y[3] - y[1]) / (y[n - 1] - y[1]) else (y[3] - y[1]) / (y[n - 2] - y[1])
}
zaehlen <- function(test, n, groesster, beob, anzahl) {
  z <- polar(quelle(n)); k <- 0
  for (i in 1:anzahl) {
    x <- numeric(n); for (j in 1:n) x[j] <- z()
    st <- switch(test, dixon = dixon(x, groesster), grubbs = (mean(x) - min(x)) / sd(x),
                 dhp = (max(x) - min(x)) / sd(x))
    if (st >= beob) k <- k + 1
  }
  k
}
u <- gemischt(13); cat("gemischt(13):", sprintf("%.17g", c(u(), u(), u())), "\n")
u <- knuth(13);    cat("knuth(13):", sprintf("%.17g", c(u(), u(), u())), "\n")
z <- polar(knuth(13)); cat("polar knuth:", sprintf("%.17g", c(z(), z(), z())), "\n")
# Counts over 2000 samples per case (the program draws 500,000; the streams are the same).
cat("dixon n=3 largest r>=0.5:",  zaehlen("dixon", 3, TRUE, 0.5, 2000), "\n")
cat("dixon n=5 smallest r>=0.4:", zaehlen("dixon", 5, FALSE, 0.4, 2000), "\n")
cat("dixon n=14 largest r>=0.3:", zaehlen("dixon", 14, TRUE, 0.3, 2000), "\n")
cat("grubbs n=13 T>=2:",          zaehlen("grubbs", 13, TRUE, 2, 2000), "\n")
cat("dhp n=86 Q>=5:",             zaehlen("dhp", 86, TRUE, 5, 2000), "\n")
# The whole pass of 500,000 samples at n = 3 (some minutes):
if (Sys.getenv("VOLL") != "") cat("dixon n=3 largest r>=0.941 over 500000:", zaehlen("dixon", 3, TRUE, 0.941, 500000), "\n")
