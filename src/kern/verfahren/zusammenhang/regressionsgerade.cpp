/*
 * Fits one least-squares line in extended precision, derives its residuals, tests the regression
 * prerequisites on them, reads the dialog's options for these steps and writes the report of the
 * line. Geradenanpassung ties the steps together: GeradeAnpassen fills it, and Residuen,
 * StellenBestimmen, Varianzanalyse and GeradeBerichten only read it. GeradeBerichten also takes
 * the residuals as a separate span and recomputes Σe² from them, so that span must belong to the
 * same fit. The option readers stop at the first failing field, after Rechnung has been told the
 * error, and then give nothing.
 */
#include "kern/verfahren/zusammenhang/regressionsgerade.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/gleichheit.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/spearman.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/beschreibung/deskriptiv.h"

namespace vek {

// Works in two passes over the pairs: raw sums and the y range first, then deviations from the
// means. Example x = 1,2,3, y = 2,4,7: means 2 and 13/3, SSx = 2, SPxy = 5, so b = 2.5, a = -2/3,
// SSy = 114/9 and r ≈ 0.993.
Geradenanpassung GeradeAnpassen(std::span<const double> x, std::span<const double> y) {
    Geradenanpassung g;
    g.n = static_cast<int>(x.size());
    const long double n = g.n;
    // Seeding with y[0] keeps the minimum and maximum inside the data; empty input leaves both at
    // 0.
    g.yMin = g.yMax = y.empty() ? 0 : y[0];
    for (std::size_t i = 0; i < x.size(); ++i) {
        g.Sx += x[i];
        g.Sy += y[i];
        g.yMin = std::min(g.yMin, y[i]);
        g.yMax = std::max(g.yMax, y[i]);
    }
    // Two-pass centred sums: n Σx² - (Σx)² on raw sums loses every digit when the offset of x is large
    // against its spread (time stamps in seconds).
    const long double mx = g.n ? g.Sx / n : 0, my = g.n ? g.Sy / n : 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double dx = x[i] - mx, dy = y[i] - my;
        g.SSx += dx * dx;
        g.SSy += dy * dy;
        g.SPxy += dx * dy;
    }
    // The raw sums are rebuilt from the centred ones (Σx² = SSx + n x̄²), and n·SSx stands for n
    // Σx² - (Σx)² without its cancellation.
    g.Sxx = g.SSx + n * mx * mx;
    g.Syy = g.SSy + n * my * my;
    g.Sxy = g.SPxy + n * mx * my;
    g.SxxStrich = n * g.SSx;
    g.SyyStrich = n * g.SSy;
    // With constant x or y, b, a, r, s2 and SEb all stay 0.
    if (!g.Berechenbar()) return g;
    g.b = g.SPxy / g.SSx;
    g.a = my - mx * g.b;
    g.r = g.SPxy / std::sqrt(g.SSx * g.SSy);
    // For n <= 2 there are no residual degrees of freedom, so s2 and SEb stay 0. In the example
    // the residuals are 1/6, -1/3 and 1/6, so ssRes = 1/6, s2 = 1/6 and SEb = sqrt(1/12) ≈ 0.289.
    if (g.n > 2) {
        // The residual sum from the centred residuals (SSy - SPxy²/SSx cancels when r is near ±1);
        // zero when it is zero against the total sum of squares it is part of.
        long double ssRes = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const long double e = (y[i] - my) - g.b * (x[i] - mx);
            ssRes += e * e;
        }
        if (Null(ssRes, g.SSy)) ssRes = 0;
        g.s2 = ssRes / (n - 2);
        g.SEb = std::sqrt(g.s2 / g.SSx);
    }
    return g;
}

