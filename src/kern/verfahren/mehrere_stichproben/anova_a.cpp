/*
 * One-factor analysis of variance for k paired samples (blocks of n values each).
 * GepaarteVarianzanalyse splits the squares into samples, individuals and residual, and computes F
 * unless the residual vanishes. Sphaerizitaetsschaetzung builds the covariance matrix and the
 * Greenhouse-Geisser and Huynh-Feldt epsilons from it. Rechnen reads the options and checks
 * normality, equal variances and sphericity in that order; each failure can switch to the Friedman
 * test through one yes/no question, after which the remaining checks are skipped. It then writes
 * the ANOVA table, the uncorrected and/or epsilon-corrected result, the decision, optional
 * residuals and pairwise comparisons.
 */
#include "kern/verfahren/mehrere_stichproben/anova_a.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kern/bericht/entscheidung.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/eine_stichprobe/t_test_1.h"
#include "kern/verfahren/mehrere_stichproben/bloecke_lesen.h"
#include "kern/verfahren/mehrere_stichproben/friedman.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"
#include "kern/verfahren/mehrere_stichproben/varianzanalyse.h"

namespace vek {

GepaarteTafel GepaarteVarianzanalyse(const Mehrstichprobenfeld& feld) {
    GepaarteTafel t;
    // Every sample is indexed up to n = feld.n(1), so all samples must hold n values, one per
    // individual, as paired blocks do.
    const int k = t.k = feld.k(), n = t.n = feld.n(1);
    auto x = [&](int j, int i) {
        return feld.Probe(j)[static_cast<std::size_t>(i)];
    };  // j 1-based, i 0-based
    long double T = 0;
    std::vector<long double> mittel;
    for (int j = 1; j <= k; ++j) {
        long double Tj = 0;
        for (int i = 0; i < n; ++i) Tj += x(j, i);
        T += Tj;
        mittel.push_back(Tj / n);
        t.Mittel.push_back(static_cast<double>(Tj / n));
    }
    t.M = T / (static_cast<long double>(n) * k);
    for (int i = 0; i < n; ++i) {
        long double Bi = 0;
        for (int j = 1; j <= k; ++j) Bi += x(j, i);
        t.Individuen.push_back(Bi / k);
    }
    for (int j = 1; j <= k; ++j) {
        const long double mj = mittel[static_cast<std::size_t>(j - 1)];
        t.SSProben += n * (mj - t.M) * (mj - t.M);
        for (int i = 0; i < n; ++i) {
            const long double bi = t.Individuen[static_cast<std::size_t>(i)];
            // The residual is x - sample mean - individual mean + M. As a worked example, samples
            // (1, 3) and (2, 6) give means 2 and 4, M = 3, individual means 1.5 and 4.5. That
            // yields SSProben 4, SSInd 9, SSGesamt 14, and residuals ±0.5 for SSRest 1 = 14 - 4 -
            // 9.
            const long double rest = x(j, i) - mj - bi + t.M;
            t.SSRest += rest * rest;
            t.SSInnen += (x(j, i) - bi) * (x(j, i) - bi);
            t.SSGesamt += (x(j, i) - t.M) * (x(j, i) - t.M);
        }
    }
    for (const long double bi : t.Individuen) t.SSInd += k * (bi - t.M) * (bi - t.M);
    // A residual sum below 1e-12 of the total counts as none; F would divide by about 0, so F and
    // p are not computed and Rechnen takes another route.
    t.ohneRestvarianz = t.SSRest <= 1e-12L * t.SSGesamt;
    if (!t.ohneRestvarianz) {
        t.F = (t.SSProben / t.FGProben()) / (t.SSRest / t.FGRest());
        t.p = FVerteilungP(static_cast<double>(t.F), t.FGProben(), t.FGRest(), false);
    }
    return t;
}

Sphaerizitaet Sphaerizitaetsschaetzung(const Mehrstichprobenfeld& feld, bool ohneRestvarianz) {
    Sphaerizitaet s;
    const int k = feld.k(), n = feld.n(1);
    const auto K = static_cast<std::size_t>(k);
    std::vector<long double> mittel;
    for (int j = 1; j <= k; ++j) {
        long double summe = 0;
        for (const double v : feld.Probe(j)) summe += v;
        mittel.push_back(summe / n);
    }
    // S(a, b) from the products of the deviations from the means (no difference of large sums),
    // the deviations divided by their largest size: the epsilons are free of scale, and data of
    // order 1e-170 would otherwise leave products below the doubles (an epsilon of 0/0).
    long double skala = 0;
    for (std::size_t a = 0; a < K; ++a)
        for (const double v : feld.Probe(static_cast<int>(a) + 1)) skala = std::max(skala, std::fabs(v - mittel[a]));
    // All deviations 0 (or a NaN maximum) would make the scaling 0/0, so the scale falls back to
    // 1.
    if (!(skala > 0)) skala = 1;
    std::vector<std::vector<long double>> Sn(K, std::vector<long double>(K, 0));  // S / skala²
    s.S.assign(K, std::vector<double>(K, 0));
    for (std::size_t a = 0; a < K; ++a)
        for (std::size_t b = a; b < K; ++b) {
            long double summe = 0;
            for (int i = 0; i < n; ++i)
                summe += (feld.Probe(static_cast<int>(a) + 1)[static_cast<std::size_t>(i)] - mittel[a]) / skala *
                         ((feld.Probe(static_cast<int>(b) + 1)[static_cast<std::size_t>(i)] - mittel[b]) / skala);
            // Sample covariance with divisor n - 1; s.S is returned in the data's own scale, Sn
            // stays scaled for the epsilons.
            Sn[a][b] = Sn[b][a] = summe / (n - 1);
            s.S[a][b] = s.S[b][a] = static_cast<double>(Sn[a][b] * skala * skala);
        }
    // On this early return and the one below, moeglich stays false and Rechnen treats the
    // correction as unavailable.
    if (ohneRestvarianz) return s;  // the doubly centred matrix is 0: no epsilon

    // C(a, b) = S(a, b) - s̄_a - s̄_b + s̄; tr C = k(d̄ - s̄) and Σ C² = Q - 2kΣs̄_a² + k²s̄².
    std::vector<long double> zeile(K, 0);
    long double gesamt = 0;
    // zeile holds the row means of S and gesamt its grand mean, the terms of the double centring
    // below.
    for (std::size_t a = 0; a < K; ++a) {
        for (std::size_t b = 0; b < K; ++b) zeile[a] += Sn[a][b];
        zeile[a] /= k;
        gesamt += zeile[a];
    }
    gesamt /= k;
    long double spur = 0, quadrate = 0;
    for (std::size_t a = 0; a < K; ++a)
        for (std::size_t b = 0; b < K; ++b) {
            const long double c = Sn[a][b] - zeile[a] - zeile[b] + gesamt;
            quadrate += c * c;
            if (a == b) spur += c;
        }
    const long double K1 = k - 1, N = n;
    // Greenhouse-Geisser (tr C)^2 / ((k - 1) ΣC²), clamped to its theoretical range [1/(k - 1),
    // 1]: for k = 3 that is [0.5, 1].
    s.GG = std::clamp(spur * spur / (K1 * quadrate), 1 / K1, 1.0L);
    const long double E = K1 * (N - 1 - K1 * s.GG);
    // A Huynh-Feldt denominator near zero or negative gives no epsilon. For k = 3, n = 10, GG =
    // 0.8: E = 2(9 - 1.6) = 14.8, and HF = (16 - 2) / 14.8 ≈ 0.946.
    if (E <= 1e-12L * K1 * (N - 1)) return s;
    s.HF = std::min((K1 * N * s.GG - 2) / E, 1.0L);
    s.moeglich = true;
    return s;
}

namespace {

constexpr const char* FriedmanFrage = "\n\rSoll der Friedman-Test durchgeführt werden?";

// The matrix block: head line, one line per sample, with the hypotheses the explanation.
void Matrixzeilen(Rechnung& r, const Sphaerizitaet& s) {
    const int k = static_cast<int>(s.S.size());
    r.Zeile("Varianz-Kovarianz-Matrix");
    std::string kopf = "          \t\t";
    for (int j = 1; j <= k; ++j) kopf += "Stichprobe " + std::to_string(j) + (j < k ? "\t" : "");
    r.Zeile(kopf);
    const std::string trenner = r.Optionen().NachkommaPruef < 5 ? "\t\t" : "\t";
    for (int a = 0; a < k; ++a) {
        std::string zeile = "     Stichprobe " + std::to_string(a + 1) + "\t";
        for (int b = 0; b < k; ++b)
            zeile += r.Pruef(s.S[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]) +
                     (b < k - 1 ? trenner : "");
        r.Zeile(zeile);
    }
    if (r.Optionen().ZeigeHypothesen)
        r.Zeilen({"     In der Diagonalen sind die Varianzschätzungen der jeweiligen Stichprobe;",
                  "     die übrigen Elemente sind Kovarianzschätzungen von jeweils zwei Stichproben.",
                  "     Die Varianzanalyse für gepaarte Stichproben setzt voraus, dass:",
                  "          - die Varianzschätzungen ungefähr alle gleich gross sind",
                  "          - die Kovarianzschätzungen ungefähr alle gleich gross sind"});
    r.Leerzeile();
}

}  // namespace

const Verfahren& TANOVA_A::Beschreibung() {
    // option4 is enabled only while the Spherizitaet box is checked.
    static const Verfahren v{
        .Name = "ANOVA_A",
        .Fenstertitel = "Einfaktorielle Varianzanalyse für gepaarte Stichproben",
        .Tabellen = {Probentabelle()},
        .Felder = {Signifikanzfeld(),
                   InGruppe("Voraussetzungen", Normalverteilungsfeld("  Normalverteilung:")),
                   InGruppe("Voraussetzungen", Normalverteilungsniveau("option2")),
                   InGruppe("Voraussetzungen", anova::Varianzfeld()),
                   InGruppe("Voraussetzungen", anova::Varianzniveau()),
                   {.Name = "Spherizitaet",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Spherizität:",
                    .Vorgabe = "an",
                    .Gruppe = "Voraussetzungen"},
                   {.Name = "option4",
                    .Beschriftung = "minimales Epsilon",
                    .Vorgabe = "0.6",
                    .Freigabe = "Spherizitaet",
                    .Meldungsname = "minimales Epsilon",
                    .Gruppe = "Voraussetzungen"},
                   {.Name = "Vari",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Varianz-Kovarianz-Matrix",
                    .Vorgabe = "an",
                    .Gruppe = "Zusatzinformationen"},
                   {.Name = "Korri",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Ergebnis ohne Korrektur der Freiheitsgrade",
                    .Vorgabe = "aus",
                    .Gruppe = "Zusatzinformationen"},
                   InGruppe("Zusatzinformationen", anova::Residuenfeld()),
                   anova::Paarvergleichsfeld()},
        .Hilfekontexte = {220, 221, 222, 223},
        .Rechnen = &TANOVA_A::Rechnen,
        .Ergebnistabellen = {"Residuen"},
        .Berichtstitel = "Einfaktorielle ANOVA für gepaarte Stichproben",
        .Ergebnisformen = {anova::Residuenform()},
        .Drucktitel = "einfaktorielle ANOVA für gepaarte Stichproben",
        .Ergebnisdrucktitel = "ANOVA für gepaarte Stichproben",
    };
    return v;
}

Ergebnis TANOVA_A::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto gelesen = BloeckeLesen(r);
    if (!gelesen) return r.Ende();
    const Mehrstichprobenfeld& feld = *gelesen;
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const bool normal = r.An("Normal"), varianz = r.An("Varianz"), sphaere = r.An("Spherizitaet");
    std::optional<double> niveauNormal, niveauVarianz, epsilonMin;
    // A level is read only for a check that is switched on; an unreadable value ends the report.
    if (normal && !(niveauNormal = r.Niveau("option2"))) return r.Ende();
    if (varianz && !(niveauVarianz = r.Niveau("option3"))) return r.Ende();
    // The least epsilon accepted: any number (at most 1/(k - 1) accepts every design, above 1 none).
    if (sphaere && !(epsilonMin = r.Zahl("option4"))) return r.Ende();
    const double alpha = niveau->Wert;
    const int k = feld.k(), n = feld.n(1);
    const bool hypothesen = r.Optionen().ZeigeHypothesen;

