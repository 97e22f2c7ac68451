/*
 * Runs the Friedman test for k treatments in n complete blocks. Rangieren ranks each block once,
 * doubling the ranks so midranks stay integers. Every later step uses that result: the statistic
 * Fr with its tie correction, the exact count of FriedmanExaktZaehlen for small k and n, the
 * approximations otherwise, and the pairwise procedures of Paarzeilen. FriedmanKern writes
 * numbered report lines into a buffer and returns how many it filled. TFried::Rechnen reads the
 * blocks, prints n and the medians, and copies those lines into the report.
 */
#include "kern/verfahren/mehrere_stichproben/friedman.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/dunnett.h"
#include "kern/numerik/normal_quantil.h"
#include "kern/numerik/spannweite.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/eine_stichprobe/wilcoxon.h"
#include "kern/verfahren/mehrere_stichproben/bloecke_lesen.h"
#include "kern/verfahren/mehrere_stichproben/friedman_exakt.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"

namespace vek {

namespace {

using namespace paarvergleich;

// The within-block ranks, doubled so that midranks are integers (ties by exact equality).
struct Raenge {
    std::vector<std::vector<int>> doppelt;  // doppelt[i][j]: twice the rank of treatment j in block i
    std::vector<std::int64_t> D;            // doubled rank sums per treatment
    long double Bindungen = 0;              // Σ(t³ - t) over all blocks
    int Gruppen = 0;                        // tie groups g
    std::int64_t vierS = 0;                 // 4·Σ_j (R_j - n(k + 1)/2)²
};

// In each block the treatment indices are sorted by value, stably so that equal values keep column
// order, and each run of equal values gets the doubled midrank. Example values 5, 3, 5: the order
// is 1, 0, 2, treatment 1 gets 2, and treatments 0 and 2 get 1 + 1 + 3 = 5 (rank 2.5). That tie
// adds 2³ - 2 = 6 to Bindungen.
Raenge Rangieren(const Mehrstichprobenfeld& feld) {
    // BloeckeLesen gives every column the same n, so the first sample's size is the block count.
    const int k = feld.k(), n = feld.n(1);
    Raenge r;
    r.D.assign(static_cast<std::size_t>(k), 0);
    std::vector<int> folge(static_cast<std::size_t>(k));
    for (int i = 0; i < n; ++i) {
        auto x = [&](int j) { return feld.Probe(j + 1)[static_cast<std::size_t>(i)]; };
        std::iota(folge.begin(), folge.end(), 0);
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return x(a) < x(b); });
        std::vector<int> block(static_cast<std::size_t>(k));
        for (int a = 0; a < k;) {
            int b = a + 1;
            while (b < k && x(folge[static_cast<std::size_t>(b)]) == x(folge[static_cast<std::size_t>(a)]))
                ++b;
            // positions a + 1 .. b share the midrank (a + 1 + b)/2
            for (int c = a; c < b; ++c)
                block[static_cast<std::size_t>(folge[static_cast<std::size_t>(c)])] = a + 1 + b;
            const long double t = b - a;
            if (b - a >= 2) {
                ++r.Gruppen;
                r.Bindungen += t * t * t - t;
            }
            a = b;
        }
        for (int j = 0; j < k; ++j) r.D[static_cast<std::size_t>(j)] += block[static_cast<std::size_t>(j)];
        r.doppelt.push_back(std::move(block));
    }
    for (const std::int64_t d : r.D) {
        // d - n(k + 1) is twice R_j minus its mean n(k + 1)/2, so its square is four times the
        // squared deviation and stays an integer.
        const std::int64_t a = d - static_cast<std::int64_t>(n) * (k + 1);
        r.vierS += a * a;
    }
    return r;
}

// Indexed by the selected procedure, from 0 to 6.
const char* const Namenszeilen[] = {"",
                                    "     Dunnett-Test",
                                    "     Nemenyi-Test",
                                    "     Verfahren nach Siegel und Castellan",
                                    "     Wilcoxon-Tests nach Bonferroni",
                                    "     Wilcoxon-Tests nach Holm",
                                    "     Wilcoxon-Tests nach Hochberg"};

