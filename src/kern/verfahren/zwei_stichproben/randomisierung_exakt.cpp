// The exact permutation tests: every split of the pool into two samples, every sign or exchange
// pattern of the pairs. Counts do not depend on the order in which the rearrangements are visited,
// so each statistic is enumerated in the order that costs least:
// - mean, median, interquartile range: the statistic is a sum over the order statistics of both
//   samples; the sorted pool is cut in two, the splits of the right part are tabulated and sorted by
//   their share of the statistic, and each split of the left part counts its partners by binary search
//   (meet in the middle);
// - placements: the distribution of the Mann-Whitney count, by counting subsets of each score sum;
// - variances: the same cut, the right part's sums and sums of squares in a table that a tight loop
//   runs through for each split of the left part;
// - pairs: the patterns of the first half against a table of the second half, each pattern together
//   with its mirror image.
#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "kern/verfahren/beschreibung/deskriptiv.h"
#include "kern/verfahren/zwei_stichproben/randomisierung_intern.h"

namespace vek::randomisierung {

namespace {

constexpr std::int64_t Abfrageabstand = 1 << 16;  // rearrangements between two polls

double Binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    double c = 1;
    for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
    return c;
}

long double Groesste(std::initializer_list<long double> werte) {
    long double m = 0;
    for (long double w : werte) m = std::max(m, std::fabs(w));
    return m;
}

// The tight loops over a table, in double. Counting the comparisons needs 64-bit vector compares,
// hence the clones for newer processors (VEK_SCHNELLE_SCHLEIFE).

// Counts K, L, M of one table pass, and the entries whose rounding could decide a count.
struct Schnellzaehlung {
    std::int64_t K = 0, L = 0, M = 0, unsicher = 0;
};

// What the variance loops need besides the table: x's sums follow from A's as Sx = ox + vz * SA, the
// variances from the sums with the reciprocals r = 1/m and q = 1/(m - 1), and ev bounds the rounding
// of each variance against Auswerten's.
struct Varianzkonstanten {
    double T, Q, vz, ox, oxx, r1, q1, r2, q2, sK, sL, sM, evx, evy, schwelle, null;
};

VEK_SCHNELLE_SCHLEIFE
Schnellzaehlung VarianzdifferenzZaehlen(const Varianzkonstanten& c, const double* __restrict rs,
                                        const double* __restrict rq, std::size_t von, std::size_t bis,
                                        double sa, double saa) {
    const double e = c.evx + c.evy + c.schwelle;
    std::int64_t K = 0, L = 0, M = 0, unsicher = 0;
    for (std::size_t j = von; j < bis; ++j) {
        const double Sx = c.ox + c.vz * (sa + rs[j]), Sxx = c.oxx + c.vz * (saa + rq[j]);
        const double Sy = c.T - Sx, Syy = c.Q - Sxx;
        const double S = (Sxx - Sx * Sx * c.r1) * c.q1 - (Syy - Sy * Sy * c.r2) * c.q2;
        const double Sz = std::fabs(S);
        K += S >= c.sK;
        L += S <= c.sL;
        M += Sz >= c.sM;
        unsicher += (std::fabs(S - c.sK) <= e) | (std::fabs(S - c.sL) <= e) | (std::fabs(Sz - c.sM) <= e);
    }
    return {K, L, M, unsicher};
}

// The variance ratio compared without dividing: S >= t as vx - t vy >= 0, the larger-by-smaller ratio
// >= t as vx - t vy >= 0 or vy - t vx >= 0.
VEK_SCHNELLE_SCHLEIFE
Schnellzaehlung VarianzverhaeltnisZaehlen(const Varianzkonstanten& c, const double* __restrict rs,
                                          const double* __restrict rq, std::size_t von, std::size_t bis,
                                          double sa, double saa) {
    const double u4 = 4 * Einheit;
    const auto schranke = [&](double t, double ex, double ey, double ax, double ay) {
        return ex + std::fabs(t) * ey + u4 * (ax + std::fabs(t) * ay) + c.schwelle * ay;
    };
    std::int64_t K = 0, L = 0, M = 0, unsicher = 0;
    for (std::size_t j = von; j < bis; ++j) {
        const double Sx = c.ox + c.vz * (sa + rs[j]), Sxx = c.oxx + c.vz * (saa + rq[j]);
        const double Sy = c.T - Sx, Syy = c.Q - Sxx;
        const double vx = (Sxx - Sx * Sx * c.r1) * c.q1, vy = (Syy - Sy * Sy * c.r2) * c.q2;
        const double ax = std::fabs(vx), ay = std::fabs(vy);
        const double dK = vx - c.sK * vy, dL = vx - c.sL * vy;
        const double dM1 = vx - c.sM * vy, dM2 = vy - c.sM * vx;
        K += dK >= 0;
        L += dL <= 0;
        M += (dM1 >= 0) | (dM2 >= 0);
        unsicher += (vx <= c.null + c.evx) | (vy <= c.null + c.evy) |
                    (std::fabs(dK) <= schranke(c.sK, c.evx, c.evy, ax, ay)) |
                    (std::fabs(dL) <= schranke(c.sL, c.evx, c.evy, ax, ay)) |
                    (std::fabs(dM1) <= schranke(c.sM, c.evx, c.evy, ax, ay)) |
                    (std::fabs(dM2) <= schranke(c.sM, c.evy, c.evx, ay, ax));
    }
    return {K, L, M, unsicher};
}

// Pairs: every pattern of a table pass stands for itself (S) and its mirror image (-S); e bounds the
// rounding of S.
struct Spiegelschwellen {
    double sK, sL, sM;
};
inline void SpiegelnZaehlen(double S, double e, const Spiegelschwellen& c, Schnellzaehlung& z) {
    z.K += (S >= c.sK) + (-S >= c.sK);
    z.L += (S <= c.sL) + (-S <= c.sL);
    z.M += 2 * (std::fabs(S) >= c.sM);
    z.unsicher += (std::fabs(S - c.sK) <= e) | (std::fabs(S + c.sK) <= e) | (std::fabs(S - c.sL) <= e) |
                  (std::fabs(S + c.sL) <= e) | (std::fabs(std::fabs(S) - c.sM) <= e);
}

VEK_SCHNELLE_SCHLEIFE
Schnellzaehlung LageZaehlen(const Spiegelschwellen& c, const double* __restrict rs, std::size_t n, double l,
                            double e) {
    Schnellzaehlung z;
    for (std::size_t j = 0; j < n; ++j) SpiegelnZaehlen(l + rs[j], e, c, z);
    return z;
}

// The spread: the left half's sums (ax, ay, axx, ayy) plus table entry j give A, B, C and
// t[R] = sqrt(n - 2) (A - B) / (2 sqrt(AB - C^2)); eA and eC bound the rounding of A, B and C.
struct Streuungskonstanten {
    double n, Sxy, null, wurzel, eA, eC, schwelle;
};

VEK_SCHNELLE_SCHLEIFE
Schnellzaehlung StreuungZaehlen(const Spiegelschwellen& c, const Streuungskonstanten& k,
                                const double* __restrict rx, const double* __restrict ry,
                                const double* __restrict rxx, const double* __restrict ryy, std::size_t n,
                                double ax, double ay, double axx, double ayy) {
    Schnellzaehlung z;
    for (std::size_t j = 0; j < n; ++j) {
        const double Sx = ax + rx[j], Sy = ay + ry[j];
        const double A = k.n * (axx + rxx[j]) - Sx * Sx;
        const double B = k.n * (ayy + ryy[j]) - Sy * Sy;
        const double C = k.n * k.Sxy - Sx * Sy;
        const double W = A * B - C * C;
        const double eW = (std::fabs(A) + std::fabs(B)) * k.eA + 2 * std::fabs(C) * k.eC + 2 * k.eA * k.eA +
                          4 * Einheit * (std::fabs(A * B) + C * C);
        // Near a zero variance or a correlation of +-1 the exact value decides.
        const bool grenze = (A <= k.null + k.eA) | (B <= k.null + k.eA) | (W <= 2e-12 * A * B + 4 * eW);
        const double w = grenze ? 1.0 : W;
        const double t = k.wurzel * (A - B) / (2 * std::sqrt(w));
        const double et =
            k.wurzel * k.eA / std::sqrt(w) + std::fabs(t) * (eW / (2 * w) + 8 * Einheit) + k.schwelle;
        SpiegelnZaehlen(t, et, c, z);
        z.unsicher += grenze;
    }
    return z;
}

// --- placements

Halt ExaktPlatzierung(const UngepaarteDaten& d, const Schwellen& s, Zaehlung& z, Fortschritt& f) {
    if (f.Anhalten(0)) return f.Grund();
    // Subsets of the smaller sample's size counted by their score sum.
    const bool aIstX = d.n1 <= d.n2;
    const int mA = std::min(d.n1, d.n2);
    const auto hoechster = static_cast<std::size_t>(2 * (d.N - 1));
    std::vector<std::vector<std::uint64_t>> anzahl(static_cast<std::size_t>(mA) + 1,
                                                   std::vector<std::uint64_t>(hoechster * mA + 1, 0));
    anzahl[0][0] = 1;
    for (int i = 0; i < d.N; ++i) {
        const auto p = static_cast<std::size_t>(d.punkte[i]);
        for (int a = std::min(i + 1, mA); a >= 1; --a) {
            auto& ziel = anzahl[a];
            const auto& quelle = anzahl[a - 1];
            for (std::size_t summe = 0; summe <= hoechster * (a - 1); ++summe)
                if (quelle[summe]) ziel[summe + p] += quelle[summe];
        }
    }
    const std::int64_t paare = static_cast<std::int64_t>(d.n1) * d.n2;
    for (std::size_t summe = 0; summe < anzahl[mA].size(); ++summe) {
        const auto c = static_cast<std::int64_t>(anzahl[mA][summe]);
        if (c == 0) continue;
        const std::int64_t zweiUA =
            static_cast<std::int64_t>(summe) - static_cast<std::int64_t>(mA) * (mA - 1);
        Wert w;
        w.S = Platzierungsdifferenz(d.n1, d.n2, aIstX ? zweiUA : 2 * paare - zweiUA);
        w.Szwei = std::fabs(w.S);
        z.Zaehlen(w, s, c);
    }
    return Halt::Keiner;
}

// --- the other statistics: meet in the middle over the sorted pool

// The smallest variance among the subsets of m pool values lies in a run of neighbours of the sorted
// pool; a run of either sample's size with a zero variance stops the variance-ratio test at once.
bool NullvarianzMoeglich(const UngepaarteDaten& d) {
    std::vector<double> sortiert(d.w);
    std::sort(sortiert.begin(), sortiert.end());
    for (int m : {d.n1, d.n2})
        for (int anfang = 0; anfang + m <= d.N; ++anfang) {
            long double S = 0, SS = 0;
            for (int i = anfang; i < anfang + m; ++i) {
                S += sortiert[i];
                SS += static_cast<long double>(sortiert[i]) * sortiert[i];
            }
            if (Stichprobenvarianz(S, SS, m) <= d.Skala.NullVarianz) return true;
        }
    return false;
}

// Sample A is the smaller one (B the other). A split is a choice of nA of the N sorted positions for A.
// The left part holds positions 0..h-1, the right part the others; for each number aL of A's values on
// the left, the splits of the right part are tabulated and every split of the left part is counted
// against the table.
// - Mean, median, interquartile range (Gewichtet): the statistic is the sum of cA[rank] * value over A's
//   positions and cB[rank] * value over B's, rank counting within the sample; the table is sorted by
//   the right part's share, and binary search finds the partners on either side of a bound.
// - Variances (Quadrate): the statistic follows from the sum and the sum of squares of A's values; the
//   table holds the right part's, and a tight loop runs over it.
// Values within rounding reach of a bound are computed again by Auswerten.
class Halbierung {
public:
    Halbierung(const UngepaarteDaten& d, const Schwellen& s, Zaehlung& z, Fortschritt& f)
        : d_(d),
          s_(s),
          z_(z),
          f_(f),
          quadrate_(d.k == Varianzverhaeltnis || d.k == Varianzdifferenz),
          aIstX_(d.n1 <= d.n2),
          nA_(std::min(d.n1, d.n2)),
          nB_(std::max(d.n1, d.n2)) {
        v_.resize(static_cast<std::size_t>(d.N));
        for (int p = 0; p < d.N; ++p) v_[p] = d.w[d.ordnung[p]];
        schwelle_ = static_cast<double>(4 * Einheit * Groesste({s.K, s.L, s.M}));
        if (quadrate_)
            Fehlerschranken();
        else
            Gewichte();
        h_ = Schnitt();
        konstanten_ = Konstanten();
    }

