/*
 * Fits a Box-Cox power transform to one sample, picking λ by maximum log-likelihood on an even
 * grid. Rechnen checks the inputs in dialog order and can run a normality test first, which ends
 * the run when the data already pass. It shifts data that are not all positive by a constant,
 * searches the grid from LambdaGitter with LambdaSuchen and prints the best λ with the decimals
 * from Nachkommastellen. BoxCoxTransformiert then gives the values for the optional result grid
 * and for the Kolmogorov-Smirnov test from BoxCoxKolmogorovSmirnovP. The search reads the time
 * limit, which Rechnen starts only after every input check has passed.
 */
#include "kern/verfahren/beschreibung/box_cox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/lilliefors.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/voraussetzung.h"

namespace vek {

double Lambdagitter::Punkt(std::uint64_t i) const {
    const double lambda = Von + static_cast<double>(i) * Schritt;
    return std::fabs(lambda) <= Schritt * 1e-6 ? 0 : lambda;
}

// Example: L = 4, h = 0.001 gives ⌊8000 + 1e-9⌋ + 1 = 8001 points, −4 to 4, and Punkt(8000) lands
// on 4.
Lambdagitter LambdaGitter(double L, double h) { return {-L, h, std::floor(2 * L / h + 1e-9) + 1}; }

BoxCoxSuche LambdaSuchen(std::span<const double> x, const Lambdagitter& gitter, Zeitlimit& limit) {
    const std::size_t n = x.size();
    std::vector<double> ln(n);
    // S is summed from long double logarithms, while ln keeps double logarithms for the many
    // powers taken per λ.
    long double S = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ln[i] = std::log(x[i]);
        S += std::log(static_cast<long double>(x[i]));
    }
    const long double nn = static_cast<long double>(n);
    BoxCoxSuche s;
    // Compared as doubles because Anzahl is a double, so a grid larger than any integer still runs
    // until the limit stops it.
    for (std::uint64_t k = 0; static_cast<double>(k) < gitter.Anzahl; ++k) {
        const double lambda = gitter.Punkt(k);
        // The limit is polled before this λ is evaluated, so bisLambda holds a λ this pass has not
        // searched.
        if (limit.Anhalten()) {
            s.angehalten = true;
            s.bisLambda = lambda;
            return s;
        }
        // Progress is reported only on every 64th point, as a fraction of the grid.
        if (k % 64 == 0) limit.Fortschritt(static_cast<double>(k) / gitter.Anzahl);
        // Sums about the first value: the variance keeps its digits when the mean is large against the
        // spread (λ near 0 moves every value near ln x).
        double s1 = 0, s2 = 0;
        // An exact test works here because Punkt snaps points near 0 to exactly 0.
        if (lambda == 0) {
            const double c = ln[0];
            for (std::size_t i = 0; i < n; ++i) {
                const double d = ln[i] - c;
                s1 += d;
                s2 += d * d;
            }
        } else {
            // (x^λ − 1)/λ − (x1^λ − 1)/λ = (x^λ − x1^λ)/λ: the −1 cancels, and the division by λ is
            // taken once, as λ² on the variance.
            const double c = std::exp(lambda * ln[0]);
            for (std::size_t i = 0; i < n; ++i) {
                const double d = std::exp(lambda * ln[i]) - c;
                s1 += d;
                s2 += d * d;
            }
        }
        // Sample variance from the shifted sums, (Σd² − (Σd)²/n)/(n − 1). Example: x = 1, 2, 3 at
        // λ = 1 gives d = 0, 1, 2, s1 = 3, s2 = 5, so (5 − 3)/2 = 1.
        long double s2n = (static_cast<long double>(s2) - static_cast<long double>(s1) * s1 / nn) / (nn - 1);
        if (lambda != 0) s2n /= static_cast<long double>(lambda) * lambda;
        // The negated test also catches NaN from overflowing powers, so such a λ is skipped
        // instead of compared.
        if (!(s2n > 0)) {
            s.ausgelassen = true;
            continue;
        }
        // Strict > keeps the first λ among equal maxima. A λ only counts when its value beats the
        // starting −1e6.
        const long double ll = -((nn - 1) / 2) * std::log(s2n) + ((nn - 1) / nn) * (lambda - 1) * S;
        if (ll > s.LogLikelihood) {
            s.LogLikelihood = ll;
            s.Lambda = lambda;
            s.gefunden = true;
        }
    }
    limit.Fortschritt(1.0);
    return s;
}