// Each difference is taken in long double and narrowed only at the end. The loop runs over
// x.size(), so y needs at least as many values.
std::vector<double> Residuen(const Geradenanpassung& g, std::span<const double> x,
                             std::span<const double> y) {
    std::vector<double> e(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        e[i] = static_cast<double>(static_cast<long double>(y[i]) - (g.b * x[i] + g.a));
    return e;
}

// Example se = 0.0042: 0.042, 0.42, 4.2, giving 3. Zero and NaN never satisfy se >= 1, so both end
// at the cap of 9.
int StellenAusFehler(long double se) {
    int stellen = 0;
    while (stellen < 9 && !(se >= 1)) {
        se *= 10;
        ++stellen;
    }
    return stellen;
}

// ---------------------------------------------------------------- options

std::vector<Feldbeschreibung> Voraussetzungsfelder() {
    using A = Feldbeschreibung::Art;
    // The defaults are α_N = 0.1, δ = 0.5 and α_H = 0.05. Each value field names its box in
    // Freigabe, and VoraussetzungenLesen reads a field only when its box is on.
    return InGruppe(
        "Voraussetzungen",
        {
            {.Name = "Normal", .Typ = A::Haken, .Beschriftung = "  Normalverteilung:", .Vorgabe = "an"},
            {.Name = "option2",
             .Beschriftung = "Signifikanzniveau",
             .Vorgabe = "0.1",
             .Freigabe = "Normal",
             .Meldungsname = "Signifikanzniveau für Test auf Normalverteilung"},
            {.Name = "Resi_unab", .Typ = A::Haken, .Beschriftung = "  Residuen unabhängig:", .Vorgabe = "an"},
            {.Name = "option4",
             .Beschriftung = "max. Abweichung von 2,0",
             .Vorgabe = "0.5",
             .Freigabe = "Resi_unab",
             .Meldungsname = "Abweichung für Test auf Unabhängigkeit"},
            {.Name = "Homo", .Typ = A::Haken, .Beschriftung = "  Homoskedastizität:", .Vorgabe = "an"},
            {.Name = "option3",
             .Beschriftung = "Signifikanzniveau",
             .Vorgabe = "0.05",
             .Freigabe = "Homo",
             .Meldungsname = "Signifikanzniveau für Test auf Homoskedastizität"},
            {.Name = "Ausr",
             .Typ = A::Haken,
             .Beschriftung = "  Keine Ausreißer:   Boxplot-Kriterien für extreme Ausreißer",
             .Vorgabe = "an"},
        });
}

Feldbeschreibung Nachkommafeld() {
    return {.Name = "Nachkomma",
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = "Nachkommastellen Geradengleichung",
            .Eintraege = {"  maximale Anzahl  (eventuell leere Genauigkeit)",
                          "  in Abhängigkeit vom mittleren Fehler"},
            .Vorgabe = "1"};
}

// Nachkomma and Multiple_x are appended after the group returned by InGruppe, not inside it.
std::vector<Feldbeschreibung> Regressionszusatzfelder(const std::string& wertetabelle) {
    using A = Feldbeschreibung::Art;
    std::vector<Feldbeschreibung> felder =
        InGruppe("Zusatzinformationen",
                 {
                     {.Name = "Pearson",
                      .Typ = A::Haken,
                      .Beschriftung = "  Korrelation und Bestimmtheitsmaß",
                      .Vorgabe = "an"},
                     {.Name = "Wertetabelle",
                      .Typ = A::Haken,
                      .Beschriftung = wertetabelle,
                      .Vorgabe = "an",
                      .Seite = "Wertetabelle"},
                     {.Name = "ANOVA", .Typ = A::Haken, .Beschriftung = "  Varianzanalyse", .Vorgabe = "aus"},
                 });
    felder.push_back(Nachkommafeld());
    felder.push_back({.Name = "Multiple_x",
                      .Typ = A::Auswahl,
                      .Beschriftung = "Gleichgroße Werte der unabhängigen Variablen",
                      .Eintraege = {"  Werte der abhängigen Variablen beibehalten",
                                    "  Werte der abhängigen Variablen ersetzen"},
                      .Vorgabe = "0"});
    return felder;
}

// The fields are checked in a fixed order (normality, independence, homoscedasticity). The helper
// lambda pairs the parsed level with the text as typed, so the report can echo the user's own
// spelling.
std::optional<Regressionsvoraussetzungen> VoraussetzungenLesen(Rechnung& r) {
    Regressionsvoraussetzungen v;
    const auto niveau = [&r](const char* feld) -> std::optional<Optionswert> {
        const auto w = r.Niveau(feld);
        if (!w) return std::nullopt;
        return Optionswert{*w, r.Text(feld)};
    };
    // The assignment inside the condition both stores the level and tests it; a failed level ends
    // the read before the other boxes are looked at.
    if (r.An("Normal") && !(v.Normal = niveau("option2"))) return std::nullopt;
    if (r.An("Resi_unab")) {
        // δ is not a significance level, so it is checked here by hand: it must be present,
        // numeric and within [0, 2]. The first failing rule decides the message, so "3" reports
        // "zu groß".
        const std::string& text = r.Text("option4");
        const std::string name = "Abweichung für Test auf Unabhängigkeit";
        const auto d = ZahlLesen(text, r.Format());
        std::string fehler;
        if (text.empty())
            fehler = "Keine " + name + " eingegeben!";
        else if (!d)
            fehler = name + " ist keine Zahl!";
        else if (*d > 2)
            fehler = name + " zu groß (höchstens 2,0)!";
        else if (*d < 0)
            fehler = name + " zu klein!";
        if (!fehler.empty()) {
            // The error points to the options page.
            r.Fehler({fehler, SeiteOptionen});
            return std::nullopt;
        }
        // Reached only when no error text was set, so d holds a number in [0, 2].
        v.Unabhaengig = Optionswert{*d, text};
    }
    if (r.An("Homo") && !(v.Homo = niveau("option3"))) return std::nullopt;
    v.Ausreisser = r.An("Ausr");
    return v;
}

// α is read first; when it fails, the prerequisites are never read and no further error can
// appear.
std::optional<Geradeneinstellungen> GeradeneinstellungenLesen(Rechnung& r) {
    const auto alpha = r.Signifikanz("option1");
    if (!alpha) return std::nullopt;
    auto voraussetzungen = VoraussetzungenLesen(r);
    if (!voraussetzungen) return std::nullopt;
    return Geradeneinstellungen{.Voraussetzungen = std::move(*voraussetzungen),
                                .Optionen = {.Korrelation = r.An("Pearson"),
                                             .Varianzanalyse = r.An("ANOVA"),
                                             .FesteStellen = r.Index("Nachkomma") == 0,
                                             .Alpha = *alpha}};
}

// ---------------------------------------------------------------- prerequisites

namespace {

// p exceeds the level by more than 1e-9.
bool Erfuellt(double p, double niveau) { return p - niveau > ToleranzOhneEinheit; }

// The empty or "nicht " insert switches between the two verdicts without changing the rest of the
// sentence.
std::string Kopf(const std::string& einzug, const std::string& was, bool erfuellt) {
    return einzug + "Voraussetzung " + was + " ist " + (erfuellt ? "" : "nicht ") + "erfüllt:";
}

}  // namespace

// The verdict line comes first and the test details follow it; the return value reports whether p
// cleared the level.
bool NormalverteilungDerResiduen(Bericht& b, std::span<const double> e, const Optionswert& niveau,
                                 int standardNV, const std::string& einzug) {
    const Normalitaetsbefund befund = NormalitaetPruefen(e, standardNV);
    const bool ok = Erfuellt(befund.p, niveau.Wert);
    b.Zeile(Kopf(einzug, "Normalverteilung der Residuen", ok));
    Normalitaetszeilen(b, befund, {niveau.Wert, niveau.Text});
    b.Leerzeile();
    return ok;
}

// Values near 2 mean no first-order autocorrelation. Example e = 1, -1, 1: Σe² = 3, the squared
// differences 4 + 4 = 8, so d ≈ 2.67. The comparison with 0 is exact, so tiny nonzero residuals
// still give a value.
std::optional<long double> DurbinWatson(std::span<const double> e) {
    long double q = 0, d = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        q += static_cast<long double>(e[i]) * e[i];
        if (i > 0) {
            const long double diff = static_cast<long double>(e[i]) - e[i - 1];
            d += diff * diff;
        }
    }
    if (q == 0) return std::nullopt;
    return d / q;
}

