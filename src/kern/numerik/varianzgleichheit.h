#pragma once
// Equality of variances: the Brown-Forsythe test (Brown and Forsythe 1974), a one-way analysis of
// variance of the absolute deviations from the group medians, with Satterthwaite's degrees of freedom
// for the denominator when at least two groups have fewer than 20 values.
#include <string>
#include <vector>

namespace vek {

// Reserved results of BrownForsythe.
inline constexpr long double BrownForsytheNichtPruefbar = 999.0L;  // no group has more than 2 values
inline constexpr long double BrownForsytheOhneStreuung = 1.0L;     // every group's values are all equal

// The statistic behind a computed p-value.
struct BrownForsytheStatistik {
    long double F = 0, df1 = 0, df2 = 0;
};

// p-value of the Brown-Forsythe test for the groups of the work matrix (one row per group, k >= 2, each
// row holding that group's values). Sorts every row in place. korrigiert: Satterthwaite's degrees of
// freedom were used; statistik, if given, receives F and its degrees of freedom when F was computed
// (left untouched for the reserved results and a zero within-group sum). Within-group sum of squares 0 while
// some group has spread: 1 when the mean deviations of the groups agree too (equal spreads), 0 when they
// differ (no overlap at all).
long double BrownForsythe(std::vector<std::vector<double>>& Gruppenfeld, bool& korrigiert,
                          BrownForsytheStatistik* statistik = nullptr);

// The callers' check: equal variances unless p is the reserved 999 or does not exceed the level.
bool VarianzgleichheitGegeben(long double p, double niveau);

// Texts of the report block; each caller has its own wording.
struct VarianzgleichheitTexte {
    std::string gegeben = "Varianzgleichheit ist gegeben:";
    std::string nichtGegeben = "Varianzgleichheit ist nicht gegeben:";
    std::string nichtPruefbar = "Kriterium Varianzgleichheit kann nicht überprüft werden:";
    std::string zuGering = "     Stichprobenumfänge für Brown-Forsythe-Test zu gering.";
    std::string folge;  // the caller's consequence line after zuGering; left out when empty
};

// The report block: header, test name and p line, or the lines for p = 999. pText is p formatted as an
// error probability, niveauText the level as the caller prints it.
std::vector<std::string> VarianzgleichheitBlock(long double p, bool korrigiert, bool gegeben,
                                                const std::string& pText, const std::string& niveauText,
                                                const VarianzgleichheitTexte& texte);

}  // namespace vek
