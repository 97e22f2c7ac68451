#pragma once
// Multiple comparisons after a test of k >= 3 samples: the pair order and the pair line, the stepwise
// range procedure (`Stufenverfahren`) over samples sorted by a location statistic, and the adjustment
// of two-sample error probabilities by Bonferroni, Holm (step-down) and Hochberg (step-up), with the
// time limit between pairs. Every k-sample procedure compares its pairs through this file; what a
// single comparison computes is the caller's.
//
// Samples are numbered 1..k; a pair (i, j) always has i > j.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kern/bericht/zahlformat.h"
#include "kern/bericht/zeilenpuffer.h"
#include "kern/numerik/zeitlimit.h"

namespace vek::paarvergleich {

// Contents of a pair line.
inline constexpr const char* Signifikant = "  signifikant";
inline constexpr const char* NichtSignifikant = "  nicht signifikant";
inline constexpr const char* SicherNichtSignifikant = "Test unnötig (sicher nicht signifikant)";
inline constexpr const char* SicherSignifikant = "Test unnötig (sicher signifikant)";
inline constexpr const char* NichtMoeglich = "Test mathematisch nicht möglich";

struct Paar {
    int i = 0, j = 0;
    bool operator==(const Paar&) const = default;
};

// The m = k(k - 1)/2 pairs in report order: i from k down to 2, for each i the sample j from 1 to i - 1.
std::vector<Paar> Paarfolge(int k);

// "     Stichprobe " + i + "  gegen  Stichprobe " + j + " :  " + inhalt.
std::string Paarzeile(int i, int j, const std::string& inhalt);

// --- the stepwise range procedure

// How equal location statistics are recognised when the samples are sorted.
enum class Gleichheit { Toleranz, Exakt };  // by the common rule (gleichheit.h), or exactly

// The sorted positions: s[p - 1] is the sample at position p = 1..k. The statistics (lage[j - 1] of
// sample j) ascending; a position takes the lowest-numbered sample not yet placed whose statistic
// equals the sorted value.
std::vector<int> Stufenfolge(std::span<const long double> lage, Gleichheit gleichheit);

// One comparison of the stepwise procedure: the statistic's text (the verdict is added here) and the
// decision. A pair that is not significant marks every position of its range as settled, unless
// `Markieren` is false (a difference of exactly zero in the range tests).
struct Stufenvergleich {
    std::string Inhalt;
    bool Signifikant = false;
    bool Markieren = true;
};
// Computes the comparison of sample `a` (the higher position) against sample `b` over a range of
// `spanne` = (position of a) - (position of b) + 1 positions.
using Stufentest = std::function<Stufenvergleich(int a, int b, int spanne)>;

// The pair lines of the stepwise procedure: positions a = k down to 2, b = 1 to a - 1; a pair whose two
// positions both lie in ranges already found not significant reads "Test unnötig (sicher nicht
// signifikant)" and is not computed.
std::vector<std::string> Stufenverfahren(std::span<const long double> lage, Gleichheit gleichheit,
                                         const Stufentest& test);

// --- adjusted two-sample tests

enum class Anpassung { Bonferroni, Holm, Hochberg };

// Raw error probability of a pair whose test failed, and an adjusted value not determined.
inline constexpr double Fehlgeschlagen = -10;
inline constexpr double Ungeprueft = -1;

// Adjusted error probabilities B[t] for the raw ones P[t] (pair order; Fehlgeschlagen for a failed
// test). Holm: the smallest p first, times the number still open, until one exceeds alpha; the rest stay
// Ungeprueft (not significant for sure). Hochberg: the largest first, times 1, 2, ..., until one is at
// most alpha; the rest stay Ungeprueft (significant for sure). p-values within 1e-9 of each other are
// settled together with the same factor; a failed test gets Fehlgeschlagen.
std::vector<double> HolmAnpassen(std::span<const double> P, double alpha);
std::vector<double> HochbergAnpassen(std::span<const double> P, double alpha);

// When the time limit is checked between pairs: never, after all pairs of a first sample i >= 3, or
// after every pair but the last.
enum class Zeitpruefung { Keine, NachZeile, NachPaar };

// The two-sample test of one pair: its two-sided error probability as its report writes it, or nothing
// when the test cannot be computed.
using Paartest = std::function<std::optional<double>(int i, int j)>;

// The pair lines of the adjusted tests. Bonferroni writes each line as its test is done; Holm and
// Hochberg run all tests first. A stop between pairs (time limit or the user's cancel, `limit` needed
// unless `pruefung` is Keine) ends the lines with the stop sentence and "Bislang wurden d
// Paarvergleiche durchgeführt." (after an empty line under Bonferroni). `limit`, when given, also gets
// the share of pairs done.
std::vector<std::string> AngepassteVergleiche(int k, Anpassung anpassung, double alpha, const Paartest& test,
                                              const Zahlformat& zahl, Zeitlimit* limit = nullptr,
                                              Zeitpruefung pruefung = Zeitpruefung::Keine);

// Lines 7 to 10 of a k-sample test after its p: the decision (lines 7-8, when the hypotheses are
// shown) and, when pairs are asked for, "Einzelvergleiche nicht erforderlich ..." or the heading
// "Alle m möglichen Paarvergleiche:" (lines 9-10). Returns the last line written; `weiter` tells
// whether the pair lines follow.
int EntscheidungUndPaarkopf(Zeilenpuffer& z, long double p, double alpha, bool hypothesen, bool paare, int k,
                            char dezimaltrenner, bool& weiter);

// An error probability as the report writes it and a reader takes it back: p rounded as
// Zahlformat::Irrtum writes it.
double WieGeschrieben(double p, const Zahlformat& zahl);

}  // namespace vek::paarvergleich
