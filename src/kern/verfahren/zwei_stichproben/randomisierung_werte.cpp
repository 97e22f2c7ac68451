// The prepared data of both randomization engines and the statistic of one rearrangement.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "kern/numerik/sortieren.h"
#include "kern/verfahren/beschreibung/deskriptiv.h"
#include "kern/verfahren/zwei_stichproben/randomisierung_intern.h"

namespace vek::randomisierung {

namespace {

// Mean of all values in extended precision, rounded to double: the centre the values are shifted by.
double Schwerpunkt(std::span<const double> a, std::span<const double> b = {}) {
    long double s = 0;
    for (double v : a) s += v;
    for (double v : b) s += v;
    return static_cast<double>(s / static_cast<long double>(a.size() + b.size()));
}

// The k-th (1-based) set bit among the first n bits, or the k-th clear one when `frei`.
int Waehlen(std::span<const std::uint64_t> bits, int k, bool frei, int n) {
    for (std::size_t w = 0;; ++w) {
        std::uint64_t wort = frei ? ~bits[w] : bits[w];
        const int rest = n - 64 * static_cast<int>(w);
        if (rest < 64) wort &= (std::uint64_t{1} << rest) - 1;
        const int anzahl = std::popcount(wort);
        if (k <= anzahl) return 64 * static_cast<int>(w) + BitWaehlen(wort, k);
        k -= anzahl;
    }
}

// The median or the interquartile range of one sample: the m values whose ranks are the set bits
// (or the clear bits when `frei`) of the sorted pool.
VEK_SCHNELLE_SCHLEIFE
long double Lagewert(const UngepaarteDaten& d, std::span<const std::uint64_t> bits, bool frei, int m) {
    const auto wert = [&](std::size_t i) {
        return d.w[d.ordnung[Waehlen(bits, static_cast<int>(i), frei, d.N)]];
    };
    if (d.k == Mediane)
        return m % 2 ? wert((m + 1) / 2)
                     : static_cast<double>(Mitte(wert(static_cast<std::size_t>(m / 2)), wert(m / 2 + 1)));
    const Quartile q = QuartileNachStellen(static_cast<std::size_t>(m), wert);
    return q.oben - q.unten;
}

}  // namespace

void Skalierung::Anwenden(std::span<double> werte, long double massstab, int potenz) {
    const long double groesste = Massstab(werte);
    const int e = groesste > 0 ? std::ilogb(groesste) : 0;
    for (double& v : werte) v = std::ldexp(v, -e);
    Faktor = std::ldexp(1.0L, e);
    // Each value carries a rounding of its magnitude's order; a statistic of power 2 multiplies it
    // by the spread of the values it is taken from.
    const long double wert = RelativeToleranz * massstab / Faktor;
    Toleranz = potenz == 0 ? ToleranzOhneEinheit : potenz == 1 ? wert : wert * Massstab(werte);
    NullVarianz = wert * wert;
}

long double Skalierung::Zurueck(long double wert, int potenz) const {
    for (int i = 0; i < potenz; ++i) wert *= Faktor;
    return wert;
}

int UngepaarteDaten::Potenz() const {
    switch (k) {
        case Varianzdifferenz:
            return 2;
        case Varianzverhaeltnis:
        case Platzierungen:
            return 0;
        default:
            return 1;
    }
}

UngepaarteDaten::UngepaarteDaten(std::span<const double> pool, int n1_, int n2_, int k_)
    : n1(n1_), n2(n2_), N(n1_ + n2_), k(k_), w(pool.begin(), pool.end()) {
    if (k == Mittelwerte || k == Varianzverhaeltnis || k == Varianzdifferenz) {
        const double c = Schwerpunkt(pool);
        for (double& v : w) v -= c;
    }
    Skala.Anwenden(w, Massstab(pool), Potenz());
    // Placements count ties of the values themselves.
    const long double gebunden = RelativeToleranz * Massstab(pool) / Skala.Faktor;
    for (double v : w) {
        T += v;
        Q += static_cast<long double>(v) * v;
    }
    ordnung.resize(static_cast<std::size_t>(N));
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), [this](int a, int b) { return w[a] < w[b]; });
    rang.resize(static_cast<std::size_t>(N));
    for (int r = 0; r < N; ++r) rang[ordnung[r]] = r;
    if (k == Platzierungen) {
        punkte.assign(static_cast<std::size_t>(N), 0);
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j) {
                if (i == j) continue;
                const long double abstand = static_cast<long double>(w[i]) - w[j];
                if (std::fabs(abstand) <= gebunden)
                    punkte[i] += 1;
                else if (abstand > 0)
                    punkte[i] += 2;
            }
    }
}

Varianzpaar Varianzen(const UngepaarteDaten& d, std::span<const int> x) {
    long double Sx = 0, Sxx = 0;
    for (int i : x) {
        Sx += d.w[i];
        Sxx += static_cast<long double>(d.w[i]) * d.w[i];
    }
    return {Stichprobenvarianz(Sx, Sxx, d.n1), Stichprobenvarianz(d.T - Sx, d.Q - Sxx, d.n2)};
}

