#pragma once
// The Friedman test for k >= 3 paired samples (treatments in columns, blocks in rows): the engine
// `FriedmanKern`, which the dialog here and the paired analysis of variance (as its alternative)
// call, and the procedure "Friedman-Test".
//
// Fr from the within-block midranks with its tie correction; the error probability exact by counting
// every within-block arrangement for small designs (friedman_exakt.h), otherwise from Fisher's z, the
// F distribution (upper tail; Satterthwaite's denominator degrees of freedom from k = 6 on) or the
// chi-square distribution; then one of six pairwise procedures (paarvergleiche.h).
#include <string>

#include "kern/bericht/zeilenpuffer.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/optionen.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rechnung/stichproben.h"
#include "kern/rueckfragen.h"

namespace vek {

namespace friedman {
// The pairwise procedures by their index in "Paarvergleiche".
enum Paarverfahren : int {
    KeinePaarvergleiche = 0,
    Dunnett = 1,
    Nemenyi = 2,
    SiegelCastellan = 3,
    WBonferroni = 4,
    WHolm = 5,
    WHochberg = 6
};
}  // namespace friedman

// Whether the exact error probability is attempted (k = 3 and n <= 9, k = 4 and n <= 5, k = 5 and
// n <= 3), and whether the user is asked first (n from 6, 4, 3 on).
bool FriedmanExaktMoeglich(int k, int n);
bool FriedmanExaktFragen(int k, int n);

struct Friedmanergebnis {
    Zeilenpuffer Mehrstichprobenzeilen;  // the report in slots 1..Zeilen, "#" where a line is left out
    int Zeilen = 0;
    long double Fr = 0;      // without tie correction
    long double Frkorr = 0;  // Fr / C with ties, else Fr
    int Verbundgruppen = 0;  // g
    bool exakt = false;
    bool angehalten = false;  // the exact count stopped early
    std::string Verteilung;   // "Fishersche Z", "Chi²", "F" or "F[S]" for an approximation
    long double p = 0;
};

// The k treatments in `feld` (k >= 3, all of the same n >= 2 blocks), the pairwise procedure, the
// level. Asks "Können Sie solange warten?" before a long exact count; the time limit runs from the
// answer (or from the start when nothing is asked) and also bounds the pairwise Wilcoxon tests.
Friedmanergebnis FriedmanKern(const Mehrstichprobenfeld& feld, int verfahren, double alpha, Zeitlimit& limit,
                              Rueckfragen& rueckfragen, const GlobaleOptionen& optionen,
                              const Formateinstellungen& format);

class TFried {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

}  // namespace vek
