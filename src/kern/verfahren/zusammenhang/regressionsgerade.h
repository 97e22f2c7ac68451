#pragma once
// One least-squares regression line y = a + b x and everything the regression dialogs do per line:
// the fit from the sums (extended precision), the residuals, the prerequisite checks on them
// (normality, Durbin-Watson d, homoscedasticity by Spearman's rs of x and |e|, no extreme outliers by
// the box-plot fences Q1 - 3 IQR, Q3 + 3 IQR), the removal of outlying pairs, the merging of pairs
// with equal x, and the report of the line with the t-tests of a and b and the analysis of variance.
// The texts of a single line and of one line among several (indented, numbered "a1", "b1", ...)
// differ only in the ways Geradentexte states.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kern/bericht/bericht.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// The least-squares fit of n pairs.
struct Geradenanpassung {
    int n = 0;
    long double Sx = 0, Sxx = 0, Sy = 0, Syy = 0, Sxy = 0;
    long double SxxStrich = 0, SyyStrich = 0;  // n Σx² - (Σx)², n Σy² - (Σy)², from centred sums
    long double b = 0, a = 0, r = 0;           // slope, intercept, Pearson r (only when both primes != 0)
    long double SPxy = 0, SSx = 0, SSy = 0;  // Σ(x - x̄)(y - ȳ), Σ(x - x̄)², Σ(y - ȳ)²
    long double s2 = 0;   // Σe²/(n - 2), 0 when Σe² is zero against SSy
    long double SEb = 0;  // sqrt(s2/SSx)
    double yMin = 0, yMax = 0;

    bool YKonstant() const { return yMax == yMin; }
    // b and a exist: neither x nor y is constant (their centred sums are not exactly 0).
    bool Berechenbar() const { return SxxStrich != 0 && SyyStrich != 0; }
};

// x[i], y[i] the i-th pair (0-based), n >= 3.
Geradenanpassung GeradeAnpassen(std::span<const double> x, std::span<const double> y);

// e_i = y_i - (b x_i + a), in the order of the pairs.
std::vector<double> Residuen(const Geradenanpassung& g, std::span<const double> x, std::span<const double> y);

// The decimals a coefficient is written with from its standard error: how often it must be
// multiplied by 10 to reach 1, at most 9 (0 when it is already >= 1).
int StellenAusFehler(long double standardfehler);

// ---------------------------------------------------------------- options of the prerequisites

// An edit value with its text as typed (the report echoes the text).
struct Optionswert {
    double Wert = 0;
    std::string Text;
};

// The prerequisites chosen on the options page: a level or deviation when the box is ticked.
struct Regressionsvoraussetzungen {
    std::optional<Optionswert> Normal;       // α_N, box `Normal`, field `option2`
    std::optional<Optionswert> Unabhaengig;  // δ, box `Resi_unab`, field `option4`
    std::optional<Optionswert> Homo;         // α_H, box `Homo`, field `option3`
    bool Ausreisser = true;                  // box `Ausr`
};

// The option fields of the prerequisite group "Voraussetzungen", in the order of the page.
std::vector<Feldbeschreibung> Voraussetzungsfelder();
// Radio group `Nachkomma` "Nachkommastellen Geradengleichung": all decimals (0) or from the mean error
// (1, the default).
Feldbeschreibung Nachkommafeld();
// The fields of the group "Zusatzinformationen" (`Pearson`, `Wertetabelle` with the caption given and
// the result-grid page "Wertetabelle", `ANOVA`) and the radio groups `Nachkomma` and `Multiple_x`.
std::vector<Feldbeschreibung> Regressionszusatzfelder(const std::string& wertetabelle);

// The checks of α_N, δ and α_H, each only when its box is ticked, in this order; the first failure
// shows its box and gives nothing.
std::optional<Regressionsvoraussetzungen> VoraussetzungenLesen(Rechnung& r);

// ---------------------------------------------------------------- texts of one line among several

struct Geradentexte {
    std::string Einzug;  // before every line that starts at the margin: "" or five blanks
    std::string Nummer;  // "" or "1", "2": "a1", "SE[b1]", "y1 = ", "Variable 1"
    std::string Variablen = "den beiden Variablen";  // the closing of the correlation's decision
    bool Geradenkopf = true;          // "Lineare Regressionsgerade: y = a + b x" above the equation
    bool Standardfehlerzeile = true;  // "Standardfehler der Regression s = "
};

// ---------------------------------------------------------------- prerequisites on the residuals

// "Voraussetzung Normalverteilung der Residuen ist [nicht ]erfüllt:", the test and its "p = " line, an
// empty line. Fulfilled when p exceeds α_N by more than 1e-9.
bool NormalverteilungDerResiduen(Bericht& b, std::span<const double> e, const Optionswert& niveau,
                                 int standardNV, const std::string& einzug = {});

