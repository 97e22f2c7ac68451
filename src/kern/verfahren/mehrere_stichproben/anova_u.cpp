/*
 * Computes the one-way analysis of variance for unpaired samples and runs its dialog.
 * Varianzanalyse builds the table from the samples alone. Rechnen reads the samples and levels and
 * checks normality and equal variances through the shared anova helpers. When a check fails or the
 * table has no residual variance, it may switch to the Kruskal-Wallis test if the user agrees.
 * Otherwise it prints the table, the F test and its decision, an optional residual table and the
 * pairwise comparisons, which receive the table's means, MS_R and its degrees of freedom.
 */
#include "kern/verfahren/mehrere_stichproben/anova_u.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kern/bericht/entscheidung.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/mehrere_stichproben/kruskal_wallis.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"
#include "kern/verfahren/mehrere_stichproben/varianzanalyse.h"
#include "kern/verfahren/zwei_stichproben/t_test_2.h"

namespace vek {

// Works in two passes. First the sample totals, in long double, give each mean (stored rounded to
// double) and the grand mean M = T/N. The second pass sums SS_A and SS_R from deviations from
// those stored means. For {1,2,3}, {4,5,6}, {7,8,9}: means 2, 5, 8, M = 5, SS_A = 3·(9 + 0 + 9) =
// 54, SS_R = 6, FG 2 and 6, MS_A = 27, MS_R = 1, F = 27.
Varianztafel Varianzanalyse(const Mehrstichprobenfeld& feld) {
    Varianztafel t;
    const int k = feld.k();
    long double T = 0;
    int N = 0;
    for (int j = 1; j <= k; ++j) {
        long double Tj = 0;
        for (const double x : feld.Probe(j)) Tj += x;
        t.Mittel.push_back(static_cast<double>(Tj / feld.n(j)));
        T += Tj;
        N += feld.n(j);
    }
    const long double M = T / N;
    for (int j = 1; j <= k; ++j) {
        // Uses the double mean that the report prints and the residuals later subtract, so all
        // three rest on the same value.
        const long double mj = t.Mittel[static_cast<std::size_t>(j - 1)];
        t.SSA += feld.n(j) * (mj - M) * (mj - M);
        for (const double x : feld.Probe(j)) t.SSR += (x - mj) * (x - mj);
    }
    t.FG1 = k - 1;
    t.FG2 = N - k;
    t.MSA = t.SSA / t.FG1;
    t.MSR = t.SSR / t.FG2;
    // A relative test: SS_R at most 1e-12 of the total counts as no residual variance, and when
    // both sums are zero, 0 <= 0 holds as well. F and p then keep their defaults 0 and 1.
    t.ohneRestvarianz = t.SSR <= 1e-12L * (t.SSA + t.SSR);
    if (!t.ohneRestvarianz) {
        t.F = t.MSA / t.MSR;
        t.p = FVerteilungP(static_cast<double>(t.F), t.FG1, t.FG2, false);
    }
    return t;
}

namespace {

using namespace paarvergleich;

// Appended to the reason passed to ausweichen, so each question states its cause before asking.
constexpr const char* KruskalFrage = "\n\rSoll der Kruskal-Wallis-Test durchgeführt werden?";

}  // namespace

const Verfahren& TANOVA_U::Beschreibung() {
    static const Verfahren v{
        .Name = "ANOVA_U",
        .Fenstertitel = "Einfaktorielle Varianzanalyse für ungepaarte Stichproben",
        .Tabellen = {Probentabelle()},
        .Felder = {Signifikanzfeld(),
                   InGruppe("Voraussetzungen", Normalverteilungsfeld("  Normalverteilung:")),
                   InGruppe("Voraussetzungen", Normalverteilungsniveau("option2")),
                   InGruppe("Voraussetzungen", anova::Varianzfeld()),
                   InGruppe("Voraussetzungen", anova::Varianzniveau()),
                   InGruppe("Zusatzinformationen", anova::Residuenfeld()), anova::Paarvergleichsfeld()},
        .Hilfekontexte = {200, 201, 202, 203},
        .Rechnen = &TANOVA_U::Rechnen,
        .Ergebnistabellen = {"Residuen"},
        .Berichtstitel = "Einfaktorielle ANOVA für ungepaarte Stichproben",
        .Ergebnisformen = {anova::Residuenform()},
        .Drucktitel = "einfaktorielle ANOVA für ungepaarte Stichproben",
        .Ergebnisdrucktitel = "ANOVA für ungepaarte Stichproben",
    };
    return v;
}

Ergebnis TANOVA_U::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto gelesen = ProbenLesen(r, 2);
    if (!gelesen) return r.Ende();
    const Mehrstichprobenfeld& feld = *gelesen;
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    // Both checks are optional. Each level is read only when its check is on, and a level that
    // fails to read ends the run.
    const bool normal = r.An("Normal"), varianz = r.An("Varianz");
    std::optional<double> niveauNormal, niveauVarianz;
    if (normal && !(niveauNormal = r.Niveau("option2"))) return r.Ende();
    if (varianz && !(niveauVarianz = r.Niveau("option3"))) return r.Ende();
    const double alpha = niveau->Wert;
    const int k = feld.k();
    const int verfahren = std::max(0, r.Index("Paarvergleiche"));
    // The t-test pairs use option3 as their variance level even when the variance check is off; a
    // text that is no level there counts as 0.1.
    double alphaVarianz = 0.1;
    if (niveauVarianz) {
        alphaVarianz = *niveauVarianz;
    } else if (const auto z = ZahlLesen(r.Text("option3"), r.Format()); z && *z > 0 && *z < 1) {
        alphaVarianz = *z;
    }

