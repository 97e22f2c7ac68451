#pragma once
// Inside the randomization engines: the prepared data, the statistic of one rearrangement, the
// counting and the stopping rules, shared by the exact enumerations (randomisierung_exakt.cpp) and
// the random rearrangements (randomisierung_zufall.cpp).
//
// The value of a rearrangement is defined once, by Auswerten: sums in extended precision, taken in
// the order the rearrangement lists its first sample (index order in the exact tests, draw order in
// the random ones). The exact enumerations compute faster in double or in another order; where such
// a value lies so near a counting bound that its rounding could decide, they compute that
// rearrangement again with Auswerten, so their counts are those of Auswerten over every rearrangement.
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "kern/numerik/gleichheit.h"
#include "kern/numerik/schnelle_schleife.h"
#include "kern/numerik/zeitlimit.h"

namespace vek::randomisierung {

inline constexpr double Einheit = 0x1p-53;  // unit roundoff of double

// The observed statistic and its two-sided size (abs(D), or the larger-by-smaller variance ratio).
struct Beobachtet {
    long double D = 0, Dzwei = 0;
};

// The statistic of one rearrangement; `unmoeglich` when it cannot be computed (a zero variance, or in
// the paired spread test a correlation of +-1).
struct Wert {
    long double S = 0, Szwei = 0;
    bool unmoeglich = false;
};

// What counts: S >= K for the right side, S <= L for the left side, Szwei >= M for both sides; two
// values within `toleranz` (the data's, in the statistic's unit) are equal.
struct Schwellen {
    long double K, L, M;
    Schwellen(const Beobachtet& b, long double toleranz)
        : K(b.D - toleranz), L(b.D + toleranz), M(b.Dzwei - toleranz) {}
};

// The engines work on the data multiplied by a power of two (exact) so that their largest magnitude
// lies in [1, 2): sums of squares cannot overflow for any finite data, and the bounds of the fast
// paths hold at every scale. Skalierung holds that factor's inverse and the tolerances in the scaled
// unit, by the common rule (gleichheit.h) relative to the magnitude of the data as given.
struct Skalierung {
    long double Faktor = 1;       // a value as given = the scaled value × Faktor
    long double Toleranz = 0;     // ties of the statistic, in its scaled unit
    long double NullVarianz = 0;  // a variance (scaled) at most this is zero
    // Scales `werte` (already centred where the statistic allows) in place; `massstab` the largest
    // |x| of the data as given, `potenz` the power of the data's unit the statistic carries (0: none).
    void Anwenden(std::span<double> werte, long double massstab, int potenz);
    // A statistic of power `potenz` in the data's unit, back in that unit.
    long double Zurueck(long double wert, int potenz) const;
};

struct Zaehlung {
    std::int64_t K = 0, L = 0, M = 0, N = 0;

    // One rearrangement, or `anzahl` with the same value. One whose statistic cannot be computed
    // counts as a tie with the observed value.
    void Zaehlen(const Wert& w, const Schwellen& s, std::int64_t anzahl = 1) {
        const bool offen = w.unmoeglich;
        K += (offen || w.S >= s.K) ? anzahl : 0;
        L += (offen || w.S <= s.L) ? anzahl : 0;
        M += (offen || w.Szwei >= s.M) ? anzahl : 0;
        N += anzahl;
    }
};

enum class Halt { Keiner, Zeit, Benutzer, Nullvarianz };

// The time limit and the user's cancel as the rearrangements see them: the share done is reported
// at every poll.
class Fortschritt {
public:
    Fortschritt(Zeitlimit& limit, std::int64_t gesamt) : limit_(limit), gesamt_(gesamt > 0 ? gesamt : 1) {}

    // After `erledigt` rearrangements: true when the computation is to stop (Grund() tells why).
    bool Anhalten(std::int64_t erledigt) {
        limit_.Fortschritt(static_cast<double>(erledigt) / static_cast<double>(gesamt_));
        if (limit_.Abgebrochen())
            grund_ = Halt::Benutzer;
        else if (limit_.ZeitUeberschritten())
            grund_ = Halt::Zeit;
        return grund_ != Halt::Keiner;
    }
    Halt Grund() const { return grund_; }

private:
    Zeitlimit& limit_;
    std::int64_t gesamt_;
    Halt grund_ = Halt::Keiner;
};

// The position (0..63) of the k-th set bit (k >= 1) of w, by halving with popcounts (without
// branches: which half holds the bit is not predictable).
inline int BitWaehlen(std::uint64_t w, int k) {
    int pos = 0;
    for (int breite = 32; breite > 0; breite /= 2) {
        const int unten =
            std::popcount(static_cast<std::uint64_t>((w >> pos) & ((std::uint64_t{1} << breite) - 1)));
        const int rechts = unten < k;
        k -= rechts * unten;
        pos += rechts * breite;
    }
    return pos;
}

// --- unpaired samples

// The statistics of the unpaired engine by their index k.
enum Statistik : int {
    Mittelwerte = 0,
    Mediane = 1,
    Platzierungen = 2,
    Varianzverhaeltnis = 3,
    Varianzdifferenz = 4,
    Interquartilbereiche = 5
};

struct UngepaarteDaten {
    int n1 = 0, n2 = 0, N = 0, k = 0;
    // The pooled values, 0-based, sample 1 first. For the mean and the variances they are centred on
    // the pool's mean, which changes none of these statistics and keeps the sums of squares from
    // cancelling when the values are large against their spread.
    std::vector<double> w;
    std::vector<int> ordnung;  // pool indices by ascending value, equal values in pool order
    std::vector<int> rang;     // the place of each pool index in `ordnung`
    long double T = 0, Q = 0;  // sum and sum of squares of w, in index order
    // Placements: twice the number of pool values below each value plus one for each other value
    // tied with it; the mean placement of a sample follows from the sum over its values.
    std::vector<std::int64_t> punkte;
    Skalierung Skala;
    // The power of the data's unit the statistic carries: 1 (means, medians, interquartile ranges),
    // 2 (variance difference), 0 (variance ratio, placements).
    int Potenz() const;

