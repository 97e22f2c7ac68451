#include "kern/verfahren/zusammenhang/lms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/gleichheit.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/zufall.h"
#include "kern/verfahren/beschreibung/diagramme.h"
#include "kern/verfahren/zusammenhang/regressionsgerade.h"
#include "kern/verfahren/zusammenhang/wertetabelle.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"

namespace vek {

namespace {

constexpr long double kUnendlich = std::numeric_limits<long double>::infinity();

// Median of the values (reordered): the middle one, or the mean of the two middle ones for even n.
long double MedianAuswahl(std::vector<long double>& w) {
    const std::size_t n = w.size(), k = n / 2;
    std::nth_element(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(k), w.end());
    if (n % 2 == 1) return w[k];
    const long double unten = *std::max_element(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(k));
    return (unten + w[k]) / 2;
}

long double MedianVonWerten(std::vector<long double> w) { return MedianAuswahl(w); }

// One line of the search: its median squared residual when it is below `best`, else nothing. A line
// whose squared residuals reach `best` more than n - ceil(n/2) times cannot have a smaller median
// (the ceil(n/2)-th smallest value is at most the median), so counting them decides most lines
// before any selection. The count runs first in double precision on the residuals about point i,
// (y_k - y_i) - b (x_k - x_i), against sqrt(best) widened by a bound on their difference from the
// extended-precision residuals (16 units of the last place of 2 max|y| + |b| 2 max|x|): a line it
// rejects has at least as many extended-precision squares at or above `best`, so the rejection is
// exact; the lines it keeps are decided in extended precision.
struct Auswerter {
    std::span<const double> x, y;
    std::vector<long double> q;
    std::vector<double> dx, dy;
    std::size_t grenze;  // n - ceil(n/2)
    double fehlerX = 0, fehlerY = 0;

    Auswerter(std::span<const double> x_, std::span<const double> y_)
        : x(x_), y(y_), q(x_.size()), dx(x_.size()), dy(x_.size()), grenze(x_.size() - (x_.size() + 1) / 2) {
        double mx = 0, my = 0;
        for (std::size_t k = 0; k < x.size(); ++k) {
            mx = std::max(mx, std::fabs(x[k]));
            my = std::max(my, std::fabs(y[k]));
        }
        constexpr double ulp16 = 16 * std::numeric_limits<double>::epsilon();
        fehlerX = ulp16 * 2 * mx;
        fehlerY = ulp16 * 2 * my;
    }

    // The lines through point i follow.
    void Punkt(std::size_t i) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            dx[k] = x[k] - x[i];
            dy[k] = y[k] - y[i];
        }
    }

    // False when the line through point i with slope b surely has no median below `best`.
    bool Vielleicht(long double b, long double best) const {
        if (!(best < kUnendlich)) return true;
        const double bd = static_cast<double>(b);
        const double schwelle =
            std::sqrt(static_cast<double>(best)) * (1 + 1e-15) + fehlerY + std::fabs(bd) * fehlerX;
        if (!(schwelle < std::numeric_limits<double>::infinity())) return true;
        const std::size_t n = x.size();
        constexpr std::size_t kBlock = 64;
        std::size_t darueber = 0;
        for (std::size_t k0 = 0; k0 < n; k0 += kBlock) {
            const std::size_t k1 = std::min(n, k0 + kBlock);
            std::size_t drunter = 0;
            for (std::size_t k = k0; k < k1; ++k) drunter += std::fabs(dy[k] - bd * dx[k]) < schwelle;
            darueber += (k1 - k0) - drunter;
            if (darueber > grenze) return false;
        }
        return true;
    }

    bool Besser(long double b, long double a, long double best, long double& median) {
        std::size_t ab = 0;
        const std::size_t n = x.size();
        for (std::size_t k = 0; k < n; ++k) {
            const long double r = y[k] - b * x[k] - a;
            q[k] = r * r;
            if (!(q[k] < best) && ++ab > grenze) return false;
        }
        median = MedianAuswahl(q);
        return median < best;
    }

    // The median squared residual of the line, whatever it is.
    bool Alle(long double b, long double a, long double& median) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            const long double r = y[k] - b * x[k] - a;
            q[k] = r * r;
        }
        median = MedianAuswahl(q);
        return true;
    }
};

}  // namespace

