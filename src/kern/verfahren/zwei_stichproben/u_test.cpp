/*
 * Carries out the Mann-Whitney U test. UTest ranks the pooled values with midranks and derives R1,
 * R2, U1, U2 and U = min(U1, U2). Without ties and with both samples up to UExaktBis it uses the
 * exact distribution of U. Otherwise it uses the exact conditional distribution of doubled rank
 * sums when SummenVerteilung yields one, and else the normal approximation; the chosen tails are
 * then laid out in report slots. TU_Test::Rechnen can first check equal spread with
 * Brown-Forsythe. On failure it offers only the robust rank-order test and ends either way;
 * otherwise it copies UTest's slots 1 to 26.
 */
#include "kern/numerik/gleichheit.h"
#include "kern/verfahren/zwei_stichproben/u_test.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/rangbildung.h"
#include "kern/numerik/rangverteilungen/uverteilung.h"
#include "kern/numerik/varianzgleichheit.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zwei_stichproben/robuster_rangtest.h"
#include "kern/verfahren/zwei_stichproben/ungepaart.h"

namespace vek {

namespace {

constexpr const char* Nullhypothese1 =
    "Nullhypothese 1: Der Median der ersten Stichprobe ist höchstens so groß wie der der zweiten.";
constexpr const char* Alternative1 =
    "Alternativhypothese 1: Der Median der ersten Stichprobe ist größer als der der zweiten.";
constexpr const char* Nullhypothese2 =
    "Nullhypothese 2: Der Median der ersten Stichprobe ist mindestens so groß wie der der zweiten.";
constexpr const char* Alternative2 =
    "Alternativhypothese 2: Der Median der ersten Stichprobe ist kleiner als der der zweiten.";

// Doubled midranks of both samples, integers: the scores of the exact conditional distribution.
std::vector<std::int64_t> DoppelteRaenge(std::span<const double> rangX, std::span<const double> rangY) {
    std::vector<std::int64_t> punkte;
    punkte.reserve(rangX.size() + rangY.size());
    // Doubling makes every midrank an integer, e.g. 3.5 becomes 7; llround absorbs floating
    // residue.
    for (const double r : rangX) punkte.push_back(std::llround(2 * r));
    for (const double r : rangY) punkte.push_back(std::llround(2 * r));
    return punkte;
}

}  // namespace

UTestergebnis UTest(std::span<const double> x, std::span<const double> y, bool einseitig, double alpha,
                    bool vertauscht, const GlobaleOptionen& optionen, const Formateinstellungen& format) {
    UTestergebnis e;
    Zeilenpuffer& z = e.Ergebniszeilen;
    const Zahlformat zahl(optionen, format);
    Stichprobenkopf(z, x, y, vertauscht, optionen, zahl);

    const auto n1 = static_cast<long double>(x.size()), n2 = static_cast<long double>(y.size());
    const long double N = n1 + n2;
    std::vector<double> rangX(x.size()), rangY(y.size());
    e.Bindungen = GemeinsameRaenge(x, y, rangX, rangY);
    // R1 follows from the total N(N + 1)/2 instead of a second sum. Example: n1 = 3, n2 = 2 and
    // ranks {1, 2} in y give R2 = 3 and R1 = 12, then U1 = 6 + 3 − 3 = 6, U2 = 0 and U = 0.
    const long double R2 = std::accumulate(rangY.begin(), rangY.end(), 0.0L);
    e.R2 = static_cast<double>(R2);
    e.R1 = static_cast<double>(N * (N + 1) / 2 - R2);
    e.U1 = static_cast<double>(n1 * n2 + n2 * (n2 + 1) / 2 - R2);
    e.U2 = static_cast<double>(n1 * n2 - e.U1);
    e.U = std::min(e.U1, e.U2);
    // With vertauscht the first printed rank sum is row 2's, so the labels follow the grid's
    // columns.
    z.Setzen(
        7, "Die Rangsumme für die erste Stichprobe beträgt R1 = " + zahl.Allgemein(vertauscht ? e.R2 : e.R1));
    z.Setzen(8, "Die Rangsumme für die zweite Stichprobe beträgt R2 = " +
                    zahl.Allgemein(vertauscht ? e.R1 : e.R2));
    z.Setzen(9, "");

    const int m = static_cast<int>(x.size()), n = static_cast<int>(y.size());
    const bool klein = m <= UExaktBis && n <= UExaktBis;
    // Ties reduce N³ − N by Bindungen. Without ties and n1 = n2 = 5: (1000 − 10) · 25 / (12 · 10 ·
    // 9) ≈ 22.92, which equals n1·n2·(N + 1)/12.
    const long double varianz = (N * N * N - N - e.Bindungen) * n1 * n2 / (12 * N * (N - 1));
    const auto streuungslos = [&] {
        // Every value tied: the distribution of U is a single point.
        e.streuungslos = true;
        z.Setzen(10, "Alle Werte der beiden Stichproben sind gleich.");
        z.Setzen(11, "Die Durchführung des Tests ist daher nicht möglich.");
    };
    // Only large samples stop here; small ones first try the exact branches, and the same check is
    // repeated before the normal approximation.
    if (!klein && varianz <= 0) {
        streuungslos();
        return e;
    }
    long double unten = 1, oben = 1;
    bool bedingt = false;  // p, p1 and p2 already set
    if (klein && e.Bindungen == 0) {
        e.exakt = true;
        // The exact lower and upper tails P(U ≤ observed) and P(U ≥ observed) both come from the
        // no-ties distribution.
        unten = UVerteilungExakt(m, n, e.U, true);
        oben = UVerteilungExakt(m, n, e.U, false);
    } else if (const auto v = SummenVerteilung(DoppelteRaenge(rangX, rangY), std::min(m, n), UExaktArbeit)) {
        // The distribution of the doubled rank sum S of the smaller sample (size k, mean k (N + 1)); with
        // ties it need not be symmetric: two-sided, the sums at least as far from the mean.
        e.exakt = true;
        const bool xKlein = m <= n;
        const long k = std::min(m, n);
        // Example: m = 3 and n = 2 give xKlein false, k = 2 and mitte = 2 · 6 = 12. With R2 = 3, s
        // = 6 and d = 6, so p = Unten(6) + Oben(18). When d is 0, p is 1.
        const std::int64_t s = std::llround(2 * (xKlein ? e.R1 : e.R2)), mitte = k * (m + n + 1);
        const std::int64_t d = s > mitte ? s - mitte : mitte - s;
        e.p = d == 0 ? 1.0 : std::min(1.0, v->Unten(mitte - d) + v->Oben(mitte + d));
        // Row 1 larger: U1 at least as large, i.e. S at least as large when S is row 1's.
        const double xGroesser = xKlein ? v->Oben(s) : v->Unten(s),
                     xKleiner = xKlein ? v->Unten(s) : v->Oben(s);
        // With exchanged rows the tails change places, so hypothesis 1 still means the grid's
        // first sample is larger.
        e.p1 = vertauscht ? xKleiner : xGroesser;
        e.p2 = vertauscht ? xGroesser : xKleiner;
        bedingt = true;
    } else {
        if (varianz <= 0) {
            streuungslos();
            return e;
        }
        // Normal approximation with the tie correction of the variance and the continuity correction
        // of 1/2 towards the centre for each tail.
        const long double sigma = std::sqrt(varianz), mitte = n1 * n2 / 2;
        // e.z uses the lower tail's correction. Example: U = 10, mitte = 12.5 and σ ≈ 4.787 give z
        // = (10 − 12.5 + 0.5) / 4.787 ≈ −0.418.
        e.z = static_cast<double>((e.U - mitte + 0.5L) / sigma);
        unten = NormalVerteilung(e.z);
        oben = 1 - NormalVerteilung(static_cast<double>((e.U - mitte - 0.5L) / sigma));
    }
    // Outside the conditional branch the two-sided p doubles the lower tail of the smaller U,
    // capped at 1.
    if (!bedingt) e.p = static_cast<double>(std::min(1.0L, 2 * unten));
    // The smaller U belongs to the sample with the smaller values: when the grid's first sample has the
    // larger U, the lower tail speaks for hypothesis 1 ("the first is larger").
    const double uErste = vertauscht ? e.U2 : e.U1, uZweite = vertauscht ? e.U1 : e.U2;
    // U values equal within the tolerance count as not larger, so p1 takes the upper tail and p2
    // the lower.
    const bool ersteGroesser = uErste - uZweite > ToleranzOhneEinheit;
    if (!bedingt) {
        e.p1 = static_cast<double>(ersteGroesser ? unten : oben);
        e.p2 = static_cast<double>(ersteGroesser ? oben : unten);
    }

    const bool hypothesen = optionen.ZeigeHypothesen;
    const Signifikanzniveau niveau = Signifikanzniveau::Allgemein(alpha, format.Dezimaltrenner);
    const std::string art = e.exakt ? " (exakt) = " : " (Näherung) = ";
    const std::string uZeile = "     Prüfgröße U = " + zahl.Pruef(e.U);
    // The one-sided layout puts the introduction in slots 10 and 11 only with hypotheses shown.
    // Block 1 starts at 12, and block 2 starts after the blank slot that BlockSetzen returns.
    if (einseitig) {
        if (hypothesen) {
            z.Setzen(10, EinseitigeEinleitung);
            z.Setzen(11, "");
        }
        const int weiter =
            BlockSetzen(z, 12,
                        {{Nullhypothese1, Alternative1},
                         {uZeile, "     Einseitige Irrtumswahrscheinlichkeit p1" + art + zahl.Irrtum(e.p1)},
                         e.p1,
                         "Nullhypothese 1"},
                        niveau, hypothesen);
        z.Setzen(weiter, "");
        BlockSetzen(z, weiter + 1,
                    {{Nullhypothese2, Alternative2},
                     {uZeile, "     Einseitige Irrtumswahrscheinlichkeit p2" + art + zahl.Irrtum(e.p2)},
                     e.p2,
                     "Nullhypothese 2"},
                    niveau, hypothesen);
    } else {
        z.Setzen(10, "Zweiseitige Fragestellung:");
        BlockSetzen(z, 11,
                    {{MedianeGleich, MedianeVerschieden},
                     {uZeile, "     Zweiseitige Irrtumswahrscheinlichkeit p" + art + zahl.Irrtum(e.p)},
                     e.p,
                     "Nullhypothese"},
                    niveau, hypothesen, true);
    }
    return e;
}

// --- the dialog's computation

namespace {

// The five texts are, in order: the passed heading, the failed heading, the heading when the check
// is impossible, the reason line for too few values, and an empty follow-up line.
const VarianzgleichheitTexte Streuungstexte{
    "Voraussetzung gleiche Streuungen ist erfüllt:", "Voraussetzung gleiche Streuungen ist nicht erfüllt:",
    "Voraussetzung gleiche Streuungen kann nicht überprüft werden:",
    "     Stichprobenumfänge für Brown-Forsythe-Test zu gering", ""};
constexpr const char* RobusteFrage = "\n\rSoll der robuste Rangtest durchgeführt werden?";

}  // namespace

const Verfahren& TU_Test::Beschreibung() {
    static const Verfahren v{
        .Name = "U_Test",
        .Fenstertitel = "U-Test",
        .Tabellen = {{.Spalten = 2, .Zeilen = 998, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(),
                   Signifikanzfeld(),
                   {.Name = "Varianz",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Gleiche Streuung:   Signifikanzniveau",
                    .Vorgabe = "an"},
                   {.Name = "option2",
                    .Vorgabe = "0.1",
                    .Freigabe = "Varianz",
                    .Meldungsname = "Signifikanzniveau für Vergleich der Streuungen"}},
        .Hilfekontexte = {130, 131, 132},
        .Rechnen = &TU_Test::Rechnen,
    };
    return v;
}

Ergebnis TU_Test::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto proben = GroessereZuerst(r, 2);
    if (!proben) return r.Ende();
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    const bool streuung = r.An("Varianz");
    std::optional<double> niveauStreuung;
    if (streuung) {
        niveauStreuung = r.Niveau("option2");
        if (!niveauStreuung) return r.Ende();
    }
    const bool einseitig = EinseitigGefragt(r);
    const std::span<const double> x = proben->Zeile1(), y = proben->Zeile2();

    if (streuung) {
        std::vector<std::vector<double>> gruppen{{x.begin(), x.end()}, {y.begin(), y.end()}};
        bool korrigiert = false;
        const long double p = BrownForsythe(gruppen, korrigiert);
        const bool gegeben = VarianzgleichheitGegeben(p, *niveauStreuung);
        // r.Text("option2") shows the level as the user entered it, not as a reformatted number.
        r.Zeilen(
            VarianzgleichheitBlock(p, korrigiert, gegeben, r.Irrtum(p), r.Text("option2"), Streuungstexte));
        r.Leerzeile();
        if (!gegeben) {
            // The sentinel BrownForsytheNichtPruefbar tells an impossible check apart from a
            // failed one, so the question names the right reason.
            const std::string grund = p == BrownForsytheNichtPruefbar
                                          ? "Voraussetzung gleiche Streuungen kann nicht überprüft werden!"
                                          : "Voraussetzung gleiche Streuungen ist nicht erfüllt!";
            // Whatever the answer, the U test itself is not run after a failed spread check; only
            // Yes adds the robust test's report.
            if (rueckfragen.FrageJaNein(grund + RobusteFrage))
                RobusteAlternative(r, x, y, einseitig, *alpha, proben->vertauscht);
            return r.Ende();
        }
    }
    // Here slots 1 to 26 are copied, one fewer than RobusteAlternative copies from the robust
    // engine.
    r.Zeilen(UTest(x, y, einseitig, *alpha, proben->vertauscht, r.Optionen(), r.Format()).Ergebniszeilen, 1,
             26);
    return r.Ende();
}

}  // namespace vek
