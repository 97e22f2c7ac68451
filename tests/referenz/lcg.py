# Reference values for the platform generator (seed*134775813 + 1 mod 2^32, value seed/2^32) and the
# 97-entry shuffle over it, written independently of the C++ code. Run: python3 tests/referenz/lcg.py
M = 2**32
def gen(seed):
    while True:
        seed = (seed * 134775813 + 1) % M
        yield seed, seed / M
g = gen(0)
print([next(g) for _ in range(3)])
g = gen(4294967295)
print([next(g) for _ in range(2)])
def shuffled(start, count):
    g = gen((-start) % M)
    for _ in range(97): next(g)
    tab = [next(g)[1] for _ in range(97)]
    y = next(g)[1]
    out = []
    for _ in range(count):
        j = int(97 * y); y = tab[j]; tab[j] = next(g)[1]; out.append(repr(y))
    return out
print(shuffled(-13, 5))
print(shuffled(-1, 3))
print(shuffled(-2**31, 2))