LmsSuche LmsSuchen(std::span<const double> x, std::span<const double> y, std::int64_t total, std::int64_t R,
                   Zeitlimit& limit) {
    LmsSuche s;
    const std::size_t n = x.size();
    Auswerter auswerter(x, y);
    long double best = kUnendlich;
    bool gefunden = false;
    const auto paar = [&](std::size_t i, std::size_t j) {
        const long double b =
            x[j] != x[i] ? (static_cast<long double>(y[j]) - y[i]) / (static_cast<long double>(x[j]) - x[i])
                         : 0.0L;
        const long double a = y[i] - b * x[i];
        long double m = 0;
        // The first pair always sets a line, even when its median is not finite.
        if (!gefunden ? auswerter.Alle(b, a, m)
                      : auswerter.Vielleicht(b, best) && auswerter.Besser(b, a, best, m)) {
            gefunden = true;
            best = m;
            s.b = b;
            s.a = a;
            s.Median = m;
        }
        ++s.Zaehler;
    };
    if (R >= total) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            auswerter.Punkt(i);
            for (std::size_t j = i + 1; j < n; ++j) paar(i, j);
            limit.Fortschritt(static_cast<double>(s.Zaehler) / static_cast<double>(total));
            if (limit.Anhalten()) {
                s.vollstaendig = false;
                return s;
            }
        }
        return s;
    }
    Zufallsgenerator generator;
    std::int32_t startwert = -13;
    const long double nm1 = static_cast<long double>(n) - 1;
    while (s.Zaehler < R) {
        const double u1 = generator.ZufallGemischt(startwert);
        const double u2 = generator.ZufallGemischt(startwert);
        const auto i = static_cast<std::size_t>(std::trunc(u1 * nm1)) + 1;  // 1-based
        const auto j = i + 1 + static_cast<std::size_t>(std::trunc(u2 * static_cast<long double>(n - i)));
        auswerter.Punkt(i - 1);
        paar(i - 1, j - 1);
        if (s.Zaehler % 1024 == 0) limit.Fortschritt(static_cast<double>(s.Zaehler) / static_cast<double>(R));
        if (limit.Anhalten() && s.Zaehler < R) {
            s.vollstaendig = false;
            return s;
        }
    }
    return s;
}

