/*
 * Runs the one-sample t-test dialog. Rechnen reads the column, the significance level, the
 * comparison value and, when the check is ticked, the normality level, returning at the first
 * failure. A failed normality check or a sample without variance stops the t-test; the user is
 * then asked whether WilcoxonAlternative should append the Wilcoxon report instead. Otherwise
 * TTestEineStichprobe supplies mean, t and P for the decision block. Columns are indexed from 1,
 * so element 0 is never a value.
 */
#include "kern/verfahren/eine_stichprobe/t_test_1.h"

#include <cmath>

#include "kern/numerik/sortieren.h"
#include "kern/numerik/verteilungen.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/hypothesen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/eine_stichprobe/wilcoxon.h"

namespace vek {

namespace {

// Starts with a line break so that it reads as a second line under whichever message it is
// appended to.
const char* const WilcoxonFrage = "\n\rSoll der Wilcoxon-Test für eine Stichprobe durchgeführt werden?";

// The Wilcoxon test for one sample on the same values and options (correction for non-integer rank
// sums on), its lines 1 to 27 appended to the report.
void WilcoxonAlternative(Rechnung& r, const std::vector<double>& spalte, bool einseitig, double mu0,
                         double alpha) {
    r.Zeile("Als Alternative wird der Wilcoxon-Test für eine Stichprobe durchgeführt.");
    r.Leerzeile();
    // Zeile1 receives a copy of the column, so the engine can overwrite it with differences while
    // the caller's column stays intact.
    Zweistichprobenfeld stichproben{spalte, {}};
    // The column's element 0 is not a value, so a column of size 5 holds n = 4 values.
    const int n = static_cast<int>(spalte.size()) - 1;
    const Wilcoxonergebnis erg =
        WilcoxonEineStichprobe(stichproben, n, einseitig, true, mu0, alpha, r.Optionen(), r.Format());
    r.Zeilen(erg.Ergebniszeilen, 1, 27);
}

}  // namespace

EinstichprobenT TTestEineStichprobe(std::span<const double> x, double mu0) {
    EinstichprobenT e;
    const long double n = static_cast<long double>(x.size());
    e.Freiheitsgrade = static_cast<int>(x.size()) - 1;
    const Zentralsummen z = ZentralsummenBerechnen(x);
    e.Mittelwert = z.Mittelwert;
    // The two-value minimum checked in Rechnen keeps n - 1 at 1 or more. s is set even for a
    // sample without variance.
    e.s = std::sqrt(z.S2 / (n - 1));

    // Equal values leave a rounding residue in the mean, hence the shared rule rather than s == 0.
    if (z.KeineVarianz) {
        e.streuungslos = true;
        return e;
    }
    // Example: n = 4, mean 5, mu0 = 4, s = 1 give t = 2 * 1 / 1 = 2 with 3 degrees of freedom.
    e.t = std::sqrt(n) * (e.Mittelwert - mu0) / e.s;
    e.P = TVerteilungP(static_cast<double>(e.t), e.Freiheitsgrade);
    return e;
}

const Verfahren& TT_Test_1::Beschreibung() {
    static const Verfahren v{
        .Name = "T_Test_1",
        .Fenstertitel = "t-Test für eine Stichprobe",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder = {Fragestellungsfeld(), Signifikanzfeld(), Vergleichswertfeld(),
                   InGruppe("Voraussetzung", Normalverteilungsfeld()),
                   InGruppe("Voraussetzung", Normalverteilungsniveau("option3"))},
        .Hilfekontexte = {80, 81, 82},
        .Rechnen = &TT_Test_1::Rechnen,
    };
    return v;
}

Ergebnis TT_Test_1::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto spalte = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 2,
                                     "Zu wenig Daten (mindestens 2 Werte erforderlich)!"});
    if (!spalte) return r.Ende();
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const auto mu0 = r.Zahl("option2");
    if (!mu0) return r.Ende();
    const bool normal = r.An("Normal");
    std::optional<Signifikanzniveau> niveauNormal;
    if (normal) {
        niveauNormal = r.Signifikanz("option3");
        if (!niveauNormal) return r.Ende();
    }
    // Read before the branches, because both Wilcoxon fallbacks need it as well as the decision
    // block.
    const bool einseitig = EinseitigGefragt(r);
    const int n = static_cast<int>(spalte->size()) - 1;
    const std::span<const double> x = EinsBisN(*spalte, static_cast<std::size_t>(n));

    // The prerequisite is tested before any t statistic exists. On failure the procedure ends here
    // whatever the user answers.
    if (normal && !VoraussetzungNormalverteilung(r, x, *niveauNormal)) {
        if (rueckfragen.FrageJaNein(std::string("Voraussetzung Normalverteilung ist nicht erfüllt!") +
                                    WilcoxonFrage))
            WilcoxonAlternative(r, *spalte, einseitig, *mu0, niveau->Wert);
        return r.Ende();
    }

    const EinstichprobenT e = TTestEineStichprobe(x, *mu0);
    if (e.streuungslos) {
        if (rueckfragen.FrageJaNein(std::string("Auswertung mathematisch nicht möglich!") + WilcoxonFrage))
            WilcoxonAlternative(r, *spalte, einseitig, *mu0, niveau->Wert);
        return r.Ende();
    }

    r.Stichprobengroesse(n);
    r.Zeile("Vergleichswert = " + r.Text("option2"));
    r.Zeile("Mittelwert der Stichprobe = " + r.Pruef(e.Mittelwert));
    r.Leerzeile();
    const std::string tZeile = "     Prüfgröße t = " + r.Pruef(e.t) + " (mit " +
                               std::to_string(e.Freiheitsgrade) + " Freiheitsgraden)";
    // The flag tells the block whether the sample mean lies at or above mu0.
    Entscheidungsblock(r, Vergleichswerthypothesen, tZeile, e.P, einseitig, e.Mittelwert >= *mu0, *niveau);
    return r.Ende();
}

}  // namespace vek
