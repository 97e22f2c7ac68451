/*
 * Carries out the paired t-test. It reads the options, forms the row-wise differences and checks
 * the normality of the differences and, if enabled, that the columns are not negatively
 * correlated. A failed check, or differences without spread, asks whether to run the paired
 * randomization test instead; Yes skips every remaining step and runs it, No ends the calculation.
 * If nothing fails, the one-sample t-test of the differences against 0 is reported with the means,
 * the mean difference and the decision block.
 */
#include <string>
#include <vector>

#include "kern/numerik/sortieren.h"
#include "kern/numerik/spearman.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/hypothesen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/eine_stichprobe/t_test_1.h"
#include "kern/verfahren/zwei_stichproben/randomisierungstests.h"
#include "kern/verfahren/zwei_stichproben/t_test_2.h"

namespace vek {

namespace {

// The leading line break separates this question from the reason that anbieten puts in front of
// it.
const char* const RandomisierungFrage =
    "\n\rSoll der Randomisierungstest für gepaarte Stichproben durchgeführt werden?";

const Voraussetzungskopf DifferenzenKopf{"Voraussetzung Normalverteilung der Differenzen ist erfüllt:",
                                         "Voraussetzung Normalverteilung der Differenzen ist nicht erfüllt:"};

constexpr Hypothesentexte Gepaarthypothesen{
    "Nullhypothese: Die Werte der beiden Stichproben sind nicht unterschiedlich groß.",
    "Alternativhypothese: Die Werte der beiden Stichproben unterscheiden sich in der Größe.",
    "Nullhypothese 1: Die Werte der ersten Stichprobe sind höchstens so groß wie die der zweiten.",
    "Alternativhypothese 1: Die Werte der ersten Stichprobe sind größer als die der zweiten.",
    "Nullhypothese 2: Die Werte der ersten Stichprobe sind mindestens so groß wie die der zweiten.",
    "Alternativhypothese 2: Die Werte der ersten Stichprobe sind kleiner als die der zweiten."};

// Spearman's check that the columns are not negatively correlated: it fails only for rs below -0.5
// at an error probability not above the level. Writes its block; false when it fails. A constant
// column has no rank correlation: the check is reported as impossible and counts as passed.
bool KeineNegativeKorrelation(Rechnung& r, std::span<const double> x, std::span<const double> y,
                              const Signifikanzniveau& niveau) {
    // A constant column gives a rank correlation that cannot be computed; the check then writes
    // its note and returns true without computing rs or p.
    const Rangkorrelation k = SpearmanRang(x, y);
    if (!k.berechenbar) {
        r.Zeile("Voraussetzung keine negative Korrelation kann nicht überprüft werden: Stichprobe konstant.");
        r.Leerzeile();
        return true;
    }
    // Example: rs = -0.3 passes whatever p is; rs = -0.8 passes only when VoraussetzungErfuellt
    // accepts p at the chosen level.
    const bool erfuellt = !(k.rs < -0.5) || VoraussetzungErfuellt(k.p, niveau.Wert);
    r.Zeile(erfuellt ? "Voraussetzung keine negative Korrelation ist erfüllt:"
                     : "Voraussetzung keine negative Korrelation ist nicht erfüllt:");
    r.Zeile("     Spearmans Rang-Korrelationskoeffizient rs = " + r.Pruef(k.rs));
    r.Zeile("     p = " + r.Irrtum(k.p) + " bei einem Signifikanzniveau von " + niveau.Text);
    r.Leerzeile();
    return erfuellt;
}

}  // namespace

// The correlation level option3 is enabled only while the N_Korr box is ticked, which it is by
// default.
const Verfahren& TT_Test_2_A::Beschreibung() {
    static const Verfahren v{
        .Name = "T_Test_2_A",
        .Fenstertitel = "t-Test für gepaarte Stichproben",
        .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(),
                   Signifikanzfeld(),
                   Normalverteilungsfeld(),
                   Normalverteilungsniveau("option2"),
                   {.Name = "N_Korr",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Keine negative Korrelation:   Signifikanzniveau",
                    .Vorgabe = "an"},
                   {.Name = "option3",
                    .Vorgabe = "0.05",
                    .Freigabe = "N_Korr",
                    .Meldungsname = "Signifikanzniveau für Korrelation"}},
        .Hilfekontexte = {180, 181, 182},
        .Rechnen = &TT_Test_2_A::Rechnen,
    };
    return v;
}

