#pragma once
// "Test auf Ausreißer": outliers in one sample by the box-plot fences (3 or 1.5 interquartile
// ranges) or by a test for a single outlier under the normal model (Dixon's ratio, Grubbs' T, the
// David-Hartley-Pearson range ratio) with Monte-Carlo p-values from fixed random streams, repeated
// on the sample without the outlier found; the cleaned sample as a result grid.
#include <cstdint>
#include <optional>
#include <span>

#include "kern/numerik/zeitlimit.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

class TOutlier {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The tests by their index in the radio group "Test".
enum class Ausreissertest { Dixon = 2, Grubbs = 3, DavidHartleyPearson = 4 };

// The statistic of a test on n >= 3 sorted values and its suspect: the largest value, the smallest,
// or (David-Hartley-Pearson with equal distances from the mean) both. Not berechenbar when its
// denominator is 0 (a range without spread, or no variance by the shared rule).
struct Ausreisserstatistik {
    long double Wert = 0;
    bool groesster = false, kleinster = false;
    bool berechenbar = true;
};
Ausreisserstatistik AusreisserStatistik(Ausreissertest test, std::span<const double> sortiert);

// Dixon's ratio from the three smallest (klein[0] the smallest) and three largest (gross[0] the
// largest) of n >= 3 values, the values ordered from the suspect on: r10 up to 7 values, r11 up to
// 10, r21 up to 13, r22 beyond. NaN when the denominator is 0.
double DixonVerhaeltnis(const double klein[3], const double gross[3], int n, bool groesster);

// Grubbs' one-sided p for n >= 151 values: u = sqrt(n(n − 2)T² / ((n − 1)² − n·T²)) and
// p = n · P2(|t| >= u, n − 2) / 2, at most 1. At the largest possible T the denominator is 0 (or
// below by rounding): p = 0 there.
double GrubbsNaeherung(long double T, int n);

// The Monte-Carlo count of a pass: `anzahl` samples of n standard normal values (polar method over
// the shuffled platform generator started at 13 for n = 3 and 13 <= n <= 85, else over Knuth's
// subtractive generator started at 13), each sample's statistic as in the observed data (Dixon
// ordered from the largest when dixonGroesster, else from the smallest; Grubbs as (mean − smallest)/s;
// David-Hartley-Pearson as range/s), counted when not smaller than `beobachtet`. The generators
// start afresh on every call. Progress goes to the limit; nothing when the user cancelled.
std::optional<std::int64_t> SimulierteUeberschreitungen(Ausreissertest test, int n, bool dixonGroesster,
                                                        long double beobachtet, Zeitlimit& limit,
                                                        std::int64_t anzahl = 500000);

}  // namespace vek