std::vector<double> BoxCoxTransformiert(std::span<const double> x, double lambda) {
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        y[i] = lambda == 0 ? std::log(x[i]) : std::expm1(lambda * std::log(x[i])) / lambda;
    return y;
}

double BoxCoxKolmogorovSmirnovP(int n, long double D) {
    // Example: n = 25, D = 0.1 gives (5.5·0.1 − 0.5782)/0.0893 ≈ −0.316, exp ≈ 0.729, so p ≈
    // 1.0015/1.729 ≈ 0.579.
    const long double p =
        1.00151111992945L /
        (1 + std::exp(((std::sqrt(static_cast<long double>(n)) + 0.5L) * D - 0.5782088199842L) /
                      0.08927021658443L));
    return static_cast<double>(std::clamp(p, 0.0L, 1.0L));
}

namespace {

// Decimals of λ: those of the step as typed (the non-blank characters after the decimal separator,
// "0,50" has two), and at least as many as the grid's points need, so that a step typed as 1e-3 or a
// bound of 0,25 with a step of 0,1 print their λ exactly: the decimals of the shortest decimal form
// of h and of L. At most 18.
int Dezimalen(double wert) {
    char puffer[64];
    // The shortest scientific form gives each fraction digit once. 0.001 is "1e-03" (3 decimals),
    // 0.25 is "2.5e-01" (1 − (−1) = 2), 4 is "4e+00" (0).
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific);
    if (fehler != std::errc()) return 0;
    const std::string text(puffer, ende);
    const auto e = text.find('e');
    const auto punkt = text.find('.');
    const int ziffern = punkt == std::string::npos ? 0 : static_cast<int>(e - punkt - 1);
    int exponent = 0;
    // std::from_chars does not accept a leading '+', so it is skipped. A '-' is read with the
    // exponent.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    return std::max(0, ziffern - exponent);
}

int Nachkommastellen(const std::string& schritt, char trenner, double h, double L) {
    int k = 0;
    // Example: step "0,1", h = 0.1, L = 0.25: one typed decimal, Dezimalen gives 1 and 2, so λ
    // prints with 2 decimals.
    if (const auto stelle = schritt.find(trenner); stelle != std::string::npos)
        for (std::size_t i = stelle + 1; i < schritt.size(); ++i)
            if (schritt[i] != ' ') ++k;
    return std::min(std::max({k, Dezimalen(h), Dezimalen(L)}), 18);
}

}  // namespace

const Verfahren& TBox_Cox::Beschreibung() {
    // Built once on first use. Rechnen reads option1 to option5 by these names, and each level
    // field is enabled by its check box through Freigabe.
    static const Verfahren v{
        .Name = "Box_Cox",
        .Fenstertitel = "Box-Cox-Transformation",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe x"}}},
        .Felder = {{.Name = "Normtest_vorher",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Normalverteilung:          Signifikanzniveau",
                    .Vorgabe = "an",
                    .Gruppe = "Voraussetzung"},
                   {.Name = "option1",
                    .Vorgabe = "0.1",
                    .Freigabe = "Normtest_vorher",
                    .Meldungsname = "Signifikanzniveau für Voraussetzung",
                    .Gruppe = "Voraussetzung"},
                   {.Name = "option2",
                    .Beschriftung = "Grenzwerte für Lambda      ±",
                    .Vorgabe = "4",
                    .Meldungsname = "Grenzwert für Lambda",
                    .Gruppe = "Berechnung"},
                   {.Name = "option3",
                    .Beschriftung = "Schrittweite für Iterationen",
                    .Vorgabe = "0.001",
                    .Gruppe = "Berechnung"},
                   {.Name = "option4",
                    .Beschriftung = "Konstante für Daten",
                    .Vorgabe = "0",
                    .Gruppe = "Berechnung"},
                   {.Name = "Normtest_nachher",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Normalverteilung Ergebnis:   Signifikanzniveau",
                    .Vorgabe = "an",
                    .Gruppe = "Zusatzinformationen"},
                   {.Name = "option5",
                    .Vorgabe = "0.1",
                    .Freigabe = "Normtest_nachher",
                    .Meldungsname = "Signifikanzniveau für Ergebnis",
                    .Gruppe = "Zusatzinformationen"},
                   {.Name = "Transform",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Transformierte Daten ausgeben",
                    .Vorgabe = "an",
                    .Seite = "Transformierte Daten",
                    .Gruppe = "Zusatzinformationen"}},
        .Hilfekontexte = {25, 26, 27, 28},
        .Rechnen = &TBox_Cox::Rechnen,
        .Ergebnistabellen = {"Transformierte Daten"},
        .Ergebnisformen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe x'"}}},
    };
    return v;
}