// The marker of a pair whose Wilcoxon test has only zero differences: larger than any p, so Holm
// settles it last and Hochberg first, and it counts among the open pairs until then.
constexpr double NurNulldifferenzen = 999;

// Builds the pair lines of one procedure from the rank sums R_j = D_j/2.
std::vector<std::string> Paarzeilen(int verfahren, const Mehrstichprobenfeld& feld, const Raenge& r,
                                    double alpha, Zeitlimit& limit, const GlobaleOptionen& optionen,
                                    const Formateinstellungen& format) {
    const Zahlformat zahl(optionen, format);
    const int k = feld.k();
    const long double n = feld.n(1);
    std::vector<long double> R;
    for (const std::int64_t d : r.D) R.push_back(static_cast<long double>(d) / 2);
    auto Rs = [&](int j) { return R[static_cast<std::size_t>(j - 1)]; };
    switch (verfahren) {
        // A stepwise procedure over the rank sums, using q = (R_a - R_b)/sqrt(n·r(r + 1)/6) with r
        // = spanne as Stufenverfahren passes it, and p' from DunnettP.
        case friedman::Dunnett:
            return Stufenverfahren(R, Gleichheit::Exakt, [&](int a, int b, int spanne) {
                const long double q = (Rs(a) - Rs(b)) / std::sqrt(n * spanne * (spanne + 1) / 6);
                const std::string kopf =
                    "r = " + std::to_string(spanne) + "   q = " + zahl.Pruef(q) + "   p' = ";
                // A zero difference is reported as p' = 1 and not significant, without calling
                // DunnettP.
                if (q == 0) return Stufenvergleich{kopf + zahl.Irrtum(1), false, false};
                const double p = DunnettP(spanne, static_cast<double>(q));
                return Stufenvergleich{kopf + zahl.Irrtum(p), p <= alpha};
            });
        case friedman::Nemenyi:
            return Stufenverfahren(R, Gleichheit::Exakt, [&](int a, int b, int) {
                // Unlike the Dunnett branch, the divisor sqrt(n·k(k + 1)/12) uses all k treatments
                // for every pair.
                const long double q = (Rs(a) - Rs(b)) / std::sqrt(n * k * (k + 1) / 12);
                const double p = SpannweiteP(1000, k, static_cast<double>(q));
                return Stufenvergleich{"q = " + zahl.Pruef(q) + "   p' = " + zahl.Irrtum(p), p <= alpha};
            });
        case friedman::SiegelCastellan: {
            // The critical difference of rank sums is the normal quantile at α/(k(k - 1)) (0.05/6
            // for k = 3) times sqrt(n·k(k + 1)/6). A pair at or above it is significant.
            const long double z = NormalQuantil(alpha / (k * (k - 1)), true);
            const long double D = z * std::sqrt(n * k * (k + 1) / 6);
            std::vector<std::string> zeilen;
            for (int i = 1; i < k; ++i)
                for (int j = i + 1; j <= k; ++j) {
                    const long double d = std::fabs(Rs(i) - Rs(j));
                    zeilen.push_back(Paarzeile(i, j,
                                               "Differenz Rangsumme = " + zahl.Pruef(d) +
                                                   (d >= D ? Signifikant : NichtSignifikant)));
                }
            return zeilen;
        }
        default: {
            const Anpassung anpassung = verfahren == friedman::WBonferroni ? Anpassung::Bonferroni
                                        : verfahren == friedman::WHolm     ? Anpassung::Holm
                                                                           : Anpassung::Hochberg;
            // Collects the pairs whose Wilcoxon test has no non-zero differences; their lines are
            // rewritten after the adjustment.
            std::vector<Paar> nulldifferenzen;
            const Paartest test = [&](int i, int j) -> std::optional<double> {
                Zweistichprobenfeld s;
                // Each pair is tested as a two-sample field of the two treatment columns with all
                // n(1) values.
                s.Zeile1 = feld.Spalten[static_cast<std::size_t>(i - 1)];
                s.Zeile2 = feld.Spalten[static_cast<std::size_t>(j - 1)];
                const Wilcoxonergebnis w =
                    WilcoxonGepaart(s, feld.n(1), false, true, alpha, optionen, format);
                if (w.nStrich == 0) {
                    nulldifferenzen.push_back({i, j});
                    return NurNulldifferenzen;
                }
                return WieGeschrieben(w.p, zahl);
            };
            std::vector<std::string> zeilen =
                AngepassteVergleiche(k, anpassung, alpha, test, zahl, &limit, Zeitpruefung::NachPaar);
            // Replaces the whole line of each such pair, found by its heading, so the marker p of
            // 999 never reaches the report.
            for (const Paar& p : nulldifferenzen) {
                const std::string kopf = Paarzeile(p.i, p.j, "");
                for (std::string& z : zeilen)
                    if (z.starts_with(kopf)) z = kopf + "Test nicht möglich (nur Nulldifferenzen)";
            }
            return zeilen;
        }
    }
}

