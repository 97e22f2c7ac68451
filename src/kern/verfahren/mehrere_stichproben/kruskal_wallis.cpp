/*
 * Computes the Kruskal-Wallis test on k samples and writes its report into numbered slots of a
 * line buffer. The samples are ranked together once (Rangieren), and those ranks feed H, its tie
 * correction, the exact count on doubled ranks and the pairwise procedures. KruskalWallisKern runs
 * these steps in order. It stops early when every value is equal, when the exact count is halted,
 * or when the decision leaves no pairs to compare. TKruskal::Rechnen reads the dialog's samples
 * and level, writes sizes and medians, and copies the engine's slots 1..Zeilen into the result.
 */
#include "kern/numerik/gleichheit.h"
#include "kern/verfahren/mehrere_stichproben/kruskal_wallis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/normal_quantil.h"
#include "kern/numerik/rangbildung.h"
#include "kern/numerik/spannweite.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/mehrere_stichproben/kruskal_exakt.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"
#include "kern/verfahren/zwei_stichproben/robuster_rangtest.h"
#include "kern/verfahren/zwei_stichproben/u_test.h"

namespace vek {

namespace {

using namespace paarvergleich;

// The pooled ranks: every value's midrank (ties by the common rule, Rangbildung), per sample.
struct Raenge {
    std::vector<std::vector<double>> je;  // je[j - 1][i]: rank of value i of sample j
    std::vector<long double> R;           // rank sums
    double Bindungen = 0;                 // Σ(t³ - t)
    int Gruppen = 0;                      // tie groups g
    int N = 0;
};

// Pools every value with its sample and position, sorts the pool, ranks the sorted copy, then
// scatters each rank back to its sample and adds it to that sample's sum. Sample j lives at index
// j - 1 throughout.
Raenge Rangieren(const Mehrstichprobenfeld& feld) {
    Raenge r;
    struct Wert {
        double x;
        int probe, stelle;
    };
    std::vector<Wert> alle;
    for (int j = 1; j <= feld.k(); ++j)
        for (int i = 0; i < feld.n(j); ++i)
            alle.push_back({feld.Probe(j)[static_cast<std::size_t>(i)], j, i});
    std::stable_sort(alle.begin(), alle.end(), [](const Wert& a, const Wert& b) { return a.x < b.x; });
    std::vector<double> raenge(alle.size());
    std::transform(alle.begin(), alle.end(), raenge.begin(), [](const Wert& w) { return w.x; });
    // After this call raenge is read as the midranks in sorted order. For example, values 3, 5, 5,
    // 7 give ranks 1, 2.5, 2.5, 4 and Σ(t³ - t) = 6.
    r.Bindungen = Rangbildung(raenge);
    // Equal midranks sit next to each other after sorting, so each run of two or more counts as
    // one tie group. The example above has one group.
    for (std::size_t a = 0; a < raenge.size();) {
        std::size_t b = a + 1;
        while (b < raenge.size() && raenge[b] == raenge[a]) ++b;
        if (b - a >= 2) ++r.Gruppen;
        a = b;
    }
    r.N = static_cast<int>(alle.size());
    r.je.resize(static_cast<std::size_t>(feld.k()));
    for (int j = 1; j <= feld.k(); ++j)
        r.je[static_cast<std::size_t>(j - 1)].resize(static_cast<std::size_t>(feld.n(j)));
    r.R.assign(static_cast<std::size_t>(feld.k()), 0.0L);
    // alle and raenge share one order, so index a links a rank to its sample and its position in
    // that sample.
    for (std::size_t a = 0; a < alle.size(); ++a) {
        const auto j = static_cast<std::size_t>(alle[a].probe - 1);
        r.je[j][static_cast<std::size_t>(alle[a].stelle)] = raenge[a];
        r.R[j] += raenge[a];
    }
    return r;
}

// The exact count on the doubled ranks (midranks are multiples of 1/2).
KruskalZaehlung Zaehlen(const Raenge& r, const Mehrstichprobenfeld& feld, Zeitlimit& limit) {
    std::vector<int> doppelt, groessen;
    std::vector<std::int64_t> summen;
    for (int j = 1; j <= feld.k(); ++j) {
        std::int64_t summe = 0;
        for (const double rang : r.je[static_cast<std::size_t>(j - 1)]) {
            // A midrank such as 2.5 becomes 5. lround absorbs any rounding in 2 * rang, so the
            // integer is exact.
            doppelt.push_back(static_cast<int>(std::lround(2 * rang)));
            summe += doppelt.back();
        }
        groessen.push_back(feld.n(j));
        summen.push_back(summe);
    }
    return KruskalExaktZaehlen(doppelt, groessen, summen, limit);
}

// Heading per procedure, indexed by the Paarverfahren value. Slot 0 stays empty because a heading
// is written only when a pair procedure was chosen.
const char* const Namenszeilen[] = {"",
                                    "     Dunn-Test",
                                    "     Nemenyi-Test",
                                    "     Student-Newman-Keuls-Test",
                                    "     U-Tests nach Bonferroni",
                                    "     U-Tests nach Holm",
                                    "     U-Tests nach Hochberg",
                                    "     Robuste Rangtests nach Bonferroni",
                                    "     Robuste Rangtests nach Holm",
                                    "     Robuste Rangtests nach Hochberg"};

// The pair lines of procedure `verfahren` (Nemenyi and SNK only for equal sizes).
std::vector<std::string> Paarzeilen(int verfahren, const Mehrstichprobenfeld& feld, const Raenge& r,
                                    double alpha, Zeitlimit& limit, const GlobaleOptionen& optionen,
                                    const Formateinstellungen& format) {
    const Zahlformat zahl(optionen, format);
    const int k = feld.k();
    const long double N = r.N;
    auto n = [&](int j) { return static_cast<long double>(feld.n(j)); };
    auto R = [&](int j) { return r.R[static_cast<std::size_t>(j - 1)]; };
    switch (verfahren) {
        // Samples are sorted by mean rank. Each pair's difference of mean ranks over its standard
        // error is compared with the normal quantile at alpha / (k(k - 1)); for example, k = 3 and
        // alpha = 0.05 give 0.05 / 6 ≈ 0.0083.
        case kruskal::Dunn: {
            std::vector<long double> mittel;
            for (int j = 1; j <= k; ++j) mittel.push_back(R(j) / n(j));
            const double kritisch = NormalQuantil(alpha / (k * (k - 1)), true);
            const long double ohne = N * (N + 1) / 12;
            // V is the tie-corrected variance N(N + 1)/12 - Σ(t³ - t)/(12(N - 1)); without ties it
            // equals ohne.
            const long double V = ohne - r.Bindungen / (12 * (N - 1));
            return Stufenverfahren(mittel, Gleichheit::Toleranz, [&](int a, int b, int) {
                const long double faktor = 1 / n(a) + 1 / n(b);
                // The corrected variance is used only while it stays positive. Otherwise the
                // uncorrected one keeps the square root defined.
                const long double varianz = r.Bindungen > 0 && V * faktor > 0 ? V * faktor : ohne * faktor;
                const long double Q = (R(a) / n(a) - R(b) / n(b)) / std::sqrt(varianz);
                return Stufenvergleich{"Q = " + zahl.Pruef(Q), Q >= kritisch};
            });
        }
        // These two run only with equal sizes, because the caller switches to Dunn otherwise. So
        // the rank sums themselves order the samples, and m is the common size.
        case kruskal::Nemenyi:
        case kruskal::RangSNK: {
            const bool snk = verfahren == kruskal::RangSNK;
            const long double m = n(1);
            return Stufenverfahren(r.R, Gleichheit::Exakt, [&](int a, int b, int spanne) {
                const long double s = snk ? spanne : k;
                // Standard error of a rank-sum difference over s samples of size m. s is k for
                // Nemenyi and the span of positions for SNK; for example, m = 4 and s = 3 give
                // sqrt(16·3·13/12) ≈ 7.21.
                const long double q = (R(a) - R(b)) / std::sqrt(m * m * s * (m * s + 1) / 12);
                // Under SNK a difference of exactly zero gets p' = 1 without the range
                // distribution. Its Markieren = false keeps that pair from settling its range.
                const double p =
                    snk && q == 0 ? 1.0 : SpannweiteP(1000, static_cast<int>(s), static_cast<double>(q));
                const std::string inhalt = (snk ? "r = " + std::to_string(spanne) + "   " : std::string()) +
                                           "q = " + zahl.Pruef(q) + "   p' = " + zahl.Irrtum(p);
                return Stufenvergleich{inhalt, p <= alpha, !(snk && q == 0)};
            });
        }
        // Indices 4..9 are the U tests and the robust rank tests. (verfahren - 4) % 3 picks the
        // adjustment, so 8 gives 1, which is Holm; indices from 7 up are robust.
        default: {
            const bool robust = verfahren >= kruskal::RobustBonferroni;
            const int stufe = (verfahren - kruskal::UBonferroni) % 3;
            const Anpassung anpassung = stufe == 0   ? Anpassung::Bonferroni
                                        : stufe == 1 ? Anpassung::Holm
                                                     : Anpassung::Hochberg;
            // Each pair's p is taken as the report writes it, so the adjusted p and its verdict
            // match the printed value. A U test without spread gives no p, which is reported as
            // not computable.
            const Paartest test = [&](int i, int j) -> std::optional<double> {
                if (robust)
                    return WieGeschrieben(
                        RobusterRangtest(feld.Probe(i), feld.Probe(j), false, alpha, false, optionen, format)
                            .p,
                        zahl);
                const UTestergebnis u =
                    UTest(feld.Probe(i), feld.Probe(j), false, alpha, false, optionen, format);
                if (u.streuungslos) return std::nullopt;
                return WieGeschrieben(u.p, zahl);
            };
            // Only the robust rank tests check the time limit, and they do so after each row of
            // pairs.
            return AngepassteVergleiche(k, anpassung, alpha, test, zahl, &limit,
                                        robust ? Zeitpruefung::NachZeile : Zeitpruefung::Keine);
        }
    }
}

}  // namespace

// For example, k = 3 with N = 15 is counted exactly after asking, N = 11 is counted without
// asking, and N = 18 is only approximated.
bool KruskalExaktMoeglich(int k, int N) {
    return (k == 3 && N <= 17) || (k == 4 && N <= 14) || (k == 5 && N <= 13);
}

bool KruskalExaktFragen(int k, int N) {
    return (k == 3 && N >= 12) || (k == 4 && N >= 10) || (k == 5 && N >= 9);
}

Kruskalergebnis KruskalWallisKern(const Mehrstichprobenfeld& feld, int verfahren, double alpha,
                                  Zeitlimit& limit, Rueckfragen& rueckfragen, const GlobaleOptionen& optionen,
                                  const Formateinstellungen& format) {
    limit.Startzeit();
    Kruskalergebnis e;
    Zeilenpuffer& z = e.Mehrstichprobenzeilen;
    const Zahlformat zahl(optionen, format);
    const bool hypothesen = optionen.ZeigeHypothesen;
    const int k = feld.k();
    const Raenge r = Rangieren(feld);
    const long double N = r.N;

    if (hypothesen) {
        z.Setzen(1, "Nullhypothese: Die Mediane der Stichproben unterscheiden sich nicht.");
        z.Setzen(2, "Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihrem Median.");
        z.Setzen(3, "");
    }
    // S = Σ R_j²/n_j. For example, ranks {1, 2}, {3, 4}, {5, 6} give R = 3, 7, 11, S = 89.5 and H
    // = 12/42 · 89.5 - 21 ≈ 4.571.
    long double S = 0;
    for (int j = 1; j <= k; ++j)
        S += r.R[static_cast<std::size_t>(j - 1)] * r.R[static_cast<std::size_t>(j - 1)] / feld.n(j);
    e.H = 12 / (N * (N + 1)) * S - 3 * (N + 1);
    e.Hkorr = e.H;
    e.Verbundgruppen = r.Gruppen;
    z.Setzen(4, "     Prüfgröße H = " + zahl.Pruef(e.H));
    // With at least one tie group, H is divided by C = 1 - Σ(t³ - t)/(N³ - N).
    if (r.Gruppen >= 1) {
        // The >= also catches a sum that rounding puts slightly above N³ - N.
        if (r.Bindungen >= N * N * N - N) {
            // One tie group holding every value: C = 0 and H/C = 0/0.
            e.ohneStreuung = true;
            z.Setzen(5,
                     "Alle Werte sind gleich; für Daten ohne Streuung kann der Test nicht berechnet werden.");
            e.Zeilen = 5;
            return e;
        }
        const long double C = 1 - r.Bindungen / (N * N * N - N);
        e.Hkorr = e.H / C;
        z.Setzen(5, "     Aufgrund von " + std::to_string(r.Gruppen) +
                        " Verbundwerten korrigierte Prüfgröße H = " + zahl.Pruef(e.Hkorr));
    }

    // Small designs count every arrangement of the ranks over the samples. A, the number of
    // arrangements, is shown in the question and is the base of the progress share.
    if (KruskalExaktMoeglich(k, r.N)) {
        std::vector<int> groessen;
        for (int j = 1; j <= k; ++j) groessen.push_back(feld.n(j));
        const std::int64_t A = KruskalAnordnungen(groessen);
        bool rechnen = true;
        if (KruskalExaktFragen(k, r.N)) {
            rechnen =
                rueckfragen.FrageJaNein("Zur Ermittlung der exakten Irrtumswahrscheinlichkeit\n\rmüssen " +
                                        zahl.Fest(static_cast<long double>(A), 8, 0) +
                                        " Permutationen durchgeführt werden.\n\rKönnen Sie solange warten?");
            limit.Startzeit();  // the time the question was open does not count
        }
        if (rechnen) {
            const KruskalZaehlung c = Zaehlen(r, feld, limit);
            // A halted count reports the share done (Gesamt out of A) and ends the report at slot
            // 7, with no p and no decision.
            if (c.Angehalten) {
                e.angehalten = true;
                z.Setzen(6, limit.Abbruchsatz("Exakte Berechnung"));
                z.Setzen(7, "Bislang wurden " +
                                zahl.Fest(
                                    100.0L * static_cast<long double>(c.Gesamt) / static_cast<long double>(A),
                                    3, 1) +
                                "% der benötigten Permutationen ermittelt.");
                e.Zeilen = 7;
                return e;
            }
            e.exakt = true;
            // p is the share of arrangements counted as extreme: Extrem out of Gesamt.
            e.p = static_cast<long double>(c.Extrem) / static_cast<long double>(c.Gesamt);
            z.Setzen(6, "     Exakte Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p));
        }
    }
    // Reached when the design is too large for the count or the user declined it.
    if (!e.exakt) {
        // H' is never negative nor above N - 1 but for rounding.
        const long double H = std::clamp(e.Hkorr, 0.0L, N - 1);
        const long double nenner = (N - 1 - H) * (k - 1);
        e.Verteilung = "Chi²";
        // The F form needs at least one denominator degree of freedom and N - 1 - H clearly above
        // zero, because the denominator (N - 1 - H)(k - 1) vanishes as H approaches N - 1.
        // Otherwise chi-square with k - 1 degrees of freedom is used.
        if (r.N - k - 1 >= 1 && N - 1 - H > ToleranzOhneEinheit) {
            e.Verteilung = "F";
            const long double F = H * (N - k) / nenner;
            e.p = FVerteilungP(static_cast<double>(F), k - 1, N - k - 1, false);
        } else {
            e.p = ChiQuadratP(k - 1, static_cast<double>(H));
        }
        z.Setzen(6,
                 "     Irrtumswahrscheinlichkeit (" + e.Verteilung + "-Verteilung)  p = " + zahl.Irrtum(e.p));
    }

    bool mitPaaren = false;
    // Writes the decision and, when pairs were chosen and the test is significant, the pair
    // heading. mitPaaren tells whether pair lines follow.
    e.Zeilen = EntscheidungUndPaarkopf(z, e.p, alpha, hypothesen, verfahren > kruskal::KeinePaarvergleiche, k,
                                       format.Dezimaltrenner, mitPaaren);
    if (!mitPaaren) return e;
    bool gleich = true;
    // Nemenyi and SNK need equal sizes. With unequal sizes, Dunn replaces them after a note in
    // slot 11.
    for (int j = 2; j <= k; ++j) gleich = gleich && feld.n(j) == feld.n(1);
    if ((verfahren == kruskal::Nemenyi || verfahren == kruskal::RangSNK) && !gleich) {
        z.Setzen(11, "Bei Stichproben mit unterschiedlichem Umfang:");
        verfahren = kruskal::Dunn;
    }
    z.Setzen(12, Namenszeilen[verfahren]);
    z.Setzen(13, "     Signifikanzniveau = " + zahl.Allgemein(alpha));
    z.Setzen(14, "");
    const std::vector<std::string> paare = Paarzeilen(verfahren, feld, r, alpha, limit, optionen, format);
    // Pair lines fill slots from 15 on, so the report ends at 14 plus their number.
    for (std::size_t t = 0; t < paare.size(); ++t) z.Setzen(15 + static_cast<int>(t), paare[t]);
    e.Zeilen = 14 + static_cast<int>(paare.size());
    return e;
}

// --- the dialog

const Verfahren& TKruskal::Beschreibung() {
    // Built once on the first call. The order of Eintraege matches the Paarverfahren values, so
    // the chosen index is the procedure; Vorgabe preselects index 1.
    static const Verfahren v{
        .Name = "Kruskal",
        .Fenstertitel = "Kruskal-Wallis-Test",
        .Tabellen = {Probentabelle()},
        .Felder = {Signifikanzfeld(),
                   {.Name = "Paarvergleiche",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Paarvergleiche",
                    .Eintraege = {"  Keine Paarvergleiche", "  Dunn-Test",
                                  "  Nemenyi-Test (gleich große Stichproben)",
                                  "  Student-Newman-Keuls-Test (gleich große Stichproben)",
                                  "  U-Tests nach Bonferroni", "  U-Tests nach Holm",
                                  "  U-Tests nach Hochberg", "  Robuste Rangtests nach Bonferroni",
                                  "  Robuste Rangtests nach Holm", "  Robuste Rangtests nach Hochberg"},
                    .Vorgabe = "1"}},
        .Hilfekontexte = {190, 191, 192},
        .Rechnen = &TKruskal::Rechnen,
    };
    return v;
}

Ergebnis TKruskal::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    // An empty read here, or an empty level below, ends the calculation early.
    const auto gelesen = ProbenLesen(r, 1);
    if (!gelesen) return r.Ende();
    const Mehrstichprobenfeld& feld = *gelesen;
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    Stichprobengroessen(r, feld);
    Medianzeilen(r, feld);
    // A negative selection index counts as no pair comparisons.
    const Kruskalergebnis e = KruskalWallisKern(feld, std::max(0, r.Index("Paarvergleiche")), *alpha,
                                                r.Limit(), rueckfragen, r.Optionen(), r.Format());
    // Copies slots 1..Zeilen of the engine's buffer into the result.
    r.Zeilen(e.Mehrstichprobenzeilen, 1, e.Zeilen);
    return r.Ende();
}

}  // namespace vek
