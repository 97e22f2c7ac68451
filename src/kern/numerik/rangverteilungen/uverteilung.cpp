#include "kern/numerik/rangverteilungen/uverteilung.h"

#include <cmath>

namespace vek {

namespace {

// AS 62: adds the second sample one value at a time; freq holds the frequencies for the first i values
// of it, work the frequencies shifted by the new value's contribution. freq must have m*n + 1 entries.
// Positions are 1-based as in the published algorithm; the vectors keep an unused element 0.
void Haeufigkeiten(int m, int n, std::vector<double>& freq) {
    const long mn = static_cast<long>(m) * n;
    freq.assign(static_cast<std::size_t>(mn + 2), 0.0);
    // n + 2 + Runden(mn / 2) entries, as the published work array.
    std::vector<double> work(static_cast<std::size_t>(n + 3 + (mn + 1) / 2), 0.0);
    for (long i = 1; i <= m + 1; ++i) freq[i] = 1.0;
    work[1] = 0.0;
    long in = m;
    for (long i = 2; i <= n; ++i) {
        work[i] = 0.0;
        in += m;
        long top = in + 2;
        const long l = 1 + in / 2;
        long k = i;
        for (long j = 1; j <= l; ++j) {
            ++k;
            --top;
            const double sum = freq[j] + work[j];
            freq[j] = sum;
            work[k] = sum - freq[top];
            freq[top] = sum;
        }
    }
}

}  // namespace

std::vector<double> UHaeufigkeiten(int m, int n) {
    if (m < 1 || n < 1) return {1.0};
    std::vector<double> freq;
    Haeufigkeiten(m, n, freq);
    freq.erase(freq.begin());
    return freq;
}

double UVerteilungExakt(int m, int n, double u, bool unten) {
    if (m < 1 || n < 1) m = n = 0;
    const long mn = static_cast<long>(m) * n;
    if (u < 0) return unten ? 0.0 : 1.0;
    if (u > static_cast<double>(mn)) return unten ? 1.0 : 0.0;
    std::vector<double> freq;
    if (mn == 0)
        freq = {0.0, 1.0};
    else
        Haeufigkeiten(m, n, freq);
    // Cumulative: freq[i] = number of arrangements with U <= i - 1; freq[0] = 0.
    for (long i = 2; i <= mn + 1; ++i) freq[i] += freq[i - 1];
    const double gesamt = freq[mn + 1];
    const auto t = static_cast<long>(std::trunc(u));
    if (unten) return freq[t + 1] / gesamt;
    return (gesamt - freq[t]) / gesamt;
}

}  // namespace vek