    UngepaarteDaten(std::span<const double> pool, int n1, int n2, int k);
};

// Work arrays for Auswerten, kept between calls.
struct Arbeitsfeld {
    std::vector<char> inX;
    std::vector<std::uint64_t> rangbits;  // bit r: the value of rank r belongs to sample 1
};

// The statistic when the values at the pool indices `x` form sample 1 (summed in the order given)
// and the others sample 2.
Wert Auswerten(const UngepaarteDaten& d, std::span<const int> x, Arbeitsfeld& feld);

// The sample variance (SS - S^2 / m) / (m - 1) from the sum S and the sum of squares SS of m values.
inline long double Stichprobenvarianz(long double S, long double SS, int m) {
    return (SS - S * S / m) / (m - 1);
}

// The variances of sample 1 (the values at the pool indices `x`, summed in the order given) and of
// sample 2: (S2 - S^2 / m) / (m - 1) from the sums, sample 2's sums being the pool's minus sample 1's.
struct Varianzpaar {
    long double x = 0, y = 0;
};
Varianzpaar Varianzen(const UngepaarteDaten& d, std::span<const int> x);

// Mean placement of sample 1 minus that of sample 2 from twice the Mann-Whitney count of sample 1.
long double Platzierungsdifferenz(int n1, int n2, std::int64_t zweiU);

// Twice the Mann-Whitney count of the sample at pool indices `x`.
std::int64_t ZweiU(const UngepaarteDaten& d, std::span<const int> x);

// All C(n1 + n2, n1) splits, or their counts where they follow from fewer values (placements).
Halt ExaktUngepaart(const UngepaarteDaten& d, const Beobachtet& b, Zaehlung& z, Fortschritt& f);
// R random splits drawn by ZufallGemischt from the seed -13.
Halt ZufallUngepaart(const UngepaarteDaten& d, const Beobachtet& b, std::int32_t R, Zaehlung& z,
                     Fortschritt& f);

// --- paired samples

struct GepaarteDaten {
    int n = 0, k = 0;
    std::vector<double> betrag;  // k = 0: |x(i) - y(i)|
    std::vector<double> x, y;    // k = 1: both rows centred on the mean of all 2n values
    long double Sxy = 0;         // k = 1: sum of x(i) * y(i), the same for every exchange
    Skalierung Skala;            // k = 0: the statistic in the data's unit; k = 1: t[R] has none

    GepaarteDaten(std::span<const double> x, std::span<const double> y, int k);
};

// The spread of the two rows after exchanging the pairs marked in `muster`: with A = n Sxx - Sx^2,
// B = n Syy - Sy^2, C = n Sxy - Sx Sy the variances are A / (n (n - 1)) and B / (n (n - 1)), and
// W = AB - C^2 = AB (1 - r^2).
struct Streuung {
    long double Vx = 0, Vy = 0, A = 0, B = 0, W = 0;
    long double Null = 0;  // the zero variance of the data (Skalierung::NullVarianz)

    bool NullX() const { return Vx <= Null; }
    bool NullY() const { return Vy <= Null; }
    // |r| = 1 up to rounding: 1 - r^2 below 1e-12.
    bool Gleichlaeufig() const { return W <= 1e-12L * A * B; }
    bool Berechenbar() const { return !NullX() && !NullY() && !Gleichlaeufig(); }
    // t[R] of Pitman and Morgan, sqrt(n - 2) (A - B) / (2 sqrt(W)), which equals
    // sqrt(n - 2) (Vx - Vy) / (2 sqrt(Vx Vy (1 - r^2))) and does not change when the data are rescaled.
    Wert Pruefgroesse(int n) const;
};
Streuung GepaarteStreuung(const GepaarteDaten& d, std::span<const char> muster);

// The statistic of the pattern `muster` (per pair 1: sign reversed, or x and y exchanged).
Wert Auswerten(const GepaarteDaten& d, std::span<const char> muster);

// All 2^n patterns, evaluated as 2^(n-1) patterns with their mirror images (z.N counts both).
Halt ExaktGepaart(const GepaarteDaten& d, const Beobachtet& b, Zaehlung& z, Fortschritt& f);
Halt ZufallGepaart(const GepaarteDaten& d, const Beobachtet& b, std::int32_t R, Zaehlung& z, Fortschritt& f);

}  // namespace vek::randomisierung
