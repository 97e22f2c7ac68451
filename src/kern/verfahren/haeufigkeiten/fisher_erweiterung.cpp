#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "kern/bericht/entscheidung.h"

namespace vek {

namespace {

// ln n! for n = 0..groesste, summed in extended precision (no lgamma: it is not safe on threads).
std::vector<long double> LogFakultaeten(std::int64_t groesste) {
    std::vector<long double> f(static_cast<std::size_t>(groesste) + 1, 0.0L);
    for (std::size_t n = 2; n < f.size(); ++n) f[n] = f[n - 1] + std::log(static_cast<long double>(n));
    return f;
}

// Counts of partial tables of one half of the categories: below 2^128, as the engine takes no half
// with more partial tables (GroesseHaelfte).
using Teilzahl = unsigned __int128;

Zaehler Gross(Teilzahl n) {
    static const Zaehler hoch = Zaehler(1ULL << 32) * Zaehler(1ULL << 32);
    return Zaehler(static_cast<std::uint64_t>(n)) + Zaehler(static_cast<std::uint64_t>(n >> 64)) * hoch;
}

// A bundle of partial tables that reach the same partial sum with the same partial log-product.
struct Pfad {
    long double v;  // sum of ln C(R_i, x_i) over the categories so far
    Teilzahl anzahl;
};

// The bundles of one node: runs sorted by log-product appended one after another (their starts in
// laeufe), merged into one sorted list by Netzwerk::Buendeln.
struct Pfade : std::vector<Pfad> {
    std::vector<std::uint32_t> laeufe;
    void Lauf() { laeufe.push_back(static_cast<std::uint32_t>(size())); }
};

constexpr long double Unmoeglich = -std::numeric_limits<long double>::infinity();

class Netzwerk {
public:
    Netzwerk(std::vector<std::int64_t> R, std::int64_t m, Zeitlimit& limit)
        : R_(std::move(R)), c_(R_.size()), m_(m), limit_(limit) {
        std::int64_t n = 0;
        for (auto r : R_) n += r;
        lnFak_ = LogFakultaeten(n);
        rest_.assign(c_ + 1, 0);
        for (std::size_t k = c_; k-- > 0;) rest_[k] = rest_[k + 1] + R_[k];
        vor_.assign(c_ + 1, 0);
        for (std::size_t k = 0; k < c_; ++k) vor_[k + 1] = vor_[k] + R_[k];
    }

    long double LnC(std::int64_t n, std::int64_t k) const {
        return lnFak_[Ix(n)] - lnFak_[Ix(k)] - lnFak_[Ix(n - k)];
    }

    // The completions of every node (k, s): the largest and smallest remaining log-product and their
    // number. False when stopped.
    bool Rueckwaerts() {
        const std::size_t breite = Ix(m_) + 1;
        maxR_.assign((c_ + 1) * breite, Unmoeglich);
        minR_.assign((c_ + 1) * breite, -Unmoeglich);
        anzahl_.assign((c_ + 1) * breite, Zaehler{});
        maxR_[Knoten(c_, m_)] = minR_[Knoten(c_, m_)] = 0;
        anzahl_[Knoten(c_, m_)] = 1;
        std::uint32_t takt = 0;
        for (std::size_t k = c_; k-- > 0;) {
            for (std::int64_t s = Von(k); s <= Bis(k); ++s) {
                long double hoch = Unmoeglich, tief = -Unmoeglich;
                Zaehler z;
                const std::int64_t bis = std::min(R_[k], m_ - s);
                for (std::int64_t x = std::max<std::int64_t>(0, m_ - s - rest_[k + 1]); x <= bis; ++x) {
                    const std::size_t ziel = Knoten(k + 1, s + x);
                    const long double l = LnC(R_[k], x);
                    hoch = std::max(hoch, l + maxR_[ziel]);
                    tief = std::min(tief, l + minR_[ziel]);
                    z += anzahl_[ziel];
                }
                const std::size_t hier = Knoten(k, s);
                maxR_[hier] = hoch;
                minR_[hier] = tief;
                anzahl_[hier] = z;
                if ((++takt & 255U) == 0 && limit_.Anhalten()) return false;
            }
        }
        return true;
    }