LmsErgebnis LmsRegression(std::vector<double> x, std::vector<double> y, LmsAufruf& aufruf,
                          const Bericht& format, Zeitlimit& limit) {
    limit.Startzeit();
    LmsErgebnis e;
    Zeilenpuffer& z = e.Zeilen;
    const std::size_t n = x.size();
    const long double ln = static_cast<long double>(n);
    const auto median = [](std::span<const double> w) {
        return MedianVonWerten(std::vector<long double>(w.begin(), w.end()));
    };
    const auto mad = [&median](std::span<const double> w, long double mitte) {
        std::vector<double> d(w.size());
        for (std::size_t i = 0; i < w.size(); ++i) d[i] = static_cast<double>(std::fabs(w[i] - mitte));
        return median(d);
    };

    // Robust standardisation: (x - med x) / (1.4826 MAD x), y likewise, the y scale falling back on
    // 1.2533 times the mean absolute deviation from the median when MAD y is 0.
    long double mx = 0, sx = 1, my = 0, sy = 1;
    if (aufruf.Standardisieren) {
        mx = median(x);
        sx = 1.4826L * mad(x, mx);
        my = median(y);
        sy = 1.4826L * mad(y, my);
        if (sy == 0) {
            long double summe = 0;
            for (const double v : y) summe += std::fabs(v - my);
            sy = 1.2533L * summe / ln;
        }
        // All y equal leave no y scale either: treated like an x scale of 0.
        if (sx == 0 || sy == 0) {
            aufruf.Standardisieren = false;
            z.Setzen(1, "Standardisierung der Werte ist mathematisch nicht möglich.");
            z.Setzen(2, "Die Berechnung erfolgt mit den Originalwerten.");
            z.Setzen(3, "");
        } else {
            z.Setzen(1, "Die Berechnung erfolgt mit standardisierten Werten.");
            z.Setzen(3, "");
            for (std::size_t i = 0; i < n; ++i) {
                x[i] = static_cast<double>((x[i] - mx) / sx);
                y[i] = static_cast<double>((y[i] - my) / sy);
            }
        }
    }
    const bool standardisiert = aufruf.Standardisieren;

    const LmsSuche suche = LmsSuchen(x, y, aufruf.Total, aufruf.R, limit);
    if (!suche.vollstaendig) {
        z.Setzen(4, limit.Abbruchsatz("Berechnung"));
        z.Setzen(5, "Bislang wurden " + std::to_string(suche.Zaehler) + " von " + std::to_string(aufruf.R) +
                        " Permutationen durchgeführt.");
        return e;
    }
    const long double b = suche.b;
    long double a = suche.a;

    // Intercept: the midpoint of the shortest half of the residuals y - b x (h = n/2 + 1 of them); of
    // halves equally short by the common rule (relative to the magnitude of y and of b x), the first
    // one's lower and the last one's upper end.
    if (aufruf.Anpassen) {
        std::vector<long double> r(n);
        long double massstab = 0;
        for (std::size_t k = 0; k < n; ++k) {
            r[k] = y[k] - b * x[k];
            massstab = std::fmax(massstab, std::fmax(std::fabs(y[k]), std::fabs(b * x[k])));
        }
        std::sort(r.begin(), r.end());
        const std::size_t h = n / 2 + 1;
        long double breite = kUnendlich, unten = r[0], oben = r[h - 1];
        for (std::size_t s = 0; s + h <= n; ++s) {
            const long double w = r[s + h - 1] - r[s];
            if (w < breite && !Gleich(w, breite, massstab)) {
                breite = w;
                unten = r[s];
                oben = r[s + h - 1];
            } else if (Gleich(w, breite, massstab)) {
                oben = r[s + h - 1];
            }
        }
        a = (unten + oben) / 2;
    }

    // Residuals of the final line over the working values.
    std::vector<double> res(n);
    for (std::size_t k = 0; k < n; ++k) res[k] = static_cast<double>(y[k] - (b * x[k] + a));

    const int irrtum = format.Optionen().NachkommaIrrtum;
    Geradenstellen stellen{irrtum, irrtum};
    if (!aufruf.FesteStellen) {
        const Geradenanpassung g = GeradeAnpassen(x, y);
        if (g.SxxStrich == 0) {
            z.Setzen(4,
                     "Nachkommastellen können nicht in Abhängigkeit vom mittleren Fehler angegeben werden.");
            z.Setzen(5, "");
            aufruf.FesteStellen = true;
        } else {
            stellen = StellenBestimmen(g, res, false, irrtum);
        }
    }

    e.Steigung = standardisiert ? b * sy / sx : b;
    e.Achsenabschnitt = standardisiert ? a * sy - e.Steigung * mx + my : a;
    e.vollstaendig = true;

    z.Setzen(6, "Least Median of Squares Regression: y = a + b x");
    // The slope has the sign of the working slope b (the scales are positive).
    z.Setzen(7, Gleichung(format.Zahlen(), e.Achsenabschnitt, e.Steigung, stellen));
    z.Setzen(8, "");
    if (format.Optionen().ZeigeHypothesen) {
        const std::string zaehler = std::to_string(suche.Zaehler);
        z.Setzen(9, suche.Zaehler == aufruf.Total
                        ? "Das exakte Ergebnis beruht auf " + zaehler + " Permutationen."
                        : "Das Ergebnis beruht auf " + zaehler + " von " + std::to_string(aufruf.Total) +
                              " möglichen Permutationen.");
        z.Setzen(10, "");
    }

    // Robust standard error: s0 = 1.4826 (1 + 5/(n - 2)) sqrt(med r²); the residuals within 2.5 s0 give
    // sqrt(Σ r² / (their number - 2)).
    std::vector<long double> q(n), betrag(n);
    for (std::size_t k = 0; k < n; ++k) {
        q[k] = static_cast<long double>(res[k]) * res[k];
        betrag[k] = std::fabs(static_cast<long double>(res[k]));
    }
    const long double s0 = 1.4826L * (1 + 5 / (ln - 2)) * std::sqrt(MedianVonWerten(q));
    std::string se = "Berechnung des robusten Standardschätzfehlers mathematisch nicht möglich.";
    if (s0 != 0) {
        long double gewicht = 0, summe = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (betrag[k] / s0 <= 2.5L) {
                gewicht += 1;
                summe += q[k];
            }
        const long double d = gewicht - 2;
        if (d != 0) {
            long double sigma = std::sqrt(summe / d);
            if (standardisiert) sigma *= sy;
            se = "Robuster Standardschätzfehler = " + format.Pruef(sigma);
        }
    }
    z.Setzen(11, se);
    z.Setzen(12, "");

    // Robust R² = 1 - (med |r| / med |y - med y|)², clamped to [0, 1].
    const long double mr = MedianVonWerten(betrag);
    const long double my2 = mad(y, median(y));
    if (my2 != 0) {
        const long double r2 = std::clamp(1 - (mr / my2) * (mr / my2), 0.0L, 1.0L);
        z.Setzen(13, "Robustes Bestimmtheitsmaß R² = " + format.Pruef(r2));
    } else {
        z.Setzen(13, "Berechnung des robusten Bestimmtheitsmaßes R² mathematisch nicht möglich.");
    }
    return e;
}

