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

// One decimal more than the step needs, as the labels of a value axis always had.
int Nachkomma(double schritt) { return std::max(0, -static_cast<int>(std::floor(std::log10(schritt)))) + 1; }

// Grid lines at k·schritt for k from `erster` to `letzter`, counted so no error accumulates.
std::vector<Teilstrich> Striche(double erster, double letzter, double schritt, char dezimaltrenner) {
    std::vector<Teilstrich> t;
    const int n = Nachkomma(schritt);
    for (double k = erster; k <= letzter; ++k) {
        const double wert = k * schritt;
        t.push_back({wert, Achsenzahl(wert, n, dezimaltrenner)});
    }
    return t;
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
    const double rand =
        groesster > kleinster ? (groesster - kleinster) * 0.05 : std::max(1.0, std::fabs(kleinster) * 0.05);
    double von = kleinster - rand, bis = groesster + rand;
    if (nullbasis && groesster > kleinster) {
        if (kleinster >= 0) von = std::max(von, 0.0);
        if (groesster <= 0) bis = std::min(bis, 0.0);
    }
    const double schritt = RundeZahl(RundeZahl(bis - von, true) / kIntervalle, false);
    // Within 1e-9 of a step counts as on it: 0.3 / 0.1 is 2.9999999999999996.
    const double erster = std::floor(von / schritt + 1e-9), letzter = std::ceil(bis / schritt - 1e-9);
    Skala s{erster * schritt, letzter * schritt, Striche(erster, letzter, schritt, dezimaltrenner)};
    return s;
}

Skala FesteSkala(double von, double bis, char dezimaltrenner) {
    Skala s{von, bis, {}};
    if (!Endlich(von, bis) || !(bis > von)) return s;
    const double schritt = RundeZahl((bis - von) / kIntervalle, false);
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