bool KeineAutokorrelation(Bericht& b, std::span<const double> e, const Optionswert& abweichung,
                          const std::string& einzug) {
    const std::string was = "keine Autokorrelation der Residuen";
    const auto d = DurbinWatson(e);
    bool ok = false;
    if (!d) {
        b.Zeile(einzug + "Voraussetzung " + was + " ist nicht testbar.");
        b.Zeile("     Varianz der Residuen beträgt 0.");
    } else {
        // With δ = 0.5 the accepted band is [1.5, 2.5], so the d ≈ 2.67 above fails.
        ok = 2 - abweichung.Wert <= *d && *d <= 2 + abweichung.Wert;
        b.Zeile(Kopf(einzug, was, ok));
        b.Zeile("     Durbin-Watson-Test");
        b.Zeile("     d = " + b.Pruef(*d) + " bei einer maximalen Abweichung von 2,0 um " + abweichung.Text);
    }
    b.Leerzeile();
    return ok;
}

// Ranks x against the absolute residuals: a significant rank correlation means the spread of the
// residuals changes with x, so the check passes only when p stays above α_H.
bool Homoskedastizitaet(Bericht& b, std::span<const double> x, std::span<const double> e,
                        const Optionswert& niveau, const std::string& einzug) {
    std::vector<double> betrag(e.size());
    std::transform(e.begin(), e.end(), betrag.begin(), [](double v) { return std::fabs(v); });
    const Rangkorrelation k = SpearmanRang(x, betrag);
    bool ok = false;
    // When no rank correlation can be computed, the check counts as not fulfilled.
    if (!k.berechenbar) {
        b.Zeile(einzug + "Voraussetzung Homoskedastizität ist nicht testbar.");
        b.Zeile("     Varianz der Residuen beträgt 0.");
    } else {
        ok = Erfuellt(k.p, niveau.Wert);
        b.Zeile(Kopf(einzug, "Homoskedastizität", ok));
        b.Zeile("     Spearmans Rang-Korrelationskoeffizient");
        b.Zeile("     p = " + b.Irrtum(k.p) + " bei einem Signifikanzniveau von " + niveau.Text);
    }
    b.Leerzeile();
    return ok;
}