    Halt Laufen() {
        if (d_.k == Varianzverhaeltnis && NullvarianzMoeglich(d_)) return Halt::Nullvarianz;
        if (f_.Anhalten(0)) return f_.Grund();
        const int rechts = d_.N - h_;
        for (int aL = std::max(0, nA_ - rechts); aL <= std::min(nA_, h_) && halt_ == Halt::Keiner; ++aL) {
            if (h_ - aL > nB_ || rechts - (nA_ - aL) > nB_) continue;
            TabelleBauen(aL);
            Links(aL);
        }
        return halt_;
    }

private:
    struct Eintrag {
        double wert;
        std::uint64_t maske;  // A's positions in the right part, bit p - h
    };

    // Weights of the order statistics: the mean weights every value, the median its middle one or
    // two, the interquartile range the quartiles' positions; sample 2's weights negative.
    void Gewichte() {
        std::vector<long double> cx(static_cast<std::size_t>(d_.n1) + 1, 0);
        std::vector<long double> cy(static_cast<std::size_t>(d_.n2) + 1, 0);
        const auto setzen = [&](std::vector<long double>& c, int m, long double vorzeichen) {
            if (d_.k == Mittelwerte) {
                for (int r = 1; r <= m; ++r) c[r] = vorzeichen / m;
            } else if (d_.k == Mediane) {
                if (m % 2)
                    c[(m + 1) / 2] = vorzeichen;
                else
                    c[m / 2] = c[m / 2 + 1] = vorzeichen / 2;
            } else {
                const Quartilstellen q = QuartilstellenBerechnen(static_cast<std::size_t>(m));
                c[q.oben1] += vorzeichen / 2;
                c[q.oben2] += vorzeichen / 2;
                c[q.unten1] -= vorzeichen / 2;
                c[q.unten2] -= vorzeichen / 2;
            }
        };
        setzen(cx, d_.n1, 1);
        setzen(cy, d_.n2, -1);
        cA_ = aIstX_ ? cx : cy;
        cB_ = aIstX_ ? cy : cx;
        long double masse = 0, groesste = 0;
        for (long double c : cA_) masse += std::fabs(c);
        for (long double c : cB_) masse += std::fabs(c);
        for (double w : v_) groesste = std::max(groesste, static_cast<long double>(std::fabs(w)));
        e_ = static_cast<double>(16 * Einheit * masse * groesste) + schwelle_;
    }

