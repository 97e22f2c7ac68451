# Reference counts of the matrix permutation tests, by brute force over every permutation in base R:
#   Rscript tests/referenz/matrizen.R
# Blanks (-999999) become NA; a cell takes part only when it is not NA in the permuted A and in B.
# Z = sum of A[p(i), s(j)] * B[i, j]; R the same on midranks (rank(ties = "average") of the non-blank
# values of each matrix); Kr = sum over rows of the signs of (A diff) * (B diff) over all pairs j < k.
# Counts: permutations with a value >= the observed one (rechts) and <= it (links); values within
# 1e-9 of each other are equal (R sums in double, so mathematically equal values may differ by rounding).

perms <- function(k) {
  if (k == 1) return(matrix(1L, 1, 1))
  p <- perms(k - 1)
  do.call(rbind, lapply(1:k, function(pos) {
    t(apply(p, 1, function(r) append(r, k, after = pos - 1)))
  }))
}

midranks <- function(x) {
  r <- x
  ok <- !is.na(x)
  r[ok] <- rank(x[ok], ties.method = "average")
  r
}

stats <- function(A, B, rA, rB, p, s) {
  Ap <- A[p, s, drop = FALSE]
  rAp <- rA[p, s, drop = FALSE]
  Z <- sum(Ap * B, na.rm = TRUE)
  R <- sum(rAp * rB, na.rm = TRUE)
  kr <- sapply(seq_len(nrow(A)), function(i) {
    tot <- 0
    m <- ncol(A)
    for (j in 1:(m - 1)) for (k in (j + 1):m) {
      v <- sign((Ap[i, j] - Ap[i, k]) * (B[i, j] - B[i, k]))
      if (!is.na(v)) tot <- tot + v
    }
    tot
  })
  c(Z = Z, R = R, Kr = sum(kr), kr)
}

run <- function(name, A, B, quadrat) {
  A[A == -999999] <- NA
  B[B == -999999] <- NA
  if (quadrat) { diag(A) <- NA; diag(B) <- NA }
  rA <- matrix(midranks(as.vector(A)), nrow(A))
  rB <- matrix(midranks(as.vector(B)), nrow(B))
  n <- nrow(A); m <- ncol(A)
  obs <- stats(A, B, rA, rB, 1:n, 1:m)
  P <- perms(n)
  S <- if (quadrat) NULL else perms(m)
  cnt <- c(ZR = 0, ZL = 0, RR = 0, RL = 0, KR = 0, KL = 0, N = 0)
  for (a in seq_len(nrow(P))) {
    cols <- if (quadrat) list(P[a, ]) else lapply(seq_len(nrow(S)), function(b) S[b, ])
    for (s in cols) {
      v <- stats(A, B, rA, rB, P[a, ], s)
      cnt <- cnt + c(v["Z"] >= obs["Z"] - 1e-9, v["Z"] <= obs["Z"] + 1e-9,
                     v["R"] >= obs["R"] - 1e-9, v["R"] <= obs["R"] + 1e-9,
                     v["Kr"] >= obs["Kr"], v["Kr"] <= obs["Kr"], 1)
    }
  }
  cat(sprintf("// %s: Z0 = %.15g, R0 = %.15g, Kr0 = %g, Kr rows = {%s}\n", name, obs["Z"], obs["R"],
              obs["Kr"], paste(obs[-(1:3)], collapse = ", ")))
  cat(sprintf("// counts {ZRechts, ZLinks, RRechts, RLinks, KrRechts, KrLinks, N} = {%s}\n",
              paste(cnt, collapse = ", ")))
}

# 1. 5 x 5, meaningless diagonal, decimal values, A not symmetric, a blank in A and one in B.
A1 <- matrix(c(0, 1.5, 2.25, 0.75, 3.1,
               1.2, 0, 0.4, 2.8, 1.9,
               2.7, 0.3, 0, -999999, 0.6,
               0.9, 2.2, 1.1, 0, 2.6,
               3.3, 1.4, 0.8, 2.9, 0), 5, byrow = TRUE)
B1 <- matrix(c(0, 2.0, 1.0, 3.5, 4.2,
               0.5, 0, 3.1, 2.0, 2.4,
               3.5, 2.9, 0, 1.7, -999999,
               1.0, 0.5, 1.7, 0, 2.9,
               2.4, 4.2, 0.9, 3.1, 0), 5, byrow = TRUE)
run("quadratisch 5x5", A1, B1, TRUE)

# 2. 4 x 3, rows and columns independently, integers with ties, a blank in B.
A2 <- matrix(c(3, 1, 4,
               1, 5, 9,
               2, 6, 5,
               3, 5, 8), 4, byrow = TRUE)
B2 <- matrix(c(2, 7, 1,
               8, 2, 8,
               1, 8, -999999,
               2, 8, 4), 4, byrow = TRUE)
run("4x3 unabhaengig", A2, B2, FALSE)

# 3. 6 x 6, meaningless diagonal, A symmetric with the decimal values 0.1, 0.2, 0.3, B two blocks of 0
# and 1: many permutations reach the observed Z exactly, though their sums in floating point differ
# in the last bits (0.1 + 0.2 is not 0.3 in binary).
v <- c(0.3, 0.1, 0.2, 0.3, 0.1, 0.2, 0.3, 0.2, 0.1, 0.1, 0.3, 0.2, 0.2, 0.1, 0.3)
A3 <- matrix(0, 6, 6)
A3[upper.tri(A3)] <- v
A3 <- A3 + t(A3)
B3 <- outer(c(1, 1, 1, 2, 2, 2), c(1, 1, 1, 2, 2, 2), "==") * 1
run("6x6 Bloecke", A3, B3, TRUE)

# 4. 7 x 7, meaningless diagonal, decimal values (printed for the test); 7! = 5040 permutations.
A4 <- outer(1:7, 1:7, function(i, j) round(10 * sin(i * j + i), 2))
B4 <- outer(1:7, 1:7, function(i, j) round(10 * cos(i + 2 * j), 1) + 0.5 * round(10 * sin(i * j + i), 2))
cat("// A4 =", paste(t(A4), collapse = ", "), "\n// B4 =", paste(t(B4), collapse = ", "), "\n")
run("7x7 Dezimal", A4, B4, TRUE)

# 5. 3 x 5, rows and columns independently, blanks in A; 3! 5! = 720 permutations.
A5 <- matrix(c(1.5, -999999, 2.5, 0.5, 4,
               3, 1, -999999, 2, 2,
               0.5, 2.5, 1, 3.5, 1), 3, byrow = TRUE)
B5 <- matrix(c(2, 1, 3, 1, 5,
               4, 0.5, 2, 2, 1,
               1, 3, 0.5, 4, 2), 3, byrow = TRUE)
run("3x5 unabhaengig", A5, B5, FALSE)