    bool friedman = false;
    // A yes switches to the Friedman test for the rest of Rechnen and returns true; a no returns
    // false, and most callers then end the report.
    const anova::Ausweichen ausweichen = [&](const std::string& grund) {
        return friedman = rueckfragen.FrageJaNein(grund + FriedmanFrage);
    };
    if (normal && !anova::NormalitaetAllerProben(r, feld, *niveauNormal, ausweichen)) return r.Ende();
    // After a switch to Friedman during the normality check, the variance check is not run.
    if (varianz && !friedman &&
        !anova::VarianzgleichheitAllerProben(
            r, feld, *niveauVarianz, "     Stichprobenumfang für Brown-Forsythe-Test zu gering", ausweichen))
        return r.Ende();

    const GepaarteTafel t = GepaarteVarianzanalyse(feld);
    const Sphaerizitaet s = Sphaerizitaetsschaetzung(feld, t.ohneRestvarianz);
    if (!friedman && !s.moeglich) {
        if (sphaere) {
            r.Zeile("Voraussetzung Spherizität kann nicht überprüft werden.");
            // With the sphericity check on, an uncheckable sphericity needs the switch to
            // Friedman; no ends the report.
            if (!ausweichen("Voraussetzung Spherizität kann nicht überprüft werden!")) return r.Ende();
            r.Leerzeile();
        } else {
            r.Zeile("Korrektur der Freiheitsgrade mathematisch nicht möglich.");
            r.Leerzeile();
            // No goes on with the uncorrected result.
            if (!r.An("Korri")) ausweichen("Korrektur der Freiheitsgrade mathematisch nicht möglich!");
        }
    }
    if (!friedman && s.moeglich && sphaere) {
        // Passes when the entered minimum is at most GG: with the default 0.6, GG = 0.55 fails.
        const bool erfuellt = *epsilonMin <= s.GG;
        r.Zeile(erfuellt ? "Voraussetzung Spherizität ist erfüllt:"
                         : "Voraussetzung Spherizität ist nicht erfüllt:");
        r.Zeile("     Greenhouse-Geisser Epsilon = " + r.Pruef(s.GG));
        r.Zeile("     Huynh-Feldt Epsilon = " + r.Pruef(s.HF));
        if (hypothesen) {
            const long double unten = 1.0L / (k - 1);
            r.Zeile("     Bei einem minimal zugelassenen Wert von Epsilon = " + r.Text("option4"));
            r.Zeile("     Der kleinste mögliche Wert von Epsilon beträgt hier " +
                    (erfuellt ? r.Pruef(unten) : r.Zahlen().Allgemein(unten)));
        }
        if (!erfuellt && !ausweichen("Voraussetzung Spherizität ist nicht erfüllt!")) return r.Ende();
        r.Leerzeile();
    }
    if (!friedman && r.An("Vari")) Matrixzeilen(r, s);
    // Without residual variance F does not exist, so only the Friedman test can continue.
    if (!friedman && t.ohneRestvarianz) {
        r.Zeile("Durchführung der Varianzanalyse ist mathematisch nicht möglich.");
        if (!ausweichen("Durchführung der Varianzanalyse mathematisch nicht möglich!")) return r.Ende();
        r.Leerzeile();
    }

