#pragma once
// The Kruskal-Wallis test for k >= 3 unpaired samples: the engine `KruskalWallisKern`, which the
// dialog here and the one-way analysis of variance (as its alternative) call, and the procedure
// "Kruskal-Wallis-Test".
//
// H with the tie correction; the error probability exact by counting every arrangement of the ranks
// for small designs (kruskal_exakt.h), otherwise from the F distribution (Iman and Davenport's form
// with N - k - 1 denominator degrees of freedom) or the chi-square distribution; then one of nine
// pairwise procedures (paarvergleiche.h).
#include <string>

#include "kern/bericht/zeilenpuffer.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"
#include "kern/rueckfragen.h"

namespace vek {

namespace kruskal {
// The pairwise procedures by their index in "Paarvergleiche".
enum Paarverfahren : int {
    KeinePaarvergleiche = 0,
    Dunn = 1,
    Nemenyi = 2,
    RangSNK = 3,
    UBonferroni = 4,
    UHolm = 5,
    UHochberg = 6,
    RobustBonferroni = 7,
    RobustHolm = 8,
    RobustHochberg = 9
};
}  // namespace kruskal

// Whether the exact error probability is attempted (k = 3 and N <= 17, k = 4 and N <= 14, k = 5 and
// N <= 13), and whether the user is asked first (N from 12, 10, 9 on).
bool KruskalExaktMoeglich(int k, int N);
bool KruskalExaktFragen(int k, int N);

struct Kruskalergebnis {
    Zeilenpuffer Mehrstichprobenzeilen;  // the report in slots 1..Zeilen, "#" where a line is left out
    int Zeilen = 0;
    long double H = 0;          // without tie correction
    long double Hkorr = 0;      // H / C with ties, else H
    int Verbundgruppen = 0;     // g
    bool ohneStreuung = false;  // every value equal: no statistic, no error probability
    bool exakt = false;
    bool angehalten = false;  // the exact count stopped early
    std::string Verteilung;   // "F" or "Chi²" for an approximation
    long double p = 0;
};

// The samples in `feld` (k >= 3, each n_j >= 1), the pairwise procedure, the level. Asks "Können Sie
// solange warten?" before a long exact count; the time limit runs from the answer (or from the start
// when nothing is asked) and also bounds the pairwise robust rank tests.
Kruskalergebnis KruskalWallisKern(const Mehrstichprobenfeld& feld, int verfahren, double alpha,
                                  Zeitlimit& limit, Rueckfragen& rueckfragen, const GlobaleOptionen& optionen,
                                  const Formateinstellungen& format);

class TKruskal {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
