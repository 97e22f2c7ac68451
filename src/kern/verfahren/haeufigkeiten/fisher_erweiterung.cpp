#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

#include <algorithm>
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

// A bundle of partial tables that reach the same partial sum with the same partial log-product.
struct Pfad {
    long double v;  // sum of ln C(R_i, x_i) over the categories so far
    Zaehler anzahl;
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

    // About 48 bytes each: the bound keeps the engine within some 400 MB.
    static constexpr std::size_t GroessteBuendelzahl = 8'000'000;

    // K and p for the threshold `grenze` on the log-product. False when stopped.
    // The bundles of a node are sorted by their partial log-product; for each count x of the next
    // category the bundles whose every completion lies at or below the threshold form a prefix and
    // are counted at once through prefix sums, those without any such completion a suffix, and only
    // the band between goes on to the next node.
    bool Vorwaerts(long double grenze, Zaehler& K, long double& p) {
        const long double lnGesamt = LnC(rest_[0], m_);
        long double summe = 0;
        std::vector<std::vector<Pfad>> jetzt(Ix(m_) + 1), naechste(Ix(m_) + 1);
        jetzt[0].push_back({0.0L, 1});
        gespeichert_ = 1;
        std::vector<Zaehler> kumAnzahl;
        std::vector<long double> kumGewicht;
        std::uint32_t takt = 0;
        for (std::size_t k = 0; k + 2 < c_; ++k) {
            limit_.Fortschritt(static_cast<double>(k) / static_cast<double>(c_));
            for (std::int64_t s = Von(k); s <= Bis(k); ++s) {
                std::vector<Pfad>& pfade = jetzt[Ix(s)];
                if (pfade.empty()) continue;
                const std::size_t vorher = pfade.size();
                Buendeln(pfade);
                gespeichert_ -= vorher - pfade.size();
                // Prefix sums of the counts and of the weights exp(v - vmax).
                const long double vmax = pfade.back().v;
                kumAnzahl.assign(pfade.size() + 1, Zaehler{});
                kumGewicht.assign(pfade.size() + 1, 0.0L);
                for (std::size_t i = 0; i < pfade.size(); ++i) {
                    kumAnzahl[i + 1] = kumAnzahl[i] + pfade[i].anzahl;
                    kumGewicht[i + 1] = kumGewicht[i] + pfade[i].anzahl.Wert() * std::exp(pfade[i].v - vmax);
                }
                const auto bis_v = [&](long double g) {
                    return static_cast<std::size_t>(
                        std::upper_bound(pfade.begin(), pfade.end(), g,
                                         [](long double w, const Pfad& pf) { return w < pf.v; }) -
                        pfade.begin());
                };
                const std::int64_t bis = std::min(R_[k], m_ - s);
                for (std::int64_t x = std::max<std::int64_t>(0, m_ - s - rest_[k + 1]); x <= bis; ++x) {
                    const std::int64_t t = s + x;
                    const std::size_t ziel = Knoten(k + 1, t);
                    const long double l = LnC(R_[k], x);
                    // v + l + maxR <= grenze: every completion at most as probable as the observed
                    // table; their products sum to C(rest, m - t) (Vandermonde).
                    const std::size_t unten = bis_v(grenze - l - maxR_[ziel]);
                    const std::size_t oben = std::max(unten, bis_v(grenze - l - minR_[ziel]));
                    if (unten > 0) {
                        K += kumAnzahl[unten] * anzahl_[ziel];
                        summe +=
                            kumGewicht[unten] * std::exp(vmax + l + LnC(rest_[k + 1], m_ - t) - lnGesamt);
                    }
                    std::vector<Pfad>& weiter = naechste[Ix(t)];
                    for (std::size_t i = unten; i < oben; ++i)
                        weiter.push_back({pfade[i].v + l, pfade[i].anzahl});
                    gespeichert_ += oben - unten;
                    if (gespeichert_ > GroessteBuendelzahl) {
                        speicherVoll_ = true;
                        return false;
                    }
                    takt += static_cast<std::uint32_t>(oben - unten) + 1;
                    if (takt > 4096) {
                        takt = 0;
                        if (limit_.Anhalten()) return false;
                    }
                }
                gespeichert_ -= pfade.size();
                pfade.clear();
                pfade.shrink_to_fit();
            }
            std::swap(jetzt, naechste);
        }
        for (std::int64_t s = Von(c_ - 2); s <= Bis(c_ - 2); ++s)
            if (!jetzt[Ix(s)].empty() && !ZweiLetzte(s, jetzt[Ix(s)], grenze, lnGesamt, K, summe))
                return false;
        p = std::min(1.0L, summe);
        return true;
    }