// k! to the power n, as the question names it (ties not considered).
long double Vollanzahl(int k, int n) {
    // Example k = 3, n = 6: 6⁶ = 46,656.
    long double f = 1;
    for (int i = 2; i <= k; ++i) f *= i;
    return std::pow(f, static_cast<long double>(n));
}

}  // namespace

// Only small sizes qualify: k = 3 with n ≤ 9, k = 4 with n ≤ 5, k = 5 with n ≤ 3.
bool FriedmanExaktMoeglich(int k, int n) {
    return (k == 3 && n <= 9) || (k == 4 && n <= 5) || (k == 5 && n <= 3);
}

// The larger of those sizes ask first: from (3!)⁶ = 46,656 and (4!)⁴ = 331,776 arrangements up,
// and 1,728,000 for k = 5 with n = 3.
bool FriedmanExaktFragen(int k, int n) {
    return (k == 3 && n >= 6) || (k == 4 && n >= 4) || (k == 5 && n == 3);
}

Friedmanergebnis FriedmanKern(const Mehrstichprobenfeld& feld, int verfahren, double alpha, Zeitlimit& limit,
                              Rueckfragen& rueckfragen, const GlobaleOptionen& optionen,
                              const Formateinstellungen& format) {
    // The clock starts here, so the limit covers the exact count and the Wilcoxon pairs.
    limit.Startzeit();
    Friedmanergebnis e;
    Zeilenpuffer& z = e.Mehrstichprobenzeilen;
    const Zahlformat zahl(optionen, format);
    const bool hypothesen = optionen.ZeigeHypothesen;
    const int k = feld.k(), n = feld.n(1);
    const long double K = k, N = n;
    const Raenge r = Rangieren(feld);

    if (hypothesen) {
        z.Setzen(1, "Nullhypothese: Die Mediane der Stichproben unterscheiden sich nicht.");
        z.Setzen(2, "Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihrem Median.");
        z.Setzen(3, "");
    }
    // Fr = 12·S/(n·k·(k + 1)) with S = Σ_j (R_j - n(k + 1)/2)², the same as 12·Σ R_j²/(n·k·(k + 1)) -
    // 3n(k + 1) but exactly 0 when every rank sum is at its mean.
    const long double S = static_cast<long double>(r.vierS) / 4;
    // Example k = 3, n = 2 with both blocks ranking 1, 2, 3: R = 2, 4, 6, mean 4, S = 8, Fr =
    // 96/24 = 4, which is the largest value (k - 1)n.
    e.Fr = 12 * S / (N * K * (K + 1));
    e.Frkorr = e.Fr;
    e.Verbundgruppen = r.Gruppen;
    z.Setzen(4, "     Prüfgröße Fr = " + zahl.Pruef(e.Fr));
    // The tie factor C = 1 - Σ(t³ - t)/(n k(k² - 1)) is zero only when every block is fully tied.
    // Then every rank sum equals its mean and vierS is 0, so this guard keeps Fr/C from becoming
    // 0/0.
    if (r.vierS != 0 && r.Gruppen >= 1) {
        const long double C = 1 - r.Bindungen / (N * K * (K * K - 1));
        e.Frkorr = e.Fr / C;
        z.Setzen(5, "     Aufgrund von " + std::to_string(r.Gruppen) +
                        " Verbundwerten korrigierte Prüfgröße Fr = " + zahl.Pruef(e.Frkorr));
    }

    // When the exact count cannot run or the user declines it, e.exakt stays false and the
    // approximations below apply.
    if (FriedmanExaktMoeglich(k, n)) {
        bool rechnen = true;
        const long double voll = Vollanzahl(k, n);
        if (FriedmanExaktFragen(k, n)) {
            rechnen = rueckfragen.FrageJaNein(
                "Zur Ermittlung der exakten Irrtumswahrscheinlichkeit\n\rmüssen " + zahl.Fest(voll, 9, 0) +
                " Permutationen durchgeführt werden.\n\rKönnen Sie solange warten?");
            limit.Startzeit();  // the time the question was open does not count
        }
        if (rechnen) {
            const FriedmanZaehlung c = FriedmanExaktZaehlen(r.doppelt, r.vierS, limit);
            if (c.Angehalten) {
                e.angehalten = true;
                // Progress is reported as a share of (k!)^n: c.Anteil is a fraction of
                // FriedmanAnordnungen's count, scaled here to the figure the question named.
                const long double A = static_cast<long double>(FriedmanAnordnungen(r.doppelt));
                z.Setzen(6, limit.Abbruchsatz("Exakte Berechnung"));
                z.Setzen(7, "Bislang wurden " + zahl.Fest(100.0L * c.Anteil * A / voll, 3, 1) +
                                "% der benötigten Permutationen ermittelt.");
                e.Zeilen = 7;
                return e;
            }
            e.exakt = true;
            e.p = static_cast<long double>(c.Extrem) / static_cast<long double>(c.Gesamt);
            z.Setzen(6, "     Exakte Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p));
        }
    }
    if (!e.exakt) {
        // (k - 1)·n - Fr is the room left above Fr; within 1e-12 of (k - 1)·n it counts as none.
        const long double hoechst = (K - 1) * N;
        // Either statistic at its maximum leaves no room in F's denominator (k - 1)n - Fr, so such
        // a case goes to the chi-square branch.
        const bool ohneRest = hoechst - e.Fr <= 1e-12L * hoechst || hoechst - e.Frkorr <= 1e-12L * hoechst;
        // The approximation is chosen in order: Fisher's Z for k·n ≤ 25, then chi-square for k >
        // 12, n > 15 or no room, otherwise F. Example k = 3, n = 10: 30 > 25, so F with 2 and 18
        // degrees of freedom.
        if (k * n <= 25) {
            e.Verteilung = "Fishersche Z";
            // W is S less 1, divided by the maximum n²(k³ - k)/12 plus 2. S never exceeds that
            // maximum, so W < 1 and the log below stays finite. Example k = 3, n = 2, S = 8: W =
            // 7/10.
            const long double W = (S - 1) / (N * N * (K * K * K - K) / 12 + 2);
            if (W <= 0) {
                e.p = 1;  // S <= 1: no evidence against the null hypothesis, and ln would fail
            } else {
                const long double zw = std::log((N - 1) * W / (1 - W)) / 2;
                const long double d1 = K - 1 - 2 / N;
                e.p = FisherZP(static_cast<double>(zw), static_cast<double>(d1),
                               static_cast<double>((N - 1) * d1));
            }
        } else if (k > 12 || n > 15 || ohneRest) {
            e.Verteilung = "Chi²";
            e.p = ChiQuadratP(k - 1, static_cast<double>(e.Frkorr));
        } else {
            // F = (n - 1)Fr/((k - 1)n - Fr) with k - 1 and (n - 1)(k - 1) degrees of freedom.
            const long double F = (N - 1) * e.Frkorr / (hoechst - e.Frkorr);
            long double df2 = (N - 1) * (K - 1);
            e.Verteilung = "F";
            // From k = 6 on, the second degrees of freedom come from the variances v_j of each
            // treatment's ranks across blocks: (n - 1)((Σv)²/Σv² - 1). When all variances are zero
            // the plain value stays.
            if (k >= 6) {
                e.Verteilung = "F[S]";
                long double summe = 0, quadrate = 0;
                for (int j = 0; j < k; ++j) {
                    const long double mittel =
                        static_cast<long double>(r.D[static_cast<std::size_t>(j)]) / (2 * N);
                    long double v = 0;
                    for (int i = 0; i < n; ++i) {
                        const long double a =
                            r.doppelt[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] / 2.0L -
                            mittel;
                        v += a * a;
                    }
                    v /= N - 1;
                    summe += v;
                    quadrate += v * v;
                }
                if (quadrate > 0) df2 = (N - 1) * (summe * summe / quadrate - 1);
            }
            e.p = FVerteilungP(static_cast<double>(F), k - 1, static_cast<double>(df2), false);
        }
        z.Setzen(6,
                 "     Irrtumswahrscheinlichkeit (" + e.Verteilung + "-Verteilung)  p = " + zahl.Irrtum(e.p));
    }

    bool mitPaaren = false;
    // Writes the decision and sets mitPaaren to whether a pairwise part follows; the returned
    // count ends the buffer otherwise.
    e.Zeilen = EntscheidungUndPaarkopf(z, e.p, alpha, hypothesen, verfahren > friedman::KeinePaarvergleiche,
                                       k, format.Dezimaltrenner, mitPaaren);
    if (!mitPaaren) return e;
    z.Setzen(11, Namenszeilen[std::min(verfahren, 6)]);
    z.Setzen(12, "     Signifikanzniveau = " + zahl.Allgemein(alpha));
    z.Setzen(13, "");
    // The same clamp as for the name keeps an index above 6 on Hochberg, the default branch of
    // Paarzeilen.
    const std::vector<std::string> paare =
        Paarzeilen(std::min(verfahren, 6), feld, r, alpha, limit, optionen, format);
    for (std::size_t t = 0; t < paare.size(); ++t) z.Setzen(14 + static_cast<int>(t), paare[t]);
    e.Zeilen = 13 + static_cast<int>(paare.size());
    return e;
}

// --- the dialog

const Verfahren& TFried::Beschreibung() {
    static const Verfahren v{
        .Name = "Fried",
        .Fenstertitel = "Friedman-Test",
        .Tabellen = {Probentabelle()},
        .Felder = {Signifikanzfeld(),
                   {.Name = "Paarvergleiche",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Paarvergleiche",
                    .Eintraege = {"  Keine Paarvergleiche", "  Dunnett-Test", "  Nemenyi-Test",
                                  "  Verfahren nach Siegel und Castellan", "  Wilcoxon-Tests nach Bonferroni",
                                  "  Wilcoxon-Tests nach Holm", "  Wilcoxon-Tests nach Hochberg"},
                    .Vorgabe = "1"}},
        .Hilfekontexte = {213, 214, 215},
        .Rechnen = &TFried::Rechnen,
    };
    return v;
}

Ergebnis TFried::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto gelesen = BloeckeLesen(r);
    if (!gelesen) return r.Ende();
    const Mehrstichprobenfeld& feld = *gelesen;
    // The level is read with Niveau as a plain number, which FriedmanKern prints with Allgemein.
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    // n is the common number of blocks.
    Blockzahl(r, feld.n(1));
    Medianzeilen(r, feld);
    const Friedmanergebnis e = FriedmanKern(feld, std::max(0, r.Index("Paarvergleiche")), *alpha, r.Limit(),
                                            rueckfragen, r.Optionen(), r.Format());
    r.Zeilen(e.Mehrstichprobenzeilen, 1, e.Zeilen);
    return r.Ende();
}

}  // namespace vek
