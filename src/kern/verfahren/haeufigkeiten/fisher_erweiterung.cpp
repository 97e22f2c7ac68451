#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// A bundle of partial tables that reach the same partial sum with the same partial log-product
// (within 1e-10: their probabilities differ by less than the rounding of their sums, and far less
// than the 1e-7 of the comparison).
struct Pfad {
    double v;              // sum of ln C(R_i, x_i) over the categories so far
    std::uint64_t anzahl;  // a bundle that would pass 2^64 - 1 is continued by a second one
};

// Sums of the counts of bundles: below 2^89, as every bundle counts fewer than 2^64 partial tables and
// the memory bound keeps fewer than 2^25 bundles.
using Teilzahl = unsigned __int128;

Zaehler Gross(Teilzahl n) {
    static const Zaehler hoch = Zaehler(1ULL << 32) * Zaehler(1ULL << 32);
    return Zaehler(static_cast<std::uint64_t>(n)) + Zaehler(static_cast<std::uint64_t>(n >> 64)) * hoch;
}

// a + b fits a bundle.
bool Passt(std::uint64_t a, std::uint64_t b) { return a <= std::numeric_limits<std::uint64_t>::max() - b; }

// The bundles of every node of one stage: node s at pfade[anfang[s]] .. pfade[anfang[s + 1] - 1],
// sorted by log-product.
struct Stufe {
    std::vector<Pfad> pfade;
    std::vector<std::size_t> anfang;
    void Leeren(std::size_t knoten) {
        pfade.clear();
        anfang.assign(knoten + 1, 0);
    }
    const Pfad* Erster(std::size_t s) const { return pfade.data() + anfang[s]; }
    std::size_t Groesse(std::size_t s) const { return anfang[s + 1] - anfang[s]; }
};

// The number of bundles at the start of [erster, erster + n) with log-product at most g.
std::size_t BisWert(const Pfad* erster, std::size_t n, long double g) {
    return static_cast<std::size_t>(
        std::upper_bound(erster, erster + n, g, [](long double w, const Pfad& pf) { return w < pf.v; }) -
        erster);
}

// A sum of products a * b (a below 2^64, b below 2^128) in four 64-bit limbs, least significant
// first; a Zaehler at the end.
class Produktsumme {
public:
    void Plus(std::uint64_t a, Teilzahl b) {
        Addieren(0, static_cast<Teilzahl>(a) * static_cast<std::uint64_t>(b));
        if (b >> 64) Addieren(1, static_cast<Teilzahl>(a) * static_cast<std::uint64_t>(b >> 64));
    }
    Zaehler Ergebnis() const {
        static const Zaehler stelle = Zaehler(1ULL << 32) * Zaehler(1ULL << 32);
        Zaehler z;
        for (std::size_t i = teile_.size(); i-- > 0;) z = z * stelle + Zaehler(teile_[i]);
        return z;
    }

private:
    // x * 2^(64 stelle) added.
    void Addieren(std::size_t stelle, Teilzahl x) {
        for (std::size_t i = stelle; x != 0 && i < teile_.size(); ++i) {
            const Teilzahl s = static_cast<Teilzahl>(teile_[i]) + static_cast<std::uint64_t>(x);
            teile_[i] = static_cast<std::uint64_t>(s);
            x = (x >> 64) + (s >> 64);
        }
    }
    std::array<std::uint64_t, 4> teile_{};
};

// Weights of bundles are kept in double relative to the largest of their node, whose completions
// have a probability of at most 1: a weight that underflows stands for a probability below 1e-300,
// far below the last printed decimal of p.

// exp(x) for the logarithm x <= 0 of a probability or of a share of a Vandermonde sum, in double
// (an underflow again stands for less than 1e-300).
double Anteil(long double x) { return std::exp(static_cast<double>(x)); }

constexpr long double Unmoeglich = -std::numeric_limits<long double>::infinity();