    Zaehler Tafeln() const { return anzahl_[Knoten(0, 0)]; }
    // Stopped because the undecided partial tables would exceed the memory bound.
    bool SpeicherVoll() const { return speicherVoll_; }

    // 32 bytes each, and as much for the prefix sums of the back's lists: the bound keeps the engine
    // within some 500 MB.
    static constexpr std::size_t GroessteBuendelzahl = 8'000'000;

    // The band (bundles von..bis-1 of the node in liste_) handed on to the next node's list weiter[t].
    auto Weiter(std::vector<Pfade>& weiter) {
        return [this, &weiter](std::int64_t t, long double l, std::size_t von, std::size_t bis) {
            Pfade& ziel = weiter[Ix(t)];
            ziel.Lauf();
            for (std::size_t i = von; i < bis; ++i)
                ziel.push_back({(*liste_.pfade)[i].v + l, (*liste_.pfade)[i].anzahl});
            gespeichert_ += bis - von;
            if (gespeichert_ <= GroessteBuendelzahl) return true;
            speicherVoll_ = true;
            return false;
        };
    }

    // K and p for the threshold `grenze` on the log-product. False when stopped.
    // Meet in the middle: the categories are split into a front 0..h-1 and a back h..c-1. Both halves
    // go through the network, category by category: the bundles of a node are sorted by their partial
    // log-product, and for each count x of the next category those whose every completion lies at or
    // below the threshold form a prefix and are counted at once through prefix sums, those without
    // any such completion a suffix and are dropped, and only the band between goes on. The back comes
    // first, bounded by the front's largest and smallest partial log-products: its partial tables that
    // every front partial table counts are summed per node and carried to the back's ends by their
    // numbers of completions; the rest stay, sorted by sum r and log-product with prefix sums. The
    // front's band at depth h is then completed at once: a binary search in the back's list for m - t.
    bool Vorwaerts(long double grenze, Zaehler& K, long double& p) {
        lnGesamt_ = LnC(rest_[0], m_);
        summe_ = 0;
        const std::size_t h = Teilung();
        if (!GroesseHaelfte(0, h) || !GroesseHaelfte(h, c_)) {
            speicherVoll_ = true;
            return false;
        }
        // The back first, for front bundles between the smallest and the largest log-product of the
        // front's partial tables with sum m - r.
        std::vector<long double> vorneMax, vorneMin;
        VorneGrenzen(h, vorneMax, vorneMin);
        std::vector<Pfade> hinten;
        gespeichert_ = 0;
        if (!Hinten(h, grenze, vorneMax, vorneMin, hinten)) return false;
        std::vector<Knotenliste> listen(Ix(m_) + 1);
        for (std::int64_t r = 0; r <= m_; ++r) {
            Buendeln(hinten[Ix(r)]);
            listen[Ix(r)].Fuellen(hinten[Ix(r)], LnC(rest_[h], r));
        }
        // A front bundle at depth h with sum t, completed from the back's list for m - t.
        const auto vervollstaendigen = [&](std::int64_t t, long double l, std::size_t von, std::size_t bis) {
            const std::size_t r = Ix(m_ - t);
            const Knotenliste& rest = listen[r];
            for (std::size_t i = von; i < bis; ++i) {
                const Pfad& a = (*liste_.pfade)[i];
                const long double v = a.v + l;
                const std::size_t n = rest.Bis(grenze - v);
                const Zaehler anzahl = untenAnzahl_[r] + Gross(rest.kumAnzahl[n]);
                if (anzahl.Null()) continue;
                K += Gross(a.anzahl) * anzahl;
                summe_ += static_cast<long double>(a.anzahl) * std::exp(v + rest.skala - lnGesamt_) *
                          (untenGewicht_[r] + rest.kumGewicht[n]);
            }
            return true;
        };
        std::vector<Pfade> jetzt(Ix(m_) + 1), naechste(Ix(m_) + 1);
        jetzt[0].push_back({0.0L, 1});
        ++gespeichert_;
        for (std::size_t k = 0; k < h; ++k) {
            limit_.Fortschritt(0.5 + 0.5 * static_cast<double>(k) / static_cast<double>(h));
            for (std::int64_t s = Von(k); s <= Bis(k); ++s) {
                const auto gezaehlt = [&](std::int64_t t, long double l, const Knotenliste& liste,
                                          std::size_t n) {
                    K += Gross(liste.kumAnzahl[n]) * anzahl_[Knoten(k + 1, t)];
                    // Every completion counted; their products sum to C(rest, m - t) (Vandermonde).
                    summe_ += liste.kumGewicht[n] *
                              std::exp(liste.skala + l + LnC(rest_[k + 1], m_ - t) - lnGesamt_);
                };
                const std::size_t z = Knoten(k + 1, 0);
                const std::int64_t xVon = std::max<std::int64_t>(0, m_ - s - rest_[k + 1]);
                const bool weiter = k + 1 < h ? Erweitern(k, jetzt[Ix(s)], s, xVon, grenze, &maxR_[z],
                                                          &minR_[z], gezaehlt, Weiter(naechste))
                                              : Erweitern(k, jetzt[Ix(s)], s, xVon, grenze, &maxR_[z],
                                                          &minR_[z], gezaehlt, vervollstaendigen);
                if (!weiter) return false;
            }
            std::swap(jetzt, naechste);
        }
        p = std::min(1.0L, summe_);
        return true;
    }

private:
    static std::size_t Ix(std::int64_t i) { return static_cast<std::size_t>(i); }
    std::size_t Knoten(std::size_t k, std::int64_t s) const { return k * (Ix(m_) + 1) + Ix(s); }
    // The partial sums reachable after k categories from which m can still be reached.
    std::int64_t Von(std::size_t k) const { return std::max<std::int64_t>(0, m_ - rest_[k]); }
    std::int64_t Bis(std::size_t k) const { return std::min(m_, vor_[k]); }

