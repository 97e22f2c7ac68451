#include "kern/verfahren/zusammenhang/matrixtest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/schnelle_schleife.h"
#include "kern/numerik/zufall.h"

namespace vek {

namespace {

constexpr int Abfrageschritt = 4096;  // rearrangements between two polls of the time limit
constexpr int Breite = 8;             // floats per vector of the Kr loops

bool Leer(double x) { return x == Matrixleer; }

// Twice the midranks of the non-blank values (blank: 0); ties by exact equality: the first position
// of the value in the sorted list plus (number of equal values - 1) / 2.
std::vector<double> ZweifacheRaenge(std::span<const double> x) {
    std::vector<double> werte;
    for (double v : x)
        if (!Leer(v)) werte.push_back(v);
    std::sort(werte.begin(), werte.end());
    std::vector<double> r(x.size(), 0.0);
    for (std::size_t c = 0; c < x.size(); ++c) {
        if (Leer(x[c])) continue;
        const auto von = std::lower_bound(werte.begin(), werte.end(), x[c]);
        const auto bis = std::upper_bound(von, werte.end(), x[c]);
        r[c] = 2.0 * static_cast<double>(von - werte.begin() + 1) + static_cast<double>(bis - von - 1);
    }
    return r;
}

// The values by their order among the distinct non-blank values (exact in float), blank as NaN, so
// that a comparison with a blank is false both ways and its sign 0.
// Rows of m values are stored in rows of mp entries, padded with NaN.
std::vector<float> Ordnungen(std::span<const double> x, int m, int mp) {
    std::vector<double> werte;
    for (double v : x)
        if (!Leer(v)) werte.push_back(v);
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    const std::size_t zeilen = x.size() / static_cast<std::size_t>(m);
    std::vector<float> o(zeilen * static_cast<std::size_t>(mp), std::numeric_limits<float>::quiet_NaN());
    for (std::size_t c = 0; c < x.size(); ++c)
        if (!Leer(x[c]))
            o[c / m * mp + c % m] =
                static_cast<float>(std::lower_bound(werte.begin(), werte.end(), x[c]) - werte.begin());
    return o;
}

inline float Vorzeichen(float a, float b) { return static_cast<float>(a > b) - static_cast<float>(a < b); }

// Sum over j < m and all k < mp of sign(x[j] - x[k]) s[j mp + k]: twice the row's Kr. Exact in float,
// as the sum stays far below 2^24.
inline float KrSumme(const float* __restrict x, const float* __restrict s, int m, int mp) {
    float summe[Breite] = {};
    for (int j = 0; j < m; ++j) {
        const float xj = x[j];
        const float* sj = s + static_cast<std::size_t>(j) * mp;
        for (int k = 0; k < mp; k += Breite)
            for (int l = 0; l < Breite; ++l) summe[l] += Vorzeichen(xj, x[k + l]) * sj[k + l];
    }
    float t = 0;
    for (float v : summe) t += v;
    return t;
}

// The change of a row's Kr (not twice) when its columns p and q exchange: with x the row before, the
// sum over all k of (s(x_q - x_k) - s(x_p - x_k)) (S[p][k] - S[q][k]) is the change of its pairs (p, k)
// and (q, k) for k outside {p, q} plus -2 s(x_p - x_q) S[p][q], the change of the pair (p, q).
inline float KrTausch(const float* __restrict x, const float* __restrict sp, const float* __restrict sq,
                      float xp, float xq, int mp) {
    float d[Breite] = {};
    for (int k = 0; k < mp; k += Breite)
        for (int l = 0; l < Breite; ++l)
            d[l] += (Vorzeichen(xq, x[k + l]) - Vorzeichen(xp, x[k + l])) * (sp[k + l] - sq[k + l]);
    float t = 0;
    for (float v : d) t += v;
    return t;
}

// The smallest e in 0..40 for which every value times 2^e is an integer; -1 when there is none.
int Zweierexponent(std::span<const double> x) {
    for (int e = 0; e <= 40; ++e)
        if (std::all_of(x.begin(), x.end(), [e](double v) {
                const double s = std::ldexp(v, e);
                return std::fabs(s) < 0x1p52 && s == std::trunc(s);
            }))
            return e;
    return -1;
}

// Heap's algorithm without recursion: each call names the next exchange of two positions, until all
// k! arrangements have been reached from the current one.
class Heap {
public:
    explicit Heap(int k) : c_(static_cast<std::size_t>(k), 0), k_(k) {}
    void Zuruecksetzen() {
        std::fill(c_.begin(), c_.end(), 0);
        i_ = 1;
    }
    bool Naechster(int& p, int& q) {
        while (i_ < k_) {
            if (c_[i_] < i_) {
                p = i_ % 2 == 0 ? 0 : c_[i_];
                q = i_;
                ++c_[i_];
                i_ = 1;
                return true;
            }
            c_[i_] = 0;
            ++i_;
        }
        return false;
    }

private:
    std::vector<int> c_;
    int k_, i_ = 1;
};

}  // namespace

Matrixtest::Matrixtest(std::span<const double> A, std::span<const double> B, int n, int m, bool quadrat,
                       Matrixwahl wahl)
    : n_(n), m_(m), mp_((m + Breite - 1) / Breite * Breite), quadrat_(quadrat), wahl_(wahl) {
    const std::size_t nm = static_cast<std::size_t>(n) * m;
    az_.resize(nm);
    bz_.resize(nm);
    for (std::size_t c = 0; c < nm; ++c) {
        az_[c] = Leer(A[c]) ? 0.0 : A[c];
        bz_[c] = Leer(B[c]) ? 0.0 : B[c];
    }
    ar_ = ZweifacheRaenge(A.first(nm));
    br_ = ZweifacheRaenge(B.first(nm));
    ak_ = Ordnungen(A.first(nm), m, mp_);
    if (wahl_.Kr) {
        sb_.assign(nm * static_cast<std::size_t>(mp_), 0.0f);
        const std::vector<float> bk = Ordnungen(B.first(nm), m, mp_);
        for (int i = 0; i < n; ++i) {
            const float* b = &bk[static_cast<std::size_t>(i) * mp_];
            for (int j = 0; j < m; ++j)
                for (int k = 0; k < m; ++k)
                    sb_[(static_cast<std::size_t>(i) * m + j) * mp_ + k] = Vorzeichen(b[j], b[k]);
        }
    }

    // Z as updated in double is exact when all products and the sums of every update lie on the grid
    // 2^-(ea + eb) within 53 bits.
    double summeA = 0, hoechstA = 0, hoechstB = 0;
    for (double a : az_) summeA += std::fabs(a), hoechstA = std::max(hoechstA, std::fabs(a));
    for (double b : bz_) hoechstB = std::max(hoechstB, std::fabs(b));
    const int ea = Zweierexponent(az_), eb = Zweierexponent(bz_);
    const double schranke = (summeA + 8.0 * (n + m) * hoechstA) * hoechstB * 4.0;
    zExakt_ = ea >= 0 && eb >= 0 && std::ldexp(schranke, ea + eb) < 0x1p53;
    // Otherwise an updated Z drifts by a few units of roundoff of this bound per exchange; it is summed
    // anew at every poll, so a band of 1e-9 of the bound holds the drift many times over.
    zToleranz_ = 1e-9 * schranke;
    zGleich_ = zExakt_ ? 0.0L : 1e-12L * schranke;

    std::vector<int> zeilen(static_cast<std::size_t>(n)), spalten(static_cast<std::size_t>(m));
    std::iota(zeilen.begin(), zeilen.end(), 0);
    std::iota(spalten.begin(), spalten.end(), 0);
    beobachtet_ = Auswerten(zeilen, spalten);
    if (wahl_.Kr)
        for (int i = 0; i < n; ++i)
            krZeilen_.push_back(KrZeile(i, &ak_[static_cast<std::size_t>(i) * mp_]) / 2);
}

std::int64_t Matrixtest::KrZeile(int i, const float* x) const {
    return static_cast<std::int64_t>(
        KrSumme(x, &sb_[static_cast<std::size_t>(i) * m_ * static_cast<std::size_t>(mp_)], m_, mp_));
}

Matrixwerte Matrixtest::Auswerten(std::span<const int> zeilen, std::span<const int> spalten) const {
    Matrixwerte w;
    std::vector<float> x(static_cast<std::size_t>(mp_), std::numeric_limits<float>::quiet_NaN());
    std::int64_t kr2 = 0;
    for (int i = 0; i < n_; ++i) {
        const std::size_t a = static_cast<std::size_t>(zeilen[i]) * m_, b = static_cast<std::size_t>(i) * m_;
        const std::size_t ka = static_cast<std::size_t>(zeilen[i]) * mp_;
        for (int j = 0; j < m_; ++j) {
            const std::size_t c = a + static_cast<std::size_t>(spalten[j]);
            if (wahl_.Z) w.Z += static_cast<long double>(az_[c]) * bz_[b + j];
            if (wahl_.R) w.R += static_cast<long double>(ar_[c]) * br_[b + j];
            x[j] = ak_[ka + static_cast<std::size_t>(spalten[j])];
        }
        if (wahl_.Kr) kr2 += KrZeile(i, x.data());
    }
    w.R /= 4;
    w.Kr = kr2 / 2;
    return w;
}

long double Matrixtest::Gesamtzahl() const {
    return quadrat_ ? Fakultaet(n_) : Fakultaet(n_) * Fakultaet(m_);
}

namespace {

// Polls the time limit every Abfrageschritt rearrangements and reports the share done.
class Abfrage {
public:
    Abfrage(Zeitlimit& limit, long double gesamt) : limit_(limit), gesamt_(gesamt > 0 ? gesamt : 1) {}
    bool Faellig(std::int64_t erledigt) const { return erledigt % Abfrageschritt == 0; }
    Matrixhalt Anhalten(std::int64_t erledigt) {
        limit_.Fortschritt(static_cast<double>(erledigt / gesamt_));
        if (!limit_.Anhalten()) return Matrixhalt::Keiner;
        return limit_.VomBenutzer() ? Matrixhalt::Benutzer : Matrixhalt::Zeit;
    }

private:
    Zeitlimit& limit_;
    long double gesamt_;
};

}  // namespace

// The state of the exact enumeration: A with its rows and columns in the current order in each of its
// three forms, the current labels, and the statistics as updated exchange by exchange.
class Matrixlauf {
public:
    explicit Matrixlauf(const Matrixtest& t)
        : t_(t),
          n_(t.n_),
          m_(t.m_),
          mp_(t.mp_),
          pz_(t.az_),
          pr_(t.ar_),
          pk_(t.ak_),
          zeilen_(static_cast<std::size_t>(n_)),
          spalten_(static_cast<std::size_t>(m_)) {
        std::iota(zeilen_.begin(), zeilen_.end(), 0);
        std::iota(spalten_.begin(), spalten_.end(), 0);
        const Matrixwerte b = t.beobachtet_;
        z0_ = b.Z;
        z0d_ = static_cast<double>(b.Z);
        r4_ = r40_ = static_cast<double>(4 * b.R);
        z_ = z0d_;
        for (int i = 0; i < n_; ++i) {
            kr2Zeile_.push_back(t.wahl_.Kr ? 2 * t.krZeilen_[static_cast<std::size_t>(i)] : 0);
            kr2_ += kr2Zeile_.back();
        }
        kr20_ = kr2_;
    }

