#pragma once
// The exact test over all 2 x c tables with the observed margins (an extension of Fisher's exact
// test to c <= 20 categories), shared by the contingency-table dialogs and the comparison of
// percentages.
#include <cstdint>
#include <vector>

#include "kern/bericht/zahlformat.h"
#include "kern/bericht/zeilenpuffer.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/verfahren/haeufigkeiten/zaehler.h"

namespace vek {

// One category: the counts of sample 1 and sample 2 and their sum.
struct Tafelzeile {
    std::int64_t Stichprobe1 = 0, Stichprobe2 = 0, Summe = 0;
};
// Records 0..c-1 the categories, record c the two sample totals and N.
using ZweiStichprobenTafel = std::vector<Tafelzeile>;

// The table's records for the counts a (sample 1) and b (sample 2) of each category, totals added.
ZweiStichprobenTafel TafelAus(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b);

// The probability of the table given its margins, (prod R_i! C_1! C_2!) / (N! prod O!), through
// sums of logarithms (the factorials leave the extended range from 1755! on).
long double Punktwahrscheinlichkeit(const ZweiStichprobenTafel& tafel);

// The largest category total the exact test takes.
inline constexpr std::int64_t FisherGroessteSumme = 1750;

struct Fisherergebnis {
    Zeilenpuffer Zeilen;      // slots 1..11 of the report
    bool ZuGross = false;     // a category total above FisherGroessteSumme
    bool Gestoppt = false;    // time limit or cancel
    long double Punkt = 0;    // the observed table's probability
    long double p = 1;        // two-sided; only when neither of the above
    Zaehler Tafeln, Extreme;  // T and K
    bool Gezaehlt() const { return !ZuGross && !Gestoppt; }
};

// The test: T tables with the observed margins, K of them with a probability at most that of the
// observed table (relative tolerance 1e-7, as fisher.test compares), p the sum of their
// probabilities. T by dynamic programming over the categories; K and p by a network algorithm
// (Mehta and Patel 1983) over the counts of the sample with the smaller total: the categories in
// turn, the partial tables merged by their partial sum and probability, and a subtree counted at
// once when even its most probable completion is no more probable than the observed table, dropped
// when even its least probable one is more probable; the categories split in two halves that meet
// in the middle (each half's undecided partial tables sorted, the front's completed from the back's
// in one sweep). Tables whose undecided partial tables are too many to hold (more than 30 million
// at once, about 1 GB) end with "Berechnung wegen zu großen Speicherbedarfs abgebrochen." in slot 3.
// Polls limit.Anhalten() and reports progress. The decision is for alpha, written in general notation.
Fisherergebnis FisherErweiterung(const ZweiStichprobenTafel& tafel, double alpha, Zeitlimit& limit,
                                 const Zahlformat& zahlen, bool zeigeHypothesen);

}  // namespace vek
