# Reference counts of the random permutations of the matrix tests, written independently of the C++
# code: the platform generator (seed*134775813 + 1 mod 2^32) with the 97-entry shuffle started from
# -13; a permutation of k labels takes for position g = 1..k the label at place trunc(u*(k-g+1)+1) of
# those left (a plain Python list); with one permutation for rows and columns (quadrat) one draw of n
# labels, otherwise the larger side always and the smaller only when a further draw is below
# (smaller)!/(larger)! (else it keeps its order). Statistics from their definitions, blanks as None.
# Run: python3 tests/referenz/matrizen_zufall.py
import math

M32 = 2**32

def shuffled(start):
    seed = (-start) % M32
    def nxt():
        nonlocal seed
        seed = (seed * 134775813 + 1) % M32
        return seed / M32
    for _ in range(97): nxt()
    tab = [nxt() for _ in range(97)]
    y = nxt()
    while True:
        j = int(97 * y); y = tab[j]; tab[j] = nxt()
        yield y

def midranks(A):
    vals = sorted(v for row in A for v in row if v is not None)
    def r(v):
        first = vals.index(v) + 1
        return first + (vals.count(v) - 1) / 2
    return [[None if v is None else r(v) for v in row] for row in A]

def sign(x):
    return (x > 0) - (x < 0)

def stats(A, B, rA, rB, p, s):
    n, m = len(B), len(B[0])
    Z = R = Kr = 0
    for i in range(n):
        for j in range(m):
            a, b = A[p[i]][s[j]], B[i][j]
            if a is not None and b is not None:
                Z += a * b; R += rA[p[i]][s[j]] * rB[i][j]
        for j in range(m):
            for k in range(j + 1, m):
                a1, a2, b1, b2 = A[p[i]][s[j]], A[p[i]][s[k]], B[i][j], B[i][k]
                if None not in (a1, a2, b1, b2): Kr += sign((a1 - a2) * (b1 - b2))
    return Z, R, Kr

def run(name, A, B, quadrat, R):
    blank = lambda M: [[None if v == -999999 else v for v in row] for row in M]
    A, B = blank(A), blank(B)
    n, m = len(A), len(A[0])
    if quadrat:
        for i in range(n): A[i][i] = None; B[i][i] = None
    rA, rB = midranks(A), midranks(B)
    obs = stats(A, B, rA, rB, list(range(n)), list(range(m)))
    u = shuffled(-13)
    def draw(k):
        left = list(range(k)); out = []
        for g in range(1, k + 1):
            out.append(left.pop(int(next(u) * (k - g + 1) + 1) - 1))
        return out
    q = 1 if quadrat or n == m else math.factorial(min(n, m)) / math.factorial(max(n, m))
    cnt = [0] * 6
    for _ in range(R):
        if quadrat:
            p = draw(n); s = p
        elif m < n:
            p = draw(n); s = draw(m) if next(u) < q else list(range(m))
        else:
            s = draw(m); p = draw(n) if next(u) < q else list(range(n))
        v = stats(A, B, rA, rB, p, s)
        for t in range(3):
            tol = 1e-9 if t < 2 else 0
            cnt[2 * t] += v[t] >= obs[t] - tol
            cnt[2 * t + 1] += v[t] <= obs[t] + tol
    print("// %s, %d random: {%s}" % (name, R, ", ".join(map(str, cnt))))

A1 = [[0, 1.5, 2.25, 0.75, 3.1], [1.2, 0, 0.4, 2.8, 1.9], [2.7, 0.3, 0, -999999, 0.6],
      [0.9, 2.2, 1.1, 0, 2.6], [3.3, 1.4, 0.8, 2.9, 0]]
B1 = [[0, 2.0, 1.0, 3.5, 4.2], [0.5, 0, 3.1, 2.0, 2.4], [3.5, 2.9, 0, 1.7, -999999],
      [1.0, 0.5, 1.7, 0, 2.9], [2.4, 4.2, 0.9, 3.1, 0]]
run("quadratisch 5x5", A1, B1, True, 1000)
A2 = [[3, 1, 4], [1, 5, 9], [2, 6, 5], [3, 5, 8]]
B2 = [[2, 7, 1], [8, 2, 8], [1, 8, -999999], [2, 8, 4]]
run("4x3 unabhaengig", A2, B2, False, 1000)
A5 = [[1.5, -999999, 2.5, 0.5, 4], [3, 1, -999999, 2, 2], [0.5, 2.5, 1, 3.5, 1]]
B5 = [[2, 1, 3, 1, 5], [4, 0.5, 2, 2, 1], [1, 3, 0.5, 4, 2]]
run("3x5 unabhaengig", A5, B5, False, 1000)