// The values are copied and sorted before QuartileBerechnen, and the caller's span is left
// untouched. Example Q1 = 2, Q3 = 5: IQR = 3 and the fences are -7 and 14.
Zaun ZaunBerechnen(std::span<const double> werte) {
    std::vector<double> s(werte.begin(), werte.end());
    Sortiere(std::span<double>(s));
    const Quartile q = QuartileBerechnen(s);
    const long double iqr = std::fabs(q.oben - q.unten);
    return {q.unten - 3 * iqr, q.oben + 3 * iqr};
}

bool OhneAusreisser(std::span<const double> x, std::span<const double> y) {
    const Zaun zx = ZaunBerechnen(x), zy = ZaunBerechnen(y);
    return std::all_of(x.begin(), x.end(), [&](double v) { return zx.Drin(v); }) &&
           std::all_of(y.begin(), y.end(), [&](double v) { return zy.Drin(v); });
}

// The fences come from all pairs before any removal, so dropping one pair cannot move them. The
// in-place compaction keeps the order and keeps x[j] and y[j] paired. Example fences [-7, 14] for
// both: the pair (20, 3) goes and 1 is returned.
int AusreisserEntfernen(std::vector<double>& x, std::vector<double>& y) {
    const Zaun zx = ZaunBerechnen(x), zy = ZaunBerechnen(y);
    std::size_t j = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (zx.Drin(x[i]) && zy.Drin(y[i])) {
            x[j] = x[i];
            y[j] = y[i];
            ++j;
        }
    const int entfernt = static_cast<int>(x.size() - j);
    x.resize(j);
    y.resize(j);
    return entfernt;
}

// Example x = 1,2,2,3, y = 5,6,8,9: x = 2 occurs twice, so the result is x = 1,3,2 and y = 5,9,7.
// The merged pairs come out in map order, which is ascending x.
bool GleicheXZusammenfassen(std::vector<double>& x, std::vector<double>& y) {
    std::map<double, int> anzahl;
    for (const double v : x) ++anzahl[v];
    std::map<double, long double> summe;
    std::vector<double> nx, ny;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Every x was counted above, so this lookup never adds a key.
        if (anzahl[x[i]] >= 2) {
            summe[x[i]] += y[i];
        } else {
            nx.push_back(x[i]);
            ny.push_back(y[i]);
        }
    }
    // Without any repeated x the vectors are left as they were.
    if (summe.empty()) return false;
    for (const auto& [wert, s] : summe) {
        nx.push_back(wert);
        ny.push_back(static_cast<double>(s / anzahl[wert]));
    }
    x = std::move(nx);
    y = std::move(ny);
    return true;
}

// ---------------------------------------------------------------- report

