#include "kern/verfahren/eine_stichprobe/wilcoxon.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "kern/bericht/bericht.h"
#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/gleichheit.h"
#include "kern/numerik/rangbildung.h"
#include "kern/numerik/rangverteilungen/wilcoxon_verteilung.h"
#include "kern/numerik/sortieren.h"
#include "kern/rechnung/hypothesen.h"
#include "kern/rechnung/optionsfelder.h"

namespace vek {

namespace {

// The paired engine's hypotheses; the one-sample engine states those of every one-sample test.
const Hypothesentexte Gepaart{
    "Nullhypothese: Die zentrale Lage der beiden Stichproben unterscheidet sich nicht.",
    "Alternativhypothese: Die zentrale Lage der beiden Stichproben unterscheidet sich.",
    "Nullhypothese 1: Die zentrale Lage der ersten Stichprobe ist höchstens so groß wie die der zweiten.",
    "Alternativhypothese 1: Die zentrale Lage der ersten Stichprobe ist größer als die der zweiten.",
    "Nullhypothese 2: Die zentrale Lage der zweiten Stichprobe ist höchstens so groß wie die der ersten.",
    "Alternativhypothese 2: Die zentrale Lage der zweiten Stichprobe ist größer als die der ersten."};

// Steps shared by both engines once row 1 holds the n differences: zero differences removed, signed
// ranks, exact error probabilities, and the report from line 6 on. Lines 1 to 5 are the caller's.
// Zero differences and ties of |d| by the common rule, relative to `massstab`, the magnitude of the
// data the differences were taken from.
void Auswerten(Zweistichprobenfeld& feld, int n, long double massstab, bool einseitig, bool korrektur,
               double alpha, const GlobaleOptionen& optionen, const Formateinstellungen& format,
               const Hypothesentexte& texte, Wilcoxonergebnis& erg) {
    Zeilenpuffer& z = erg.Ergebniszeilen;
    const Zahlformat zahl(optionen, format);
    std::vector<double>& d = feld.Zeile1;
    std::vector<double>& betrag = feld.Zeile2;
    // Zeile2 is reused for |d| at indices 1..n'; index 0 stays unused.
    betrag.resize(d.size());

    // Compacts the non-zero differences in place. nStrich never exceeds i, so no unread entry is
    // overwritten. Example: d = (_, 2, 0, -1) becomes d[1] = 2, d[2] = -1 with n' = 2.
    int nStrich = 0;
    for (int i = 1; i <= n; ++i) {
        if (Null(d[i], massstab)) continue;
        ++nStrich;
        d[nStrich] = d[i];
        betrag[nStrich] = std::fabs(d[i]);
    }
    erg.nStrich = nStrich;
    if (nStrich == 0) {
        z.Setzen(1, "Es existieren nur Nulldifferenzen.");
        z.Setzen(2, "Die Durchführung des Tests ist daher nicht möglich.");
        for (int nr = 3; nr <= 27; ++nr) z.Unbenutzen(nr);
        return;
    }
    if (optionen.ZeigeStichprobengroesse && nStrich < n)
        z.Setzen(2, "Aufgrund von Nulldifferenzen beträgt die getestete Stichprobengröße jedoch nur n' = " +
                        std::to_string(nStrich));
    z.Setzen(3, "");
    z.Setzen(6, "");

    // Each |d| takes the rank at the first position of the sorted copy that holds exactly its value.
    std::vector<double> sortiert(betrag.begin() + 1, betrag.begin() + 1 + nStrich);
    Sortiere(std::span<double>(sortiert));
    std::vector<double> raenge = sortiert;
    Rangbildung(std::span<double>(raenge), massstab);
    for (int i = 1; i <= nStrich; ++i) {
        // Example: |d| = 3, 1, 2, 2 sorts to 1, 2, 2, 3 with midranks 1, 2.5, 2.5, 4; each 2 finds
        // position 1 and takes 2.5.
        const auto pos = std::lower_bound(sortiert.begin(), sortiert.end(), betrag[i]) - sortiert.begin();
        (d[i] > 0 ? erg.TPlus : erg.TMinus) += raenge[static_cast<std::size_t>(pos)];
    }
    // T is the smaller rank sum, and T- when both are equal. Example: T+ = 8, T- = 2 gives T = 2
    // with TistTMinus.
    const bool TistTMinus = erg.TMinus <= erg.TPlus;
    erg.T = TistTMinus ? erg.TMinus : erg.TPlus;

    // The integer ranks 1..n' give the null distribution even where the observed ranks are midranks.
    const double t = std::floor(erg.T);
    // Example: T = 3.5 gives t = 3 and f = 0.5.
    const double f = erg.T - t;
    // F holds the cumulative probabilities P(S <= t - 1), P(S <= t) and P(S <= t + 1) for n'
    // non-zero differences.
    const auto F = WilcoxonVerteilung(nStrich, static_cast<long>(t) - 1, static_cast<long>(t) + 1);
    const long double Fvor = F[0], Ft = F[1], Fnach = F[2];
    long double unten = Ft, oben = 1 - Fvor;  // P(S <= t), P(S >= t)
    // Without the correction, or for a whole-number T, the fraction is ignored and T counts as t.
    // Example: T = 3.5 gives unten = 0.5 P(S <= 3) + 0.5 P(S <= 4).
    if (korrektur && f != 0) {
        unten = (1 - f) * Ft + f * Fnach;
        oben = (1 - f) * (1 - Fvor) + f * (1 - Ft);
    }
    // A small T- points to positive differences, so p1 (hypothesis 1, greater) is the lower tail
    // of T when T is T-, and the upper tail otherwise; p2 is the other tail.
    erg.p1 = static_cast<double>(TistTMinus ? unten : oben);
    erg.p2 = static_cast<double>(TistTMinus ? oben : unten);
    // T is the smaller sum, so its lower tail doubled is the two-sided value; near the centre it
    // can pass 1, hence the cap.
    erg.p = static_cast<double>(std::min(1.0L, 2 * unten));

    const bool hypothesen = optionen.ZeigeHypothesen;
    const Signifikanzniveau niveau = Signifikanzniveau::Allgemein(alpha, format.Dezimaltrenner);
    const std::vector<std::string> pruefzeilen{
        "     Die Rangsumme der positiven Differenzen beträgt T+ = " + zahl.Allgemein(erg.TPlus),
        "     Die Rangsumme der negativen Differenzen beträgt T- = " + zahl.Allgemein(erg.TMinus),
        "     Prüfgröße T = " + zahl.Allgemein(erg.T)};
    // One null hypothesis from slot nr on: its two lines, an empty line, T+, T-, T and the p line, an
    // empty line and the decision.
    const auto block = [&](int nr, const char* null, const char* alternative, const char* pText, double p,
                           const char* name) {
        std::vector<std::string> zeilen = pruefzeilen;
        zeilen.push_back(std::string(pText) + zahl.Irrtum(p));
        // BlockSetzen returns the next free slot, which the one-sided branch uses to place the
        // second block.
        return BlockSetzen(z, nr, {{null, alternative}, zeilen, p, name}, niveau, hypothesen);
    };
    // With hypotheses shown, the one-sided report starts with its introduction at slot 7 and a
    // blank at 8; the first block always starts at 9.
    if (einseitig) {
        if (hypothesen) {
            z.Setzen(7, EinseitigeEinleitung);
            z.Setzen(8, "");
        }
        const int weiter =
            block(9, texte.nullhypothese1, texte.alternative1,
                  "     Einseitige Irrtumswahrscheinlichkeit p1 = ", erg.p1, "Nullhypothese 1");
        // One empty line separates the two one-sided blocks.
        z.Setzen(weiter, "");
        block(weiter + 1, texte.nullhypothese2, texte.alternative2,
              "     Einseitige Irrtumswahrscheinlichkeit p2 = ", erg.p2, "Nullhypothese 2");
    } else {
        if (hypothesen) z.Setzen(7, "Zweiseitige Fragestellung:");
        block(8, texte.nullhypothese, texte.alternative,
              "     Zweiseitige Irrtumswahrscheinlichkeit p = ", erg.p, "Nullhypothese");
    }
}

// Line 1, the sample size.
void Stichprobenzeile(Zeilenpuffer& z, int n, const GlobaleOptionen& optionen) {
    if (optionen.ZeigeStichprobengroesse) z.Setzen(1, Stichprobengroessezeile(n));
}

}  // namespace

Wilcoxonergebnis WilcoxonEineStichprobe(Zweistichprobenfeld& stichproben, int n, bool einseitig,
                                        bool korrektur, double vergleichswert, double alpha,
                                        const GlobaleOptionen& optionen, const Formateinstellungen& format) {
    Wilcoxonergebnis erg;
    std::vector<double>& x = stichproben.Zeile1;
    const Zahlformat zahl(optionen, format);
    // Taken before the values are shifted, so it is the median of the data, not of the
    // differences.
    const double median = MedianVon(EinsBisN(x, static_cast<std::size_t>(n)));
    // Including |vergleichswert| scales the zero and tie tests to the larger of the data's and the
    // comparison value's magnitude.
    const long double massstab =
        std::fmax(Massstab(EinsBisN(x, static_cast<std::size_t>(n))), std::fabs(vergleichswert));
    // The sample becomes the differences in place, so the caller's values in Zeile1 are lost.
    for (int i = 1; i <= n; ++i) x[i] -= vergleichswert;
    Stichprobenzeile(erg.Ergebniszeilen, n, optionen);
    erg.Ergebniszeilen.Setzen(4, "Vergleichswert = " + zahl.Allgemein(vergleichswert));
    erg.Ergebniszeilen.Setzen(5, "Median der Stichprobe = " + zahl.Pruef(median));
    Auswerten(stichproben, n, massstab, einseitig, korrektur, alpha, optionen, format,
              Vergleichswerthypothesen, erg);
    return erg;
}

Wilcoxonergebnis WilcoxonGepaart(Zweistichprobenfeld& stichproben, int n, bool einseitig, bool korrektur,
                                 double alpha, const GlobaleOptionen& optionen,
                                 const Formateinstellungen& format) {
    Wilcoxonergebnis erg;
    std::vector<double>& x = stichproben.Zeile1;
    const std::vector<double>& y = stichproben.Zeile2;
    const Zahlformat zahl(optionen, format);
    // Both medians and scales are taken first, because Zeile1 is about to hold the differences and
    // Auswerten overwrites Zeile2 with |d|.
    const double median1 = MedianVon(EinsBisN(x, static_cast<std::size_t>(n)));
    const double median2 = MedianVon(EinsBisN(y, static_cast<std::size_t>(n)));
    const long double massstab = std::fmax(Massstab(EinsBisN(x, static_cast<std::size_t>(n))),
                                           Massstab(EinsBisN(y, static_cast<std::size_t>(n))));
    for (int i = 1; i <= n; ++i) x[i] -= y[i];
    Stichprobenzeile(erg.Ergebniszeilen, n, optionen);
    erg.Ergebniszeilen.Setzen(4, "Median der Stichprobe 1 = " + zahl.Pruef(median1));
    erg.Ergebniszeilen.Setzen(5, "Median der Stichprobe 2 = " + zahl.Pruef(median2));
    Auswerten(stichproben, n, massstab, einseitig, korrektur, alpha, optionen, format, Gepaart, erg);
    return erg;
}

// --- the dialogs' computations

Feldbeschreibung WilcoxonKorrekturfeld() {
    // The default "an" makes the correction ticked when the dialog opens.
    return {.Name = "Korrektur",
            .Typ = Feldbeschreibung::Art::Haken,
            .Beschriftung = "  Korrektur für nicht ganzzahlige Prüfgrößen",
            .Vorgabe = "an"};
}

const Verfahren& TWilcoxon_1::Beschreibung() {
    static const Verfahren v{
        .Name = "Wilcoxon_1",
        .Fenstertitel = "Wilcoxon-Test für eine Stichprobe",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder = {Fragestellungsfeld(), Signifikanzfeld(), Vergleichswertfeld(), WilcoxonKorrekturfeld()},
        .Hilfekontexte = {70, 71, 72},
        .Rechnen = &TWilcoxon_1::Rechnen,
    };
    return v;
}

Ergebnis TWilcoxon_1::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    auto x = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 2,
                          "Zu wenig Daten (mindestens 2 Werte erforderlich)!"});
    if (!x) return r.Ende();
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    const auto vergleichswert = r.Zahl("option2");
    if (!vergleichswert) return r.Ende();

    const int n = static_cast<int>(x->size()) - 1;
    // The column is moved rather than copied, since nothing here needs it after the engine changes
    // it.
    Zweistichprobenfeld stichproben{std::move(*x), {}};
    const auto erg = WilcoxonEineStichprobe(stichproben, n, EinseitigGefragt(r), r.An("Korrektur"),
                                            *vergleichswert, *alpha, r.Optionen(), r.Format());
    r.Zeilen(erg.Ergebniszeilen, 1, 27);
    return r.Ende();
}

}  // namespace vek
