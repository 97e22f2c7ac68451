/*
 * Carries out the unpaired t-test. TTestUngepaart fills report slots in a fixed layout: the
 * Brown-Forsythe variance block from slot 1, optional sizes in 5 and 6, means in 8 and 9, then the
 * statistic and decision blocks from slot 11. The variance check decides between the pooled test
 * and Welch's. TT_Test_2_U::Rechnen reads the options and checks normality per sample. On failure
 * it offers the randomization test up to 1000 values and the robust rank-order test beyond;
 * otherwise it runs the engine and copies its slots.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kern/numerik/gleichheit.h"
#include "kern/bericht/entscheidung.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/varianzgleichheit.h"
#include "kern/numerik/verteilungen.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/zwei_stichproben/randomisierungstests.h"
#include "kern/verfahren/zwei_stichproben/robuster_rangtest.h"
#include "kern/verfahren/zwei_stichproben/t_test_2.h"

namespace vek {

namespace {

// Up to this many values together the randomization test is the alternative, beyond it the robust
// rank-order test.
constexpr int RandomisierungBis = 1000;

// Only the follow-up line for unequal variances is given; the other texts keep their defaults.
const VarianzgleichheitTexte Varianztexte{.folge =
                                              "     Es wird der t-Test für ungleiche Varianzen verwendet."};

constexpr const char* Zweiseitig[] = {
    "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Mittelwerten.",
    "Alternativhypothese: Die Mittelwerte der beiden Stichproben unterscheiden sich."};
constexpr const char* Einseitig1[] = {
    "Nullhypothese 1: Der Mittelwert der ersten Stichprobe ist höchstens so groß wie der der zweiten.",
    "Alternativhypothese 1: Der Mittelwert der ersten Stichprobe ist größer als der der zweiten."};
constexpr const char* Einseitig2[] = {
    "Nullhypothese 2: Der Mittelwert der ersten Stichprobe ist mindestens so groß wie der der zweiten.",
    "Alternativhypothese 2: Der Mittelwert der ersten Stichprobe ist kleiner als der der zweiten."};

// The sum of squared deviations, none for a sample without variance (its rounding residue dropped).
long double Quadratsumme(const Zentralsummen& z) { return z.KeineVarianz ? 0.0L : z.S2; }

// Degrees of freedom in the statistic line: a whole number (within 1e-9) as an integer, otherwise in
// the statistic format.
std::string FreiheitsgradeText(long double df, const Zahlformat& zahl) {
    // Example: df = 18.0000000001 prints as "18", while Welch's df = 17.43 goes through the
    // statistic format.
    const long double ganz = std::round(df);
    if (std::fabs(df - ganz) <= ToleranzOhneEinheit) return std::to_string(static_cast<long long>(ganz));
    return zahl.Pruef(df);
}

}  // namespace

TTestUngepaartErgebnis TTestUngepaart(std::span<const double> x, std::span<const double> y, bool einseitig,
                                      double alpha, double alphaVarianz, const GlobaleOptionen& optionen,
                                      const Formateinstellungen& format) {
    TTestUngepaartErgebnis e;
    Zeilenpuffer& z = e.Ergebniszeilen;
    const Zahlformat zahl(optionen, format);

    // Brown-Forsythe takes a list of groups, so both spans are copied into vectors; korrigiert is
    // an output it sets.
    std::vector<std::vector<double>> gruppen{{x.begin(), x.end()}, {y.begin(), y.end()}};
    bool korrigiert = false;
    e.pVarianz = BrownForsythe(gruppen, korrigiert);
    e.Gepoolt = VarianzgleichheitGegeben(e.pVarianz, alphaVarianz);
    const std::vector<std::string> block =
        VarianzgleichheitBlock(e.pVarianz, korrigiert, e.Gepoolt, zahl.Irrtum(e.pVarianz),
                               zahl.Allgemein(alphaVarianz), Varianztexte);
    // The variance block's lines go into consecutive slots from 1; slot 4 is then set blank.
    for (std::size_t i = 0; i < block.size(); ++i) z.Setzen(static_cast<int>(i) + 1, block[i]);
    z.Setzen(4, "");

    // When sizes are not shown, slots 5 to 7 stay unset and are left out of the report.
    if (optionen.ZeigeStichprobengroesse) {
        z.Setzen(5, "Stichprobengröße n(1) = " + std::to_string(x.size()));
        z.Setzen(6, "Stichprobengröße n(2) = " + std::to_string(y.size()));
        z.Setzen(7, "");
    }
    const Zentralsummen zx = ZentralsummenBerechnen(x), zy = ZentralsummenBerechnen(y);
    const long double m1 = zx.Mittelwert, m2 = zy.Mittelwert;
    z.Setzen(8, "Mittelwert der Stichprobe 1 = " + zahl.Pruef(m1));
    z.Setzen(9, "Mittelwert der Stichprobe 2 = " + zahl.Pruef(m2));
    z.Setzen(10, "");

    // Without spread in either sample the standard error is 0, pooled or not.
    const long double ss1 = Quadratsumme(zx), ss2 = Quadratsumme(zy);
    // Returning here leaves Berechenbar false, so LetzteZeile limits the report to slots 1 to 11.
    if (ss1 + ss2 == 0) {
        z.Setzen(11, "Berechnung der Prüfgröße mathematisch nicht möglich.");
        return e;
    }
    e.Berechenbar = true;
    const long double n1 = static_cast<long double>(x.size()), n2 = static_cast<long double>(y.size());
    if (e.Gepoolt) {
        // Example: n1 = n2 = 5 and ss1 = ss2 = 8 give df = 8, a pooled variance of 16 / 8 = 2 and
        // a standard error of √(0.4 · 2) ≈ 0.894; a mean difference of 2 gives t ≈ 2.24.
        e.df = n1 + n2 - 2;
        e.t = (m1 - m2) / std::sqrt((1 / n1 + 1 / n2) * (ss1 + ss2) / e.df);
    } else {
        // v1 and v2 are the squared standard errors s²/n. Example: n1 = 5 and ss1 = 8 give v1 = 8
        // / 4 / 5 = 0.4; with v2 also 0.4 and n2 = 5, df = 0.64 / (0.04 + 0.04) = 8. With ss1 = 0
        // only v2 remains and df = n2 − 1, the lower bound.
        const long double v1 = ss1 / (n1 - 1) / n1, v2 = ss2 / (n2 - 1) / n2;
        e.t = (m1 - m2) / std::sqrt(v1 + v2);
        e.df = (v1 + v2) * (v1 + v2) / (v1 * v1 / (n1 - 1) + v2 * v2 / (n2 - 1));
        // Welch's df lies between the smaller sample's n - 1 and n1 + n2 - 2; only rounding leaves it.
        e.df = std::clamp(e.df, std::min(n1, n2) - 1, n1 + n2 - 2);
    }
    // The value is used as the two-sided p. Each one-sided p is half of it on the side the means
    // point to and 1 − p/2 on the other. Example: p = 0.06 with m1 > m2 gives p1 = 0.03 and p2 =
    // 0.97; equal means take the second branch.
    e.p = TVerteilungP(static_cast<double>(e.t), static_cast<double>(e.df));
    e.p1 = m1 > m2 ? e.p / 2 : 1 - e.p / 2;
    e.p2 = m1 > m2 ? 1 - e.p / 2 : e.p / 2;

    const bool hypothesen = optionen.ZeigeHypothesen;
    const Signifikanzniveau niveau = Signifikanzniveau::Allgemein(alpha, format.Dezimaltrenner);
    const std::string tZeile = "     Prüfgröße t = " + zahl.Pruef(e.t) + " mit " +
                               FreiheitsgradeText(e.df, zahl) + " Freiheitsgraden";
    // The one-sided layout uses fixed slots: the introduction in 11 and 12 only with hypotheses
    // shown, block 1 from 13, a blank in 20 and block 2 from 21.
    if (einseitig) {
        if (hypothesen) {
            z.Setzen(11, EinseitigeEinleitung);
            z.Setzen(12, "");
        }
        BlockSetzen(z, 13,
                    {{Einseitig1[0], Einseitig1[1]},
                     {tZeile, "     Einseitige Irrtumswahrscheinlichkeit p1 = " + zahl.Irrtum(e.p1)},
                     e.p1,
                     "Nullhypothese 1"},
                    niveau, hypothesen);
        z.Setzen(20, "");
        BlockSetzen(z, 21,
                    {{Einseitig2[0], Einseitig2[1]},
                     {tZeile, "     Einseitige Irrtumswahrscheinlichkeit p2 = " + zahl.Irrtum(e.p2)},
                     e.p2,
                     "Nullhypothese 2"},
                    niveau, hypothesen);
    } else {
        z.Setzen(11, "Zweiseitige Fragestellung:");
        BlockSetzen(z, 12,
                    {{Zweiseitig[0], Zweiseitig[1]},
                     {tZeile, "     Zweiseitige Irrtumswahrscheinlichkeit p = " + zahl.Irrtum(e.p)},
                     e.p,
                     "Nullhypothese"},
                    niveau, hypothesen);
    }
    return e;
}

// The grid allows 998 rows per column; the variance level option3 defaults to 0.1 and is always
// active.
const Verfahren& TT_Test_2_U::Beschreibung() {
    static const Verfahren v{
        .Name = "T_Test_2_U",
        .Fenstertitel = "t-Test für ungepaarte Stichproben",
        .Tabellen = {{.Spalten = 2, .Zeilen = 998, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(),
                   Signifikanzfeld(),
                   Normalverteilungsfeld(),
                   Normalverteilungsniveau("option2"),
                   {.Name = "option3",
                    .Beschriftung = "Kriterium Varianzgleichheit:      Signifikanzniveau",
                    .Vorgabe = "0.1",
                    .Meldungsname = "Signifikanzniveau für Varianzvergleich"}},
        .Hilfekontexte = {150, 151, 152},
        .Rechnen = &TT_Test_2_U::Rechnen,
        .Berichtstitel = "t-Test für 2 ungepaarte Stichproben",
    };
    return v;
}

Ergebnis TT_Test_2_U::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto proben = r.Ungepaart(2);
    if (!proben) return r.Ende();
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    const bool normal = r.An("Normal");
    std::optional<Signifikanzniveau> niveauNormal;
    if (normal) {
        niveauNormal = r.Signifikanz("option2");
        if (!niveauNormal) return r.Ende();
    }
    const auto alphaVarianz = r.Niveau("option3");
    if (!alphaVarianz) return r.Ende();
    const bool einseitig = EinseitigGefragt(r);
    // Each row's length minus one is its number of values, and EinsBisN cuts x and y to those
    // counts.
    const int n1 = static_cast<int>(proben->Zeile1.size()) - 1,
              n2 = static_cast<int>(proben->Zeile2.size()) - 1;
    const std::span<const double> x = EinsBisN(proben->Zeile1, static_cast<std::size_t>(n1));
    const std::span<const double> y = EinsBisN(proben->Zeile2, static_cast<std::size_t>(n2));

    std::array<bool, 2> je{};
    // je receives the per-sample results. Samples that failed are listed in welche, each followed
    // by a space; je = {true, false} gives "2 " and thus "Stichprobe 2 nicht erfüllt".
    if (normal && !VoraussetzungNormalverteilung(r, x, y, *niveauNormal, ZweiStichprobenKopf, &je)) {
        // Example: 600 and 500 values make 1100, above RandomisierungBis, so the robust rank-order
        // test is offered.
        const bool robust = n1 + n2 > RandomisierungBis;
        const std::string welche = std::string(je[0] ? "" : "1 ") + (je[1] ? "" : "2 ");
        if (!rueckfragen.FrageJaNein(
                "Voraussetzung Normalverteilung ist für Stichprobe " + welche +
                "nicht erfüllt!\n\rSoll der " +
                (robust ? "robuste Rangtest" : "Randomisierungstest für ungepaarte Stichproben") +
                " durchgeführt werden?"))
            return r.Ende();
        if (robust) {
            // vertauscht is false because the rows keep the grid's order here.
            RobusteAlternative(r, x, y, einseitig, *alpha, false);
        } else {
            r.Zeile("Als Alternative wird der Randomisierungstest für ungepaarte Stichproben durchgeführt.");
            r.Leerzeile();
            // The statistic: the mean placement for samples of about equal size, else the median.
            UngepaartRandomisieren(r, proben->Zeile1, proben->Zeile2, std::abs(n1 - n2) < 4 ? 2 : 1,
                                   einseitig, *alpha);
        }
        return r.Ende();
    }

    const TTestUngepaartErgebnis e =
        TTestUngepaart(x, y, einseitig, *alpha, *alphaVarianz, r.Optionen(), r.Format());
    // LetzteZeile copies slots 1 to 11 when the statistic does not exist and 1 to 27 otherwise.
    r.Zeilen(e.Ergebniszeilen, 1, e.LetzteZeile());
    return r.Ende();
}

}  // namespace vek
