# Reference counts of the random rearrangements (randomization tests), written independently of the
# C++ code: the platform generator (seed*134775813 + 1 mod 2^32) with the 97-entry shuffle started
# from -13, the draw "take the value at position trunc(u*(N-i+1))+1 of those left and close the gap"
# done with a plain Python list, and the statistics from their definitions.
# Run: python3 tests/referenz/randomisierung_zufall.py
import math

M32 = 2**32
TOL = 1e-9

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

def median(z):
    z = sorted(z); m = len(z)
    return z[m // 2] if m % 2 else (z[m // 2 - 1] + z[m // 2]) / 2

def iqr(z):
    z = sorted(z); m = len(z); h = m // 2
    return median(z[m - h:]) - median(z[:h])

def var(z):
    m = len(z); mu = sum(z) / m
    return sum((v - mu) ** 2 for v in z) / (m - 1)

def placement_diff(x, y):
    def pl(a, b):
        return sum(sum(1 for w in b if w < v - TOL) + 0.5 * sum(1 for w in b if abs(w - v) <= TOL) for v in a) / len(a)
    return pl(x, y) - pl(y, x)

def unpaired_stat(k, x, y):
    if k == 0: d = sum(x) / len(x) - sum(y) / len(y); return d, abs(d)
    if k == 1: d = median(x) - median(y); return d, abs(d)
    if k == 2: d = placement_diff(x, y); return d, abs(d)
    if k == 3:
        a, b = var(x), var(y)
        if a <= TOL or b <= TOL: return None
        return a / b, max(a, b) / min(a, b)
    if k == 4: d = var(x) - var(y); return d, abs(d)
    d = iqr(x) - iqr(y); return d, abs(d)

def count(values, D, Dz):
    K = sum(1 for s, sz in values if s >= D - TOL)
    L = sum(1 for s, sz in values if s <= D + TOL)
    M = sum(1 for s, sz in values if sz >= Dz - TOL)
    return K, L, M, len(values)

def unpaired(name, x, y, R):
    pool = x + y; N = len(pool); n1 = len(x)
    for k in range(6):
        D, Dz = unpaired_stat(k, x, y)
        g = shuffled(-13); values = []
        while len(values) < R:
            rest = list(pool); xs = []
            for i in range(1, n1 + 1):
                u = next(g)
                xs.append(rest.pop(int(u * (N - i + 1))))
            v = unpaired_stat(k, xs, rest)
            if v is not None: values.append(v)
        print('        {"%s", %d, {%d, %d, %d, %d}},' % ((name, k) + count(values, D, Dz)))

def tR(a, b):
    n = len(a); ma = sum(a) / n; mb = sum(b) / n
    va, vb = var(a), var(b)
    r = sum((p - ma) * (q - mb) for p, q in zip(a, b)) / math.sqrt(sum((p - ma) ** 2 for p in a) * sum((q - mb) ** 2 for q in b))
    return math.sqrt(n - 2) * (va - vb) / (2 * math.sqrt(va * vb * (1 - r * r)))

def paired(name, x, y, R):
    n = len(x); d = [p - q for p, q in zip(x, y)]
    for k in range(2):
        if k == 0: D = sum(d)
        else: D = tR(x, y)
        g = shuffled(-13); values = []
        for _ in range(R):
            swap = [next(g) < 0.5 for _ in range(n)]
            if k == 0: s = sum(-abs(v) if w else abs(v) for v, w in zip(d, swap))
            else: s = tR([q if w else p for p, q, w in zip(x, y, swap)], [p if w else q for p, q, w in zip(x, y, swap)])
            values.append((s, abs(s)))
        print('        {"%s", %d, {%d, %d, %d, %d}},' % ((name, k) + count(values, D, abs(D))))

A1 = [1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55]
A2 = [0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14]
unpaired("A", A1, A2, 2000)
# 40 values: too many splits to count, the random test runs.
H1 = [round(10 + 3 * math.sin(1.7 * i), 2) for i in range(19)]
H2 = [round(11 + 2.5 * math.cos(2.3 * i), 2) for i in range(21)]
print("H1 =", H1); print("H2 =", H2)
unpaired("H", H1, H2, 1000)
P1 = [1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30, 2.2]
P2 = [0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29, 1.7]
paired("P", P1, P2, 500)
