# The random pairs of the least median of squares search: R pairs drawn by the shuffled platform
# generator from the seed -13 (two draws a pair: i = trunc(u1 (n - 1)) + 1, j = i + 1 + trunc(u2 (n - i))),
# and the best line among them with the intercept of the shortest half. Written independently of the
# C++ code (generator as in lcg.py). Run: python3 tests/referenz/lms_zufall.py
import math
M = 2**32
def shuffled(start):
    seed = (-start) % M
    def nxt():
        nonlocal seed
        seed = (seed * 134775813 + 1) % M
        return seed / M
    for _ in range(97): nxt()
    tab = [nxt() for _ in range(97)]
    y = nxt()
    while True:
        j = int(97 * y); y = tab[j]; tab[j] = nxt(); yield y
def median(v):
    v = sorted(v); n = len(v)
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2
x = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]
y = [2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 30, 18.1, 19.9, 2, 24.2]
n, R = len(x), 5
g = shuffled(-13)
paare, best = [], math.inf
for _ in range(R):
    u1, u2 = next(g), next(g)
    i = math.trunc(u1 * (n - 1)) + 1
    j = i + 1 + math.trunc(u2 * (n - i))
    paare.append((i, j))
    b = (y[j-1] - y[i-1]) / (x[j-1] - x[i-1]) if x[j-1] != x[i-1] else 0.0
    a = y[i-1] - b * x[i-1]
    m = median([(y[k] - b * x[k] - a) ** 2 for k in range(n)])
    if m < best: best, bb, ab = m, b, a
r = sorted(y[k] - bb * x[k] for k in range(n)); h = n // 2 + 1; w0 = math.inf
for s in range(n - h + 1):
    w = r[s + h - 1] - r[s]
    if w < w0 - 1e-9: w0, lo, hi = w, r[s], r[s + h - 1]
    elif abs(w - w0) <= 1e-9: hi = r[s + h - 1]
print(paare)
print(repr(bb), repr((lo + hi) / 2))
