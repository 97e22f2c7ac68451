#pragma once
// "Anpassungstests": observed frequencies in k categories against the uniform distribution, a Poisson
// distribution fitted to them, expected frequencies the user gives, or Benford's law for the leading
// digits of data values; Pearson's chi-square test (Yates' correction for two categories) or the G
// test with Williams' correction, chosen by the user or from the data, after rules on the size of
// the expected frequencies at three levels of strictness.
#include <string>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {

class TAnpassung {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// Items of the radio groups, in the dialog's order.
enum class Anpassungstest { ChiQuadrat = 0, G = 1, Automatisch = 2 };
enum class Pruefstufe { Streng = 0, Mild = 1, Keine = 2 };
enum class Erwartung { Gleich = 0, Poisson = 1, Vorgegeben = 2, Benford = 3 };

// Expected frequencies: N/k each; a Poisson distribution with lambda the mean of the counts 0, 1, 2,
// ... the categories stand for (lambda is returned); n (log10(d + 1) - log10(d)) for the digits 1..9.
std::vector<long double> Gleichverteilung(const std::vector<long double>& o);
std::vector<long double> Poissonverteilung(const std::vector<long double>& o, long double* lambda = nullptr);
std::vector<long double> Benfordverteilung(long double n);
// The first significant digit 1..9 of a number as typed (sign, zeros and separators skipped); 0 when
// it has none.
int FuehrendeZiffer(const std::string& text);

// The test the data choose under "Automatische Wahl": the G test when some |O - E| >= E.
Anpassungstest AutomatischeWahl(const std::vector<long double>& o, const std::vector<long double>& e);

// Pearson's chi-square; with two categories each term is (|O - E| - c)^2 / E with Yates' c = 0.5,
// capped at |O - E| so a perfect fit gives 0.
long double ChiQuadratAnpassung(const std::vector<long double>& o, const std::vector<long double>& e);
// G = 2 sum O ln(O / E) divided by Williams' q = 1 + (k^2 - 1) / (6 N (k - 1)); needs every O, E > 0.
long double GAnpassung(const std::vector<long double>& o, const std::vector<long double>& e, long double n);

// The prerequisite block: its report lines (without "Testen der Voraussetzungen:") and whether it
// passes. `verteilung` is the distribution whose rules apply (a given one with all expectations equal
// counts as uniform).
struct Voraussetzungsblock {
    std::vector<std::string> Zeilen;
    bool Erfuellt = true;
};
Voraussetzungsblock AnpassungsvoraussetzungenPruefen(const std::vector<long double>& e, long double n,
                                                     Anpassungstest test, Pruefstufe stufe,
                                                     Erwartung verteilung, double alpha, char dezimaltrenner);

}  // namespace vek