long double Platzierungsdifferenz(int n1, int n2, std::int64_t zweiU) {
    const long double U1 = zweiU / 2.0L;
    const long double U2 = static_cast<long double>(n1) * n2 - U1;
    return U1 / n1 - U2 / n2;
}

std::int64_t ZweiU(const UngepaarteDaten& d, std::span<const int> x) {
    std::int64_t summe = 0;
    for (int i : x) summe += d.punkte[i];
    const auto m = static_cast<std::int64_t>(x.size());
    return summe - m * (m - 1);
}

Wert Auswerten(const UngepaarteDaten& d, std::span<const int> x, Arbeitsfeld& feld) {
    Wert wert;
    switch (d.k) {
        case Mittelwerte: {
            long double Sx = 0;
            for (int i : x) Sx += d.w[i];
            wert.S = Sx / d.n1 - (d.T - Sx) / d.n2;
            wert.Szwei = std::fabs(wert.S);
            return wert;
        }
        case Varianzverhaeltnis:
        case Varianzdifferenz: {
            const auto [vx, vy] = Varianzen(d, x);
            if (d.k == Varianzdifferenz) {
                wert.S = vx - vy;
                wert.Szwei = std::fabs(wert.S);
            } else if (vx <= d.Skala.NullVarianz || vy <= d.Skala.NullVarianz) {
                wert.unmoeglich = true;
            } else {
                wert.S = vx / vy;
                wert.Szwei = std::max(vx, vy) / std::min(vx, vy);
            }
            return wert;
        }
        case Platzierungen:
            wert.S = Platzierungsdifferenz(d.n1, d.n2, ZweiU(d, x));
            wert.Szwei = std::fabs(wert.S);
            return wert;
        default:
            break;
    }
    // Median and interquartile range: the order statistics of either sample are the values of the
    // sorted pool at sample 1's ranks (or at the other ranks).
    feld.rangbits.assign(static_cast<std::size_t>((d.N + 63) / 64), 0);
    for (int i : x) feld.rangbits[d.rang[i] / 64] |= std::uint64_t{1} << (d.rang[i] % 64);
    wert.S = Lagewert(d, feld.rangbits, false, d.n1) - Lagewert(d, feld.rangbits, true, d.n2);
    wert.Szwei = std::fabs(wert.S);
    return wert;
}

// --- paired

GepaarteDaten::GepaarteDaten(std::span<const double> x_, std::span<const double> y_, int k_)
    : n(static_cast<int>(x_.size())), k(k_) {
    const long double massstab = std::fmax(Massstab(x_), Massstab(y_));
    if (k == 0) {
        betrag.resize(x_.size());
        for (std::size_t i = 0; i < x_.size(); ++i) betrag[i] = std::fabs(x_[i] - y_[i]);
        Skala.Anwenden(betrag, massstab, 1);
        return;
    }
    // One shift for both rows: exchanging a pair moves its values between the rows unchanged; one
    // scale for both rows, so the pairs keep their values.
    const double c = Schwerpunkt(x_, y_);
    std::vector<double> beide(x_.begin(), x_.end());
    beide.insert(beide.end(), y_.begin(), y_.end());
    for (double& v : beide) v -= c;
    Skala.Anwenden(beide, massstab, 0);
    x.assign(beide.begin(), beide.begin() + n);
    y.assign(beide.begin() + n, beide.end());
    for (std::size_t i = 0; i < x.size(); ++i) Sxy += static_cast<long double>(x[i]) * y[i];
}

Streuung GepaarteStreuung(const GepaarteDaten& d, std::span<const char> muster) {
    long double Sx = 0, Sy = 0, Sxx = 0, Syy = 0;
    for (int i = 0; i < d.n; ++i) {
        const double a = muster[i] ? d.y[i] : d.x[i];
        const double b = muster[i] ? d.x[i] : d.y[i];
        Sx += a;
        Sy += b;
        Sxx += static_cast<long double>(a) * a;
        Syy += static_cast<long double>(b) * b;
    }
    Streuung s;
    s.Null = d.Skala.NullVarianz;
    s.A = d.n * Sxx - Sx * Sx;
    s.B = d.n * Syy - Sy * Sy;
    const long double C = d.n * d.Sxy - Sx * Sy;
    s.W = s.A * s.B - C * C;
    const long double nn = static_cast<long double>(d.n) * (d.n - 1);
    s.Vx = s.A / nn;
    s.Vy = s.B / nn;
    return s;
}

Wert Streuung::Pruefgroesse(int n) const {
    Wert wert;
    if (!Berechenbar()) {
        wert.unmoeglich = true;
        return wert;
    }
    wert.S = std::sqrt(static_cast<long double>(n - 2)) * (A - B) / (2 * std::sqrt(W));
    wert.Szwei = std::fabs(wert.S);
    return wert;
}

Wert Auswerten(const GepaarteDaten& d, std::span<const char> muster) {
    if (d.k == 0) {
        Wert wert;
        for (int i = 0; i < d.n; ++i)
            wert.S += muster[i] ? -static_cast<long double>(d.betrag[i]) : d.betrag[i];
        wert.Szwei = std::fabs(wert.S);
        return wert;
    }
    return GepaarteStreuung(d, muster).Pruefgroesse(d.n);
}

}  // namespace vek::randomisierung
