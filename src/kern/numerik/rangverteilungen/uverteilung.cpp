#include "kern/numerik/rangverteilungen/uverteilung.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

namespace {

// Sorted scores and their prefix sums: of the first i, j drawn, the sums run from vorn[j] to
// vorn[i] - vorn[i - j].
struct Sortiert {
    std::vector<std::int64_t> a, vorn;
    explicit Sortiert(std::span<const std::int64_t> punkte) : a(punkte.begin(), punkte.end()) {
        std::sort(a.begin(), a.end());
        vorn.assign(a.size() + 1, 0);
        for (std::size_t i = 0; i < a.size(); ++i) vorn[i + 1] = vorn[i] + a[i];
    }
    std::int64_t Laenge(std::size_t i, std::size_t j) const { return vorn[i] - vorn[i - j] - vorn[j] + 1; }
};

// j from which k can still be reached after the first i of N.
std::size_t Erstes(std::size_t i, std::size_t N, std::size_t k) { return k + i > N ? k + i - N : 0; }

}  // namespace

std::int64_t SummenverteilungArbeit(std::span<const std::int64_t> punkte, int k, std::int64_t grenze) {
    const Sortiert s(punkte);
    const std::size_t N = s.a.size(), kk = static_cast<std::size_t>(std::max(k, 0));
    std::int64_t arbeit = 0;
    for (std::size_t i = 1; i <= N && arbeit <= grenze; ++i)
        for (std::size_t j = std::max<std::size_t>(1, Erstes(i, N, kk)); j <= std::min(i, kk); ++j)
            arbeit += s.Laenge(i, j);
    return arbeit;
}

std::optional<Summenverteilung> SummenVerteilung(std::span<const std::int64_t> punkte, int k,
                                                 std::int64_t grenze) {
    if (k < 0 || static_cast<std::size_t>(k) > punkte.size()) return std::nullopt;
    if (SummenverteilungArbeit(punkte, k, grenze) > grenze) return std::nullopt;
    const Sortiert s(punkte);
    const std::size_t N = s.a.size(), kk = static_cast<std::size_t>(k);
    // anzahl[j][t]: draws of j among the first i with the sum vorn[j] + t.
    std::vector<std::vector<double>> anzahl(kk + 1);
    anzahl[0] = {1.0};
    for (std::size_t i = 1; i <= N; ++i) {
        const std::int64_t a = s.a[i - 1];
        for (std::size_t j = std::min(i, kk); j >= std::max<std::size_t>(1, Erstes(i, N, kk)); --j) {
            std::vector<double>& neu = anzahl[j];
            const std::vector<double>& alt = anzahl[j - 1];
            neu.resize(static_cast<std::size_t>(s.Laenge(i, j)), 0.0);
            // The i-th score added to a draw of j - 1: index t - (a - a[j - 1]) of the shorter row.
            const auto versatz = static_cast<std::size_t>(a - s.a[j - 1]);
            for (std::size_t t = versatz; t < neu.size() && t - versatz < alt.size(); ++t)
                neu[t] += alt[t - versatz];
        }
    }
    Summenverteilung v;
    v.Minimum = s.vorn[kk];
    v.P = std::move(anzahl[kk]);
    const double gesamt = std::accumulate(v.P.begin(), v.P.end(), 0.0);
    for (double& p : v.P) p /= gesamt;
    return v;
}

double Summenverteilung::Unten(std::int64_t s) const {
    if (s < Minimum) return 0.0;
    const auto bis = std::min<std::int64_t>(s - Minimum, static_cast<std::int64_t>(P.size()) - 1);
    return std::min(1.0, std::accumulate(P.begin(), P.begin() + bis + 1, 0.0));
}

double Summenverteilung::Oben(std::int64_t s) const {
    const std::int64_t ab = std::max<std::int64_t>(s - Minimum, 0);
    if (ab >= static_cast<std::int64_t>(P.size())) return 0.0;
    return std::min(1.0, std::accumulate(P.begin() + ab, P.end(), 0.0));
}

}  // namespace vek
