#pragma once
// Least median of squares regression (Rousseeuw 1984) over lines through two data points: among the
// lines through all pairs of points (or a random sample of pairs) the one whose median squared
// residual is smallest, the earliest pair winning ties; optionally on robustly standardised values
// (median and 1.4826 MAD), optionally with the intercept replaced by the midpoint of the shortest half
// of the residuals (the one-dimensional LMS location estimate), then the robust standard error and
// coefficient of determination of Rousseeuw and Leroy (1987). The dialog "Least Median of Squares
// Regression LMS" and the alternative of the linear regression both call LmsRegression.
//
// Differences from the textbook search: the best median starts at +infinity and the first pair
// always sets a line (so data on any scale get one), and so does the shortest half's width. The
// median is found by selection (nth_element) after a count that rejects a line as soon as more than
// n - ceil(n/2) of its squared residuals reach the best median so far; both give exactly the median a
// full sort gives.
#include <cstdint>
#include <span>
#include <vector>

#include "kern/bericht/bericht.h"
#include "kern/bericht/zeilenpuffer.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// The best line of the search over the working values.
struct LmsSuche {
    bool vollstaendig = true;  // false: stopped by the time limit or the user
    std::int64_t Zaehler = 0;  // pairs evaluated
    long double b = 0, a = 0;  // slope and intercept of the best pair
    long double Median = 0;    // its median squared residual
};

// The search over x, y (0-based, n >= 2): all pairs i < j in order when R = total, else R pairs drawn by
// ZufallGemischt from the seed -13. The time limit is polled after each first point (all pairs) or
// after each pair (random pairs).
LmsSuche LmsSuchen(std::span<const double> x, std::span<const double> y, std::int64_t total, std::int64_t R,
                   Zeitlimit& limit);

// The parameters of LmsRegression, in the order of the engine.
struct LmsAufruf {
    bool Anpassen = true;          // intercept by the location estimate
    bool FesteStellen = false;     // in and out: a and b with NachkommaIrrtum decimals
    std::int64_t Total = 0;        // C(n, 2)
    std::int64_t R = 0;            // pairs to evaluate; R = Total: all of them
    bool Standardisieren = false;  // in and out: cleared when standardisation is impossible
};

struct LmsErgebnis {
    bool vollstaendig = false;
    long double Steigung = 0, Achsenabschnitt = 0;  // in the units of the original data
    Zeilenpuffer Zeilen;                            // slots 1..13 (1..5 when stopped early)
};

// x, y the n pairs (0-based, n >= 3); `aufruf` is updated as the engine's in-out parameters are.
LmsErgebnis LmsRegression(std::vector<double> x, std::vector<double> y, LmsAufruf& aufruf,
                          const Bericht& format, Zeitlimit& limit);

// The dialog "Least Median of Squares Regression LMS".
class TLms {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The chart's series by role.
namespace LmsReihe {
inline constexpr char Daten[] = "Series2";
inline constexpr char Gerade[] = "Series1";
}  // namespace LmsReihe

}  // namespace vek