    // Partial tables whose log-products agree within 1e-10 are one bundle: their probabilities differ
    // by less than the rounding of their sums, and far less than the 1e-7 of the comparison.
    // The runs are merged pairwise, O(n log runs).
    void Buendeln(Pfade& pfade) {
        std::vector<std::uint32_t>& g = pfade.laeufe;
        if (g.size() > 1) {
            g.push_back(static_cast<std::uint32_t>(pfade.size()));
            puffer_.resize(pfade.size());
            const auto kleiner = [](const Pfad& a, const Pfad& b) { return a.v < b.v; };
            while (g.size() > 2) {
                grenzen_.clear();
                for (std::size_t i = 0; i + 1 < g.size(); i += 2) {
                    const auto a = pfade.begin() + g[i], b = pfade.begin() + g[i + 1];
                    const auto e = i + 2 < g.size() ? pfade.begin() + g[i + 2] : b;
                    std::merge(a, b, b, e, puffer_.begin() + g[i], kleiner);
                    grenzen_.push_back(g[i]);
                }
                grenzen_.push_back(g.back());
                static_cast<std::vector<Pfad>&>(pfade).swap(puffer_);
                g.swap(grenzen_);
            }
        }
        g.clear();
        if (pfade.size() < 2) return;
        std::size_t w = 0;
        for (std::size_t i = 1; i < pfade.size(); ++i) {
            if (pfade[i].v - pfade[w].v <= 1e-10L)
                pfade[w].anzahl += pfade[i].anzahl;
            else
                pfade[++w] = pfade[i];
        }
        pfade.resize(w + 1);
    }