class Netzwerk {
public:
    Netzwerk(std::vector<std::int64_t> R, std::int64_t m, Zeitlimit& limit)
        : R_(std::move(R)), c_(R_.size()), m_(m), breite_(Ix(m) + 1), limit_(limit) {
        std::int64_t n = 0;
        for (auto r : R_) n += r;
        lnFak_ = LogFakultaeten(n);
        rest_.assign(c_ + 1, 0);
        for (std::size_t k = c_; k-- > 0;) rest_[k] = rest_[k + 1] + R_[k];
        vor_.assign(c_ + 1, 0);
        for (std::size_t k = 0; k < c_; ++k) vor_[k + 1] = vor_[k] + R_[k];
    }

    // ln C(n, k) for 0 <= k <= n <= N.
    long double LnC(std::int64_t n, std::int64_t k) const {
        return lnFak_.at(Ix(n)) - lnFak_.at(Ix(k)) - lnFak_.at(Ix(n - k));
    }

    // The completions of every node (k, s): the largest and smallest remaining log-product and their
    // number. False when stopped.
    bool Rueckwaerts() {
        maxR_.assign((c_ + 1) * breite_, Unmoeglich);
        minR_.assign((c_ + 1) * breite_, -Unmoeglich);
        anzahl_.assign((c_ + 1) * breite_, Zaehler{});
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

    // 16 bytes each, 40 in the back's lists with their prefix sums, and the scratch of merging: the
    // bound keeps the engine within about 1 GB.
    static constexpr std::size_t GroessteBuendelzahl = 30'000'000;

    // K and p for the threshold `grenze` on the log-product. False when stopped.
    // Meet in the middle: a front grows over the categories 0, 1, ... and a back over c-1, c-2, ...,
    // always the one whose next step is expected to take less work, until one category lies between
    // them. Each half goes through the network category by category:
    // the bundles of a node are sorted by their partial log-product, and for each count x of the next
    // category those whose every completion (by the other side's largest and smallest log-products,
    // over all its partial tables) lies at or below the threshold form a prefix and are counted at once
    // through prefix sums, those without any such completion a suffix and are dropped, and only the
    // band between goes on. The front counts at once into K and p; the back's at-once counted partial
    // tables count only with the front's bands that reach the middle, so they are summed per node and
    // carried to the back's end. The front's band is then extended by the category in the middle and
    // completed from the back's lists, sorted by sum r and log-product with prefix sums.
    bool Vorwaerts(long double grenze, Zaehler& K, long double& p) {
        lnGesamt_ = LnC(rest_[0], m_);
        VorneGrenzen();
        Produktsumme k;
        Zaehler kGross;
        long double summe = 0;
        // A front bundle whose completions (categories tiefe..c-1) all count: each of them counts, and
        // their products sum to C(rest, m - t) (Vandermonde).
        const auto vorneGezaehlt = [&](std::size_t tiefe) {
            return [&, tiefe](std::int64_t t, long double l, long double skala, Teilzahl n,
                              long double gewicht) {
                kGross += Gross(n) * anzahl_[Knoten(tiefe, t)];
                summe += gewicht * Anteil(skala + l + LnC(rest_[tiefe], m_ - t) - lnGesamt_);
            };
        };
        Stufe vorne, vorneNeu, hinten, hintenNeu;
        for (Stufe* st : {&vorne, &hinten}) {
            st->Leeren(breite_);
            st->pfade.push_back({0.0, 1});
            std::fill(st->anfang.begin() + 1, st->anfang.end(), 1);
        }
        gespeichert_ = 2;
        // Counted by every front bundle, per node (j, q) of the back (categories j..c-1, sum q): the
        // numbers and the weights relative to C(rest_j, q).
        std::vector<Zaehler> uAnzahl((c_ + 1) * breite_);
        std::vector<long double> uGewicht((c_ + 1) * breite_, 0.0L);
        std::vector<long double> obenH(breite_), untenH(breite_);
        std::size_t f = 0, b = c_;  // the front holds categories 0..f-1, the back b..c-1
        Schrittmass massVorne, massHinten;
        while (f + 1 < b) {
            limit_.Fortschritt(static_cast<double>(f + c_ - b) / static_cast<double>(c_));
            // The work of a step: the bundles arriving at the next stage, estimated from the half's
            // last step (arrivals per bundle, scaled by the counts of the next category).
            const auto arbeit = [&](const Stufe& st, std::size_t naechsteKat, const Schrittmass& mass) {
                const long double faktor = mass.vorher == 0
                                               ? static_cast<long double>(R_[naechsteKat] + 1)
                                               : static_cast<long double>(mass.ankommend) /
                                                     static_cast<long double>(mass.vorher) *
                                                     static_cast<long double>(R_[naechsteKat] + 1) /
                                                     static_cast<long double>(mass.zahl + 1);
                return static_cast<long double>(st.pfade.size()) * faktor;
            };
            const bool vorn = arbeit(vorne, f, massVorne) <= arbeit(hinten, b - 1, massHinten);
            const std::size_t j = vorn ? f : b - 1;
            if (vorn) {
                const std::size_t z = Knoten(f + 1, 0);
                const bool gleich = f > 0 && R_[f] == R_[f - 1];
                massVorne = {vorne.pfade.size(), 0, R_[f]};
                if (!Schritt(f, gleich, vorne, vorneNeu, grenze, &maxR_[z], &minR_[z], vorneGezaehlt(f + 1)))
                    return false;
                massVorne.ankommend = ankommend_;
                std::swap(vorne, vorneNeu);
                ++f;
            } else {
                // The completions of the back's node (j, t): the front's partial tables 0..j-1 with
                // sum m - t.
                for (std::size_t t = 0; t < breite_; ++t) {
                    obenH[t] = vorMax_[Knoten(j, m_ - static_cast<std::int64_t>(t))];
                    untenH[t] = vorMin_[Knoten(j, m_ - static_cast<std::int64_t>(t))];
                }
                const auto gezaehlt = [&](std::int64_t t, long double l, long double skala, Teilzahl n,
                                          long double gewicht) {
                    const std::size_t ziel = Knoten(j, t);
                    uAnzahl[ziel] += Gross(n);
                    uGewicht[ziel] += gewicht * Anteil(skala + l - LnC(rest_[j], t));
                };
                const bool gleich = j + 1 < c_ && R_[j] == R_[j + 1];
                massHinten = {hinten.pfade.size(), 0, R_[j]};
                if (!Schritt(j, gleich, hinten, hintenNeu, grenze, obenH.data(), untenH.data(), gezaehlt))
                    return false;
                massHinten.ankommend = ankommend_;
                std::swap(hinten, hintenNeu);
                --b;
            }
        }
        if (!HintenAbschliessen(b, std::move(hinten), uAnzahl, uGewicht)) return false;
        limit_.Fortschritt(static_cast<double>(c_ - 1) / static_cast<double>(c_));
        if (!Vervollstaendigen(b, vorne, grenze, vorneGezaehlt(b), k, kGross, summe)) return false;
        K = kGross + k.Ergebnis();
        p = std::min(1.0L, summe);
        return true;
    }

private:
    // A half's last step: its bundles before, the bundles arriving (before merging), the category's
    // total.
    struct Schrittmass {
        std::size_t vorher = 0, ankommend = 0;
        std::int64_t zahl = 0;
    };

    static std::size_t Ix(std::int64_t i) { return static_cast<std::size_t>(i); }
    std::size_t Knoten(std::size_t k, std::int64_t s) const { return k * breite_ + Ix(s); }
    // The partial sums reachable after k categories from which m can still be reached.
    std::int64_t Von(std::size_t k) const { return std::max<std::int64_t>(0, m_ - rest_[k]); }
    std::int64_t Bis(std::size_t k) const { return std::min(m_, vor_[k]); }

    bool Gespeichert(std::size_t mehr) {
        gespeichert_ += mehr;
        if (gespeichert_ <= GroessteBuendelzahl) return true;
        speicherVoll_ = true;
        return false;
    }

    bool Takt(std::size_t arbeit) {
        takt_ += arbeit + 1;
        if (takt_ < 4096) return true;
        takt_ = 0;
        return !limit_.Anhalten();
    }

    // The prefix sums of one node's bundles: numbers, and weights exp(v - skala) with skala the
    // node's largest log-product, and the weights themselves. False when stopped.
    bool Praefixe(const Pfad* erster, std::size_t n) {
        kumAnzahl_.resize(n + 1);
        kumGewicht_.resize(n + 1);
        kumAnzahl_[0] = 0;
        kumGewicht_[0] = 0;
        gewicht_.resize(n);
        skala_ = n > 0 ? erster[n - 1].v : 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!Takt(0)) return false;
            kumAnzahl_[i + 1] = kumAnzahl_[i] + erster[i].anzahl;
            gewicht_[i] = static_cast<double>(erster[i].anzahl) * std::exp(erster[i].v - skala_);
            kumGewicht_[i + 1] = kumGewicht_[i] + gewicht_[i];
        }
        return true;
    }

    // A run of bundles of the stage before, shifted by ln C(R_k, x), on its way to node t.
    struct Lauf {
        const Pfad* erster;
        std::size_t n;
        double l;
    };

    // Every node's bundles of `jetzt` (partial sum s) extended by each count x of category k: oben[t]
    // and unten[t] bound the completions from node t = s + x (-inf: none). Those all of whose
    // completions lie at or below the threshold (a prefix, as the bundles are sorted) go to
    // gezaehlt(t, ln C(R_k, x), skala, number, weight relative to exp(skala)), those with none (a
    // suffix) are dropped, and the band between goes to band(t, ln C(R_k, x), first bundle, from, to).
    // False when stopped.
    template <class Gezaehlt, class Band>
    bool Erweitern(std::size_t k, const Stufe& jetzt, long double grenze, const long double* oben,
                   const long double* unten, Gezaehlt gezaehlt, Band band) {
        for (std::size_t s = 0; s < breite_; ++s) {
            const std::size_t n = jetzt.Groesse(s);
            if (n == 0) continue;
            const Pfad* erster = jetzt.Erster(s);
            if (!Praefixe(erster, n)) return false;
            const std::int64_t bis = std::min(R_[k], m_ - static_cast<std::int64_t>(s));
            for (std::int64_t x = 0; x <= bis; ++x) {
                const std::size_t t = s + Ix(x);
                if (oben[t] == Unmoeglich) continue;
                const long double l = LnC(R_[k], x);
                const std::size_t sicher = BisWert(erster, n, grenze - l - oben[t]);
                const std::size_t ende = std::max(sicher, BisWert(erster, n, grenze - l - unten[t]));
                if (sicher > 0)
                    gezaehlt(static_cast<std::int64_t>(t), l, skala_, kumAnzahl_[sicher],
                             kumGewicht_[sicher]);
                if (ende > sicher) band(t, l, erster, sicher, ende);
                if (!Takt(ende - sicher)) return false;
            }
        }
        return true;
    }

    // One step of a half, category k: Erweitern, the bands going on to node t of `naechste`, where
    // the runs arriving from every s are merged; `gleich`: the half's category before had the same
    // total. False when stopped.
    template <class Gezaehlt>
    bool Schritt(std::size_t k, bool gleich, const Stufe& jetzt, Stufe& naechste, long double grenze,
                 const long double* oben, const long double* unten, Gezaehlt gezaehlt) {
        laeufe_.resize(breite_);
        for (auto& l : laeufe_) l.clear();
        const auto weiter = [this](std::size_t t, long double l, const Pfad* erster, std::size_t von,
                                   std::size_t bis) {
            laeufe_[t].push_back({erster + von, bis - von, static_cast<double>(l)});
        };
        if (!Erweitern(k, jetzt, grenze, oben, unten, gezaehlt, weiter)) return false;
        naechste.Leeren(breite_);
        // Room for every arriving bundle, where the bound allows, so that the stage is not copied
        // as it grows.
        std::size_t ankommend = 0;
        for (const auto& l : laeufe_)
            for (const Lauf& lauf : l) ankommend += lauf.n;
        if (gespeichert_ + ankommend <= GroessteBuendelzahl) naechste.pfade.reserve(ankommend);
        ankommend_ = ankommend;
        for (std::size_t t = 0; t < breite_; ++t) {
            if (!Mischen(laeufe_[t], gleich, naechste.pfade)) return false;
            naechste.anfang[t + 1] = naechste.pfade.size();
        }
        gespeichert_ -= jetzt.pfade.size();
        return true;
    }

    // The runs of one node merged by log-product into `ziel`, bundles within 1e-10 joined. `gleich`:
    // the category has the total of the one before it in its half, so that partial tables differing
    // by an exchange of the two meet on the same log-product and most arriving bundles join one already
    // there; they are then summed in a hash table and only the distinct ones sorted. Otherwise the
    // runs are copied one after another and merged pairwise, O(n log runs).
    bool Mischen(const std::vector<Lauf>& laeufe, bool gleich, std::vector<Pfad>& ziel) {
        std::size_t n = 0;
        for (const Lauf& l : laeufe) n += l.n;
        if (n == 0) return true;
        if (!Gespeichert(n)) return false;
        if (!(gleich && laeufe.size() > 1 ? Hashen(laeufe, n) : Verschmelzen(laeufe, n))) return false;
        const std::size_t start = ziel.size();
        ziel.push_back(puffer_[0]);
        for (std::size_t j = 1; j < puffer_.size(); ++j) {
            if (puffer_[j].v - ziel.back().v <= 1e-10 && Passt(ziel.back().anzahl, puffer_[j].anzahl))
                ziel.back().anzahl += puffer_[j].anzahl;
            else
                ziel.push_back(puffer_[j]);
        }
        gespeichert_ -= n - (ziel.size() - start);
        return true;
    }

    // The n bundles of the runs sorted into puffer_. False when stopped.
    bool Verschmelzen(const std::vector<Lauf>& laeufe, std::size_t n) {
        puffer_.resize(n);
        grenzen_.clear();
        std::size_t i = 0;
        for (const Lauf& l : laeufe) {
            grenzen_.push_back(i);
            for (std::size_t j = 0; j < l.n; ++j) puffer_[i++] = {l.erster[j].v + l.l, l.erster[j].anzahl};
            if (!Takt(l.n)) return false;
        }
        grenzen_.push_back(n);
        return Zusammenfuehren(n);
    }

    // The sorted runs of puffer_ between the bounds grenzen_ merged pairwise, O(n log runs), polling
    // after each merge of two runs. False when stopped.
    bool Zusammenfuehren(std::size_t n) {
        if (grenzen_.size() <= 2) return true;
        puffer2_.resize(n);
        const auto kleiner = [](const Pfad& a, const Pfad& b) { return a.v < b.v; };
        while (grenzen_.size() > 2) {
            neueGrenzen_.clear();
            for (std::size_t g = 0; g + 1 < grenzen_.size(); g += 2) {
                const auto a = puffer_.begin() + static_cast<std::ptrdiff_t>(grenzen_[g]);
                const auto b = puffer_.begin() + static_cast<std::ptrdiff_t>(grenzen_[g + 1]);
                const auto e = g + 2 < grenzen_.size()
                                   ? puffer_.begin() + static_cast<std::ptrdiff_t>(grenzen_[g + 2])
                                   : b;
                std::merge(a, b, b, e, puffer2_.begin() + static_cast<std::ptrdiff_t>(grenzen_[g]), kleiner);
                neueGrenzen_.push_back(grenzen_[g]);
                if (!Takt(static_cast<std::size_t>(e - a))) return false;
            }
            neueGrenzen_.push_back(n);
            puffer_.swap(puffer2_);
            grenzen_.swap(neueGrenzen_);
        }
        return true;
    }

    // The bundles of the runs summed by log-product on a grid of 2^-32 (a pair split by a grid line
    // is joined after sorting), the distinct ones sorted into puffer_: blocks sorted one by one, then
    // merged, so that the time limit is polled throughout. Open addressing, the slot from the high
    // bits of a multiplicative hash. False when stopped.
    bool Hashen(const std::vector<Lauf>& laeufe, std::size_t n) {
        unsigned bits = 6;
        while ((std::size_t{1} << bits) < n / 2) ++bits;
        tabelle_.assign(std::size_t{1} << bits, Eintrag{});
        puffer_.clear();
        for (const Lauf& l : laeufe)
            for (std::size_t j = 0; j < l.n; ++j) {
                if (!Takt(0)) return false;
                const double v = l.erster[j].v + l.l;
                const auto k = static_cast<std::int64_t>(v * 4294967296.0);  // v >= 0: truncation is floor
                const std::size_t maske = tabelle_.size() - 1;
                std::size_t i = (static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ULL) >> (64 - bits);
                while (tabelle_[i].e != 0 && tabelle_[i].k != k) i = (i + 1) & maske;
                if (tabelle_[i].e != 0 && Passt(puffer_[tabelle_[i].e - 1].anzahl, l.erster[j].anzahl)) {
                    puffer_[tabelle_[i].e - 1].anzahl += l.erster[j].anzahl;
                    continue;
                }
                if (tabelle_[i].e != 0) {  // full: the key's next bundle
                    puffer_.push_back({v, l.erster[j].anzahl});
                    tabelle_[i].e = static_cast<std::uint32_t>(puffer_.size());
                    continue;
                }
                puffer_.push_back({v, l.erster[j].anzahl});
                tabelle_[i] = {k, static_cast<std::uint32_t>(puffer_.size())};
                if (2 * puffer_.size() > tabelle_.size()) Vergroessern(++bits);
            }
        constexpr std::size_t Block = std::size_t{1} << 16;
        const std::size_t m = puffer_.size();
        grenzen_.clear();
        for (std::size_t von = 0; von < m; von += Block) {
            const std::size_t bis = std::min(m, von + Block);
            std::sort(puffer_.begin() + static_cast<std::ptrdiff_t>(von),
                      puffer_.begin() + static_cast<std::ptrdiff_t>(bis),
                      [](const Pfad& a, const Pfad& b) { return a.v < b.v; });
            grenzen_.push_back(von);
            if (!Takt(bis - von)) return false;
        }
        grenzen_.push_back(m);
        return Zusammenfuehren(m);
    }

    // The hash table doubled to 2^bits slots, its entries placed anew.
    void Vergroessern(unsigned bits) {
        std::vector<Eintrag> alt(std::size_t{1} << bits, Eintrag{});
        alt.swap(tabelle_);
        const std::size_t maske = tabelle_.size() - 1;
        for (const Eintrag& a : alt) {
            if (a.e == 0) continue;
            std::size_t i = (static_cast<std::uint64_t>(a.k) * 0x9E3779B97F4A7C15ULL) >> (64 - bits);
            while (tabelle_[i].e != 0) i = (i + 1) & maske;
            tabelle_[i] = a;
        }
    }

    // The category h - 1 between the halves: every front bundle extended by x (Erweitern, the front's
    // at-once counted ones to gezaehlt) and its band completed from the back's list for
    // r = m - s - x. The band's thresholds fall as its log-products rise, so the positions in the back's
    // list are found by one sweep, or by binary searches when the band is short against the list.
    // False when stopped.
    template <class Gezaehlt>
    bool Vervollstaendigen(std::size_t h, const Stufe& jetzt, long double grenze, Gezaehlt gezaehlt,
                           Produktsumme& k, Zaehler& kGross, long double& summe) {
        const auto band = [&](std::size_t t, long double l, const Pfad* erster, std::size_t von,
                              std::size_t bis) {
            const std::size_t r = Ix(m_) - t;
            const Pfad* hErster = hinten_.Erster(r);
            const std::size_t hn = hinten_.Groesse(r);
            const Teilzahl* hAnzahl = &hKumAnzahl_[hinten_.anfang[r] + r];
            const double* hGewicht = &hKumGewicht_[hinten_.anfang[r] + r];
            const double untenGewicht = hUntenGewicht_[r];
            Teilzahl aSumme = 0;
            double gSumme = 0;
            const bool suchen = (bis - von) * 24 < hn;
            std::size_t j = BisWert(hErster, hn, grenze - l - erster[von].v);
            for (std::size_t i = von; i < bis; ++i) {
                const long double g = grenze - l - erster[i].v;
                if (suchen)
                    j = BisWert(hErster, j, g);
                else
                    while (j > 0 && hErster[j - 1].v > g) --j;
                aSumme += erster[i].anzahl;
                k.Plus(erster[i].anzahl, hAnzahl[j]);
                gSumme += gewicht_[i] * (untenGewicht + hGewicht[j]);
            }
            if (!hUntenAnzahl_[r].Null()) kGross += Gross(aSumme) * hUntenAnzahl_[r];
            summe += gSumme * Anteil(skala_ + l + LnC(rest_[h], static_cast<std::int64_t>(r)) - lnGesamt_);
        };
        const std::size_t z = Knoten(h, 0);
        return Erweitern(h - 1, jetzt, grenze, &maxR_[z], &minR_[z], gezaehlt, band);
    }

    // The largest and smallest log-product of the partial tables of categories 0..j-1 with sum s, for
    // every j: vorMax_ and vorMin_ at node (j, s); -inf and +inf where there are none.
    void VorneGrenzen() {
        vorMax_.assign((c_ + 1) * breite_, Unmoeglich);
        vorMin_.assign((c_ + 1) * breite_, -Unmoeglich);
        vorMax_[0] = vorMin_[0] = 0;
        for (std::size_t k = 0; k < c_; ++k)
            for (std::int64_t s = 0; s <= Bis(k); ++s) {
                const long double hoch = vorMax_[Knoten(k, s)], tief = vorMin_[Knoten(k, s)];
                if (hoch == Unmoeglich) continue;
                for (std::int64_t x = 0; x <= std::min(R_[k], m_ - s); ++x) {
                    const long double l = LnC(R_[k], x);
                    const std::size_t ziel = Knoten(k + 1, s + x);
                    vorMax_[ziel] = std::max(vorMax_[ziel], hoch + l);
                    vorMin_[ziel] = std::min(vorMin_[ziel], tief + l);
                }
            }
    }

    // The back's end, categories b..c-1: hinten_ (node r) its partial tables with sum r that a front
    // bundle may count or not, with prefix sums of their numbers and of their weights relative to
    // C(rest_b, r); hUntenAnzahl_[r], hUntenGewicht_[r] those that every front bundle counts, the back's
    // at-once counted partial tables (node (j, q), categories j..c-1) carried to the end through every
    // extension by categories b..j-1: Z(d) of them with sum d, products summing to C(vor_j - vor_b, d).
    // False when stopped.
    bool HintenAbschliessen(std::size_t b, Stufe hinten, const std::vector<Zaehler>& uAnzahl,
                            const std::vector<long double>& uGewicht) {
        hinten_ = std::move(hinten);
        const std::size_t gesamt = hinten_.pfade.size() + breite_;
        if (!Gespeichert(gesamt)) return false;
        hKumAnzahl_.assign(gesamt, 0);
        hKumGewicht_.assign(gesamt, 0.0);
        for (std::size_t r = 0; r < breite_; ++r) {
            if (hinten_.Groesse(r) == 0) continue;  // r may exceed the back's total: no C(rest_b, r)
            const Pfad* erster = hinten_.Erster(r);
            const std::size_t o = hinten_.anfang[r] + r;
            const long double skala = LnC(rest_[b], static_cast<std::int64_t>(r));
            for (std::size_t i = 0; i < hinten_.Groesse(r); ++i) {
                if (!Takt(0)) return false;
                hKumAnzahl_[o + i + 1] = hKumAnzahl_[o + i] + erster[i].anzahl;
                hKumGewicht_[o + i + 1] =
                    hKumGewicht_[o + i] + static_cast<double>(erster[i].anzahl) *
                                              std::exp(static_cast<double>(erster[i].v - skala));
            }
        }
        hUntenAnzahl_.assign(breite_, Zaehler{});
        hUntenGewicht_.assign(breite_, 0.0L);
        std::vector<Zaehler> z(breite_), neu(breite_);  // Z for categories b..j-1
        z[0] = 1;
        for (std::size_t j = b; j < c_; ++j) {
            const std::int64_t breiteZ = std::min(m_, vor_[j] - vor_[b]);
            for (std::int64_t q = 0; q <= m_; ++q) {
                const std::size_t hier = Knoten(j, q);
                if (uAnzahl[hier].Null()) continue;
                for (std::int64_t d = 0; d <= std::min(breiteZ, m_ - q); ++d) {
                    hUntenAnzahl_[Ix(q + d)] += uAnzahl[hier] * z[Ix(d)];
                    hUntenGewicht_[Ix(q + d)] +=
                        uGewicht[hier] *
                        Anteil(LnC(rest_[j], q) + LnC(vor_[j] - vor_[b], d) - LnC(rest_[b], q + d));
                }
                if (!Takt(Ix(breiteZ))) return false;
            }
            // Z extended by category j: a window sum over the counts 0..R_j.
            Zaehler fenster;
            for (std::int64_t d = 0; d <= m_; ++d) {
                fenster += z[Ix(d)];
                if (d > R_[j]) fenster -= z[Ix(d - R_[j] - 1)];
                neu[Ix(d)] = fenster;
            }
            z.swap(neu);
        }
        return true;
    }

    std::vector<std::int64_t> R_;
    std::size_t c_;
    std::int64_t m_;
    std::size_t breite_;  // nodes per stage: partial sums 0..m
    Zeitlimit& limit_;
    std::vector<long double> lnFak_;
    std::vector<std::int64_t> rest_, vor_;
    std::vector<long double> maxR_, minR_;  // completions of node (k, s) by categories k..c-1
    std::vector<Zaehler> anzahl_;
    std::vector<long double> vorMax_, vorMin_;  // partial tables of categories 0..j-1, node (j, s)
    std::size_t gespeichert_ = 0;               // bundles held
    std::size_t ankommend_ = 0;                 // bundles arriving at the last step's stage
    bool speicherVoll_ = false;
    std::uint32_t takt_ = 0;
    long double lnGesamt_ = 0;
    // Scratch of Schritt, Mischen and Praefixe.
    std::vector<std::vector<Lauf>> laeufe_;
    std::vector<Pfad> puffer_, puffer2_;
    std::vector<std::size_t> grenzen_, neueGrenzen_;
    struct Eintrag {
        std::int64_t k = 0;   // the log-product on the grid
        std::uint32_t e = 0;  // 1 + its place in puffer_; 0: empty
    };
    std::vector<Eintrag> tabelle_;
    std::vector<Teilzahl> kumAnzahl_;
    std::vector<double> kumGewicht_, gewicht_;
    double skala_ = 0;
    // The back's end nodes with their prefix sums, and what every front bundle counts.
    Stufe hinten_;
    std::vector<Teilzahl> hKumAnzahl_;
    std::vector<double> hKumGewicht_;
    std::vector<Zaehler> hUntenAnzahl_;
    std::vector<long double> hUntenGewicht_;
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
    // The set of tables does not depend on the order of the categories. In ascending order the front
    // starts from the smallest totals and the back from the largest, which left from 1 to 7 times
    // fewer partial tables undecided than the largest totals in the middle on the benchmark tables.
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