    if (friedman) {
        r.Zeile("Als Alternative wird der Friedman-Test durchgeführt.");
        r.Leerzeile();
    }
    // The block count is written on both the ANOVA and the Friedman path.
    Blockzahl(r, n);
    if (friedman) {
        Medianzeilen(r, feld);
        // The Friedman path returns here, without the ANOVA table, residuals or pairwise
        // comparisons.
        const Friedmanergebnis e =
            FriedmanKern(feld, friedman::Dunnett, alpha, r.Limit(), rueckfragen, r.Optionen(), r.Format());
        r.Zeilen(e.Mehrstichprobenzeilen, 1, e.Zeilen);
        return r.Ende();
    }
    for (int j = 1; j <= k; ++j)
        r.Zeile("Mittelwert der Stichprobe " + std::to_string(j) + " = " +
                r.Pruef(t.Mittel[static_cast<std::size_t>(j - 1)]));
    r.Leerzeile();

    // The table: FG from column 40, the widest source ("     Innerhalb Werten/Individuen") being 32 wide.
    constexpr std::size_t spalte = 40;
    const long N = n, K = k;
    anova::Hypothesenzeilen(r);
    r.Zeile(anova::Tafelkopf(spalte));
    r.Zeile("     " + std::string(112, '-'));
    auto zeile = [&](const std::string& quelle, long fg, long double ss) {
        r.Zeile(anova::Tafelzeile(quelle, fg, r.Pruef(ss), r.Pruef(ss / fg), spalte));
    };
    // The first two rows add up to the total, as do the last two to the second: df (N - 1) + N(K -
    // 1) = NK - 1.
    zeile("     Zwischen Werten/Individuen", N - 1, t.SSInd);
    zeile("     Innerhalb Werten/Individuen", N * (K - 1), t.SSInnen);
    zeile("          Zwischen Stichproben", K - 1, t.SSProben);
    zeile("          Restfehler", (K - 1) * (N - 1), t.SSRest);
    r.Zeile(anova::Tafelzeile("     Gesamt", N * K - 1, r.Pruef(t.SSGesamt), "", spalte));
    r.Leerzeile();