    // The bundles of one node, sorted and merged, with prefix sums of their counts and of their
    // weights exp(v - skala).
    struct Knotenliste {
        const std::vector<Pfad>* pfade = nullptr;
        long double skala = 0;
        std::vector<Teilzahl> kumAnzahl;
        std::vector<long double> kumGewicht;
        // skala NaN: the largest log-product of the node.
        void Fuellen(const std::vector<Pfad>& p, long double s) {
            pfade = &p;
            skala = std::isnan(s) && !p.empty() ? p.back().v : s;
            kumAnzahl.assign(p.size() + 1, 0);
            kumGewicht.assign(p.size() + 1, 0.0L);
            for (std::size_t i = 0; i < p.size(); ++i) {
                kumAnzahl[i + 1] = kumAnzahl[i] + p[i].anzahl;
                kumGewicht[i + 1] = kumGewicht[i] + static_cast<long double>(p[i].anzahl) *
                                                        std::exp(static_cast<double>(p[i].v - skala));
            }
        }
        // The number of bundles with log-product at most g.
        std::size_t Bis(long double g) const {
            return static_cast<std::size_t>(
                std::upper_bound(pfade->begin(), pfade->end(), g,
                                 [](long double w, const Pfad& pf) { return w < pf.v; }) -
                pfade->begin());
        }
    };

    // One node's bundles (partial sum s) extended by the counts x >= xVon of category k. oben[t] and
    // unten[t] bound the completions from the next node (partial sum t = s + x; -inf: none). The
    // bundles all of whose completions lie at or below the threshold go to gezaehlt(t, ln C(R_k, x),
    // list, their number), those with none are dropped, the band goes on to weiter[t]. The node is
    // emptied. False when stopped.
    template <class Gezaehlt, class Band>
    bool Erweitern(std::size_t k, Pfade& pfade, std::int64_t s, std::int64_t xVon, long double grenze,
                   const long double* oben, const long double* unten, Gezaehlt gezaehlt, Band weiter) {
        if (pfade.empty()) return true;
        const std::size_t vorher = pfade.size();
        Buendeln(pfade);
        liste_.Fuellen(pfade, std::numeric_limits<long double>::quiet_NaN());
        gespeichert_ -= vorher - pfade.size();
        const std::int64_t bis = std::min(R_[k], m_ - s);
        for (std::int64_t x = xVon; x <= bis; ++x) {
            const std::int64_t t = s + x;
            if (oben[t] == Unmoeglich) continue;
            const long double l = LnC(R_[k], x);
            const std::size_t n = liste_.Bis(grenze - l - oben[t]);
            const std::size_t band = std::max(n, liste_.Bis(grenze - l - unten[t]));
            if (n > 0) gezaehlt(t, l, liste_, n);
            if (band > n && !weiter(t, l, n, band)) return false;
            takt_ += static_cast<std::uint32_t>(band - n) + 1;
            if (takt_ > 4096) {
                takt_ = 0;
                if (limit_.Anhalten()) return false;
            }
        }
        gespeichert_ -= pfade.size();
        pfade.clear();  // its capacity serves the stage after next
        return true;
    }

    // The largest and smallest log-product of the front's partial tables (categories 0..h-1) with
    // sum m - r, by r; -inf and +inf where there are none.
    void VorneGrenzen(std::size_t h, std::vector<long double>& hoch, std::vector<long double>& tief) const {
        std::vector<long double> h1(Ix(m_) + 1, Unmoeglich), t1(Ix(m_) + 1, -Unmoeglich), h2, t2;
        h1[0] = t1[0] = 0;
        for (std::size_t k = 0; k < h; ++k) {
            h2.assign(Ix(m_) + 1, Unmoeglich);
            t2.assign(Ix(m_) + 1, -Unmoeglich);
            for (std::int64_t s = 0; s <= Bis(k); ++s) {
                if (h1[Ix(s)] == Unmoeglich) continue;
                for (std::int64_t x = 0; x <= std::min(R_[k], m_ - s); ++x) {
                    const long double l = LnC(R_[k], x);
                    h2[Ix(s + x)] = std::max(h2[Ix(s + x)], h1[Ix(s)] + l);
                    t2[Ix(s + x)] = std::min(t2[Ix(s + x)], t1[Ix(s)] + l);
                }
            }
            h1.swap(h2);
            t1.swap(t2);
        }
        hoch.assign(Ix(m_) + 1, Unmoeglich);
        tief.assign(Ix(m_) + 1, -Unmoeglich);
        for (std::int64_t s = Von(h); s <= Bis(h); ++s) {
            hoch[Ix(m_ - s)] = h1[Ix(s)];
            tief[Ix(m_ - s)] = t1[Ix(s)];
        }
    }

