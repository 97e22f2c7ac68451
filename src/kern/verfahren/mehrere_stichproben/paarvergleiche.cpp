/*
 * Provides the shared machinery for pairwise comparisons after a k-sample test: a fixed pair order
 * and line format, a stepwise procedure, and Holm and Hochberg adjustment built on one routine.
 * The stepwise procedure sorts samples by a statistic and skips pairs inside ranges already found
 * not significant. AngepassteVergleiche runs the caller's two-sample test per pair, reports
 * progress, and stops on the time limit before adjusting the collected p-values.
 * EntscheidungUndPaarkopf writes the decision and heading that precede these lines.
 */
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kern/bericht/entscheidung.h"
#include "kern/numerik/gleichheit.h"

namespace vek::paarvergleich {

namespace {

// p-values (unit 1) equal within the tolerance of probabilities.
bool Gleich(double a, double b) { return std::fabs(a - b) <= ToleranzOhneEinheit; }

}  // namespace

// k = 3 gives (3, 1), (3, 2), (2, 1).
std::vector<Paar> Paarfolge(int k) {
    std::vector<Paar> paare;
    for (int i = k; i >= 2; --i)
        for (int j = 1; j < i; ++j) paare.push_back({i, j});
    return paare;
}

std::string Paarzeile(int i, int j, const std::string& inhalt) {
    return "     Stichprobe " + std::to_string(i) + "  gegen  Stichprobe " + std::to_string(j) + " :  " +
           inhalt;
}

std::vector<int> Stufenfolge(std::span<const long double> lage, Gleichheit gleichheit) {
    const std::size_t k = lage.size();
    std::vector<long double> sortiert(lage.begin(), lage.end());
    std::sort(sortiert.begin(), sortiert.end());
    // Means in the unit of the data: equal by the common rule, relative to the largest of them.
    long double massstab = 0;
    for (const long double l : lage) massstab = std::fmax(massstab, std::fabs(l));
    auto gleich = [&](long double a, long double b) {
        return gleichheit == Gleichheit::Exakt ? a == b : vek::Gleich(a, b, massstab);
    };
    std::vector<int> s;
    std::vector<bool> vergeben(k, false);
    // For example, lage = 5, 2, 5 under Exakt sorts to 2, 5, 5 and gives s = 2, 1, 3, with the tie
    // going to the lower sample number first.
    for (const long double wert : sortiert) {
        std::size_t gefunden = k;
        for (std::size_t j = 0; j < k && gefunden == k; ++j)
            if (!vergeben[j] && gleich(lage[j], wert)) gefunden = j;
        // Within the tolerance a chain of near values may have taken the sample that holds this value
        // exactly; the nearest one left then takes the position.
        if (gefunden == k)
            for (std::size_t j = 0; j < k; ++j)
                if (!vergeben[j] &&
                    (gefunden == k || std::fabs(lage[j] - wert) < std::fabs(lage[gefunden] - wert)))
                    gefunden = j;
        // gefunden is always a valid index here. Fewer than k samples are placed at this point,
        // and the fallback takes the nearest unplaced one.
        vergeben[gefunden] = true;
        s.push_back(static_cast<int>(gefunden) + 1);
    }
    return s;
}

std::vector<std::string> Stufenverfahren(std::span<const long double> lage, Gleichheit gleichheit,
                                         const Stufentest& test) {
    const std::vector<int> s = Stufenfolge(lage, gleichheit);
    const int k = static_cast<int>(s.size());
    std::vector<bool> erledigt(static_cast<std::size_t>(k) + 1, false);  // positions 1..k
    std::vector<std::string> zeilen;
    // Widest ranges come first. For k = 3 the order is (3, 1) over 3 positions, then (3, 2) and
    // (2, 1) over 2. If (3, 1) is not significant, it settles positions 1..3 and the other two
    // pairs are skipped.
    for (int a = k; a >= 2; --a) {
        for (int b = 1; b < a; ++b) {
            const int i = s[static_cast<std::size_t>(a - 1)], j = s[static_cast<std::size_t>(b - 1)];
            // When both ends are settled, the pair lies inside a settled range.
            if (erledigt[static_cast<std::size_t>(a)] && erledigt[static_cast<std::size_t>(b)]) {
                zeilen.push_back(Paarzeile(i, j, SicherNichtSignifikant));
                continue;
            }
            const Stufenvergleich v = test(i, j, a - b + 1);
            zeilen.push_back(Paarzeile(i, j, v.Inhalt + (v.Signifikant ? Signifikant : NichtSignifikant)));
            if (!v.Signifikant && v.Markieren)
                for (int p = b; p <= a; ++p) erledigt[static_cast<std::size_t>(p)] = true;
        }
    }
    return zeilen;
}

namespace {

// Settles the p-values of the working copy W in turns, each turn the pairs whose P equals the next
// value c (smallest for Holm, largest for Hochberg) within 1e-9, until a turn stops the procedure or
// c reaches the last value of P.
std::vector<double> Anpassen(std::span<const double> P, double alpha, bool holm) {
    const std::size_t m = P.size();
    std::vector<double> B(m, Ungeprueft);
    if (m == 0) return B;
    std::vector<double> W(P.begin(), P.end());
    // ende is the value of the last group. The loop stops after that group even when no stop was
    // hit.
    const double ende = holm ? *std::max_element(P.begin(), P.end()) : *std::min_element(P.begin(), P.end());
    bool stop = false;
    while (!W.empty()) {
        const double c = holm ? *std::min_element(W.begin(), W.end()) : *std::max_element(W.begin(), W.end());
        const auto U = static_cast<double>(W.size());
        // Holm multiplies by the number still open; Hochberg by 1, 2, ... as the largest values
        // are taken first. Example under Holm with P = 0.01, 0.04, 0.03 and alpha = 0.05: 0.01·3 =
        // 0.03 goes on, 0.03·2 = 0.06 stops, and 0.04 stays Ungeprueft.
        const double faktor = holm ? U : static_cast<double>(m) - U + 1;
        for (std::size_t t = 0; t < m; ++t) {
            if (!Gleich(P[t], c)) continue;
            // A negative c is a failed test's marker, kept as Fehlgeschlagen instead of being
            // scaled.
            B[t] = c < 0 ? Fehlgeschlagen : std::min(1.0, faktor * P[t]);
            if (holm ? B[t] > alpha : alpha >= B[t]) stop = true;
        }
        if (stop || c == ende) break;
        // The whole group within tolerance leaves together, so near-equal p-values share one
        // factor.
        std::erase_if(W, [c](double w) { return Gleich(w, c); });
    }
    return B;
}

}  // namespace

std::vector<double> HolmAnpassen(std::span<const double> P, double alpha) { return Anpassen(P, alpha, true); }

std::vector<double> HochbergAnpassen(std::span<const double> P, double alpha) {
    return Anpassen(P, alpha, false);
}

std::vector<std::string> AngepassteVergleiche(int k, Anpassung anpassung, double alpha, const Paartest& test,
                                              const Zahlformat& zahl, Zeitlimit* limit,
                                              Zeitpruefung pruefung) {
    const std::vector<Paar> paare = Paarfolge(k);
    const std::size_t m = paare.size();
    // A pair is significant when its adjusted p is at most alpha.
    auto angepasst = [&](double p) {
        return "p' = " + zahl.Irrtum(p) + (alpha >= p ? Signifikant : NichtSignifikant);
    };
    std::vector<std::string> zeilen;
    std::vector<double> P;
    for (std::size_t t = 0; t < m; ++t) {
        const Paar& paar = paare[t];
        const std::optional<double> p = test(paar.i, paar.j);
        P.push_back(p ? *p : Fehlgeschlagen);
        if (anpassung == Anpassung::Bonferroni)
            zeilen.push_back(Paarzeile(
                paar.i, paar.j, p ? angepasst(std::min(1.0, static_cast<double>(m) * *p)) : NichtMoeglich));
        if (limit) limit->Fortschritt(static_cast<double>(t + 1) / static_cast<double>(m));
        // NachZeile checks after the last pair (i, i - 1) of each row except row 2, the final row.
        // NachPaar checks after every pair but the final one.
        const bool pruefen = (pruefung == Zeitpruefung::NachZeile && paar.j == paar.i - 1 && paar.i >= 3) ||
                             (pruefung == Zeitpruefung::NachPaar && t + 1 < m);
        if (pruefen && limit && limit->Anhalten()) {
            if (anpassung == Anpassung::Bonferroni)
                zeilen.emplace_back();
            else
                zeilen.clear();
            zeilen.push_back(limit->Abbruchsatz("Paarvergleiche"));
            zeilen.push_back("Bislang wurden " + std::to_string(t + 1) + " Paarvergleiche durchgeführt.");
            return zeilen;
        }
    }
    if (anpassung == Anpassung::Bonferroni) return zeilen;

    const bool holm = anpassung == Anpassung::Holm;
    const std::vector<double> B = holm ? HolmAnpassen(P, alpha) : HochbergAnpassen(P, alpha);
    for (std::size_t t = 0; t < m; ++t) {
        std::string inhalt;
        // Ungeprueft means settled. Under Holm, every pair past the stop is not significant; under
        // Hochberg, every pair past the stop is significant.
        if (P[t] == Fehlgeschlagen)
            inhalt = NichtMoeglich;
        else if (B[t] == Ungeprueft)
            inhalt = holm ? SicherNichtSignifikant : SicherSignifikant;
        else
            inhalt = angepasst(B[t]);
        zeilen.push_back(Paarzeile(paare[t].i, paare[t].j, inhalt));
    }
    return zeilen;
}

double WieGeschrieben(double p, const Zahlformat& zahl) {
    std::string text = zahl.Irrtum(p);
    // Irrtum writes with the user's decimal separator, but from_chars needs '.'. If parsing fails,
    // wert keeps the unrounded p.
    std::replace(text.begin(), text.end(), zahl.Dezimaltrenner(), '.');
    double wert = p;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

int EntscheidungUndPaarkopf(Zeilenpuffer& z, long double p, double alpha, bool hypothesen, bool paare, int k,
                            char dezimaltrenner, bool& weiter) {
    weiter = false;
    const bool verworfen = NullhypotheseVerwerfen(p, alpha);
    if (hypothesen) {
        z.Setzen(7, "");
        z.Setzen(8, Entscheidungszeile(verworfen, Signifikanzniveau::Allgemein(alpha, dezimaltrenner)));
    }
    // Without pairs this returns 8 whether or not the decision lines were written.
    if (!paare) return 8;
    z.Setzen(9, "");
    if (!verworfen) {
        z.Setzen(10, "Einzelvergleiche nicht erforderlich, da das Ergebnis nicht signifikant ist.");
        return 10;
    }
    // For example, k = 4 gives 6 pairs.
    z.Setzen(10, "Alle " + std::to_string(k * (k - 1) / 2) + " möglichen Paarvergleiche:");
    weiter = true;
    return 10;
}

}  // namespace vek::paarvergleich