Ergebnis TBox_Cox::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto spalte = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 3,
                                     "Zu wenig Daten (mindestens 3 Werte erforderlich)!"});
    if (!spalte) return r.Ende();
    const bool vorher = r.An("Normtest_vorher"), nachher = r.An("Normtest_nachher");
    std::optional<Signifikanzniveau> alpha1, alpha2;
    if (vorher && !(alpha1 = r.Signifikanz("option1"))) return r.Ende();
    const auto grenze = r.Zahl("option2");
    if (!grenze) return r.Ende();
    // The sign of the bound is dropped, so −4 and 4 give the same grid.
    const double L = std::fabs(*grenze);
    const std::string& schritt = r.Text("option3");
    const auto h = ZahlLesen(schritt, r.Format());
    // Checked in this order. Since h ≤ L, 2L/h ≥ 2 and the grid has at least 3 points; h = L gives
    // −L, 0 and L. L = 0 always fails here, because h > 0 > L.
    const char* schrittfehler = schritt.find_first_not_of(' ') == std::string::npos
                                    ? "Keine Schrittweite für Iterationen eingegeben!"
                                : !h      ? "Schrittweite für Iterationen ist keine Zahl!"
                                : *h <= 0 ? "Schrittweite für Iterationen zu klein!"
                                : *h > L  ? "Schrittweite für Iterationen zu groß!"
                                          : nullptr;
    if (schrittfehler) {
        r.Fehler({schrittfehler, SeiteOptionen});
        return r.Ende();
    }
    if (nachher && !(alpha2 = r.Signifikanz("option5"))) return r.Ende();
    Zeitlimit& limit = r.Limit();
    // Started only after the input checks, so time spent on error messages does not count against
    // the limit.
    limit.Startzeit();

    // The column's first element is not a value: n counts the elements after it, and x copies only
    // those.
    const std::size_t n = spalte->size() - 1;
    std::vector<double> x(spalte->begin() + 1, spalte->end());
    // The constant is read only when some value is not positive, and it is added to every value.
    // Example: −2, 1, 5 with 2 give 0, 3, 7, which still fails. With 3 they give 1, 4, 8.
    if (std::any_of(x.begin(), x.end(), [](double v) { return v <= 0; })) {
        const std::string& k = r.Text("option4");
        const auto c = ZahlLesen(k, r.Format());
        const char* fehler = k.find_first_not_of(' ') == std::string::npos
                                 ? "Keine Konstante eingegeben, obwohl dies nötig wäre!"
                             : !c ? "Benötigte Konstante ist keine Zahl!"
                                  : nullptr;
        if (!fehler) {
            for (double& v : x) v += *c;
            if (std::any_of(x.begin(), x.end(), [](double v) { return v <= 0; }))
                fehler = "Ungeeignete Konstante! Bitte ändern!";
        }
        if (fehler) {
            r.Fehler({fehler, SeiteOptionen});
            return r.Ende();
        }
    }
    r.Stichprobengroesse(static_cast<long>(n));
    // Equal values have no variance at any λ.
    if (std::all_of(x.begin(), x.end(), [&x](double v) { return v == x[0]; })) {
        r.Zeile("Alle Werte sind gleich.");
        r.Zeile("Eine Transformation existiert nicht.");
        return r.Ende();
    }

    const bool hypothesen = r.Optionen().ZeigeHypothesen;
    Normalitaetsbefund befund1;
    if (vorher) {
        befund1 = NormalitaetPruefen(x, r.Optionen().StandardNV);
        // A p strictly above the level counts as normal. Then no transform is searched and the run
        // ends here.
        const bool normal = befund1.p > alpha1->Wert;
        if (hypothesen)
            r.Zeile(std::string("Ausgangsdaten sind ") + (normal ? "" : "nicht ") + "normalverteilt:");
        Normalitaetszeilen(r, befund1, *alpha1);
        r.Leerzeile();
        if (normal) {
            r.Zeile("Transformation nicht erforderlich.");
            return r.Ende();
        }
    }

    // Uses the step as typed, so "0,50" prints two decimals even though h is 0.5.
    const int dez = Nachkommastellen(schritt, r.Format().Dezimaltrenner, *h, L);
    const auto lambdaText = [&](double lambda) {
        return Festkomma(lambda, 18, dez, r.Format().Dezimaltrenner);
    };
    const BoxCoxSuche suche = LambdaSuchen(x, LambdaGitter(L, *h), limit);
    // Only a note: the search may still have found a best λ among the other points.
    if (suche.ausgelassen) {
        r.Zeile("Die Berechnung ist mathematisch nicht für alle Lambda im Intervall möglich.");
        r.Leerzeile();
    }
    // On a stop, only the range searched so far is printed. No λ, table or test follows.
    if (suche.angehalten) {
        r.Zeile(limit.Abbruchsatz("Berechnung"));
        r.Zeile("Bislang wurde Lambda von " + lambdaText(-L) + " bis " + lambdaText(suche.bisLambda) +
                " gesucht.");
        return r.Ende();
    }
    // No λ gave a variance above 0: there is no best λ to report.
    if (!suche.gefunden) {
        r.Zeile("Für kein Lambda im Intervall ist die Varianz der transformierten Werte größer als 0.");
        r.Zeile("Eine Transformation existiert nicht.");
        return r.Ende();
    }
    r.Zeile("Der maximale Wert von " + r.Pruef(suche.LogLikelihood) + " der Log-Likelihood-Funktion");
    r.Zeile("ergibt sich für Lambda = " + lambdaText(suche.Lambda));
    r.Leerzeile();
    r.Zeile("Die beste Transformationsfunktion lautet somit:");
    // Exact zero is reachable because grid points near 0 are snapped to 0.
    if (suche.Lambda == 0)
        r.Zeile(" x' = log(x)");
    else
        r.Zeile(" x' = ( (x ^ " + lambdaText(suche.Lambda) + ") -1) / " + lambdaText(suche.Lambda));
    r.Leerzeile();
    const std::vector<double> y = BoxCoxTransformiert(x, suche.Lambda);

    Tabelle transformiert;
    if (r.An("Transform")) {
        transformiert = Tabelle(1, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            // All their digits (15 significant): rounded to λ's decimals, different values would
            // print alike.
            transformiert.Setzen(1, static_cast<int>(i) + 1, r.Allgemein(y[i]));
    }

    if (nachher) {
        const Zentralsummen z = ZentralsummenBerechnen(y);
        // No variance by the common rule (relative to the transformed values): no test, as for equal
        // values.
        if (z.KeineVarianz) {
            r.Zeile("Transformierte Daten lassen sich nicht auf Normalverteilung testen.");
            r.Zeile("Varianz beträgt 0.");
        } else {
            const double p2 = BoxCoxKolmogorovSmirnovP(static_cast<int>(n), KolmogorovSmirnovD(y));
            if (hypothesen)
                r.Zeile(std::string("Transformierte Daten sind ") + (p2 <= alpha2->Wert ? "nicht " : "") +
                        "normalverteilt:");
            r.Zeile("     Spezieller Kolmogorov-Smirnov-Anpassungstest für transformierte Daten");
            r.Zeile("     p = " + r.Irrtum(p2) + " bei einem Signifikanzniveau von " + alpha2->Text);
            r.Leerzeile();
            // Compares the p of two different tests, Kolmogorov-Smirnov after against the
            // normality finding before. It is printed only when both ran and hypotheses are shown.
            if (vorher && p2 < befund1.p && hypothesen) {
                r.Zeile("Durch die Transformation ließ sich keine verbesserte Annäherung");
                r.Zeile("an eine Normalverteilung erzeugen.");
                r.Zeile("Es sollten die Ausgangsdaten verwendet werden.");
            }
        }
    }
    Ergebnis e = r.Ende();
    // The result grid is attached only when it was filled above, that is, when "Transform" was
    // ticked and the run got this far.
    if (transformiert.Spalten() > 0) e.Ergebnistabellen = {std::move(transformiert)};
    return e;
}

}  // namespace vek