Geradenstellen StellenBestimmen(const Geradenanpassung& g, std::span<const double> e, bool fest,
                                int nachkommaIrrtum) {
    // Fixed mode gives a and b the same count and ignores the residuals.
    if (fest) return {nachkommaIrrtum, nachkommaIrrtum};
    long double q = 0;
    for (const double v : e) q += static_cast<long double>(v) * v;
    // s is rebuilt from the residuals passed in; this needs n > 2.
    const long double s = std::sqrt(q / (g.n - 2));
    // SE[a] = sqrt(Σx²/(n SSx)) s and SE[b] = sqrt(1/SSx) s. In the example s ≈ 0.408, so SE[a] ≈
    // 0.624 and SE[b] ≈ 0.289, giving 1 decimal each.
    return {StellenAusFehler(std::sqrt(g.Sxx / g.SxxStrich) * s),
            StellenAusFehler(std::sqrt(g.n / g.SxxStrich) * s)};
}

std::string Geradenterm(const Zahlformat& z, long double a, long double b, const Geradenstellen& st,
                        const std::string& variable) {
    // The sign is written as its own operator and b as its magnitude, so no "+ -" appears. b =
    // -0.4 yields " - " followed by 0.4; b = 0 also takes the " - " branch.
    return z.Fest(a, 10, st.a) + (b > 0 ? " + " : " - ") + z.Fest(std::fabs(b), 10, st.b) + " " + variable;
}

std::string Gleichung(const Zahlformat& z, long double a, long double b, const Geradenstellen& st,
                      const std::string& nummer) {
    return "     y" + nummer + " = " + Geradenterm(z, a, b, st, "x" + nummer);
}

// In the example, r² ≈ 0.987 and n = 3 give SE[r] ≈ 0.115 and t ≈ 8.66.
long double KorrelationSE(long double r, int n) { return std::sqrt((1 - r * r) / (n - 2)); }

long double KorrelationT(long double r, int n) { return r / KorrelationSE(r, n); }

void Korrelationsblock(Bericht& b, long double r, int n, const Signifikanzniveau& alpha,
                       const std::string& einzug, const std::string& variablen) {
    const long double r2 = r * r;
    b.Zeile(einzug + "Pearson Korrelationskoeffizient r = " + b.Pruef(r));
    b.Zeile("     Bestimmtheitsmaß R² = " + b.Pruef(r2));
    // The adjusted R² is ((n - 1) r² - 1)/(n - 2); the example gives 2·0.987 - 1 ≈ 0.974.
    b.Zeile("     Korrigiertes Bestimmtheitsmaß adj. R² = " + b.Pruef(((n - 1) * r2 - 1) / (n - 2)));
    double p = 0;
    // At |r| = 1 the t value has no finite value, so only SE[r] = 0 is shown and p stays 0.
    if (std::fabs(r) != 1) {
        const long double se = KorrelationSE(r, n), t = KorrelationT(r, n);
        b.Zeile("     Standardfehler Korrelationskoeffizient SE[r] = " + b.Pruef(se));
        b.Zeile("     Prüfgröße t = " + b.Pruef(t) + " mit " + std::to_string(n - 2) + " Freiheitsgraden.");
        p = TVerteilungP(static_cast<double>(t), n - 2);
    } else {
        b.Zeile("     Standardfehler Korrelationskoeffizient SE[r] = " + b.Pruef(0));
        b.Zeile("     Angabe der Prüfgröße mathematisch nicht möglich.");
    }
    b.Zeile("     Irrtumswahrscheinlichkeit p (zweiseitig) = " + b.Irrtum(p));
    // When hypotheses are hidden, the block ends after p.
    if (!b.Optionen().ZeigeHypothesen) return;
    const std::string anfang = "     Bei einem Signifikanzniveau von " + alpha.Text;
    if (!NullhypotheseVerwerfen(p, alpha.Wert)) {
        b.Zeile(anfang + " kann daher von keiner Korrelation");
        b.Zeile("     zwischen " + variablen + " ausgegangen werden.");
    } else {
        b.Zeile(anfang + " besteht damit eine Korrelation");
        b.Zeile("     zwischen " + variablen + ".");
    }
}