    // The last two categories at once: with r = m - s left, f(x) = ln C(R, x) + ln C(R', r - x) is
    // concave in x, so the completions at most as probable as the observed table are the two tails of
    // x where f(x) <= grenze - v, found by binary search on either side of the mode.
    bool ZweiLetzte(std::int64_t s, const std::vector<Pfad>& pfade, long double grenze, long double lnGesamt,
                    Zaehler& K, long double& summe) {
        const std::size_t k = c_ - 2;
        const std::int64_t r = m_ - s;
        const std::int64_t von = std::max<std::int64_t>(0, r - R_[k + 1]), bis = std::min(R_[k], r);
        std::vector<long double> f;
        for (std::int64_t x = von; x <= bis; ++x) f.push_back(LnC(R_[k], x) + LnC(R_[k + 1], r - x));
        const std::size_t gipfel = static_cast<std::size_t>(std::max_element(f.begin(), f.end()) - f.begin());
        const long double fmax = f[gipfel];
        // Weights exp(f - fmax) summed from the left end and from the right end.
        std::vector<long double> links(f.size() + 1, 0.0L), rechts(f.size() + 1, 0.0L);
        for (std::size_t i = 0; i < f.size(); ++i) links[i + 1] = links[i] + std::exp(f[i] - fmax);
        for (std::size_t i = f.size(); i-- > 0;) rechts[i] = rechts[i + 1] + std::exp(f[i] - fmax);
        const auto anfang = f.begin(), mitte = f.begin() + static_cast<std::ptrdiff_t>(gipfel) + 1;
        std::uint32_t takt = 0;
        for (const Pfad& pf : pfade) {
            const long double g = grenze - pf.v;
            // Left of the mode f rises: x up to the last with f <= g; right of it f falls.
            const std::size_t l = static_cast<std::size_t>(std::upper_bound(anfang, mitte, g) - anfang);
            const std::size_t rb = static_cast<std::size_t>(
                std::lower_bound(mitte, f.end(), g, [](long double w, long double h) { return w > h; }) -
                anfang);
            const std::uint64_t anzahl = l + (f.size() - rb);
            if (anzahl > 0) {
                K += pf.anzahl * Zaehler(anzahl);
                summe += pf.anzahl.Wert() * std::exp(pf.v + fmax - lnGesamt) * (links[l] + rechts[rb]);
            }
            if ((++takt & 4095U) == 0 && limit_.Anhalten()) return false;
        }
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
    static void Buendeln(std::vector<Pfad>& pfade) {
        if (pfade.size() < 2) return;
        std::sort(pfade.begin(), pfade.end(), [](const Pfad& a, const Pfad& b) { return a.v < b.v; });
        std::size_t w = 0;
        for (std::size_t i = 1; i < pfade.size(); ++i) {
            if (pfade[i].v - pfade[w].v <= 1e-10L)
                pfade[w].anzahl += pfade[i].anzahl;
            else
                pfade[++w] = pfade[i];
        }
        pfade.resize(w + 1);
    }

    std::vector<std::int64_t> R_;
    std::size_t c_;
    std::int64_t m_;
    Zeitlimit& limit_;
    std::vector<long double> lnFak_;
    std::vector<std::int64_t> rest_, vor_;
    std::vector<long double> maxR_, minR_;
    std::vector<Zaehler> anzahl_;
    std::size_t gespeichert_ = 0;  // bundles held in the current and the next stage
    bool speicherVoll_ = false;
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