    // Starts as the uncorrected p and is replaced by the corrected one whenever the epsilons
    // exist, so the decision uses the corrected p.
    long double p = t.p;
    if (r.An("Korri") || !s.moeglich) {
        // Reported as identical when GG > 0.75, so that Huynh-Feldt is the correction applied, and
        // either epsilon is exactly 1.
        if (s.moeglich && s.GG > 0.75 && (s.GG == 1 || s.HF == 1)) {
            r.Zeile("     Ergebnisse ohne und mit Korrektur der Freiheitsgrade sind identisch.");
        } else {
            r.Zeile("     Ergebnis ohne Korrektur der Freiheitsgrade:");
            r.Zeile("     Prüfgröße F = " + r.Pruef(t.F) + " mit " + std::to_string(t.FGProben()) + "," +
                    std::to_string(t.FGRest()) + " Freiheitsgraden.");
            r.Zeile("     Irrtumswahrscheinlichkeit p = " + r.Irrtum(t.p));
            r.Leerzeile();
        }
    }
    if (s.moeglich) {
        // Huynh-Feldt above GG = 0.75, otherwise Greenhouse-Geisser. Both df are scaled: k = 3, n
        // = 10, HF ≈ 0.946 gives about 1.89 and 17.03.
        const bool hf = s.GG > 0.75;
        const long double eps = hf ? s.HF : s.GG;
        const long double fg1 = t.FGProben() * eps, fg2 = t.FGRest() * eps;
        p = FVerteilungP(static_cast<double>(t.F), static_cast<double>(fg1), static_cast<double>(fg2), false);
        r.Zeile(std::string("     Ergebnis mit Korrektur der Freiheitsgrade nach ") +
                (hf ? "Huynh-Feldt:" : "Greenhouse-Geisser:"));
        r.Zeile("     Prüfgröße F = " + r.Pruef(t.F) + " mit " + r.Pruef(fg1) + " und " + r.Pruef(fg2) +
                " Freiheitsgraden.");
        r.Zeile("     Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
        r.Leerzeile();
    }
    const bool verworfen = NullhypotheseVerwerfen(p, alpha);
    if (hypothesen) r.Zeile(Entscheidungszeile(verworfen, *niveau));

    std::vector<Tabelle> residuen;
    if (r.An("Resi")) {
        Tabelle tabelle(15, 300);
        // The residual of each value, as in GepaarteVarianzanalyse, with sample j in column j and
        // individual i in row i.
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= n; ++i)
                tabelle.Setzen(j, i,
                               anova::Residuumtext(feld.Probe(j)[static_cast<std::size_t>(i - 1)] -
                                                       (t.Mittel[static_cast<std::size_t>(j - 1)] +
                                                        t.Individuen[static_cast<std::size_t>(i - 1)] - t.M),
                                                   r.Zahlen()));
        residuen.push_back(std::move(tabelle));
    }