    void Zeilentausch(int p, int q) {
        if (t_.wahl_.Z) z_ += Zeilendifferenz(pz_, t_.bz_, p, q);
        if (t_.wahl_.R) r4_ += Zeilendifferenz(pr_, t_.br_, p, q);
        if (t_.wahl_.Kr) {
            const std::size_t ka = static_cast<std::size_t>(p) * mp_, kb = static_cast<std::size_t>(q) * mp_;
            std::swap_ranges(pk_.begin() + ka, pk_.begin() + ka + mp_, pk_.begin() + kb);
            const std::size_t zeile = static_cast<std::size_t>(m_) * mp_;
            const auto neuP = static_cast<std::int64_t>(KrSumme(&pk_[ka], &t_.sb_[p * zeile], m_, mp_));
            const auto neuQ = static_cast<std::int64_t>(KrSumme(&pk_[kb], &t_.sb_[q * zeile], m_, mp_));
            kr2_ += neuP + neuQ - kr2Zeile_[p] - kr2Zeile_[q];
            kr2Zeile_[p] = neuP;
            kr2Zeile_[q] = neuQ;
        }
        std::swap(zeilen_[p], zeilen_[q]);
    }

    // ohneKr: rows p and q keep their Kr, as a row exchange of p and q follows that sums them anew.
    void Spaltentausch(int p, int q, bool ohneKr = false) {
        if (t_.wahl_.Z) z_ += Spaltendifferenz(pz_, t_.bz_, p, q);
        if (t_.wahl_.R) r4_ += Spaltendifferenz(pr_, t_.br_, p, q);
        if (t_.wahl_.Kr) {
            for (int i = 0; i < n_; ++i) {
                float* x = &pk_[static_cast<std::size_t>(i) * mp_];
                if (!(ohneKr && (i == p || i == q))) {
                    const float* sp = &t_.sb_[(static_cast<std::size_t>(i) * m_ + p) * mp_];
                    const float* sq = &t_.sb_[(static_cast<std::size_t>(i) * m_ + q) * mp_];
                    const auto d2 = 2 * static_cast<std::int64_t>(KrTausch(x, sp, sq, x[p], x[q], mp_));
                    kr2Zeile_[i] += d2;
                    kr2_ += d2;
                }
                std::swap(x[p], x[q]);
            }
        }
        std::swap(spalten_[p], spalten_[q]);
    }

