/*
 * Runs the Cochran Q test. Rechnen codes each cell as 1 when its text equals the event code, then
 * sums per-sample counts over the informative blocks (those with some but not all events) and
 * computes Q. When the product of the arrangement counts of all informative blocks after the first
 * stays within Hoechstzahl, CochranExaktZaehlen enumerates the arrangements for the exact p,
 * folding count vectors by symmetry through Teilmengen, Packen and Auspacken. Otherwise p comes
 * from chi-square with k - 1 degrees of freedom. After a significant result, pairs are compared by
 * the Marascuilo-McSweeney rule or by adjusted McNemar tests.
 */
#include "kern/verfahren/mehrere_stichproben/cochran.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/mehrere_stichproben/bloecke_lesen.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"
#include "kern/verfahren/zwei_stichproben/mcnemar_kern.h"

namespace vek {

namespace {

using namespace paarvergleich;

constexpr std::int64_t Hoechstzahl = 1000000;  // arrangements of the exact test at most

// The subsets of `l` samples out of k, as index lists.
std::vector<std::vector<int>> Teilmengen(int k, int l) {
    // Produces combinations of 0-based indices in lexicographic order; the bound k - (l - stelle)
    // leaves room for the positions still to fill. For k = 3, l = 2 the result is {0,1}, {0,2},
    // {1,2}, and l = 0 gives one empty list.
    std::vector<std::vector<int>> alle;
    std::vector<int> t(static_cast<std::size_t>(l));
    std::function<void(int, int)> weiter = [&](int stelle, int von) {
        if (stelle == l) {
            alle.push_back(t);
            return;
        }
        for (int j = von; j <= k - (l - stelle); ++j) {
            t[static_cast<std::size_t>(stelle)] = j;
            weiter(stelle + 1, j + 1);
        }
    };
    weiter(0, 0);
    return alle;
}

// A count vector, sorted descending, packed 4 bits a sample (counts stay below 16: the product of at
// most 1,000,000 arrangements allows no more than 13 informative blocks).
std::uint64_t Packen(std::vector<int> v) {
    // Sorting first gives every permutation of one count vector the same key, which lets the exact
    // count merge them.
    std::sort(v.begin(), v.end(), std::greater<>());
    std::uint64_t s = 0;
    // The first, largest count ends up in the highest bits.
    for (const int x : v) s = s << 4 | static_cast<std::uint64_t>(x);
    return s;
}

std::vector<int> Auspacken(std::uint64_t s, int k) {
    std::vector<int> v(static_cast<std::size_t>(k));
    // Reads the low 4 bits into the last slot first, so the vector comes back in the descending
    // order Packen stored.
    for (int j = k - 1; j >= 0; --j, s >>= 4) v[static_cast<std::size_t>(j)] = static_cast<int>(s & 15);
    return v;
}

}  // namespace

CochranZaehlung CochranExaktZaehlen(int k, std::span<const int> einsen, std::int64_t sObs) {
    CochranZaehlung z;
    // Without informative blocks both counts stay 0.
    if (einsen.empty()) return z;
    // The first block is fixed with its events in the first samples. Every block's arrangements
    // are symmetric in the samples, so fixing it scales Gesamt and Extrem alike and leaves their
    // ratio unchanged.
    std::vector<int> erster(static_cast<std::size_t>(k), 0);
    for (int j = 0; j < einsen[0]; ++j) erster[static_cast<std::size_t>(j)] = 1;
    std::unordered_map<std::uint64_t, std::int64_t> zustaende{{Packen(erster), 1}};
    for (std::size_t b = 1; b < einsen.size(); ++b) {
        // All C(k, einsen[b]) placements of this block's events.
        const auto teil = Teilmengen(k, einsen[b]);
        const bool letzter = b + 1 == einsen.size();
        std::unordered_map<std::uint64_t, std::int64_t> neu;
        for (const auto& [schluessel, anzahl] : zustaende) {
            const std::vector<int> v = Auspacken(schluessel, k);
            std::int64_t quadrate = 0;
            // Σ v² of the current vector, so the last block's S needs only the increments.
            for (const int x : v) quadrate += static_cast<std::int64_t>(x) * x;
            for (const auto& t : teil) {
                if (letzter) {
                    // S after the last block: Σ v² + Σ over its samples (2v + 1).
                    std::int64_t S = quadrate;
                    // Adding 1 to v_j raises v_j² by 2v_j + 1. Example: v = (2, 1, 0) and the last
                    // block's events in samples 0 and 2 give S = 5 + 5 + 1 = 11, the Σ of squares
                    // of (3, 1, 1).
                    for (const int j : t) S += 2 * v[static_cast<std::size_t>(j)] + 1;
                    // The last block's outcomes are counted directly instead of being stored as
                    // new states.
                    if (S >= sObs) z.Extrem += anzahl;
                    z.Gesamt += anzahl;
                } else {
                    std::vector<int> w = v;
                    for (const int j : t) ++w[static_cast<std::size_t>(j)];
                    // Vectors that are equal up to order share one key, so their counts add.
                    neu[Packen(w)] += anzahl;
                }
            }
        }
        zustaende = std::move(neu);
    }
    // With a single block the loop never runs, and its one arrangement is as extreme as itself.
    if (einsen.size() == 1) {
        z.Gesamt = 1;
        z.Extrem = 1;
    }
    return z;
}

const Verfahren& TCochran::Beschreibung() {
    static const Verfahren v{
        .Name = "Cochran",
        .Fenstertitel = "Cochran Q-Test",
        .Tabellen = {Probentabelle()},
        .Felder =
            {{.Name = "Ereignis", .Beschriftung = "Betrachtetes Ereignis codiert als:", .Gruppe = "Vorgaben"},
             Signifikanzfeld(),
             {.Name = "Paarvergleiche",
              .Typ = Feldbeschreibung::Art::Auswahl,
              .Beschriftung = "Paarvergleiche",
              .Eintraege = {"  Keine Paarvergleiche", "  Verfahren nach Marascuilo und McSweeney",
                            "  McNemar-Tests nach Bonferroni", "  McNemar-Tests nach Holm",
                            "  McNemar-Tests nach Hochberg"},
              .Vorgabe = "1"}},
        .Hilfekontexte = {210, 211, 212},
        .Rechnen = &TCochran::Rechnen,
    };
    return v;
}

Ergebnis TCochran::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    int k = 0, n = 0;
    if (!BloeckeZaehlen(r, k, n)) return r.Ende();
    const std::string& ereignis = r.Text("Ereignis");
    // The event code is required; an empty one stops with an error on the options page.
    if (ereignis.empty()) {
        r.Fehler({"Betrachtetes Ereignis ist nicht definiert!", SeiteOptionen});
        return r.Ende();
    }
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const double alpha = niveau->Wert;
    const Tabelle& tabelle = eingabe.Tabellen.at(0);
    const Zahlformat zahl(r.Optionen(), r.Format());
    const bool hypothesen = r.Optionen().ZeigeHypothesen;