    // Bounds of the rounding of the double loop against Auswerten's extended sums: a few units in the
    // sums, their squares and the divisions, generously.
    void Fehlerschranken() {
        long double sigma = 0, rho = 0;
        for (double w : v_) {
            sigma += std::fabs(w);
            rho += static_cast<long double>(w) * w;
        }
        const auto schranke = [&](int m) {
            return static_cast<double>(8 * Einheit * (6 * rho + 13 * sigma * sigma / m) / (m - 1));
        };
        evx_ = schranke(d_.n1);
        evy_ = schranke(d_.n2);
    }

    // The cut with the least work whose right tables hold at most 2^20 splits (and fit a 64-bit mask).
    int Schnitt() const {
        constexpr double Grenze = 1 << 20;
        int bester = d_.N;
        double kosten = -1;
        for (int h = std::max(0, d_.N - 64); h <= d_.N; ++h) {
            const int rechts = d_.N - h;
            double summe = 0, groesste = 0;
            for (int aL = std::max(0, nA_ - rechts); aL <= std::min(nA_, h); ++aL) {
                if (h - aL > nB_ || rechts - (nA_ - aL) > nB_) continue;
                const double tabelle = Binomial(rechts, nA_ - aL);
                const double links = Binomial(h, aL);
                groesste = std::max(groesste, tabelle);
                summe += quadrate_
                             ? links * (40 + tabelle) + tabelle
                             : links * (20 + 8 * std::log2(tabelle + 1)) + tabelle * std::log2(tabelle + 2);
            }
            if (groesste > Grenze) continue;
            if (kosten < 0 || summe < kosten) {
                kosten = summe;
                bester = h;
            }
        }
        return bester;
    }