    // The change of the sum of P .* B when rows p and q of P exchange; exchanges them.
    double Zeilendifferenz(std::vector<double>& P, const std::vector<double>& B, int p, int q) const {
        const std::size_t a = static_cast<std::size_t>(p) * m_, b = static_cast<std::size_t>(q) * m_;
        double d = 0;
        for (int j = 0; j < m_; ++j) {
            d += (P[b + j] - P[a + j]) * (B[a + j] - B[b + j]);
            std::swap(P[a + j], P[b + j]);
        }
        return d;
    }

    // The change of the sum of P .* B when columns p and q of P exchange; exchanges them.
    double Spaltendifferenz(std::vector<double>& P, const std::vector<double>& B, int p, int q) const {
        double d = 0;
        for (int i = 0; i < n_; ++i) {
            const std::size_t c = static_cast<std::size_t>(i) * m_;
            d += (P[c + q] - P[c + p]) * (B[c + p] - B[c + q]);
            std::swap(P[c + p], P[c + q]);
        }
        return d;
    }

    void Zaehlen(Matrixzaehlung& z) const {
        if (t_.wahl_.Z) {
            if (t_.zExakt_ || std::fabs(z_ - z0d_) > t_.zToleranz_) {
                z.ZRechts += z_ >= z0d_;
                z.ZLinks += z_ <= z0d_;
            } else {
                // Within rounding reach of the observed value: the direct sum decides.
                const long double w = t_.Auswerten(zeilen_, spalten_).Z;
                z.ZRechts += w >= z0_ - t_.zGleich_;
                z.ZLinks += w <= z0_ + t_.zGleich_;
            }
        }
        if (t_.wahl_.R) {
            z.RRechts += r4_ >= r40_;
            z.RLinks += r4_ <= r40_;
        }
        if (t_.wahl_.Kr) {
            z.KrRechts += kr2_ >= kr20_;
            z.KrLinks += kr2_ <= kr20_;
        }
        ++z.N;
    }