    // The front's last category h - 1: the front takes about 60 % of the logarithm of the number of
    // partial tables (products of R_i + 1), as its pruning is the stronger; each half at least one
    // category.
    std::size_t Teilung() const {
        long double gesamt = 0;
        for (auto r : R_) gesamt += std::log(static_cast<long double>(r + 1));
        std::size_t h = 1;
        long double vorne = std::log(static_cast<long double>(R_[0] + 1));
        while (h + 1 < c_ && vorne + std::log(static_cast<long double>(R_[h] + 1)) <= 0.6L * gesamt)
            vorne += std::log(static_cast<long double>(R_[h++] + 1));
        return h;
    }

    // Categories von..bis-1 have fewer than 2^126 partial tables, so that the counts of their bundles
    // and the sums of those fit Teilzahl. A half with more could not be held anyway.
    bool GroesseHaelfte(std::size_t von, std::size_t bis) const {
        long double bits = 0;
        for (std::size_t k = von; k < bis; ++k) bits += std::log2(static_cast<long double>(R_[k] + 1));
        return bits < 126;
    }

    // The back, categories h..c-1, for front bundles whose log-products for the back's sum r lie
    // between vorneMin[r] and vorneMax[r] (-inf: none). hinten[r]: the back's partial tables with
    // sum r that a front bundle may count or not; untenAnzahl_[r], untenGewicht_[r] (weights relative
    // to C(rest_h, r)): those that every front bundle counts. False when stopped.
    bool Hinten(std::size_t h, long double grenze, const std::vector<long double>& vorneMax,
                const std::vector<long double>& vorneMin, std::vector<Pfade>& hinten) {
        const std::size_t breite = Ix(m_) + 1, stufen = c_ - h + 1;
        const auto BisHinten = [&](std::size_t k) { return std::min(m_, vor_[k] - vor_[h]); };
        const auto Zeile = [&](std::size_t k) { return (k - h) * breite; };
        // The largest and smallest value of back completion plus front bundle, from node (k, q).
        std::vector<long double> zMax(stufen * breite, Unmoeglich), zMin(stufen * breite, -Unmoeglich);
        std::copy(vorneMax.begin(), vorneMax.end(), zMax.begin() + static_cast<std::ptrdiff_t>(Zeile(c_)));
        std::copy(vorneMin.begin(), vorneMin.end(), zMin.begin() + static_cast<std::ptrdiff_t>(Zeile(c_)));
        for (std::size_t k = c_; k-- > h;) {
            for (std::int64_t q = 0; q <= BisHinten(k); ++q) {
                long double hoch = Unmoeglich, tief = -Unmoeglich;
                for (std::int64_t x = 0; x <= std::min(R_[k], m_ - q); ++x) {
                    const std::size_t ziel = Zeile(k + 1) + Ix(q + x);
                    if (zMax[ziel] == Unmoeglich) continue;
                    const long double l = LnC(R_[k], x);
                    hoch = std::max(hoch, l + zMax[ziel]);
                    tief = std::min(tief, l + zMin[ziel]);
                }
                zMax[Zeile(k) + Ix(q)] = hoch;
                zMin[Zeile(k) + Ix(q)] = tief;
            }
            if (limit_.Anhalten()) return false;
        }
        // Counted by every front bundle, per node: the numbers and the weights relative to
        // C(vor_k - vor_h, q).
        std::vector<Zaehler> uAnzahl(stufen * breite);
        std::vector<long double> uGewicht(stufen * breite, 0.0L);
        const auto LnHinten = [&](std::size_t k, std::int64_t q) { return LnC(vor_[k] - vor_[h], q); };
        std::vector<Pfade> jetzt(breite), naechste(breite);
        jetzt[0].push_back({0.0L, 1});
        ++gespeichert_;
        for (std::size_t k = h; k < c_; ++k) {
            limit_.Fortschritt(0.5 * static_cast<double>(k - h) / static_cast<double>(c_ - h));
            for (std::int64_t q = 0; q <= BisHinten(k); ++q) {
                const auto gezaehlt = [&](std::int64_t t, long double l, const Knotenliste& liste,
                                          std::size_t n) {
                    const std::size_t ziel = Zeile(k + 1) + Ix(t);
                    uAnzahl[ziel] += Gross(liste.kumAnzahl[n]);
                    uGewicht[ziel] += liste.kumGewicht[n] * std::exp(liste.skala + l - LnHinten(k + 1, t));
                };
                if (!Erweitern(k, jetzt[Ix(q)], q, 0, grenze, &zMax[Zeile(k + 1)], &zMin[Zeile(k + 1)],
                               gezaehlt, Weiter(naechste)))
                    return false;
            }
            std::swap(jetzt, naechste);
        }
        hinten = std::move(jetzt);
        // Carried to the back's ends: from node (k, q) to sum r through the completions with sum
        // r - q, anzahl_ at (k, m - (r - q)) of them, with products summing to C(rest_k, r - q).
        untenAnzahl_.assign(breite, Zaehler{});
        untenGewicht_.assign(breite, 0.0L);
        for (std::size_t k = h + 1; k <= c_; ++k)
            for (std::int64_t q = 0; q <= BisHinten(k); ++q) {
                const std::size_t hier = Zeile(k) + Ix(q);
                if (uAnzahl[hier].Null()) continue;
                for (std::int64_t r = q; r <= m_; ++r) {
                    const std::int64_t t = m_ - (r - q);
                    if (vorneMax[Ix(r)] == Unmoeglich || t < Von(k) || t > Bis(k)) continue;
                    untenAnzahl_[Ix(r)] += uAnzahl[hier] * anzahl_[Knoten(k, t)];
                    untenGewicht_[Ix(r)] +=
                        uGewicht[hier] * std::exp(LnHinten(k, q) + LnC(rest_[k], r - q) - LnC(rest_[h], r));
                }
                if ((++takt_ & 255U) == 0 && limit_.Anhalten()) return false;
            }
        return true;
    }

