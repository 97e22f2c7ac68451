/*
 * Reads two sample sizes and two percentages from a 2 x 2 input table, checks them, orders the
 * samples so that the first has the larger proportion, and then runs one of four two-sided
 * evaluations chosen in the "Auswertung" field. ChiZTest, Hald and Bailey compute only statistics;
 * the helpers in the unnamed namespace write the report through Rechnung. GOderFisher turns the
 * proportions back into counts and checks the G-test prerequisites on them. It falls back to the
 * exact test, and from there or from too-large numbers to the chi-square/z test or Bailey, some
 * steps only after a yes/no question. Abschluss writes the p line and the decision shared by every
 * path.
 */
#include "kern/verfahren/haeufigkeiten/prozentwerte.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"
#include "kern/verfahren/haeufigkeiten/kontingenz.h"
#include "kern/verfahren/haeufigkeiten/mehrfeldertafel.h"

namespace vek {

namespace {

// Two-sided normal p, 2Φ(-|z|), with the argument passed as double; z = 1.96 gives about 0.05.
long double ZweiseitigNormal(long double z) {
    return 2 * NormalVerteilung(-std::fabs(static_cast<double>(z)));
}

// No spread: both proportions 0 or both 1.
bool OhneStreuung(long double pq) { return pq <= 0; }

// The pooled proportion weighted by sample size: n1 = 10, p1 = 0.5, n2 = 30, p2 = 0.1 gives (5 +
// 3) / 40 = 0.2.
long double Gemittelt(std::int64_t n1, long double p1, std::int64_t n2, long double p2) {
    return (n1 * p1 + n2 * p2) / static_cast<long double>(n1 + n2);
}

// One sample as read: p is the proportion in [0, 1], the entered percentage divided by 100.
struct Stichprobe {
    std::int64_t n = 0;
    long double p = 0;
};

// The closing lines: the error probability, an empty line, the decision.
void Abschluss(Rechnung& r, long double p, const Signifikanzniveau& niveau) {
    // The decision line appears only with the hypotheses option; the p line is always written.
    r.Zeile("     Zweiseitige Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
    r.Leerzeile();
    if (r.Optionen().ZeigeHypothesen)
        r.Zeile(Entscheidungszeile(NullhypotheseVerwerfen(p, niveau.Wert), niveau));
}

// With one degree of freedom, chi-square is the square of z, so both lines come from the same
// Yates-corrected z and share its p.
void ChiZ(Rechnung& r, const Stichprobe& a, const Stichprobe& b, const Signifikanzniveau& niveau) {
    const Prozentstatistik z = ChiZTest(a.n, a.p, b.n, b.p);
    r.Zeile("     Prüfgröße Chi² (mit Yates Korrektur) = " + r.Pruef(z.Wert * z.Wert) +
            " (mit einem Freiheitsgrad)");
    r.Zeile("     Prüfgröße z = " + r.Pruef(z.Wert));
    Abschluss(r, z.p, niveau);
}

void BaileyAb2(Rechnung& r, const Stichprobe& a, const Stichprobe& b, const Signifikanzniveau& niveau) {
    const long double q = Gemittelt(a.n, a.p, b.n, b.p);
    // Size rule min(n1, n2) · min(q, 1 - q) >= 5 on the pooled q: n = 40 and 60 with q = 0.2 gives
    // 8 and passes.
    if (static_cast<long double>(std::min(a.n, b.n)) * std::min(q, 1 - q) >= 5) {
        r.Zeile("Stichproben für eine korrekte Anwendung des Tests groß genug.");
        r.Leerzeile();
        const Prozentstatistik d = Bailey(a.n, a.p, b.n, b.p);
        r.Zeile("     Prüfgröße d = " + r.Pruef(d.Wert));
        Abschluss(r, d.p, niveau);
        return;
    }
    r.Zeile("Stichproben für eine korrekte Anwendung des Tests zu klein.");
    // Answering no ends the evaluation after the "too small" line, with no test result.
    if (!r.Fragen().FrageJaNein("Stichproben für eine korrekte Anwendung des Tests zu klein!\n\rSoll ein "
                                "Chi²-Test / z-Test durchgeführt werden?"))
        return;
    r.Leerzeile();
    r.Zeile("Stattdessen wird ein Chi²-Test und z-Test durchgeführt:");
    r.Leerzeile();
    ChiZ(r, a, b, niveau);
}

// The exact test in place of the G test. Its network stops at category totals above 1750 ("Die
// Zahlen sind zu groß."); then the chi-square and z test are the test that can be computed, given
// after their prerequisites on the expected frequencies, a failed one noted.
void Fisher(Rechnung& r, const Stichprobe& a, std::int64_t x1, const Stichprobe& b, std::int64_t x2,
            const Signifikanzniveau& niveau) {
    r.Zeile("Stattdessen wird ein Fisher-Test durchgeführt:");
    r.Leerzeile();
    const Fisherergebnis f = FisherErweiterung(TafelAus({x1, x2}, {a.n - x1, b.n - x2}), niveau.Wert,
                                               r.Limit(), r.Zahlen(), r.Optionen().ZeigeHypothesen);
    r.Zeilen(f.Zeilen, 1, 11);
    // The chi-square fallback follows only when the exact network refused the numbers; otherwise
    // the exact result is the whole answer.
    if (!f.ZuGross) return;
    r.Leerzeile();
    r.Zeile("Stattdessen wird ein Chi²-Test und z-Test durchgeführt:");
    r.Leerzeile();
    // Failed prerequisites only add a warning; the chi-square and z test still runs.
    if (!ChiQuadratVoraussetzungen(r, Kontingenztafel{2, 2, {x1, a.n - x1, x2, b.n - x2}}))
        r.Zeile("Ergebnisse könnten fehlerbehaftet sein.");
    r.Leerzeile();
    ChiZ(r, a, b, niveau);
}

void GOderFisher(Rechnung& r, const Stichprobe& a, const Stichprobe& b, const Signifikanzniveau& niveau) {
    // Counts come from rounding n·p with Runden, so a percentage that does not match a whole count
    // is moved to the nearest count before any test.
    const std::int64_t x1 = Runden(a.n * a.p), x2 = Runden(b.n * b.p);
    const Kontingenztafel t{2, 2, {x1, a.n - x1, x2, b.n - x2}};
    // Any empty cell makes the G statistic impossible, and the exact test is used instead.
    if (x1 == 0 || x2 == 0 || a.n - x1 == 0 || b.n - x2 == 0) {
        r.Zeile("Durchführung des G-Tests ist mathematisch nicht möglich.");
        Fisher(r, a, x1, b, x2, niveau);
        return;
    }
    const std::int64_t N = a.n + b.n;
    // The expected-value bound depends on N: N = 30 needs every expected frequency >= 5, and N =
    // 100 needs only >= 1. N <= 20 always fails.
    bool erfuellt = N > 20;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // The row-total times column-total product is the numerator of an expected frequency.
            // Above the int32 range the check stops at the first such cell and offers Bailey, or
            // ends on no.
            if (t.Stichprobensumme(j) * t.Kategoriesumme(i) > std::numeric_limits<std::int32_t>::max()) {
                r.Zeile("Voraussetzungen für den G-Test können nicht überprüft werden,");
                r.Zeile("da die Zahlen zu groß sind.");
                if (!r.Fragen().FrageJaNein(
                        "Voraussetzungen für G-Test können nicht überprüft werden!\n\rSoll "
                        "der Vergleich nach Bailey durchgeführt werden?"))
                    return;
                r.Leerzeile();
                r.Zeile("Stattdessen wird ein Vergleich nach Bailey durchgeführt:");
                r.Leerzeile();
                BaileyAb2(r, a, b, niveau);
                return;
            }
            const long double e = t.Erwartet(j, i);
            if (e < (N <= 40 ? 5 : 1)) erfuellt = false;
        }
    if (!erfuellt) {
        r.Zeile("Voraussetzungen für den G-Test sind nicht erfüllt.");
        Fisher(r, a, x1, b, x2, niveau);
        return;
    }
    r.Zeile("Vergleich mittels G-Test:");
    r.Leerzeile();
    // G with Williams' correction, referred to chi-square with one degree of freedom.
    const long double g = GTest(t).Korrigiert();
    r.Zeile("     Prüfgröße G (mit Williams Korrektur) = " + r.Pruef(g) + " (mit einem Freiheitsgrad)");
    Abschluss(r, ChiQuadratP(1, static_cast<double>(g)), niveau);
}

// A sample size: a positive whole number written as a plain integer.
std::optional<Eingabefehler> UmfangPruefen(const std::string& text, const Formateinstellungen& format,
                                           std::int64_t& n) {
    // Checks run in this order: empty, unreadable, fractional ("12,5"), not positive ("0"). Only
    // then is the text read again as an integer for n.
    if (text.empty()) return Eingabefehler{"Es müssen zwei Stichprobenumfänge angegeben werden!"};
    const Eingabefehler datenformat{"Datenformat nicht zur Berechnung geeignet!"};
    const auto wert = ZahlLesen(text, format);
    if (!wert) return datenformat;
    if (*wert != std::floor(*wert))
        return Eingabefehler{"Es können nur ganze Zahlen als Stichprobenumfang eingegeben werden!"};
    if (*wert <= 0) return Eingabefehler{"Es können nur positive Zahlen eingegeben werden!"};
    const auto ganz = GanzzahlLesen(text);
    if (!ganz) return datenformat;
    n = *ganz;
    return std::nullopt;
}

// The range 0 to 100 is inclusive, and the value is stored as a proportion: 12.5 becomes 0.125.
std::optional<Eingabefehler> ProzentPruefen(const std::string& text, const Formateinstellungen& format,
                                            long double& p) {
    if (text.empty()) return Eingabefehler{"Es müssen zwei Prozentwerte angegeben werden!"};
    const auto wert = ZahlLesen(text, format);
    if (!wert) return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!"};
    if (*wert < 0 || *wert > 100) return Eingabefehler{"Prozentwerte müssen zwischen 0,0 und 100,0 liegen!"};
    p = static_cast<long double>(*wert) / 100;
    return std::nullopt;
}

}  // namespace

// Callers pass p1 >= p2 (Rechnen swaps the samples), so subtracting the correction moves z toward
// 0. With n1 = n2 = 50, p1 = 0.6 and p2 = 0.4: kehr = 0.04, correction 0.02, q = 0.5, z = 0.18 /
// 0.1 = 1.8.
Prozentstatistik ChiZTest(std::int64_t n1, long double p1, std::int64_t n2, long double p2) {
    const long double q = Gemittelt(n1, p1, n2, p2);
    const long double kehr = 1.0L / n1 + 1.0L / n2;
    // No spread gives the default statistic 0 with p = 1.
    if (OhneStreuung(q * (1 - q))) return {};
    const long double korrektur = std::min(kehr / 2, std::fabs(p1 - p2));
    const long double z = (p1 - p2 - korrektur) / std::sqrt(q * (1 - q) * kehr);
    return {z, ZweiseitigNormal(z)};
}

Haldstatistik Hald(std::int64_t n1, std::int64_t x1, std::int64_t n2, std::int64_t x2) {
    Haldstatistik h;
    const std::int64_t N = n1 + n2;
    // Unlike ChiZTest and Bailey, the pooled proportion here comes from the counts themselves, not
    // from rounded proportions.
    const long double q = static_cast<long double>(x1 + x2) / N;
    if (OhneStreuung(q * (1 - q))) return h;
    const long double kehr = 1.0L / n1 + 1.0L / n2;
    // The continuity correction never more than the difference itself, as Yates' in ChiZTest:
    // proportions nearer than it give u = 0.
    const long double differenz = static_cast<long double>(x1) / n1 - static_cast<long double>(x2) / n2;
    // Clamping keeps the square roots defined at the edges: x1 = 0 would give a negative argument,
    // and x2 = n2 one above 1.
    const long double a = std::clamp((x1 - 0.5L) / n1, 0.0L, 1.0L);
    const long double b = std::clamp((x2 + 0.5L) / n2, 0.0L, 1.0L);
    const long double u1 = ((x1 - 0.5L) / n1 - (x2 + 0.5L) / n2) / std::sqrt(q * (1 - q) * kehr);
    const long double u2 = (2 * ArcusSinus(std::sqrt(a)) - 2 * ArcusSinus(std::sqrt(b))) / std::sqrt(kehr);
    // With n1 = n2 = 50 the correction is 0.02, so observed proportions 0.31 and 0.30 give u = 0.
    h.Wert = std::fabs(differenz) <= kehr / 2 ? 0 : (u1 + u2) / 2;
    // x1 + x2 > n1 makes every table in the sum valid: for l from x1 to n1, K - l stays between K
    // - n1 > 0 and x2, and n2 - K + l >= n2 - x2 >= 0. The upper tail sum over tables with the
    // same total K is doubled and capped at 1.
    if (x1 + x2 > n1 && N <= 500) {
        h.Exakt = true;
        const std::int64_t K = x1 + x2;
        long double s = 0;
        for (std::int64_t l = x1; l <= n1; ++l)
            s += Punktwahrscheinlichkeit(TafelAus({l, K - l}, {n1 - l, n2 - K + l}));
        h.p = std::min(1.0L, 2 * s);
    } else {
        h.p = ZweiseitigNormal(h.Wert);
    }
    return h;
}

// The uncorrected counterpart of ChiZTest with the same pooled standard error: the example there
// (n = 50 each, 0.6 against 0.4) gives d = 0.2 / 0.1 = 2.0.
Prozentstatistik Bailey(std::int64_t n1, long double p1, std::int64_t n2, long double p2) {
    const long double q = Gemittelt(n1, p1, n2, p2);
    if (OhneStreuung(q * (1 - q))) return {};
    const long double d = (p1 - p2) / std::sqrt((1.0L / n1 + 1.0L / n2) * q * (1 - q));
    return {d, ZweiseitigNormal(d)};
}

const Verfahren& TProzentwerte::Beschreibung() {
    // Built once on first call; the four "Auswertung" entries are indices 0 to 3, which are the
    // cases of the switch in Rechnen.
    static const Verfahren v{
        .Name = "Prozentwerte",
        .Fenstertitel = "Vergleich zweier Prozentwerte",
        .Tabellen = {{.Spalten = 2,
                      .Zeilen = 2,
                      .Spaltenkoepfe = {"Umfang", "Prozentsatz"},
                      .Zeilenkopf = "Stichprobe ",
                      .Einheiten = {"", "%"}}},
        .Felder = {{.Name = "Auswertung",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Auswertung mittels",
                    .Eintraege = {"  G-Test oder Fisher-Test", "  Chi ² -Test und z-Test",
                                  "  Verfahren nach Hald", "  Verfahren nach Bailey (für große Stichproben)"},
                    .Vorgabe = "0"},
                   Signifikanzfeld()},
        .Hilfekontexte = {90, 91, 92},
        .Rechnen = &TProzentwerte::Rechnen,
    };
    return v;
}

// Column 1 holds the sizes and column 2 the percentages, row 1 and row 2 the samples. Both sizes
// are checked before either percentage, and the first error ends the report.
Ergebnis TProzentwerte::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& t = eingabe.Tabellen.at(0);
    Stichprobe a, b;
    for (auto [zeile, s] : {std::pair{1, &a}, std::pair{2, &b}})
        if (const auto fehler = UmfangPruefen(t.Zelle(1, zeile), eingabe.Format, s->n)) {
            r.Fehler(*fehler);
            return r.Ende();
        }
    for (auto [zeile, s] : {std::pair{1, &a}, std::pair{2, &b}})
        if (const auto fehler = ProzentPruefen(t.Zelle(2, zeile), eingabe.Format, s->p)) {
            r.Fehler(*fehler);
            return r.Ende();
        }
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();