    // One step of the enumeration: the rearrangement after an exchange counted, the time limit polled
    // before every Abfrageschritt-th one. False when the computation is to stop (h tells why).
    bool Besuchen(Matrixzaehlung& z, Abfrage& abfrage, Matrixhalt& h) {
        if (abfrage.Faellig(z.N) && z.N > 0) {
            ZAuffrischen();
            h = abfrage.Anhalten(z.N);
            if (h != Matrixhalt::Keiner) return false;
        }
        Zaehlen(z);
        return true;
    }

    // Z summed anew from the current arrangement, so the drift of the updates stays bounded.
    void ZAuffrischen() {
        if (!t_.wahl_.Z || t_.zExakt_) return;
        double s = 0;
        for (std::size_t c = 0; c < pz_.size(); ++c) s += pz_[c] * t_.bz_[c];
        z_ = s;
    }

private:
    const Matrixtest& t_;
    int n_, m_, mp_;
    std::vector<double> pz_, pr_;
    std::vector<float> pk_;
    std::vector<int> zeilen_, spalten_;
    long double z0_ = 0;
    double z0d_ = 0, z_ = 0, r4_ = 0, r40_ = 0;
    std::vector<std::int64_t> kr2Zeile_;
    std::int64_t kr2_ = 0, kr20_ = 0;
};

// The whole enumeration in one function, so that its clones for newer processors hold every loop.
VEK_SCHNELLE_SCHLEIFE
Matrixhalt Matrixtest::Exakt(Matrixzaehlung& z, Zeitlimit& limit) const {
    Matrixlauf lauf(*this);
    Abfrage abfrage(limit, Gesamtzahl());
    if (const Matrixhalt h = abfrage.Anhalten(0); h != Matrixhalt::Keiner) return h;
    Heap zeilen(n_), spalten(m_);
    int p = 0, q = 0;
    Matrixhalt h = Matrixhalt::Keiner;
    if (quadrat_) {
        lauf.Zaehlen(z);
        while (zeilen.Naechster(p, q)) {
            lauf.Spaltentausch(p, q, true);
            lauf.Zeilentausch(p, q);
            if (!lauf.Besuchen(z, abfrage, h)) return h;
        }
        return Matrixhalt::Keiner;
    }
    for (bool weiter = true; weiter;) {
        if (!lauf.Besuchen(z, abfrage, h)) return h;
        spalten.Zuruecksetzen();
        while (spalten.Naechster(p, q)) {
            lauf.Spaltentausch(p, q);
            if (!lauf.Besuchen(z, abfrage, h)) return h;
        }
        weiter = zeilen.Naechster(p, q);
        if (weiter) lauf.Zeilentausch(p, q);
    }
    return Matrixhalt::Keiner;
}

Matrixhalt Matrixtest::Zufall(std::int32_t R, Matrixzaehlung& z, Zeitlimit& limit) const {
    Zufallsgenerator generator;
    std::int32_t startwert = -13;
    std::vector<int> zeilen(static_cast<std::size_t>(n_)), spalten(static_cast<std::size_t>(m_)), rest;
    std::iota(zeilen.begin(), zeilen.end(), 0);
    std::iota(spalten.begin(), spalten.end(), 0);
    auto ziehen = [&](std::vector<int>& perm) {
        const int k = static_cast<int>(perm.size());
        rest.resize(perm.size());
        std::iota(rest.begin(), rest.end(), 0);
        for (int g = 1; g <= k; ++g) {
            const double u = generator.ZufallGemischt(startwert);
            const auto stelle = static_cast<std::size_t>(std::trunc(u * (k - g + 1) + 1)) - 1;
            perm[static_cast<std::size_t>(g) - 1] = rest[stelle];
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(stelle));
        }
    };
    auto zuruecksetzen = [](std::vector<int>& perm) { std::iota(perm.begin(), perm.end(), 0); };
    const long double q =
        quadrat_ || n_ == m_ ? 1.0L : Fakultaet(std::min(n_, m_)) / Fakultaet(std::max(n_, m_));
    const Matrixwerte b = beobachtet_;
    Abfrage abfrage(limit, R);
    while (z.N < R) {
        if (const Matrixhalt h = abfrage.Anhalten(z.N); h != Matrixhalt::Keiner) return h;
        if (quadrat_) {
            ziehen(zeilen);
            spalten = zeilen;
        } else {
            std::vector<int>& immer = m_ < n_ ? zeilen : spalten;
            std::vector<int>& selten = m_ < n_ ? spalten : zeilen;
            ziehen(immer);
            if (generator.ZufallGemischt(startwert) < q)
                ziehen(selten);
            else
                zuruecksetzen(selten);
        }
        const Matrixwerte w = Auswerten(zeilen, spalten);
        if (wahl_.Z) z.ZRechts += w.Z >= b.Z - zGleich_, z.ZLinks += w.Z <= b.Z + zGleich_;
        if (wahl_.R) z.RRechts += w.R >= b.R, z.RLinks += w.R <= b.R;
        if (wahl_.Kr) z.KrRechts += w.Kr >= b.Kr, z.KrLinks += w.Kr <= b.Kr;
        ++z.N;
    }
    return Matrixhalt::Keiner;
}

}  // namespace vek