Ergebnis TT_Test_2_A::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto paare = r.Paare(1, 2);
    if (!paare) return r.Ende();
    const auto alpha = r.Signifikanz("option1");
    if (!alpha) return r.Ende();
    const bool normal = r.An("Normal");
    std::optional<Signifikanzniveau> niveauNormal, niveauKorrelation;
    if (normal) {
        niveauNormal = r.Signifikanz("option2");
        if (!niveauNormal) return r.Ende();
    }
    const bool korrelation = r.An("N_Korr");
    if (korrelation) {
        niveauKorrelation = r.Signifikanz("option3");
        if (!niveauKorrelation) return r.Ende();
    }
    const bool einseitig = EinseitigGefragt(r);
    // n is one less than the row's length, and x and y are the n values EinsBisN takes from each
    // row, so the differences pair entries with the same index.
    const auto n = static_cast<std::size_t>(paare->Zeile1.size() - 1);
    const std::span<const double> x = EinsBisN(paare->Zeile1, n), y = EinsBisN(paare->Zeile2, n);
    std::vector<double> d(n);
    // The order x − y sets the sign: a positive mean difference means the first sample is larger,
    // which is the direction passed to Entscheidungsblock below.
    for (std::size_t i = 0; i < n; ++i) d[i] = x[i] - y[i];

    // Each failed check may hand over to the randomization test; No ends the computation.
    bool alternative = false;
    // The answer is stored in alternative; the !alternative guards below skip the later checks and
    // the t-test once the user has said Yes.
    const auto anbieten = [&](const std::string& grund) {
        alternative = rueckfragen.FrageJaNein(grund + RandomisierungFrage);
        return alternative;
    };
    // The checks short-circuit: normality is tested only when enabled, and the question is asked
    // only on failure. No returns at once, Yes sets alternative and falls through to the
    // randomization test.
    if (normal && !VoraussetzungNormalverteilung(r, d, *niveauNormal, DifferenzenKopf) &&
        !anbieten("Voraussetzung Normalverteilung der Differenzen ist nicht erfüllt!"))
        return r.Ende();
    if (!alternative && korrelation && !KeineNegativeKorrelation(r, x, y, *niveauKorrelation) &&
        !anbieten("Voraussetzung keine negative Korrelation ist nicht erfüllt!"))
        return r.Ende();
    EinstichprobenT t;
    if (!alternative) {
        t = TTestEineStichprobe(d, 0);
        // Differences without spread leave t undefined; this case is offered the same way out as a
        // failed check.
        if (t.streuungslos && !anbieten("Auswertung mathematisch nicht möglich!")) return r.Ende();
    }
    if (alternative) {
        r.Zeile("Als Alternative wird der Randomisierungstest für gepaarte Stichproben durchgeführt.");
        r.Leerzeile();
        // The randomization test receives the full paired rows together with the value of the
        // level, not the trimmed spans.
        GepaartRandomisieren(r, *paare, 0, einseitig, alpha->Wert);
        return r.Ende();
    }

    r.Stichprobengroesse(static_cast<long>(n));
    r.Zeile("Mittelwert der Stichprobe 1 = " + r.Pruef(ZentralsummenBerechnen(x).Mittelwert));
    r.Zeile("Mittelwert der Stichprobe 2 = " + r.Pruef(ZentralsummenBerechnen(y).Mittelwert));
    r.Leerzeile();
    r.Zeile("Mittlere Differenz = " + r.Pruef(t.Mittelwert));
    r.Leerzeile();
    const std::string tZeile = "     Prüfgröße t = " + r.Pruef(t.t) + " mit " +
                               std::to_string(t.Freiheitsgrade) + " Freiheitsgraden";
    // The question is named also when the hypotheses are not shown.
    if (!einseitig && !r.Optionen().ZeigeHypothesen) r.Zeile("Zweiseitige Fragestellung:");
    // The direction flag t.Mittelwert > 0 lets the block tell which one-sided hypothesis the data
    // point to.
    Entscheidungsblock(r, Gepaarthypothesen, tZeile, t.P, einseitig, t.Mittelwert > 0, *alpha);
    return r.Ende();
}

}  // namespace vek