    std::vector<std::int64_t> R_;
    std::size_t c_;
    std::int64_t m_;
    Zeitlimit& limit_;
    std::vector<long double> lnFak_;
    std::vector<std::int64_t> rest_, vor_;
    std::vector<long double> maxR_, minR_;
    std::vector<Zaehler> anzahl_;
    std::size_t gespeichert_ = 0;  // bundles held
    bool speicherVoll_ = false;
    std::uint32_t takt_ = 0;
    Knotenliste liste_;
    std::vector<Pfad> puffer_;
    std::vector<std::uint32_t> grenzen_;
    long double lnGesamt_ = 0, summe_ = 0;
    std::vector<Zaehler> untenAnzahl_;
    std::vector<long double> untenGewicht_;
};

}  // namespace

ZweiStichprobenTafel TafelAus(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
    ZweiStichprobenTafel t;
    Tafelzeile summe;
    for (std::size_t i = 0; i < a.size(); ++i) {
        t.push_back({a[i], b[i], a[i] + b[i]});
        summe.Stichprobe1 += a[i];
        summe.Stichprobe2 += b[i];
        summe.Summe += a[i] + b[i];
    }
    t.push_back(summe);
    return t;
}

long double Punktwahrscheinlichkeit(const ZweiStichprobenTafel& tafel) {
    const Tafelzeile& summe = tafel.back();
    const std::vector<long double> f = LogFakultaeten(summe.Summe);
    const auto F = [&](std::int64_t n) { return f[static_cast<std::size_t>(n)]; };
    long double l = F(summe.Stichprobe1) + F(summe.Stichprobe2) - F(summe.Summe);
    for (std::size_t i = 0; i + 1 < tafel.size(); ++i)
        l += F(tafel[i].Summe) - F(tafel[i].Stichprobe1) - F(tafel[i].Stichprobe2);
    return std::exp(l);
}

Fisherergebnis FisherErweiterung(const ZweiStichprobenTafel& tafel, double alpha, Zeitlimit& limit,
                                 const Zahlformat& zahlen, bool zeigeHypothesen) {
    Fisherergebnis e;
    Zeilenpuffer& z = e.Zeilen;
    for (int i = 1; i <= 11; ++i) z.Setzen(i, "");
    limit.Startzeit();
    const std::size_t c = tafel.size() - 1;
    for (std::size_t i = 0; i < c; ++i)
        if (tafel[i].Summe > FisherGroessteSumme) {
            z.Setzen(1, "Die Zahlen sind zu groß.");
            z.Setzen(2, "Eine Berechnung ist leider nicht möglich.");
            for (int j = 3; j <= 11; ++j) z.Unbenutzen(j);
            e.ZuGross = true;
            return e;
        }
    e.Punkt = Punktwahrscheinlichkeit(tafel);
    z.Setzen(1,
             "Die Wahrscheinlichkeit, die beobachteten Häufigkeiten zufällig zu erhalten "
             "(Punktwahrscheinlichkeit), beträgt p' = " +
                 zahlen.Irrtum(e.Punkt));

    // The free column: the sample with the smaller total, sample 2 on equal totals.
    const bool frei1 = tafel[c].Stichprobe1 < tafel[c].Stichprobe2;
    // The set of tables does not depend on the order of the categories; the smaller totals first
    // leave the fewest partial tables undecided.
    std::vector<std::int64_t> R(c);
    for (std::size_t i = 0; i < c; ++i) R[i] = tafel[i].Summe;
    std::sort(R.begin(), R.end());
    const std::int64_t m = frei1 ? tafel[c].Stichprobe1 : tafel[c].Stichprobe2;
    Netzwerk netz(R, m, limit);
    long double beobachtet = 0;
    for (std::size_t i = 0; i < c; ++i)
        beobachtet += netz.LnC(tafel[i].Summe, frei1 ? tafel[i].Stichprobe1 : tafel[i].Stichprobe2);

    bool fertig = netz.Rueckwaerts();
    if (fertig) {
        e.Tafeln = netz.Tafeln();
        fertig = netz.Vorwaerts(beobachtet + std::log1p(1e-7L), e.Extreme, e.p);
    }
    if (!fertig) {
        e.Gestoppt = true;
        z.Setzen(3, netz.SpeicherVoll()
                        ? std::string("Berechnung wegen zu großen Speicherbedarfs abgebrochen.")
                        : limit.Abbruchsatz("Berechnung"));
        for (int j = 4; j <= 11; ++j) z.Unbenutzen(j);
        return e;
    }
    limit.Fortschritt(1.0);
    if (zeigeHypothesen) {
        z.Setzen(3, "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht.");
        z.Setzen(4, "Alternativhypothese: Die beiden Stichproben unterscheiden sich.");
    } else {
        for (int j = 3; j <= 5; ++j) z.Unbenutzen(j);
    }
    z.Setzen(6,
             "Bei fixierten Randsummen können " + e.Tafeln.Text() + " verschiedene Tafeln gebildet werden.");
    z.Setzen(7, "Davon haben " + e.Extreme.Text() +
                    " eine höchstens so große Punktwahrscheinlichkeit wie die beobachtete Tafel.");
    z.Setzen(9,
             "Die Wahrscheinlichkeit, den beobachteten p-Wert oder einen extremeren zufällig zu erhalten, "
             "beträgt p (zweiseitig) = " +
                 zahlen.Irrtum(e.p));
    if (zeigeHypothesen) {
        z.Setzen(11, Entscheidungszeile(NullhypotheseVerwerfen(e.p, alpha),
                                        Signifikanzniveau::Allgemein(alpha, zahlen.Dezimaltrenner())));
    } else {
        z.Unbenutzen(10);
        z.Unbenutzen(11);
    }
    return e;
}

}  // namespace vek
