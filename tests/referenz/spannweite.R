# Upper tail of the studentized range for tests/kern/numerik/spannweite_test.cpp, over a grid of means
# r, degrees of freedom v (Inf written as -1) and q, as {v, r, q, ptukey, integral}:
# - ptukey(q, r, v, lower.tail = FALSE);
# - the same probability by nested adaptive quadrature (integrate, QUADPACK) of the defining integrals
#   P(W < w) = r * int phi(x) (Phi(x + w) - Phi(x))^(r - 1) dx over the whole line, and
#   P(Q >= q) = int f(s) (1 - P(W < q s)) ds, s = sqrt(chi^2_v / v).
# ptukey itself is off by up to 7e-4 at v = 2 and by up to 5e-5 at v = 3 to 5 for large q (for r = 2,
# against the exact 2 * pt(-q / sqrt(2), v)); the integral is the reference there.
# Rscript tests/referenz/spannweite.R > tests/kern/numerik/spannweite_ptukey.inc
pw <- function(w, r) {
  if (w <= 0) return(0)
  integrate(function(x) r * dnorm(x) * (pnorm(x + w) - pnorm(x))^(r - 1), -Inf, Inf,
            rel.tol = 1e-13, abs.tol = 0, subdivisions = 1000)$value
}
integral <- function(q, r, v) {
  if (!is.finite(v)) return(1 - pw(q, r))
  f <- function(s) sapply(s, function(si) 2 * v * si * dchisq(v * si^2, v) * (1 - pw(q * si, r)))
  lo <- sqrt(qchisq(1e-16, v) / v); hi <- sqrt(qchisq(1e-16, v, lower.tail = FALSE) / v)
  brk <- sort(unique(pmin(hi, pmax(lo, c(lo, 1, 2 / q, 6 / q, 20 / q, hi)))))
  sum(sapply(seq_len(length(brk) - 1), function(i)
    integrate(f, brk[i], brk[i + 1], rel.tol = 1e-11, abs.tol = 1e-15, subdivisions = 1000)$value))
}
r <- c(2, 3, 5, 10, 20)
v <- c(2, 3, 5, 10, 20, 60, 121, 130, 500, 1000, Inf)
q <- c(0.5, 1, 2, 3, 4, 5, 7, 10, 20, 50, 100)
cat("// Rscript tests/referenz/spannweite.R (R ", as.character(getRversion()), "): {v, r, q, ptukey, integral}\n",
    sep = "")
for (vv in v) for (rr in r) for (qq in q)
  cat(sprintf("{%d, %d, %.6g, %.12e, %.12e},\n", if (is.finite(vv)) as.integer(vv) else -1L, as.integer(rr),
              qq, ptukey(qq, rr, vv, lower.tail = FALSE), integral(qq, rr, vv)))
