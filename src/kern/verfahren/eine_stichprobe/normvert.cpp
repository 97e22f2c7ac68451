/*
 * Tests one sample for normality by the test chosen in the dialog: Shapiro-Wilk,
 * Kolmogorov-Smirnov with Lilliefors' p, D'Agostino-Pearson K², Jarque-Bera, or separate skewness
 * and excess tests. Rechnen computes the mean and the central sums once, and MomenttestsBerechnen
 * turns them into skewness, excess and their normal scores for the K² and moment tests. When the
 * chosen test cannot run, the KS test runs instead: for constant data, for too few values or a
 * failed transformation when the user agrees, or when the Shapiro-Wilk call sets KSstatt. Each
 * sample with variance also gets a normal quantile plot.
 */
#include "kern/verfahren/eine_stichprobe/normvert.h"

#include <cmath>
#include <span>

#include "kern/numerik/gamma_beta.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/integrationsfehler.h"
#include "kern/numerik/lilliefors.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/normal_quantil.h"
#include "kern/numerik/rangbildung.h"
#include "kern/numerik/shapiro_wilk.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/verteilungen.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/optionsfelder.h"

namespace vek {

namespace {

// The values are the item indices of the "Tests" radio group; Rechnen clamps any other index to
// Shapiro-Wilk.
enum Test {
    ShapiroWilkTest = 0,
    KolmogorovSmirnovTest = 1,
    KQuadratTest = 2,
    JarqueBeraTest = 3,
    MomentTest = 4
};

const char* const NachKS = "Soll der Kolmogorov-Smirnov-Anpassungstest durchgeführt werden?";
const char* const Vorsicht =
    "Aufgrund der geringen Stichprobengröße ist das Ergebnis mit Vorsicht zu betrachten.";
const char* const PZeile = "     Zweiseitige Irrtumswahrscheinlichkeit p = ";

// The decision line when hypotheses are shown.
void Entscheidung(Rechnung& r, long double p, const Signifikanzniveau& niveau) {
    // Without shown hypotheses the report ends at the p value.
    if (r.Optionen().ZeigeHypothesen)
        r.Zeile(Entscheidungszeile(NullhypotheseVerwerfen(p, niveau.Wert), niveau));
}

// One half of the skewness-and-excess test.
struct Momentblock {
    const char* titel;
    const char* groesse;  // "     Schiefe = "
    long double wert;
    long double z;
    const char* gleich;
    const char* verschieden;
    int vorsichtUnter;  // the caution sentence for n below this
};

void Momentbericht(Rechnung& r, const Momentblock& b, int n, bool transformiert,
                   const Signifikanzniveau& niveau) {
    r.Zeile(b.titel);
    r.Leerzeile();
    // With up to 3 values the test is not run; this is reached when the user declined the KS test
    // in Rechnen.
    if (n <= 3) {
        r.Zeile("Zu wenig Daten für den Test.");
        return;
    }
    r.Zeile(b.groesse + r.Pruef(b.wert));
    if (!transformiert) {
        r.Leerzeile();
        r.Zeile("Auswertung mathematisch nicht möglich.");
        return;
    }
    // Two-sided normal p from the score: the formula reads the call's result as the probability
    // below |z|, so z = 1.96 gives about 0.05.
    const long double p =
        2 * (1 - static_cast<long double>(NormalVerteilungRomberg(static_cast<double>(std::fabs(b.z)), true,
                                                                  FehlerNormalverteilungsdialog)));
    r.Zeile(PZeile + r.Irrtum(p));
    if (!r.Optionen().ZeigeHypothesen) return;
    r.Leerzeile();
    const bool verworfen = NullhypotheseVerwerfen(p, niveau.Wert);
    r.Zeile("     " + Entscheidungszeile(verworfen, niveau));
    r.Zeile(verworfen ? b.verschieden : b.gleich);
    // The caution follows the decision lines, so it appears only when hypotheses are shown: below
    // 9 values for skewness and below 20 for excess.
    if (n < b.vorsichtUnter) {
        r.Leerzeile();
        r.Zeile(Vorsicht);
    }
}

// Normal quantile plot: sorted values against the normal quantiles of their midrank positions, and the
// line through the smallest and largest value at their standardised positions.
Diagramm Quantilplot(std::span<const double> x, long double mittel, long double s,
                     const Formateinstellungen& format) {
    const int n = static_cast<int>(x.size());
    std::vector<double> sortiert(x.begin(), x.end());
    Sortiere(std::span<double>(sortiert));
    std::vector<double> raenge = sortiert;
    // Each point's y is the sorted value and its x the normal quantile at (rank - 0.5) / n; with n
    // = 4 the ranks 1..4 sit at 0.125, 0.375, 0.625 and 0.875.
    Rangbildung(std::span<double>(raenge));
    Diagramm d;
    Diagrammreihe punkte{NormvertReihe::Daten, {}};
    for (int i = 0; i < n; ++i)
        punkte.Punkte.push_back({NormalQuantil((raenge[i] - 0.5) / n, false), sortiert[i]});
    d.Punktreihen.push_back(std::move(punkte));
    const double kleinster = FeldMinimum(x, n), groesster = FeldMaximum(x, n);
    Diagrammreihe linie{NormvertReihe::Gerade, {}};
    // The reference line runs through the standardised positions of the minimum and maximum. When
    // either extreme equals the mean, the line has no points but is still added as a series.
    if (kleinster != mittel && groesster != mittel) {
        linie.Punkte.push_back({static_cast<double>((kleinster - mittel) / s), kleinster});
        linie.Punkte.push_back({static_cast<double>((groesster - mittel) / s), groesster});
    }
    d.Linienreihen.push_back(std::move(linie));
    AchsenSetzen(d, format);
    return d;
}

}  // namespace

Momenttests MomenttestsBerechnen(long double n, long double S1, long double S2, long double S3,
                                 long double S4, long double s) {
    Momenttests m;
    // S1 is the sum of deviations, 0 when the other sums are about the mean as Rechnen passes
    // them. k3 then reduces to n S3 / ((n - 1)(n - 2)), and G1 and G2 are the bias-corrected
    // sample skewness and excess.
    const long double k3 = (n * S3 - 3 * S1 * S2 + 2 * S1 * S1 * S1 / n) / ((n - 1) * (n - 2));
    m.G1 = k3 / (s * s * s);
    m.G2 = ((n * n * n + n * n) * S4 - 4 * (n * n + n) * S3 * S1 - 3 * (n * n - n) * S2 * S2 +
            12 * n * S2 * S1 * S1 - 6 * S1 * S1 * S1 * S1) /
           ((n - 1) * n * (n - 2) * (n - 3) * s * s * s * s);

    // D'Agostino (1970): skewness.
    const long double wb1 = (n - 2) * m.G1 / std::sqrt(n * (n - 1));
    const long double Y = wb1 * std::sqrt((n + 1) * (n + 3) / (6 * (n - 2)));
    const long double beta2 =
        3 * (n * n + 27 * n - 70) * (n + 1) * (n + 3) / ((n - 2) * (n + 5) * (n + 7) * (n + 9));
    const long double W2 = std::sqrt(2 * (beta2 - 1)) - 1;
    // W² > 1 is needed both for a = sqrt(2 / (W² - 1)) and for a positive log in delta. Failing it
    // returns before transformierbar is set.
    if (!(W2 > 1) || std::log(std::sqrt(W2)) <= 0) return m;
    const long double delta = 1 / std::sqrt(std::log(std::sqrt(W2)));
    const long double a = std::sqrt(2 / (W2 - 1));
    // delta ln(Y/a + sqrt((Y/a)² + 1)) is delta asinh(Y/a), so Z1 keeps the sign of the skewness.
    m.Z1 = delta * std::log(Y / a + std::sqrt((Y / a) * (Y / a) + 1));

    // Anscombe and Glynn (1983): kurtosis, of the absolute excess.
    const long double var = 24 * n * (n - 2) * (n - 3) / ((n + 1) * (n + 1) * (n + 3) * (n + 5));
    // The excess enters by its absolute value, so excesses of -1 and +1 give the same Z2.
    const long double x = (n - 2) * (n - 3) * std::fabs(m.G2) / (std::sqrt(var) * (n + 1) * (n - 1));
    const long double wbeta1 = 6 * (n * n - 5 * n + 2) / ((n + 7) * (n + 9)) *
                               std::sqrt(6 * (n + 3) * (n + 5) / (n * (n - 2) * (n - 3)));
    const long double A = 6 + (8 / wbeta1) * (2 / wbeta1 + std::sqrt(1 + 4 / (wbeta1 * wbeta1)));
    // A > 4 keeps sqrt(2 / (A - 4)) real; transformierbar is set only once both transformations
    // have succeeded.
    if (!(A > 4)) return m;
    const long double V = (1 - 2 / A) / (1 + x * std::sqrt(2 / (A - 4)));
    m.Z2 = (1 - 2 / (9 * A) - Kubikwurzel(V)) / std::sqrt(2 / (9 * A));
    m.transformierbar = true;
    return m;
}

const Verfahren& TNormvert::Beschreibung() {
    static const Verfahren v{
        .Name = "Normvert",
        .Fenstertitel = "Test auf Normalverteilung",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder = {{.Name = "Tests",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Test",
                    .Eintraege = {"  Shapiro-Wilk-Test", "  Kolmogorov-Smirnov-Anpassungstest",
                                  "  D'Agostino-Pearson K²-Test", "  Jarque-Bera-Test",
                                  "  Skewness und Exzess"},
                    .Vorgabe = "0"},
                   Signifikanzfeld("0.1")},
        .Hilfekontexte = {40, 41, 42, 43},
        .Rechnen = &TNormvert::Rechnen,
        .Grafikseiten = {"Grafik"},
    };
    return v;
}

Ergebnis TNormvert::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto spalte = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 3,
                                     "Zu wenig Daten (mindestens 3 Werte erforderlich)!"});
    if (!spalte) return r.Ende();
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    int test = r.Index("Tests");
    if (test < ShapiroWilkTest || test > MomentTest) test = ShapiroWilkTest;

    // The column is indexed from 1, so n is its size less one; fewer than 3 values have already
    // ended the run.
    const int n = static_cast<int>(spalte->size()) - 1;
    const std::span<const double> x = EinsBisN(*spalte, static_cast<std::size_t>(n));
    r.Stichprobengroesse(n);

    // The moment statistics are the same functions of the sums about the mean as of the raw power sums,
    // and those keep their digits.
    const Zentralsummen z = ZentralsummenBerechnen(x);
    const long double mittel = z.Mittelwert, m2 = z.S2, m3 = z.S3, m4 = z.S4;
    // Values that agree only within the shared variance rule count as constant too: every statistic
    // below divides by s.
    const bool konstant = z.KeineVarianz;
    // s is the sample standard deviation with divisor n - 1. Constant data leave it at 0 and force
    // the KS test, which is announced only when another test was chosen.
    const long double s = konstant ? 0 : std::sqrt(m2 / (n - 1));
    bool KSstatt = false;
    if (konstant) {
        if (test != KolmogorovSmirnovTest) {
            r.Zeile("Test kann nicht durchgeführt werden, da die Stichprobe keine Varianz aufweist.");
            r.Zeile("Stattdessen wird der Kolmogorov-Smirnov-Anpassungstest durchgeführt.");
            r.Leerzeile();
        }
        KSstatt = true;
    }
    if (r.Optionen().ZeigeHypothesen) {
        r.Zeile("Nullhypothese: Die Population, aus der die Stichprobe stammt, ist normalverteilt.");
        r.Zeile("Alternativhypothese: Die Werte der Stichprobe sind nicht normalverteilt.");
        r.Leerzeile();
    }

    Momenttests m;
    // The moment scores are computed before the test branches so that too few values or a failed
    // transformation can offer the KS test. Declining leaves KSstatt false, and the branch below
    // then reports the reason.
    if ((test == KQuadratTest || test == MomentTest) && !KSstatt) {
        if (n <= 3) {
            KSstatt = rueckfragen.FrageJaNein(
                std::string("Zu wenig Daten für den Test (mindestens 4 Werte erforderlich)!\n\r") + NachKS);
        } else {
            // S1 is passed as 0 because the sums are about the mean.
            m = MomenttestsBerechnen(n, 0, m2, m3, m4, s);
            if (!m.transformierbar)
                KSstatt = rueckfragen.FrageJaNein(std::string("Auswertung mathematisch nicht möglich!\n\r") +
                                                  NachKS);
        }
    }

    if (test == ShapiroWilkTest && !KSstatt) {
        long double W = 0;
        // KSstatt is read again after the call; when it is set, the KS block below runs instead
        // and nothing of Shapiro-Wilk is written.
        const double p = ShapiroWilk(x, W, KSstatt);
        if (!KSstatt) {
            r.Zeile("Shapiro-Wilk-Test");
            r.Leerzeile();
            r.Zeile("     Prüfgröße W = " + r.Pruef(W));
            r.Zeile(PZeile + r.Irrtum(p));
            r.Leerzeile();
            Entscheidung(r, p, *niveau);
        }
    } else if (test == KQuadratTest && !KSstatt) {
        r.Zeile("D'Agostino-Pearson K²-Test");
        r.Leerzeile();
        if (n <= 3) {
            r.Zeile("Zu wenig Daten für den Test.");
        } else if (!m.transformierbar) {
            r.Zeile("Auswertung mathematisch nicht möglich.");
        } else {
            const long double K2 = m.Z1 * m.Z1 + m.Z2 * m.Z2;
            r.Zeile("     Prüfgröße K² = " + r.Pruef(K2));
            // GammaQ(1, K²/2) is e^(-K²/2), the upper tail of chi-square with 2 degrees of
            // freedom, so K² = 5.99 gives p ≈ 0.05.
            const double p = GammaQ(1, static_cast<double>(K2 / 2));
            r.Zeile(PZeile + r.Irrtum(p));
            r.Leerzeile();
            Entscheidung(r, p, *niveau);
            if (n < 20 && r.Optionen().ZeigeHypothesen) {
                r.Leerzeile();
                r.Zeile(Vorsicht);
            }
        }
    } else if (test == JarqueBeraTest && !KSstatt) {
        r.Zeile("Jarque-Bera-Test");
        r.Leerzeile();
        if (m2 == 0) {
            r.Zeile("Test mathematisch nicht möglich.");
        } else {
            // These are population moments with divisor n: S is m3/n over (m2/n)^1.5, and K is the
            // kurtosis, which is 3 for a normal distribution. JB combines both deviations and is
            // referred to 2 degrees of freedom.
            const long double S = (m3 / n) / std::sqrt((m2 / n) * (m2 / n) * (m2 / n));
            const long double K = (m4 / n) / ((m2 / n) * (m2 / n));
            const long double JB = n / 6.0L * (S * S + (K - 3) * (K - 3) / 4);
            r.Zeile("     Prüfgröße JB = " + r.Pruef(JB));
            const double p = ChiQuadratP(2, static_cast<double>(JB));
            r.Zeile(PZeile + r.Irrtum(p));
            r.Leerzeile();
            Entscheidung(r, p, *niveau);
        }
    } else if (test == MomentTest && !KSstatt) {
        Momentbericht(r,
                      {"Test auf nicht-normale Skewness (<>0)", "     Schiefe = ", m.G1, m.Z1,
                       "     Die Skewness unterscheidet sich nicht von der einer Normalverteilung.",
                       "     Die Skewness unterscheidet sich von der einer Normalverteilung.", 9},
                      n, m.transformierbar, *niveau);
        r.Leerzeile();
        Momentbericht(r,
                      {"Test auf nicht-normalen Exzess (<>0)", "     Exzess = ", m.G2, m.Z2,
                       "     Der Exzess unterscheidet sich nicht von dem einer Normalverteilung.",
                       "     Der Exzess unterscheidet sich von dem einer Normalverteilung.", 20},
                      n, m.transformierbar, *niveau);
    }
    // This block runs for the chosen KS test and for every fallback.
    if (test == KolmogorovSmirnovTest || KSstatt) {
        r.Zeile("Kolmogorov-Smirnov-Anpassungstest");
        r.Leerzeile();
        long double D = 0;
        const double p = KolmogorovSmirnovLilliefors(x, D);
        r.Zeile("     Prüfgröße D = " + r.Pruef(D));
        r.Zeile(std::string("     Irrtumswahrscheinlichkeit (mit Lilliefors Korrektur) p (") +
                (n <= 40 ? "exakt) = " : "Näherung) = ") + r.Irrtum(p));
        r.Leerzeile();
        Entscheidung(r, p, *niveau);
    }

    Ergebnis ergebnis = r.Ende();
    // The plot divides by s, so constant samples get none.
    if (!konstant) ergebnis.Diagramme.push_back(Quantilplot(x, mittel, s, eingabe.Format));
    return ergebnis;
}

}  // namespace vek