    // Every split of the right part with nA - aL of A's values.
    void TabelleBauen(int aL) {
        tabelle_.clear();
        summen_.clear();
        quadratsummen_.clear();
        masken_.clear();
        const int aR = nA_ - aL, bR = (d_.N - h_) - aR, bL = h_ - aL;
        const auto schritt = [&](auto&& selbst, int p, int a, long double summe, long double quadrat,
                                 std::uint64_t maske) -> void {
            const int b = (p - h_) - a;
            if (p == d_.N) {
                if (quadrate_) {
                    summen_.push_back(static_cast<double>(summe));
                    quadratsummen_.push_back(static_cast<double>(quadrat));
                    masken_.push_back(maske);
                } else {
                    tabelle_.push_back({static_cast<double>(summe), maske});
                }
                return;
            }
            const std::uint64_t bit = std::uint64_t{1} << (p - h_);
            if (a < aR) {
                if (quadrate_)
                    selbst(selbst, p + 1, a + 1, summe + v_[p],
                           quadrat + static_cast<long double>(v_[p]) * v_[p], maske | bit);
                else
                    selbst(selbst, p + 1, a + 1, summe + cA_[aL + a + 1] * v_[p], quadrat, maske | bit);
            }
            if (b < bR)
                selbst(selbst, p + 1, a, quadrate_ ? summe : summe + cB_[bL + b + 1] * v_[p], quadrat, maske);
        };
        schritt(schritt, h_, 0, 0, 0, 0);
        std::sort(tabelle_.begin(), tabelle_.end(),
                  [](const Eintrag& a, const Eintrag& b) { return a.wert < b.wert; });
    }