    // t-tests: Student's t of the pair's differences in place, two-sided; differences without spread
    // (the shared zero-variance rule) make the comparison impossible.
    const long double msRest = t.SSRest / t.FGRest();
    anova::Paarvergleiche(r, *niveau,
                          {.verfahren = std::max(0, r.Index("Paarvergleiche")),
                           .verworfen = verworfen,
                           .mittel = t.Mittel,
                           .fg = t.FGRest(),
                           .standardfehler = [&](int, int) { return std::sqrt(msRest / n); },
                           .tTest = [&](int i, int j) -> std::optional<double> {
                               std::vector<double> d;
                               for (int z = 0; z < n; ++z)
                                   d.push_back(feld.Probe(i)[static_cast<std::size_t>(z)] -
                                               feld.Probe(j)[static_cast<std::size_t>(z)]);
                               const EinstichprobenT e = TTestEineStichprobe(d, 0);
                               // Differences without spread give no p, marking that comparison as
                               // impossible.
                               if (e.streuungslos) return std::nullopt;
                               return static_cast<double>(e.P);
                           }});
    Ergebnis bericht = r.Ende();
    // The residual tables are attached after Ende, so they travel with the report.
    bericht.Ergebnistabellen = std::move(residuen);
    return bericht;
}

}  // namespace vek