namespace {

// A cell of the analysis-of-variance table: the text padded with blanks to its column's width, so the
// columns line up in the monospaced report, in saved text and in print.
std::string Spalte(const std::string& text, std::size_t breite) {
    // Width in characters, not bytes: the texts hold umlauts in UTF-8.
    std::size_t zeichen = 0;
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted, so "ä" counts as
    // one character.
    for (const unsigned char c : text) zeichen += (c & 0xC0) != 0x80;
    // At least one blank is always added, so an over-long cell still stays apart from the next
    // one. Example "Abweichungsquelle" has 17 characters and gets 7 blanks to reach 24.
    return text + std::string(zeichen < breite ? breite - zeichen : 1, ' ');
}

constexpr std::size_t kQuelle = 24, kFG = 8, kSS = 22;

void Varianzanalyse(Bericht& b, const Geradenanpassung& g, const Geradenoptionen& o, const Geradentexte& t,
                    const std::vector<std::string>& einflusszeilen) {
    b.Leerzeile();
    // Without spread in x there is no regression sum of squares, so no table is written.
    if (g.SSx == 0) {
        b.Zeile(t.Einzug + "Durchführung der Varianzanalyse mathematisch nicht möglich.");
        return;
    }
    const bool hyp = b.Optionen().ZeigeHypothesen;
    const int df = g.n - 2;
    b.Zeile(t.Einzug + "Varianzanalyse");
    if (hyp) {
        b.Zeile("     FG: Anzahl der Freiheitsgrade");
        b.Zeile("     SS: Sum of Squares, Summe der quadrierten Abweichungen");
        b.Zeile("     MS: Mean Square, mittlere quadratische Abweichung");
    }
    b.Leerzeile();
    // The regression sum is SPxy²/SSx, taken from the centred sums; the example gives 25/2 = 12.5.
    const long double ssReg = g.SPxy * g.SPxy / g.SSx;
    const long double ssRes = g.s2 * df;  // the centred residual sum, zero against SSy as in the fit
    const std::string e = "     ";
    b.Zeile(e + Spalte("Abweichungsquelle", kQuelle) + Spalte("FG", kFG) + Spalte("  SS", kSS) + "  MS");
    b.Zeile(e + std::string(102, '-'));
    b.Zeile(e + Spalte("Lineare Regression", kQuelle) + Spalte("1", kFG) + Spalte(b.Pruef(ssReg), kSS) +
            b.Pruef(ssReg));
    b.Zeile(e + Spalte("Residuen", kQuelle) + Spalte(std::to_string(df), kFG) + Spalte(b.Pruef(ssRes), kSS) +
            b.Pruef(ssRes / df));
    // The total row has no MS column.
    b.Zeile(e + Spalte("Gesamt", kQuelle) + Spalte(std::to_string(g.n - 1), kFG) + b.Pruef(g.SSy));
    b.Leerzeile();
    double p = 0;
    // With a zero residual sum, F has no finite value and p stays 0. Example: 12.5 / (1/6 / 1) =
    // 75 with 1 and 1 degrees of freedom.
    if (ssRes != 0) {
        const long double F = ssReg / (ssRes / df);
        b.Zeile("     Prüfgröße F = " + b.Pruef(F) + " mit 1," + std::to_string(df) + " Freiheitsgraden.");
        p = FVerteilungP(static_cast<double>(F), 1, df, false);
    } else {
        b.Zeile("     Prüfgröße F kann nicht angegeben werden.");
    }
    b.Zeile("     Irrtumswahrscheinlichkeit p (einseitig) = " + b.Irrtum(p));
    if (hyp) {
        const bool verworfen = NullhypotheseVerwerfen(p, o.Alpha.Wert);
        // Uses the lines built by GeradeBerichten: [0] opens the sentence, [1] says no influence,
        // [2] says a significant influence.
        b.Zeile(einflusszeilen[0]);
        b.Zeile(einflusszeilen[verworfen ? 2 : 1]);
    }
}

}  // namespace