    // Every split of the left part with aL of A's values, each counted against the table.
    void Links(int aL) {
        links_.clear();
        const auto schritt = [&](auto&& selbst, int p, int a, long double summe,
                                 long double quadrat) -> void {
            if (halt_ != Halt::Keiner) return;
            const int b = p - a;
            if (p == h_) {
                if (quadrate_)
                    Quadratzaehlen(static_cast<double>(summe), static_cast<double>(quadrat));
                else
                    Gegenzaehlen(static_cast<double>(summe));
                return;
            }
            if (a < aL) {
                links_.push_back(p);
                if (quadrate_)
                    selbst(selbst, p + 1, a + 1, summe + v_[p],
                           quadrat + static_cast<long double>(v_[p]) * v_[p]);
                else
                    selbst(selbst, p + 1, a + 1, summe + cA_[a + 1] * v_[p], quadrat);
                links_.pop_back();
            }
            if (b < h_ - aL)
                selbst(selbst, p + 1, a, quadrate_ ? summe : summe + cB_[b + 1] * v_[p], quadrat);
        };
        schritt(schritt, 0, 0, 0, 0);
    }

    // The value of the left split (A's positions in links_) with the right split `maske`, by Auswerten.
    Wert Genau(std::uint64_t maske) {
        std::vector<char>& inA = feld_.inX;
        inA.assign(static_cast<std::size_t>(d_.N), 0);
        for (int p : links_) inA[p] = 1;
        for (std::uint64_t m = maske; m; m &= m - 1) inA[h_ + std::countr_zero(m)] = 1;
        x_.clear();
        for (int p = 0; p < d_.N; ++p)
            if (inA[p] == aIstX_) x_.push_back(d_.ordnung[p]);
        std::sort(x_.begin(), x_.end());
        return Auswerten(d_, x_, feld_);
    }