    // x(i, j), the event counts A_j over all blocks, G_j, T, U over the informative ones.
    std::vector<std::vector<int>> x(static_cast<std::size_t>(n),
                                    std::vector<int>(static_cast<std::size_t>(k)));
    std::vector<std::int64_t> A(static_cast<std::size_t>(k), 0), G(static_cast<std::size_t>(k), 0);
    std::vector<int> einsen;
    std::int64_t T = 0, U = 0, produkt = 1;
    for (int i = 0; i < n; ++i) {
        int L = 0;
        for (int j = 0; j < k; ++j) {
            // Uses exact text equality, so a cell with any other text, even another spelling of
            // the same number, counts as 0.
            const int e = tabelle.Zelle(j + 1, i + 1) == ereignis ? 1 : 0;
            x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = e;
            A[static_cast<std::size_t>(j)] += e;
            L += e;
        }
        // A block with no events or all k adds the same amount to every G_j, with T += L and U +=
        // L², which leaves Q unchanged. Such blocks are therefore left out of G, T, U and the
        // exact count, while A_j still counts every block.
        if (L == 0 || L == k) continue;
        for (int j = 0; j < k; ++j)
            G[static_cast<std::size_t>(j)] += x[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        T += L;
        U += static_cast<std::int64_t>(L) * L;
        // Multiplies the arrangement counts C(k, L), computed via lgamma and rounded, of every
        // informative block after the first, which the exact count holds fixed. Once the product
        // passes Hoechstzahl it stops growing. Example k = 4 with L = 2, 1, 3: 4·4 = 16.
        if (!einsen.empty() && produkt <= Hoechstzahl)
            produkt *= static_cast<std::int64_t>(std::llround(
                std::exp(std::lgamma(k + 1.0) - std::lgamma(L + 1.0) - std::lgamma(k - L + 1.0))));
        einsen.push_back(L);
    }
    const int ne = static_cast<int>(einsen.size());

    if (r.Optionen().ZeigeStichprobengroesse) {
        r.Zeile("Stichprobengröße n = " + std::to_string(n));
        r.Zeile("Effektive Stichprobengröße ne = " + std::to_string(ne));
        r.Leerzeile();
    }
    r.Zeile("Das betrachtete Ereignis " + ereignis + " trat insgesamt:");
    for (int j = 0; j < k; ++j)
        r.Zeile("  " + std::to_string(A[static_cast<std::size_t>(j)]) + "-mal (" +
                zahl.Pruef(100.0L * A[static_cast<std::size_t>(j)] / n) + "%) in der Stichprobe " +
                std::to_string(j + 1) + " auf");
    r.Leerzeile();
    if (hypothesen) {
        r.Zeile(
            "Nullhypothese: Die Wahrscheinlichkeit für das betrachtete Ereignis ist in allen Stichproben "
            "gleich.");
        r.Zeile(
            "Alternativhypothese: Die Wahrscheinlichkeit für das betrachtete Ereignis ist in mindestens "
            "einer "
            "Stichprobe anders.");
        r.Leerzeile();
    }
    // kT - U = Σ L(k - L) over the informative blocks, and each term is positive, so the value is
    // zero exactly when there is no such block. Example k = 3 with L = 1 and 2: T = 3, U = 5, 9 -
    // 5 = 4.
    const std::int64_t nenner = k * T - U;
    if (nenner == 0) {
        // No informative block: Q would be 0/0.
        r.Zeile(
            "Der Test kann nicht berechnet werden, da jeder Block das Ereignis in allen oder in keiner "
            "Stichprobe enthält.");
        return r.Ende();
    }
    std::int64_t summeG2 = 0;
    for (const std::int64_t g : G) summeG2 += g * g;
    // Q = (k - 1)(k ΣG² - T²)/(kT - U). With T and U fixed, Q grows with ΣG², so the exact count
    // compares ΣG² with S in integers instead of comparing Q in floating point.
    const double Q = static_cast<double>(static_cast<long double>((k - 1) * (k * summeG2 - T * T)) / nenner);
    r.Zeile("     Prüfgröße Q = " + zahl.Pruef(Q));
    long double p = 0;
    // The exact count runs only when the product above stayed within Hoechstzahl arrangements.
    if (produkt <= Hoechstzahl) {
        const CochranZaehlung c = CochranExaktZaehlen(k, einsen, summeG2);
        p = static_cast<long double>(c.Extrem) / static_cast<long double>(c.Gesamt);
        r.Zeile("     Irrtumswahrscheinlichkeit p (exakt) = " + zahl.Irrtum(p));
    } else {
        r.Zeile("     Anzahl der Freiheitsgrade FG = " + std::to_string(k - 1));
        p = ChiQuadratP(k - 1, Q);
        r.Zeile("     Irrtumswahrscheinlichkeit p (Näherung) = " + zahl.Irrtum(p));
    }
    if (hypothesen) {
        r.Leerzeile();
        r.Zeile(Entscheidungszeile(NullhypotheseVerwerfen(p, alpha), *niveau));
    }

    const int verfahren = std::max(0, r.Index("Paarvergleiche"));
    // Index 0 means no pairwise comparison, and a negative index is clamped to it.
    if (verfahren == 0) return r.Ende();
    r.Leerzeile();
    // The decision line's rule (p within 1e-9 of α rejects), so the two never disagree.
    if (!NullhypotheseVerwerfen(p, alpha)) {
        r.Zeile("Einzelvergleiche nicht erforderlich, da das Ergebnis nicht signifikant ist.");
        return r.Ende();
    }
    const char* const namen[] = {"", "     Verfahren nach Marascuilo und McSweeney",
                                 "     McNemar-Tests nach Bonferroni", "     McNemar-Tests nach Holm",
                                 "     McNemar-Tests nach Hochberg"};
    r.Zeile("Alle " + std::to_string(k * (k - 1) / 2) + " möglichen Paarvergleiche:");
    // The clamp keeps an index above 4 on the Hochberg name, matching the else branch of the
    // adjustment below.
    r.Zeile(namen[std::min(verfahren, 4)]);
    r.Zeile("     Signifikanzniveau = " + r.Text("option1"));
    r.Leerzeile();
    if (verfahren == 1) {
        // For Marascuilo-McSweeney, the standard error of a difference of proportions G_j/ne is
        // sqrt(2(kT - U)/(k(k - 1)ne²)). A pair is significant when |G_i - G_j|/ne/SE reaches
        // kritisch, the square root of ChiQuadratQuantil(k - 1, α); equality counts as
        // significant.
        const long double SE = std::sqrt(2.0L * nenner / (static_cast<long double>(k) * (k - 1) * ne * ne));
        const long double kritisch = std::sqrt(static_cast<long double>(ChiQuadratQuantil(k - 1, alpha)));
        for (const Paar& paar : Paarfolge(k)) {
            const long double S =
                std::fabs(static_cast<long double>(G[static_cast<std::size_t>(paar.i - 1)]) / ne -
                          static_cast<long double>(G[static_cast<std::size_t>(paar.j - 1)]) / ne) /
                SE;
            r.Zeile(Paarzeile(paar.i, paar.j,
                              "S = " + zahl.Pruef(S) + (kritisch > S ? NichtSignifikant : Signifikant)));
        }
        return r.Ende();
    }
    const Anpassung anpassung = verfahren == 2   ? Anpassung::Bonferroni
                                : verfahren == 3 ? Anpassung::Holm
                                                 : Anpassung::Hochberg;
    // The McNemar table of a pair counts the blocks with the event only in i (a) and only in j
    // (b). Uninformative blocks have x_i = x_j and add to neither.
    const Paartest test = [&](int i, int j) -> std::optional<double> {
        std::int64_t a = 0, b = 0;
        for (const auto& zeile : x) {
            const int xi = zeile[static_cast<std::size_t>(i - 1)],
                      xj = zeile[static_cast<std::size_t>(j - 1)];
            a += xi == 1 && xj == 0;
            b += xi == 0 && xj == 1;
        }
        return static_cast<double>(McNemarKern(a, b, true, zahl).p);
    };
    for (const std::string& zeile : AngepassteVergleiche(k, anpassung, alpha, test, zahl)) r.Zeile(zeile);
    return r.Ende();
}

}  // namespace vek