// Writes in a fixed order: equation, correlation block, standard error, tests of a and b, then the
// analysis of variance, each as the options and texts choose.
void GeradeBerichten(Bericht& b, const Geradenanpassung& g, std::span<const double> e,
                     const Geradenoptionen& o, const Geradentexte& t) {
    const bool hyp = b.Optionen().ZeigeHypothesen;
    const std::string& nr = t.Nummer;
    const std::string& E = t.Einzug;
    const long double n = g.n;
    const int df = g.n - 2;
    const std::string dfText = " mit " + std::to_string(df) + " Freiheitsgraden.";
    const std::string niveauAnfang = "     Bei einem Signifikanzniveau von " + o.Alpha.Text;
    const auto pZeile = [&b](double p) {
        b.Zeile("     Irrtumswahrscheinlichkeit p (zweiseitig) = " + b.Irrtum(p));
    };

    const Geradenstellen stellen = StellenBestimmen(g, e, o.FesteStellen, b.Optionen().NachkommaIrrtum);
    if (t.Geradenkopf) b.Zeile(E + "Lineare Regressionsgerade: y = a + b x");
    b.Zeile(Gleichung(b.Zahlen(), g.a, g.b, stellen, nr));
    b.Leerzeile();

    if (o.Korrelation) {
        Korrelationsblock(b, g.r, g.n, o.Alpha, E, t.Variablen);
        b.Leerzeile();
    }

    // Σe² comes from the span passed in, not from g.s2, so the standard error shown reflects e
    // exactly as given.
    long double q = 0;
    for (const double v : e) q += static_cast<long double>(v) * v;
    if (t.Standardfehlerzeile) {
        b.Zeile(E + "Standardfehler der Regression s = " + b.Pruef(std::sqrt(q / (n - 2))));
        b.Leerzeile();
    }

    const std::string variable = nr.empty() ? "" : " " + nr;
    // These three lines are shared by the slope test and the ANOVA decision, so both word the
    // finding about b the same way.
    const std::vector<std::string> einfluss = {
        niveauAnfang + " hat die unabhängige Variable" + variable,
        "     keinen Einfluss auf die abhängige Variable" + variable + " (b" + nr + "=0).",
        "     einen signifikanten Einfluss auf die abhängige Variable" + variable + " (b" + nr + "<>0)."};
    // When x is constant, neither a nor b gets a test block.
    if (g.SSx != 0) {
        const long double xq = g.Sx / n;
        // SE[a] = sqrt((x̄²/SSx + 1/n) s2); in the example, sqrt((4/2 + 1/3)/6) ≈ 0.624, the same
        // value as in StellenBestimmen.
        const long double seA = std::sqrt((xq * xq / g.SSx + 1 / n) * g.s2);
        // A zero standard error (for example s2 = 0 on a perfect fit) would make t unbounded, so
        // the tests of a and b are skipped together.
        if (seA != 0 && g.SEb != 0) {
            // In the example tA ≈ -0.667/0.624 ≈ -1.07 and tB ≈ 2.5/0.289 ≈ 8.66, the same as the
            // t of r.
            const long double tA = g.a / seA, tB = g.b / g.SEb;
            const double pA = TVerteilungP(static_cast<double>(tA), df);
            const double pB = TVerteilungP(static_cast<double>(tB), df);
            b.Zeile(E + "Achsenabschnitt a" + nr + " = " + b.Zahlen().Fest(g.a, 10, stellen.a));
            b.Zeile("     Standardfehler Achsenabschnitt SE[a" + nr + "] = " + b.Pruef(seA));
            b.Zeile("     Prüfgröße t = " + b.Pruef(tA) + dfText);
            pZeile(pA);
            if (hyp) {
                if (!NullhypotheseVerwerfen(pA, o.Alpha.Wert)) {
                    b.Zeile(niveauAnfang + " ist der Achsenabschnitt a" + nr);
                    b.Zeile("     daher nicht von Null verschieden.");
                } else {
                    b.Zeile(niveauAnfang + " ist damit der Achsenabschnitt a" + nr +
                            " von Null verschieden.");
                }
            }
            b.Leerzeile();
            b.Zeile(E + "Steigung b" + nr + " = " + b.Zahlen().Fest(g.b, 10, stellen.b));
            b.Zeile("     Standardfehler Steigung SE[b" + nr + "] = " + b.Pruef(g.SEb));
            b.Zeile("     Prüfgröße t = " + b.Pruef(tB) + dfText);
            pZeile(pB);
            if (hyp) {
                b.Zeile(einfluss[0]);
                b.Zeile(einfluss[NullhypotheseVerwerfen(pB, o.Alpha.Wert) ? 2 : 1]);
            }
        }
    }
    // The analysis of variance runs whatever the test blocks above did; it checks SSx itself.
    if (o.Varianzanalyse) Varianzanalyse(b, g, o, t, einfluss);
}

}  // namespace vek
