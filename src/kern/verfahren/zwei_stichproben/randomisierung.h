#pragma once
// Randomization and exact permutation tests for two samples. RandomisierungUngepaart compares two
// unpaired samples by one of six statistics, RandomisierungGepaart two paired samples by their central
// location or their spread. Each counts the rearrangements of the data (all of them, or R drawn at
// random by ZufallGemischt from the seed -13) whose statistic is at least, at most or in absolute size
// at least the observed one, with ties by the common rule (gleichheit.h), and writes its report into a
// numbered line buffer: lines 1 to 26 (paired 1 to 25) when it ran to its end, 1 to 9 (paired 1 to 8) when it
// stopped early for a zero variance, an impossible statistic, the time limit or the user's cancel.
#include <cstdint>

#include "kern/bericht/bericht.h"
#include "kern/bericht/zeilenpuffer.h"
#include "kern/format.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/optionen.h"
#include "kern/rechnung/stichproben.h"

namespace vek {

struct Randomisierungsergebnis {
    Zeilenpuffer Ergebniszeilen;
    bool Vollstaendig = false;  // the engine's result flag: the test ran to its end
    bool Gepaart = false;
    bool Exakt = false;
    // Rearrangements at least as large, at most as large, at least as extreme in absolute size as the
    // observed one, and rearrangements counted.
    std::int64_t K = 0, L = 0, M = 0, N = 0;

    // The last line of the report: 26 or 9 (paired 25 or 8).
    int LetzteZeile() const { return (Vollstaendig ? 26 : 9) - (Gepaart ? 1 : 0); }
    // Appends lines 1 to LetzteZeile(), without the unused ones.
    void Anhaengen(Bericht& bericht) const { bericht.Zeilen(Ergebniszeilen, 1, LetzteZeile()); }
};

// werte: the pool, sample 1 at 1..n1, sample 2 at n1 + 1..n1 + n2 (n1, n2 >= 2). k: the statistic,
// the item of the dialog's "Test": 0 mean, 1 median, 2 mean placement, 3 variance ratio, 4 variance
// difference, 5 interquartile range, each of sample 1 against sample 2.
// T: the number of splits C(n1 + n2, n1), -1 when too many to count; R: the number to evaluate; R = T
// runs the exact test. alpha is written in general notation in the decision lines. The time limit is
// started when the rearrangements begin; its progress is the share evaluated, and its cancel flag
// stops the test like the time limit.
Randomisierungsergebnis RandomisierungUngepaart(const Einstichprobefeld& werte, int n1, int n2, int k,
                                                std::int32_t T, std::int32_t R, bool einseitig, double alpha,
                                                const GlobaleOptionen& optionen,
                                                const Formateinstellungen& format, Zeitlimit& zeitlimit);

// stichproben: the pairs (Zeile1[i], Zeile2[i]), i = 1..n (n >= 2). k: 0 central location (the sum
// of the differences), 1 spread (Pitman and Morgan's t[R] of the variances of the two rows). T:
// 2^n, -1 when too many; otherwise as above.
Randomisierungsergebnis RandomisierungGepaart(const Zweistichprobenfeld& stichproben, int n, int k,
                                              bool einseitig, std::int32_t T, std::int32_t R, double alpha,
                                              const GlobaleOptionen& optionen,
                                              const Formateinstellungen& format, Zeitlimit& zeitlimit);

}  // namespace vek
