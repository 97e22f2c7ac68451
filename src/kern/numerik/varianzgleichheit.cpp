#include "kern/numerik/varianzgleichheit.h"

#include <cmath>
#include <span>

#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/verteilungen.h"

namespace vek {

long double BrownForsythe(std::vector<std::vector<double>>& Gruppenfeld, bool& korrigiert,
                          BrownForsytheStatistik* statistik) {
    korrigiert = false;
    const int k = static_cast<int>(Gruppenfeld.size());
    bool streuung = false, grossGenug = false;
    for (const auto& gruppe : Gruppenfeld) {
        const int n = static_cast<int>(gruppe.size());
        if (n == 0) continue;
        if (FeldMaximum(gruppe, n) != FeldMinimum(gruppe, n)) streuung = true;
        if (n > 2) grossGenug = true;
    }
    if (!grossGenug || k < 2) return BrownForsytheNichtPruefbar;
    if (!streuung) return BrownForsytheOhneStreuung;

    int klein = 0, N = 0;
    std::vector<std::vector<long double>> abw(k);
    for (int j = 0; j < k; ++j) {
        auto& gruppe = Gruppenfeld[j];
        if (gruppe.size() < 20) ++klein;
        N += static_cast<int>(gruppe.size());
        Sortiere(std::span<double>(gruppe));
        const long double median = Median(gruppe);
        for (double x : gruppe) abw[j].push_back(std::fabs(x - median));
    }
    korrigiert = klein >= 2;

    long double gesamt = 0.0L, quadrate = 0.0L;
    std::vector<long double> mittel(k, 0.0L);
    for (int j = 0; j < k; ++j) {
        for (long double z : abw[j]) {
            mittel[j] += z;
            quadrate += z * z;
        }
        gesamt += mittel[j];
        if (!abw[j].empty()) mittel[j] /= abw[j].size();
    }
    gesamt /= N;

    long double ssb = 0.0L, ssw = 0.0L, satterthwaite = 0.0L;
    for (int j = 0; j < k; ++j) {
        const auto n = static_cast<long double>(abw[j].size());
        ssb += n * (mittel[j] - gesamt) * (mittel[j] - gesamt);
        long double ss = 0.0L;
        for (long double z : abw[j]) ss += (z - mittel[j]) * (z - mittel[j]);
        ssw += ss;
        // A group of one value adds nothing (and would divide 0 by 0).
        if (ss > 0) satterthwaite += ss * ss / (n - 1);
    }

    // Deviations constant within every group: rounding noise only, relative to the deviations' size.
    const long double nullGrenze = 1e-12L * quadrate;
    if (ssw <= nullGrenze) return ssb <= nullGrenze ? 1.0L : 0.0L;

    const long double F = (N - k) * ssb / ((k - 1) * ssw);
    const long double df2 = korrigiert ? ssw * ssw / satterthwaite : static_cast<long double>(N - k);
    if (statistik) *statistik = {F, static_cast<long double>(k - 1), df2};
    return FVerteilungP(static_cast<double>(F), k - 1, static_cast<double>(df2), false);
}

bool VarianzgleichheitGegeben(long double p, double niveau) {
    return p != BrownForsytheNichtPruefbar && niveau < p;
}

std::vector<std::string> VarianzgleichheitBlock(long double p, bool korrigiert, bool gegeben,
                                                const std::string& pText, const std::string& niveauText,
                                                const VarianzgleichheitTexte& texte) {
    if (p == BrownForsytheNichtPruefbar) {
        std::vector<std::string> zeilen{texte.nichtPruefbar, texte.zuGering};
        if (!texte.folge.empty()) zeilen.push_back(texte.folge);
        return zeilen;
    }
    return {
        gegeben ? texte.gegeben : texte.nichtGegeben,
        korrigiert ? "     Brown-Forsythe-Test (mit Satterthwaite Korrektur)" : "     Brown-Forsythe-Test",
        "     p = " + pText + " bei einem Signifikanzniveau von " + niveauText};
}

}  // namespace vek
