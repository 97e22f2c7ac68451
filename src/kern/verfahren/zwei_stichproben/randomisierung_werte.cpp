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
double Mitte(std::span<const double> a, std::span<const double> b = {}) {
    long double s = 0;
    for (double v : a) s += v;
    for (double v : b) s += v;
    return static_cast<double>(s / static_cast<long double>(a.size() + b.size()));
}

long double Iqr(std::span<const double> sortiert) {
    const Quartile q = QuartileBerechnen(sortiert);
    return q.oben - q.unten;
}

}  // namespace

UngepaarteDaten::UngepaarteDaten(std::span<const double> pool, int n1_, int n2_, int k_)
    : n1(n1_), n2(n2_), N(n1_ + n2_), k(k_), w(pool.begin(), pool.end()) {
    if (k == Mittelwerte || k == Varianzverhaeltnis || k == Varianzdifferenz) {
        const double c = Mitte(pool);
        for (double& v : w) v -= c;
    }
    for (double v : w) {
        T += v;
        Q += static_cast<long double>(v) * v;
    }
    ordnung.resize(static_cast<std::size_t>(N));
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), [this](int a, int b) { return w[a] < w[b]; });
    if (k == Platzierungen) {
        punkte.assign(static_cast<std::size_t>(N), 0);
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j) {
                if (i == j) continue;
                const long double abstand = static_cast<long double>(w[i]) - w[j];
                if (std::fabs(abstand) <= Toleranz)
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
            } else if (vx <= Toleranz || vy <= Toleranz) {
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
    // Median and interquartile range: both samples sorted, by one pass over the sorted pool.
    feld.inX.assign(static_cast<std::size_t>(d.N), 0);
    for (int i : x) feld.inX[i] = 1;
    feld.xs.clear();
    feld.ys.clear();
    for (int i : d.ordnung) (feld.inX[i] ? feld.xs : feld.ys).push_back(d.w[i]);
    if (d.k == Mediane)
        wert.S = static_cast<long double>(vek::Median(feld.xs)) - vek::Median(feld.ys);
    else
        wert.S = Iqr(feld.xs) - Iqr(feld.ys);
    wert.Szwei = std::fabs(wert.S);
    return wert;
}

// --- paired

GepaarteDaten::GepaarteDaten(std::span<const double> x_, std::span<const double> y_, int k_)
    : n(static_cast<int>(x_.size())), k(k_) {
    if (k == 0) {
        betrag.resize(x_.size());
        for (std::size_t i = 0; i < x_.size(); ++i) betrag[i] = std::fabs(x_[i] - y_[i]);
        return;
    }
    // One shift for both rows: exchanging a pair moves its values between the rows unchanged.
    const double c = Mitte(x_, y_);
    x.assign(x_.begin(), x_.end());
    y.assign(y_.begin(), y_.end());
    for (double& v : x) v -= c;
    for (double& v : y) v -= c;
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