    void Weiter(std::int64_t anzahl) {
        z_.N += anzahl;
        if (z_.N - abgefragt_ >= Abfrageabstand) {
            abgefragt_ = z_.N;
            if (f_.Anhalten(z_.N)) halt_ = f_.Grund();
        }
    }

    // How many partners give S >= t (oben) or S <= t; entries within e_ of t are computed exactly.
    std::int64_t Anzahl(double links, long double t, bool oben) {
        const auto S = [&](const Eintrag& e) { return static_cast<long double>(links + e.wert); };
        const long double unten = t - e_, ueber = t + e_;
        const auto von = std::partition_point(tabelle_.begin(), tabelle_.end(), [&](const Eintrag& e) {
            return oben ? S(e) < unten : S(e) <= unten;
        });
        const auto bis = std::partition_point(
            von, tabelle_.end(), [&](const Eintrag& e) { return oben ? S(e) < ueber : S(e) <= ueber; });
        std::int64_t anzahl = oben ? tabelle_.end() - bis : von - tabelle_.begin();
        for (auto it = von; it != bis; ++it) {
            const long double genau = Genau(it->maske).S;
            anzahl += oben ? genau >= t : genau <= t;
        }
        return anzahl;
    }

    void Gegenzaehlen(double links) {
        const auto n = static_cast<std::int64_t>(tabelle_.size());
        z_.K += Anzahl(links, s_.K, true);
        z_.L += Anzahl(links, s_.L, false);
        z_.M += s_.M <= 0 ? n : Anzahl(links, s_.M, true) + Anzahl(links, -s_.M, false);
        Weiter(n);
    }

    Varianzkonstanten Konstanten() const {
        const double T = static_cast<double>(d_.T), Q = static_cast<double>(d_.Q);
        return {T,
                Q,
                aIstX_ ? 1.0 : -1.0,
                aIstX_ ? 0.0 : T,
                aIstX_ ? 0.0 : Q,
                1.0 / d_.n1,
                1.0 / (d_.n1 - 1),
                1.0 / d_.n2,
                1.0 / (d_.n2 - 1),
                static_cast<double>(s_.K),
                static_cast<double>(s_.L),
                static_cast<double>(s_.M),
                evx_,
                evy_,
                schwelle_,
                static_cast<double>(d_.Skala.NullVarianz)};
    }

    Schnellzaehlung Schnell(double sa, double saa, std::size_t von, std::size_t bis) const {
        return (d_.k == Varianzdifferenz ? VarianzdifferenzZaehlen : VarianzverhaeltnisZaehlen)(
            konstanten_, summen_.data(), quadratsummen_.data(), von, bis, sa, saa);
    }

    void Quadratzaehlen(double sa, double saa) {
        const std::size_t n = summen_.size();
        Schnellzaehlung schnell = Schnell(sa, saa, 0, n);
        if (schnell.unsicher) {
            // Entry by entry; the doubtful ones by Auswerten.
            schnell = {};
            Zaehlung genau;
            for (std::size_t j = 0; j < n; ++j) {
                const Schnellzaehlung eine = Schnell(sa, saa, j, j + 1);
                if (!eine.unsicher) {
                    schnell.K += eine.K;
                    schnell.L += eine.L;
                    schnell.M += eine.M;
                    continue;
                }
                const Wert g = Genau(masken_[j]);
                if (g.unmoeglich) {
                    halt_ = Halt::Nullvarianz;
                    return;
                }
                genau.Zaehlen(g, s_);
            }
            schnell.K += genau.K;
            schnell.L += genau.L;
            schnell.M += genau.M;
        }
        z_.K += schnell.K;
        z_.L += schnell.L;
        z_.M += schnell.M;
        Weiter(static_cast<std::int64_t>(n));
    }

