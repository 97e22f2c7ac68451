#pragma once
// The t-tests for two samples: "t-Test für ungepaarte Stichproben" (the pooled test when the
// Brown-Forsythe test lets the variances count as equal, Welch's test otherwise) and "t-Test für
// gepaarte Stichproben" (Student's t of the differences, with Spearman's check that the columns are not
// negatively correlated). When normality, the correlation check or the spread of the differences
// fails they offer the randomization test (or, beyond 1000 unpaired values, the robust rank-order test).
#include <span>

#include "kern/bericht/zeilenpuffer.h"
#include "kern/format.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

struct TTestUngepaartErgebnis {
    Zeilenpuffer Ergebniszeilen;  // slots 1..27 ("#" where a line is left out)
    bool Berechenbar = false;     // false: the statistic does not exist, slots 1..11 are the report
    long double pVarianz = 0;     // Brown-Forsythe; 999 when it cannot be checked
    bool Gepoolt = false;         // variances taken as equal: pooled test, else Welch's
    long double t = 0, df = 0, p = 1, p1 = 1, p2 = 1;

    int LetzteZeile() const { return Berechenbar ? 27 : 11; }
};

// The unpaired t-test engine on x (row 1) and y (row 2), n1, n2 >= 2. Brown-Forsythe decides the
// method at level alphaVarianz; `alpha` and alphaVarianz are written in general notation. The
// statistic does not exist when neither sample has any spread (the shared zero-variance rule).
TTestUngepaartErgebnis TTestUngepaart(std::span<const double> x, std::span<const double> y, bool einseitig,
                                      double alpha, double alphaVarianz, const GlobaleOptionen& optionen,
                                      const Formateinstellungen& format);

class TT_Test_2_U {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

class TT_Test_2_A {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
