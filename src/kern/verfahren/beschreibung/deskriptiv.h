#pragma once
// "Kennwerte und Verteilung": the statistics the user ticks for up to 15 samples, and their
// distribution drawn as box plots (with or without outlier marks) or as bars with the standard
// deviation, chosen by the user or by a normality test per sample.
#include <optional>
#include <span>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {

class TDeskriptiv {
public:
    static const Verfahren& Beschreibung();
    static Ergebnis Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);
};

// The series of its chart pages by role, as the chart data and the chart's form name them.
namespace DeskriptivReihe {
inline constexpr char Saeulen[] = "Series1";  // boxes or bars
inline constexpr char Median[] = "Series2";
inline constexpr char Unten[] = "Series3";   // lower whisker or mean - s
inline constexpr char Oben[] = "Series4";    // upper whisker or mean + s
inline constexpr char Mild[] = "Series5";    // mild outliers
inline constexpr char Extrem[] = "Series6";  // extreme outliers
}  // namespace DeskriptivReihe

// Lower and upper quartile of sorted values (n >= 1): the medians of the lower and the upper half,
// the middle value left out when n is odd. n = 5 gives (x1 + x2) / 2 and (x4 + x5) / 2.
struct Quartile {
    long double unten = 0, oben = 0;
};
Quartile QuartileBerechnen(std::span<const double> sortiert);
// The 1-based positions whose means are the lower and the upper quartile of n >= 1 sorted values (the
// same position twice where a quartile is a single value).
struct Quartilstellen {
    std::size_t unten1, unten2, oben1, oben2;
};
Quartilstellen QuartilstellenBerechnen(std::size_t n);
// The mean of two values in extended precision, as medians and quartiles take it.
inline long double Mitte(double a, double b) { return (static_cast<long double>(a) + b) / 2; }
// The quartiles of n sorted values that are read through wert(i), the i-th smallest (1-based).
template <class Wert>
Quartile QuartileNachStellen(std::size_t n, Wert&& wert) {
    const Quartilstellen q = QuartilstellenBerechnen(n);
    return {Mitte(wert(q.unten1), wert(q.unten2)), Mitte(wert(q.oben1), wert(q.oben2))};
}

// Everything the dialog reports about one sample of n >= 3 values. Central sums are taken in a second
// pass around the mean, so a large mean against a small spread loses no digits.
struct Kennwerte {
    int n = 0;
    long double Median = 0, Q1 = 0, Q3 = 0, IQR = 0;
    long double WhiskerUnten = 0, WhiskerOben = 0;  // the most extreme values within 1.5 IQR of the box
    long double Minimum = 0, Maximum = 0;
    long double Summe = 0, Mittelwert = 0;
    long double SS = 0;                                  // sum of squared deviations from the mean
    long double s = 0;                                   // sample standard deviation, divisor n - 1
    bool Varianz = false;                                // not KeineVarianz (skewness and kurtosis need it)
    long double Skewness = 0, Exzess = 0, Kurtosis = 0;  // Kurtosis = m4 / m2^2, Exzess the unbiased G2
    std::vector<long double> Modalwerte;                 // empty when every value occurs once
    std::optional<long double> Geometrisch, Harmonisch, Variationskoeffizient, Quartilsdispersion;
};
Kennwerte KennwerteBerechnen(std::span<const double> sortiert);

// Class of a value in a box plot: inside the whiskers (1e-9 tolerance), mild outlier, or extreme
// outlier (beyond 3 IQR from the box).
enum class Ausreisser { Keiner, Mild, Extrem };
Ausreisser Ausreisserklasse(double x, const Kennwerte& k);

}  // namespace vek