    if (r.Optionen().ZeigeStichprobengroesse) {
        r.Zeile("Gesamtstichprobengröße n = " + std::to_string(a.n + b.n));
        r.Leerzeile();
    }
    // The whole sample, size included, is swapped, so that a has the larger proportion as
    // ChiZTest, Hald and Bailey expect.
    if (b.p > a.p) std::swap(a, b);
    if (r.Optionen().ZeigeHypothesen) {
        r.Zeile("Nullhypothese: Die beiden Prozentwerte unterscheiden sich nicht.");
        r.Zeile("Alternativhypothese: Die beiden Prozentwerte unterscheiden sich.");
        r.Leerzeile();
    }
    switch (r.Index("Auswertung")) {
        case 1:
            r.Zeile("Vergleich mittels Chi²-Test und z-Test:");
            r.Leerzeile();
            ChiZ(r, a, b, *niveau);
            break;
        case 2: {
            r.Zeile("Vergleich mittels Verfahren nach Hald:");
            r.Leerzeile();
            // Hald works on counts, rounded from n·p as in GOderFisher.
            const Haldstatistik h = Hald(a.n, Runden(a.n * a.p), b.n, Runden(b.n * b.p));
            r.Zeile("     Prüfgröße u = " + r.Pruef(h.Wert));
            Abschluss(r, h.p, *niveau);
            break;
        }
        case 3:
            r.Zeile("Vergleich mittels Verfahren nach Bailey (für große Stichproben):");
            r.Leerzeile();
            BaileyAb2(r, a, b, *niveau);
            break;
        // Index 0, the default, and any unlisted index run the G test with its fallbacks.
        default:
            GOderFisher(r, a, b, *niveau);
            break;
    }
    return r.Ende();
}

}  // namespace vek