    bool kruskal = false;
    // Stores the answer in kruskal and returns it; a yes at any question turns the rest of the run
    // into the Kruskal-Wallis test.
    const anova::Ausweichen ausweichen = [&](const std::string& grund) {
        return kruskal = rueckfragen.FrageJaNein(grund + KruskalFrage);
    };
    if (normal && !anova::NormalitaetAllerProben(r, feld, *niveauNormal, ausweichen)) return r.Ende();
    // Skipped once the normality check has already switched to Kruskal-Wallis, so the user is not
    // asked a second time.
    if (varianz && !kruskal &&
        !anova::VarianzgleichheitAllerProben(
            r, feld, *niveauVarianz, "     Stichprobenumfänge für Brown-Forsythe-Test zu gering", ausweichen))
        return r.Ende();
    if (kruskal) {
        r.Zeile("Als Alternative wird der Kruskal-Wallis-Test durchgeführt.");
        r.Leerzeile();
    }
    Stichprobengroessen(r, feld);
    // Computed before the branch because its means are printed and its ohneRestvarianz decides
    // whether the F test can run.
    const Varianztafel t = Varianzanalyse(feld);
    if (kruskal) {
        Medianzeilen(r, feld);
    } else {
        for (int j = 1; j <= k; ++j)
            r.Zeile("Mittelwert der Stichprobe " + std::to_string(j) + " = " +
                    r.Pruef(t.Mittel[static_cast<std::size_t>(j - 1)]));
        r.Leerzeile();
        // A table without residual variance offers the switch. Declining ends the report;
        // accepting sets kruskal, so the next branch runs Kruskal-Wallis instead.
        if (t.ohneRestvarianz) {
            r.Zeile("Durchführung der Varianzanalyse ist mathematisch nicht möglich.");
            if (!ausweichen("Durchführung der Varianzanalyse mathematisch nicht möglich!")) return r.Ende();
            r.Leerzeile();
        }
    }
    // Tested separately from the branch above because the question asked there can set kruskal.
    if (kruskal) {
        // Dunn's procedure is used for the pairs here, whatever pairwise procedure was chosen for
        // the ANOVA.
        const Kruskalergebnis e =
            KruskalWallisKern(feld, kruskal::Dunn, alpha, r.Limit(), rueckfragen, r.Optionen(), r.Format());
        r.Zeilen(e.Mehrstichprobenzeilen, 1, e.Zeilen);
        return r.Ende();
    }

    anova::Hypothesenzeilen(r);
    r.Zeile(anova::Tafelkopf(32));
    r.Zeile("     " + std::string(102, '-'));
    r.Zeile(anova::Tafelzeile("     Zwischen Stichproben", t.FG1, r.Pruef(t.SSA), r.Pruef(t.MSA), 32));
    r.Zeile(anova::Tafelzeile("     Innerhalb Stichproben", t.FG2, r.Pruef(t.SSR), r.Pruef(t.MSR), 32));
    r.Zeile(anova::Tafelzeile("     Gesamt", t.FG1 + t.FG2, r.Pruef(t.SSA + t.SSR), "", 32));
    r.Leerzeile();
    r.Zeile("     Prüfgröße F = " + r.Pruef(t.F) + " mit " + std::to_string(t.FG1) + "," +
            std::to_string(t.FG2) + " Freiheitsgraden.");
    r.Zeile("     Irrtumswahrscheinlichkeit p = " + r.Irrtum(t.p));
    r.Leerzeile();
    // Computed even when hypotheses are hidden, because the pairwise comparisons receive it.
    const bool verworfen = NullhypotheseVerwerfen(t.p, alpha);
    if (r.Optionen().ZeigeHypothesen) r.Zeile(Entscheidungszeile(verworfen, *niveau));

    Ergebnis ergebnis;
    // The residual of value i of sample j is x_ij - m_j, placed in cell (j, i) and taken against
    // the same rounded means as the table.
    if (r.An("Resi")) {
        Tabelle residuen(15, 300);
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= feld.n(j); ++i)
                residuen.Setzen(j, i,
                                anova::Residuumtext(feld.Probe(j)[static_cast<std::size_t>(i - 1)] -
                                                        t.Mittel[static_cast<std::size_t>(j - 1)],
                                                    r.Zahlen()));
        ergebnis.Ergebnistabellen.push_back(std::move(residuen));
    }

    // t-tests: the two-sided p of the unpaired t-test, as that test writes it.
    anova::Paarvergleiche(
        r, *niveau,
        {.verfahren = verfahren,
         .verworfen = verworfen,
         .mittel = t.Mittel,
         .fg = t.FG2,
         .standardfehler =
             [&](int a, int b) { return std::sqrt(t.MSR / 2 * (1.0L / feld.n(a) + 1.0L / feld.n(b))); },
         .tTest = [&](int i, int j) -> std::optional<double> {
             const TTestUngepaartErgebnis e = TTestUngepaart(feld.Probe(i), feld.Probe(j), false, alpha,
                                                             alphaVarianz, r.Optionen(), r.Format());
             if (!e.Berechenbar) return std::nullopt;
             // The p is rounded as the report prints it, so the adjusted decisions follow the
             // displayed value. A pair that cannot be computed yields no p.
             return WieGeschrieben(static_cast<double>(e.p), r.Zahlen());
         }});
    // r.Ende() builds its own Ergebnis, so the residual tables are moved into it afterwards.
    Ergebnis bericht = r.Ende();
    bericht.Ergebnistabellen = std::move(ergebnis.Ergebnistabellen);
    return bericht;
}

}  // namespace vek
