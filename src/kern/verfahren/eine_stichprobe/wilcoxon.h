#pragma once
// Wilcoxon signed-rank tests: the engines for one sample against a comparison value and for paired
// samples, which write their report into the numbered line buffer (lines 1 to 27), and the procedure
// "Wilcoxon-Test für eine Stichprobe". The paired procedure (zwei_stichproben/wilcoxon_2.h) and the
// t-test's alternative use the engines from here: the paired test is this test on the differences.
//
// The error probabilities are always exact (numerik/rangverteilungen/wilcoxon_verteilung.h); with `korrektur`
// a rank sum that is not a whole number (midranks of ties) takes the linear interpolation between its
// neighbours.
#include "kern/bericht/zeilenpuffer.h"
#include "kern/format.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"

namespace vek {

// What an engine hands back: its report lines and, for callers that decide on their own (multiple
// comparisons), the figures behind them.
struct Wilcoxonergebnis {
    Zeilenpuffer Ergebniszeilen;  // slots 1..27 are the report, "#" where a line is left out
    int nStrich = 0;              // number of non-zero differences
    double TPlus = 0, TMinus = 0, T = 0;
    double p = 1;           // two-sided
    double p1 = 1, p2 = 1;  // one-sided: against hypothesis 1 (greater) and 2 (smaller)
};

// One sample: the n values in stichproben.Zeile1[1..n] against `vergleichswert`. `einseitig` is the
// first item of "Fragestellung", `alpha` the significance level (written in general notation in the
// decision lines). Afterwards Zeile1 holds the signed non-zero differences and Zeile2 their absolute
// values, at 1..n' (the entries after n' are unspecified).
Wilcoxonergebnis WilcoxonEineStichprobe(Zweistichprobenfeld& stichproben, int n, bool einseitig,
                                        bool korrektur, double vergleichswert, double alpha,
                                        const GlobaleOptionen& optionen, const Formateinstellungen& format);

// Paired samples: the n pairs Zeile1[i], Zeile2[i], differences Zeile1 - Zeile2; otherwise as above.
Wilcoxonergebnis WilcoxonGepaart(Zweistichprobenfeld& stichproben, int n, bool einseitig, bool korrektur,
                                 double alpha, const GlobaleOptionen& optionen,
                                 const Formateinstellungen& format);

// Check box `Korrektur` of both Wilcoxon dialogs (ticked at first): the correction for rank sums that
// are not whole numbers.
Feldbeschreibung WilcoxonKorrekturfeld();

class TWilcoxon_1 {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