// Durbin-Watson d = Σ(e_i - e_(i-1))² / Σe²; nothing when Σe² is exactly 0.
std::optional<long double> DurbinWatson(std::span<const double> e);
// The block "keine Autokorrelation der Residuen": fulfilled when 2 - δ <= d <= 2 + δ; not testable
// (and not fulfilled) when the residuals have no variance.
bool KeineAutokorrelation(Bericht& b, std::span<const double> e, const Optionswert& abweichung,
                          const std::string& einzug = {});

// The block "Homoskedastizität": Spearman's rs of x and |e| (midranks, tie correction), p two-sided
// from t with n - 2 degrees of freedom; fulfilled when p exceeds α_H by more than 1e-9.
bool Homoskedastizitaet(Bericht& b, std::span<const double> x, std::span<const double> e,
                        const Optionswert& niveau, const std::string& einzug = {});

// The box-plot fences of extreme outliers of one variable: Q1 - 3 IQR and Q3 + 3 IQR with the
// quartiles of the system's rule and IQR = |Q3 - Q1|.
struct Zaun {
    long double unten = 0, oben = 0;
    bool Drin(double v) const { return v >= unten && v <= oben; }
};
Zaun ZaunBerechnen(std::span<const double> werte);

// True when no x and no y lies outside its fences.
bool OhneAusreisser(std::span<const double> x, std::span<const double> y);

// Removes every pair whose x or y lies outside its fences (fences of the values before removal);
// the number removed.
int AusreisserEntfernen(std::vector<double>& x, std::vector<double>& y);

// Pairs with equal x (exact comparison) replaced by one pair (x, mean of their y), appended at the
// end in ascending order of x; the other pairs keep their order. True when any pairs were merged.
bool GleicheXZusammenfassen(std::vector<double>& x, std::vector<double>& y);

// ---------------------------------------------------------------- the report of a line with results

struct Geradenoptionen {
    bool Korrelation = true;      // `Pearson`
    bool Varianzanalyse = false;  // `ANOVA`
    bool FesteStellen = false;    // `Nachkomma` = 0: a and b with NachkommaIrrtum decimals
    Signifikanzniveau Alpha;      // `option1`
};

// What a regression dialog reads before its first line: α (`option1`), then the prerequisites, then
// the line's options; the first failing check gives nothing.
struct Geradeneinstellungen {
    Regressionsvoraussetzungen Voraussetzungen;
    Geradenoptionen Optionen;
};
std::optional<Geradeneinstellungen> GeradeneinstellungenLesen(Rechnung& r);

// The decimals of a and b (step of the equation): NachkommaIrrtum when fixed, else from the standard
// errors sqrt(Σx²/(n Σx² - (Σx)²)) s and sqrt(n/(n Σx² - (Σx)²)) s with s = sqrt(Σe²/(n - 2)).
struct Geradenstellen {
    int a = 0, b = 0;
};
Geradenstellen StellenBestimmen(const Geradenanpassung& g, std::span<const double> e, bool fest,
                                int nachkommaIrrtum);

// a + (" + " + b when b > 0, else " - " + |b|) + " " + variable, each with its decimals: "1,9 + 0,53 x".
std::string Geradenterm(const Zahlformat& z, long double a, long double b, const Geradenstellen& stellen,
                        const std::string& variable);

// "     y = " + a + " + " b / " - " |b| + " x" (with the line's number in y and x).
std::string Gleichung(const Zahlformat& z, long double a, long double b, const Geradenstellen& stellen,
                      const std::string& nummer = {});

// Standard error of r, sqrt((1 - r²) / (n - 2)), and the t of r, r / SE[r] (n - 2 degrees of freedom;
// |r| < 1).
long double KorrelationSE(long double r, int n);
long double KorrelationT(long double r, int n);

// The correlation block: einzug + "Pearson Korrelationskoeffizient r = ", R², the adjusted R², SE[r] and
// the t-test of r (n - 2 degrees of freedom; not when |r| = 1), p two-sided and, with ZeigeHypothesen,
// the decision closing with "zwischen " + variablen.
void Korrelationsblock(Bericht& b, long double r, int n, const Signifikanzniveau& alpha,
                       const std::string& einzug, const std::string& variablen);

// The equation, the correlation block, the standard error and the tests of a and b, and the analysis of
// variance, as chosen; `e` are the residuals of the line.
void GeradeBerichten(Bericht& b, const Geradenanpassung& g, std::span<const double> e,
                     const Geradenoptionen& optionen, const Geradentexte& texte = {});

}  // namespace vek
