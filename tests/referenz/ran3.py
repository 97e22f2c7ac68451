# Independent generator for the subtractive generator's stream (Knuth, floating form of Press et al.'s
# ran3) seeded with -13: prints the integer states mj of the first draws (the uniform is mj * 2.5e-7).
MBIG, MSEED = 4000000, 1618033
def ran3(seed, count):
    ma = [0] * 56
    mj = (MSEED - abs(seed)) % MBIG
    ma[55] = mj
    mk = 1
    for i in range(1, 55):
        ii = (21 * i) % 55
        ma[ii] = mk
        mk = mj - mk
        if mk < 0: mk += MBIG
        mj = ma[ii]
    for _ in range(4):
        for i in range(1, 56):
            ma[i] -= ma[1 + (i + 30) % 55]
            if ma[i] < 0: ma[i] += MBIG
    inext, inextp = 0, 31
    out = []
    for _ in range(count):
        inext = 1 if inext == 55 else inext + 1
        inextp = 1 if inextp == 55 else inextp + 1
        mj = ma[inext] - ma[inextp]
        if mj < 0: mj += MBIG
        ma[inext] = mj
        out.append(mj)
    return out
print(ran3(-13, 8))
print(ran3(-13, 200)[-1])
