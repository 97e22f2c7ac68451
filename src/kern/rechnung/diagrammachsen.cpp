#include "kern/rechnung/diagrammachsen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "kern/rechnung/rechnung.h"

namespace vek {

namespace {

// Heckbert's nice number: 1, 2, 5 or 10 times a power of ten, the next one up from x (`aufrunden`)
// or the nearest.
double RundeZahl(double x, bool aufrunden) {
    const double z = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / z;
    double r;
    if (aufrunden)
        r = q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10;
    else
        r = q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10;
    return r * z;
}

constexpr int kIntervalle = 4;  // five grid lines on a freshly scaled axis

// A scale has a handful of grid lines; more means a step the doubles cannot count.
constexpr double kHoechstensStriche = 100;

constexpr double kGroesste = std::numeric_limits<double>::max();

// One decimal more than the step needs, as the labels of a value axis always had.
int Nachkomma(double schritt) {
    if (!(schritt > 0) || !std::isfinite(schritt)) return 1;
    return std::max(0, -static_cast<int>(std::floor(std::log10(schritt)))) + 1;
}

// Grid lines at k·schritt for k from `erster` to `letzter`, counted so no error accumulates, and
// only those that lie inside the doubles, each above the one before; none when the step is no step (zero, denormal or beyond
// the doubles) or gives more lines than a scale has.
std::vector<Teilstrich> Striche(double erster, double letzter, double schritt, char dezimaltrenner) {
    std::vector<Teilstrich> t;
    if (!(schritt > 0) || !std::isfinite(schritt) || !std::isfinite(erster) || !std::isfinite(letzter) ||
        !(letzter - erster < kHoechstensStriche))
        return t;
    const int n = Nachkomma(schritt);
    const int anzahl = static_cast<int>(letzter - erster) + 1;
    for (int i = 0; i < anzahl; ++i) {
        const double wert = (erster + i) * schritt;
        if (std::isfinite(wert) && (t.empty() || wert > t.back().Wert))
            t.push_back({wert, Achsenzahl(wert, n, dezimaltrenner)});
    }
    return t;
}

// The round step for an axis from `von` to `bis`: Heckbert's nice number of the span, or of the
// span divided by ten when it or its rounding up would overflow a double (data from -1e308 to
// 1e308), times ten.
double Schritt(double von, double bis, bool spanneAufrunden) {
    const double faktor = bis / 2 - von / 2 < kGroesste / 20 ? 1 : 10;
    const double spanne = bis / faktor - von / faktor;
    const double roh = spanneAufrunden ? RundeZahl(spanne, true) / kIntervalle : spanne / kIntervalle;
    return RundeZahl(roh, false) * faktor;
}

bool Endlich(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

std::string Achsenzahl(double wert, int nachkomma, char dezimaltrenner) {
    // Fixed-point in the C convention whatever the process locale; 309 digits before the point and
    // at most 1074 after it fit.
    char puffer[1500];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed,
                                              std::clamp(nachkomma, 0, 1074));
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    std::replace(text.begin(), text.end(), '.', dezimaltrenner);
    return text;
}

Skala Wertskala(double kleinster, double groesster, char dezimaltrenner, bool nullbasis) {
    if (!Endlich(kleinster, groesster) || kleinster > groesster) return FesteSkala(0, 1, dezimaltrenner);
    // Half spans stay finite for any finite data.
    const double halbeSpanne = groesster / 2 - kleinster / 2;
    const double betrag = std::max(std::fabs(kleinster), std::fabs(groesster));
    // Values that differ only in their last places, or by less than a step the doubles can still
    // hold as a normal number, are drawn as equal values: no round step divides such a span.
    const bool gleich = halbeSpanne <= betrag * 1e-12 || halbeSpanne < std::numeric_limits<double>::min() * 1e6;
    const double rand = gleich ? std::max(1.0, betrag * 0.05) : halbeSpanne * 0.1;
    double von = std::max(-kGroesste, kleinster - rand), bis = std::min(kGroesste, groesster + rand);
    if (nullbasis && !gleich) {
        if (kleinster >= 0) von = std::max(von, 0.0);
        if (groesster <= 0) bis = std::min(bis, 0.0);
    }
    const double schritt = Schritt(von, bis, true);
    // Within 1e-9 of a step counts as on it: 0.3 / 0.1 is 2.9999999999999996.
    const double erster = std::floor(von / schritt + 1e-9), letzter = std::ceil(bis / schritt - 1e-9);
    Skala s{std::max(-kGroesste, erster * schritt), std::min(kGroesste, letzter * schritt),
            Striche(erster, letzter, schritt, dezimaltrenner)};
    return s;
}

Skala FesteSkala(double von, double bis, char dezimaltrenner) {
    Skala s{von, bis, {}};
    if (!Endlich(von, bis) || !(bis > von)) return s;
    const double schritt = Schritt(von, bis, false);
    s.Teilstriche =
        Striche(std::ceil(von / schritt - 1e-9), std::floor(bis / schritt + 1e-9), schritt, dezimaltrenner);
    return s;
}

Skala GanzzahlSkala(double von, double bis, double versatz, char dezimaltrenner) {
    Skala s{von, bis, {}};
    if (!Endlich(von, bis)) return s;
    const double erste = std::ceil(von), letzte = std::floor(bis);
    if (letzte < erste) return s;
    const double schritt = std::max(1.0, std::ceil((letzte - erste + 1) / 20));
    // Counted, not stepped: beyond 2^53 adding the step leaves x where it is.
    const int anzahl = static_cast<int>(std::min(19.0, std::floor((letzte - erste) / schritt))) + 1;
    for (int i = 0; i < anzahl; ++i) {
        const double x = erste + i * schritt;
        s.Teilstriche.push_back({x, Achsenzahl(x + versatz, 0, dezimaltrenner)});
    }
    return s;
}

void AchsenSetzen(Diagramm& d, const Formateinstellungen& format) {
    constexpr double kUnendlich = std::numeric_limits<double>::infinity();
    double x0 = kUnendlich, x1 = -kUnendlich, y0 = kUnendlich, y1 = -kUnendlich;
    const auto umfassen = [&](double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    for (const auto* reihen : {&d.Punktreihen, &d.Linienreihen})
        for (const Diagrammreihe& r : *reihen)
            for (const Punkt& p : r.Punkte) umfassen(p.x, p.y);
    bool aufNull = false;
    for (const Saeulenreihe& r : d.Saeulenreihen)
        for (const Saeule& s : r.Saeulen) {
            umfassen(s.x - r.Breite / 2, s.Von);
            umfassen(s.x + r.Breite / 2, s.Bis);
            aufNull = aufNull || s.Von == 0;
        }
    const char t = format.Dezimaltrenner;
    d.SkalaY = Wertskala(y0, y1, t, aufNull);
    if (!d.XFest)
        d.SkalaX = Wertskala(x0, x1, t);
    else if (d.XVersatz != 0 && d.XBeschriftung)
        d.SkalaX = GanzzahlSkala(d.XVon, d.XBis, d.XVersatz, t);
    else
        d.SkalaX = FesteSkala(d.XVon, d.XBis, t);
}

}  // namespace vek