// ---------------------------------------------------------------- the dialog

const Verfahren& TLms::Beschreibung() {
    using A = Feldbeschreibung::Art;
    static const Verfahren v{
        .Name = "Lms",
        .Fenstertitel = "Least Median of Squares Regression LMS",
        .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"unabh. Var.", "abh. Var."}}},
        .Felder = {{.Name = "Anpass",
                    .Typ = A::Haken,
                    .Beschriftung = "  Anpassung des Achsenabschnitts durch   eindimensionale Punktschätzung",
                    .Vorgabe = "an",
                    .Gruppe = "Berechnung"},
                   {.Name = "Berechnung",
                    .Typ = A::Auswahl,
                    .Beschriftung = "Berechnung",
                    .Eintraege = {"  mit Originalwerten", "  mit standardisierten Werten"},
                    .Vorgabe = "0",
                    .Gruppe = "Berechnung"},
                   Nachkommafeld(),
                   {.Name = "Wertetabelle",
                    .Typ = A::Haken,
                    .Beschriftung = "  Wertetabelle für Regressionsgerade der LMS",
                    .Vorgabe = "an",
                    .Seite = "Wertetabelle",
                    .Gruppe = "Zusatzinformationen"}},
        .Hilfekontexte = {900, 901, 902, 903, 904},
        .Rechnen = &TLms::Rechnen,
        .Grafikseiten = {"Grafik"},
        .Ergebnistabellen = {"Wertetabelle"},
        .Berichtstitel = "Least Median of Squares Regression",
        .Ergebnisformen = {Wertetabellenform()},
    };
    return v;
}

Ergebnis TLms::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& daten = eingabe.Tabellen.at(0);
    std::vector<double> x, y;
    if (!PaareEinlesen(r,
                       {"Es liegen nicht gleich viele Daten für beide Variablen vor.",
                        "Die beiden Variablen enthalten mindestens ein leeres Feld.", 3,
                        "Zu wenig Daten (mindestens 3 Werte pro Variable erforderlich)!"},
                       x, y))
        return r.Ende();
    const int n = static_cast<int>(x.size());
    const std::int32_t total = static_cast<std::int32_t>(static_cast<std::int64_t>(n) * (n - 1) / 2);
    const auto R = AnzahlErfragen(rueckfragen, total, eingabe.Format);
    if (!R) return r.Ende();
    r.Stichprobengroesse(n);

    LmsAufruf aufruf{.Anpassen = r.An("Anpass"),
                     .FesteStellen = r.Index("Nachkomma") == 0,
                     .Total = total,
                     .R = *R,
                     .Standardisieren = r.Index("Berechnung") == 1};
    const bool standardisieren = aufruf.Standardisieren;
    const LmsErgebnis lms = LmsRegression(x, y, aufruf, r, r.Limit());
    // An impossible standardisation leaves "mit Originalwerten" chosen.
    if (standardisieren && !aufruf.Standardisieren) r.FeldSetzen("Berechnung", "0");
    r.Zeilen(lms.Zeilen, 1, lms.vollstaendig ? 13 : 5);
    // Stopped by the user or the time limit: no line, said so; the chart shows the data alone.
    if (!lms.vollstaendig) {
        r.Leerzeile();
        r.Zeile("Regressionsgerade wird nicht angegeben.");
        Ergebnis e = r.Ende();
        e.Diagramme.push_back(Geradendiagramm(x, y, LmsReihe::Daten, {}, LmsReihe::Gerade, eingabe.Format));
        return e;
    }
    Ergebnis e = r.Ende();

    const int stellen = r.Index("Nachkomma") == 0 ? r.Optionen().NachkommaIrrtum
                                                  : YNachkommastellen(daten, 2, n, eingabe.Format);
    const Wertetabelle tafel = WertetabelleFuellen(TexteDerSpalte(daten, 1, n), lms.Achsenabschnitt,
                                                   lms.Steigung, stellen, eingabe.Format);
    if (r.An("Wertetabelle")) e.Ergebnistabellen.push_back(tafel.Tafel);
    e.Diagramme.push_back(
        Geradendiagramm(x, y, LmsReihe::Daten, tafel.Linie, LmsReihe::Gerade, eingabe.Format));
    return e;
}

}  // namespace vek