    const UngepaarteDaten& d_;
    const Schwellen& s_;
    Zaehlung& z_;
    Fortschritt& f_;
    bool quadrate_;
    bool aIstX_;
    int nA_, nB_;
    std::vector<double> v_;
    std::vector<long double> cA_, cB_;
    double e_ = 0, evx_ = 0, evy_ = 0, schwelle_ = 0;
    Varianzkonstanten konstanten_{};
    int h_ = 0;
    std::vector<Eintrag> tabelle_;
    std::vector<double> summen_, quadratsummen_;
    std::vector<std::uint64_t> masken_;
    std::vector<int> links_, x_;
    Arbeitsfeld feld_;
    std::int64_t abgefragt_ = 0;
    Halt halt_ = Halt::Keiner;
};

// --- pairs: the first half's patterns (pair 1 never reversed) against a table of the second half's

class Paarsuche {
public:
    Paarsuche(const GepaarteDaten& d, const Schwellen& s, Zaehlung& z, Fortschritt& f)
        : d_(d), s_(s), z_(z), f_(f), h_(d.n / 2), rechts_(d.n - d.n / 2) {
        muster_.assign(static_cast<std::size_t>(d.n), 0);
        schwelle_ = static_cast<double>(4 * Einheit * Groesste({s.K, s.L, s.M}));
        const std::size_t groesse = groesse_ = std::size_t{1} << rechts_;
        if (d.k == 0) {
            long double summe = 0;
            for (double a : d.betrag) summe += a;
            e_ = static_cast<double>(16 * Einheit * summe) + schwelle_;
            rs_.resize(groesse);
            for (std::size_t m = 0; m < groesse; ++m) {
                long double s0 = 0;
                for (int i = 0; i < rechts_; ++i)
                    s0 += (m >> i & 1) ? -static_cast<long double>(d.betrag[h_ + i]) : d.betrag[h_ + i];
                rs_[m] = static_cast<double>(s0);
            }
            return;
        }
        long double sigma = 0, rho = 0, pi = 0;
        for (int i = 0; i < d.n; ++i) {
            sigma += std::max(std::fabs(d.x[i]), std::fabs(d.y[i]));
            rho += std::max(static_cast<long double>(d.x[i]) * d.x[i],
                            static_cast<long double>(d.y[i]) * d.y[i]);
            pi += std::fabs(static_cast<long double>(d.x[i]) * d.y[i]);
        }
        eA_ = static_cast<double>(16 * Einheit * (d.n * rho + sigma * sigma));
        eC_ = static_cast<double>(16 * Einheit * (d.n * pi + sigma * sigma));
        for (auto* t : {&rx_, &ry_, &rxx_, &ryy_}) t->resize(groesse);
        for (std::size_t m = 0; m < groesse; ++m) {
            long double sx = 0, sy = 0, sxx = 0, syy = 0;
            for (int i = 0; i < rechts_; ++i) {
                const double a = (m >> i & 1) ? d.y[h_ + i] : d.x[h_ + i];
                const double b = (m >> i & 1) ? d.x[h_ + i] : d.y[h_ + i];
                sx += a;
                sy += b;
                sxx += static_cast<long double>(a) * a;
                syy += static_cast<long double>(b) * b;
            }
            rx_[m] = static_cast<double>(sx);
            ry_[m] = static_cast<double>(sy);
            rxx_[m] = static_cast<double>(sxx);
            ryy_[m] = static_cast<double>(syy);
        }
    }

    Halt Laufen() {
        if (f_.Anhalten(0)) return f_.Grund();
        const std::uint64_t links = std::uint64_t{1} << (h_ - 1);
        for (std::uint64_t m = 0; m < links; ++m) {
            const std::uint64_t lm = m << 1;  // pair 1 keeps its sign
            Zaehlung zl;
            if (!Schnell(lm, zl)) Genau(lm, zl);
            z_.K += zl.K;
            z_.L += zl.L;
            z_.M += zl.M;
            z_.N += zl.N;
            if (f_.Anhalten(z_.N)) return f_.Grund();
        }
        return Halt::Keiner;
    }

private:
    // The pattern and its mirror image (all signs reversed: -S, the same two-sided size).
    void Beide(const Wert& w, Zaehlung& zl) const {
        zl.Zaehlen(w, s_);
        Wert gespiegelt = w;
        gespiegelt.S = -w.S;
        zl.Zaehlen(gespiegelt, s_);
    }

    void Genau(std::uint64_t lm, Zaehlung& zl) {
        zl = {};
        for (int i = 0; i < h_; ++i) muster_[i] = static_cast<char>(lm >> i & 1);
        for (std::size_t m = 0; m < groesse_; ++m) {
            for (int i = 0; i < rechts_; ++i) muster_[h_ + i] = static_cast<char>(m >> i & 1);
            Beide(Auswerten(d_, muster_), zl);
        }
    }

    // The counts of the left pattern lm against the whole table, in double; false when rounding could
    // decide one of them.
    bool Schnell(std::uint64_t lm, Zaehlung& zl) const {
        const Spiegelschwellen c{static_cast<double>(s_.K), static_cast<double>(s_.L),
                                 static_cast<double>(s_.M)};
        Schnellzaehlung z;
        if (d_.k == 0) {
            long double l = 0;
            for (int i = 0; i < h_; ++i)
                l += (lm >> i & 1) ? -static_cast<long double>(d_.betrag[i]) : d_.betrag[i];
            z = LageZaehlen(c, rs_.data(), groesse_, static_cast<double>(l), e_);
        } else {
            long double lx = 0, ly = 0, lxx = 0, lyy = 0;
            for (int i = 0; i < h_; ++i) {
                const double a = (lm >> i & 1) ? d_.y[i] : d_.x[i];
                const double b = (lm >> i & 1) ? d_.x[i] : d_.y[i];
                lx += a;
                ly += b;
                lxx += static_cast<long double>(a) * a;
                lyy += static_cast<long double>(b) * b;
            }
            const double n = d_.n;
            const Streuungskonstanten k{n,
                                        static_cast<double>(d_.Sxy),
                                        static_cast<double>(d_.Skala.NullVarianz) * n * (n - 1),
                                        std::sqrt(n - 2),
                                        eA_,
                                        eC_,
                                        schwelle_};
            z = StreuungZaehlen(c, k, rx_.data(), ry_.data(), rxx_.data(), ryy_.data(), groesse_,
                                static_cast<double>(lx), static_cast<double>(ly), static_cast<double>(lxx),
                                static_cast<double>(lyy));
        }
        if (z.unsicher) return false;
        zl.K = z.K;
        zl.L = z.L;
        zl.M = z.M;
        zl.N = 2 * static_cast<std::int64_t>(groesse_);
        return true;
    }

    const GepaarteDaten& d_;
    const Schwellen& s_;
    Zaehlung& z_;
    Fortschritt& f_;
    int h_, rechts_;
    std::size_t groesse_ = 0;  // patterns of the second half
    std::vector<char> muster_;
    double e_ = 0, eA_ = 0, eC_ = 0, schwelle_ = 0;
    std::vector<double> rs_, rx_, ry_, rxx_, ryy_;
};

}  // namespace

Halt ExaktUngepaart(const UngepaarteDaten& d, const Beobachtet& b, Zaehlung& z, Fortschritt& f) {
    const Schwellen s(b, d.Skala.Toleranz);
    switch (d.k) {
        case Platzierungen:
            return ExaktPlatzierung(d, s, z, f);
        default:
            return Halbierung(d, s, z, f).Laufen();
    }
}

Halt ExaktGepaart(const GepaarteDaten& d, const Beobachtet& b, Zaehlung& z, Fortschritt& f) {
    const Schwellen s(b, d.Skala.Toleranz);
    return Paarsuche(d, s, z, f).Laufen();
}

}  // namespace vek::randomisierung
