// "Kennwerte und Verteilung": statistics against R, a whole report, the message paths and the chart
// data. Reference values from tests/referenz/deskriptiv.R (R 4.x) unless a comment gives the command.
#include "kern/verfahren/beschreibung/deskriptiv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kern/numerik/sortieren.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;
using Spalten = std::vector<Zeilen>;

// Bundles one run of TDeskriptiv::Rechnen. The clock supplies the time stamp printed in Kopf,
// eingabe carries the table and the option fields, and antworten answers every message the run
// raises and keeps it in Protokoll() for the tests to read.
struct Lauf {
    // The fixed time must match the date and time written in Kopf; with any other moment every
    // whole-report comparison and every error-path check against Kopf fails.
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    // Cells by column; an empty string leaves the cell empty.
    Lauf(const Spalten& spalten, int verteilung, const std::string& niveau = "0,1") {
        // The 15 matches the most samples any test here fills (k = 15 in
        // UebersichtLinienBleibenInIhrerBox): sample s goes to column s + 1, so the table needs at
        // least that many columns.
        Tabelle t(15, 1000);
        // Sample s becomes column s + 1 and its value z becomes row z + 1, both 1-based. Cells are
        // set as text, so values use the decimal comma the report parses.
        for (std::size_t s = 0; s < spalten.size(); ++s)
            for (std::size_t z = 0; z < spalten[s].size(); ++z)
                t.Setzen(static_cast<int>(s) + 1, static_cast<int>(z) + 1, spalten[s][z]);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        // The chart kind as the tests below use it: 0 gives no chart, 1 box plots without outlier
        // points, 2 box plots with them, 3 bars of mean ± standard deviation, and 4 picks per
        // sample by a normality test at level option1.
        eingabe.Optionsfelder.Setzen("Verteilung", std::to_string(verteilung));
        // The level is only checked when Verteilung is 4 ("Niveau nur bei Autowahl geprüft" passes
        // with 1 under Verteilung 3), so other tests can leave the default in place.
        eingabe.Optionsfelder.Setzen("option1", niveau);
    }
    // Switches every checkbox field of the dialog description on or off together. Only fields of
    // kind Haken are touched, so Verteilung and option1 keep the values set in the constructor.
    void Alle(bool an) {
        for (const auto& f : TDeskriptiv::Beschreibung().Felder)
            if (f.Typ == Feldbeschreibung::Art::Haken)
                eingabe.Optionsfelder.Setzen(f.Name, an ? "an" : "aus");
    }
    // Runs the whole procedure on the current eingabe, so every Feld or option change must come
    // before this call.
    Ergebnis Rechnen() { return TDeskriptiv::Rechnen(eingabe, antworten); }
};

// Every report starts with these three lines; a run that stops with an error message returns
// exactly these and nothing more.
const Zeilen Kopf{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
                  "######   Kennwerte und Verteilung   ######", ""};

// Prepends the header, so expected reports can be written as their sample sections only.
Zeilen MitKopf(const Zeilen& rest) {
    Zeilen z = Kopf;
    z.insert(z.end(), rest.begin(), rest.end());
    return z;
}

// Takes the vector by value and sorts the copy, so the case tables keep their order;
// KennwerteGegenR still reads the unsorted f.x[0].
std::vector<double> Sortiert(std::vector<double> x) {
    Sortiere(std::span<double>(x));
    return x;
}

// Eleven distinct values: no mode, all positive, and normal enough for the automatic choice to
// draw bars.
const std::vector<double> Elf{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5};
// Twelve values with one repeat (2.2) and outliers on both sides: -3.2 and 9.5 mild, 25 extreme.
// The negative value rules out the geometric mean.
const std::vector<double> Zwoelf{-3.2, 1.5, 2.2, 2.8, 3.1, 3.3, 3.9, 4.0, 4.4, 9.5, 25, 2.2};
// The same values as Elf, written as cells with the decimal comma.
const Zeilen ElfText{"2,1", "3,4", "1,9", "5,6", "4,4", "3,3", "2,8", "4,9", "3,7", "4,1", "2,5"};
// ZwoelfText writes 4.0 as "4", so a whole number without a decimal part is parsed too.
const Zeilen ZwoelfText{"-3,2", "1,5", "2,2", "2,8", "3,1", "3,3", "3,9", "4", "4,4", "9,5", "25", "2,2"};

// Each case feeds KennwerteBerechnen directly, without the report, and checks every field of
// Kennwerte against R.
TEST(Deskriptiv, KennwerteGegenR) {
    // Relative 1e-12 for every statistic (R in double, ours in extended precision). The sample
    // "gross" is 1e8 plus exact quarter steps: its location statistics are R's plus 1e8, its spread
    // and shape R's on the steps; raw power sums would leave nothing of its skewness and kurtosis.
    const double NA = std::nan("");
    // NA marks what R cannot give: excess with only three values, the geometric mean when a value
    // is not positive, and gross's means of logarithms and reciprocals, which the location check
    // skips.
    struct Fall {
        const char* name;
        std::vector<double> x;
        double median, q1, q3, wu, wo, mittel, var, sd, g1, g2, kurt, geo, harm;
        int mild, extrem;
    };
    // At 1e8 adjacent doubles lie about 1.5e-8 apart, so the quarter steps of gross are stored
    // exactly and only the arithmetic can lose them.
    const double G = 1e8;
    const Fall faelle[] = {
        {"drei", {1, 2, 3}, 2, 1, 3, 1, 3, 2, 1, 1, 0, NA, 1.5, 1.81712059283214, 1.63636363636364, 0, 0},
        {"fuenf",
         {5, 3, 1, 4, 2},
         3,
         1.5,
         4.5,
         1,
         5,
         3,
         2.5,
         1.58113883008419,
         0,
         -1.2,
         1.7,
         2.60517108469735,
         2.18978102189781,
         0,
         0},
        {"sechs",
         {2.5, 7.1, 3.3, 9.8, 4.4, 1.2},
         3.85,
         2.5,
         7.1,
         1.2,
         9.8,
         4.716666666666667,
         10.181666666666668,
         3.190872398994775,
         0.809232444830730,
         -0.300375266469901,
         2.039871337210320,
         3.804188682882557,
         2.990248425527038,
         0,
         0},
        {"acht",
         {10, 12, 11, 13, 12, 14, 30, 60},
         12.5,
         11.5,
         22,
         10,
         30,
         20.25,
         299.07142857142856,
         17.29368175292435,
         2.21401738554990,
         4.82696768216292,
         4.63188937245853,
         16.38277187164001,
         14.39036808529755,
         0,
         1},
        {"elf", Elf, 3.4, 2.5, 4.4, 1.9, 5.6, 3.518181818181818, 1.363636363636364, 1.167748416242284,
         0.308715659304671, -0.677037777777779, 2.093777333333333, 3.338374890454403, 3.160106293515085, 0,
         0},
        {"zwoelf", Zwoelf, 3.2, 2.2, 4.2, 1.5, 4.4, 4.89166666666667, 48.10810606060606, 6.93600072524550,
         2.48470876115646, 7.43955498268462, 7.22069894015116, NA, 3.84005219685291, 2, 1},
        {"gross",
         {G - 1.25, G - 0.5, G, G + 0.25, G + 0.75, G + 1.5, G + 2.25, G + 0.5},
         G + 0.375,
         G - 0.25,
         G + 1.125,
         G - 1.25,
         G + 2.25,
         G + 0.4375,
         1.2098214285714286,
         1.0999188281738923,
         0.2096766601004139,
         0.0181479010362073,
         2.3419751909696220,
         NA,
         NA,
         0,
         0},
    };
    // The tolerance is relative above magnitude 1 and absolute 1e-12 below it. For example the
    // skewness 0 of drei and fuenf must come out within 1e-12 of zero, where a purely relative
    // test would demand exact 0.
    const auto nah = [](long double ist, double soll) {
        return std::fabs(ist - soll) <= 1e-12 * std::max(1.0, std::fabs(soll));
    };
    for (const auto& f : faelle) {
        // Some samples (fuenf, acht, sechs) are listed unsorted; they are sorted before the call,
        // so quartiles and whiskers come from ordered values.
        const auto x = Sortiert(f.x);
        const Kennwerte k = KennwerteBerechnen(x);
        EXPECT_PRED2(nah, k.Median, f.median) << f.name;
        EXPECT_PRED2(nah, k.Q1, f.q1) << f.name;
        EXPECT_PRED2(nah, k.Q3, f.q3) << f.name;
        // The interquartile range is checked as the difference of R's quartiles, e.g. 4.4 − 2.5 =
        // 1.9 for elf.
        EXPECT_PRED2(nah, k.IQR, f.q3 - f.q1) << f.name;
        EXPECT_PRED2(nah, k.WhiskerUnten, f.wu) << f.name;
        EXPECT_PRED2(nah, k.WhiskerOben, f.wo) << f.name;
        EXPECT_PRED2(nah, k.Mittelwert, f.mittel) << f.name;
        // The sample variance is checked through s squared, with divisor n − 1 as in R's var.
        EXPECT_PRED2(nah, k.s * k.s, f.var) << f.name;
        EXPECT_PRED2(nah, k.s, f.sd) << f.name;
        // Every case has spread, so the variance flag must be set; a sample without it is covered
        // in GanzerBerichtMitAllenKennwerten.
        ASSERT_TRUE(k.Varianz) << f.name;
        EXPECT_PRED2(nah, k.Skewness, f.g1) << f.name;
        // Only drei has NA here: with three values excess and kurtosis are not reported, matching
        // the "mindestens 4 Werte" line in the whole report.
        if (!std::isnan(f.g2)) {
            EXPECT_PRED2(nah, k.Exzess, f.g2) << f.name;
            EXPECT_PRED2(nah, k.Kurtosis, f.kurt) << f.name;
        }
        // For gross the first value is G − 1.25, so its NA geometric and harmonic entries are
        // never compared.
        if (f.x[0] < G / 2) {  // mean of logarithms and reciprocals depend on the location
            // The geometric mean must be missing exactly where R gives NA: zwoelf contains −3.2.
            // Its harmonic mean still exists because no value is zero.
            EXPECT_EQ(k.Geometrisch.has_value(), !std::isnan(f.geo)) << f.name;
            if (k.Geometrisch) {
                EXPECT_PRED2(nah, *k.Geometrisch, f.geo) << f.name;
            }
            ASSERT_TRUE(k.Harmonisch) << f.name;
            EXPECT_PRED2(nah, *k.Harmonisch, f.harm) << f.name;
        }
        // The expected counts fit fences at 1.5 and 3 interquartile ranges beyond the quartiles.
        // For acht (Q1 11.5, Q3 22, IQR 10.5) 30 stays below 37.75 and 60 lies beyond 53.5, so
        // there is one extreme and no mild outlier; the upper whisker stops at 30.
        int mild = 0, extrem = 0;
        for (const double v : x) {
            mild += Ausreisserklasse(v, k) == Ausreisser::Mild;
            extrem += Ausreisserklasse(v, k) == Ausreisser::Extrem;
        }
        EXPECT_EQ(mild, f.mild) << f.name;
        EXPECT_EQ(extrem, f.extrem) << f.name;
    }
}

TEST(Deskriptiv, QuartileNachRestKlassen) {
    // Halves' medians on 1..n: n mod 4 = 0, 1, 2, 3 and the smallest n of each.
    const struct {
        int n;
        double q1, q3;
    } faelle[] = {{3, 1, 3}, {4, 1.5, 3.5}, {5, 1.5, 4.5}, {6, 2, 5},
                  {7, 2, 6}, {8, 2.5, 6.5}, {9, 2.5, 7.5}};
    for (const auto& f : faelle) {
        // The values 1..n are already sorted and are halves of integers, so the quartiles are
        // compared exactly with EXPECT_EQ.
        std::vector<double> x(f.n);
        for (int i = 0; i < f.n; ++i) x[i] = i + 1;
        const Quartile q = QuartileBerechnen(x);
        EXPECT_EQ(q.unten, f.q1) << f.n;
        EXPECT_EQ(q.oben, f.q3) << f.n;
    }
}

// The four samples each take another branch: distinct values (no mode), all values equal (no
// variance), negatives and a zero (two modes, no geometric or harmonic mean), and only three
// values (no kurtosis).
TEST(Deskriptiv, GanzerBerichtMitAllenKennwerten) {
    // Values from R (mean, var with divisor n and n - 1, sd, skewness and excess as in
    // tests/referenz/deskriptiv.R, kurtosis n*sum(d^4)/sum(d^2)^2, sd/sqrt(n), exp(mean(log(x))),
    // 1/mean(1/x), sd/mean); printed with 3 decimals.
    Lauf lauf({ElfText, {"5", "5", "5", "5"}, {"2", "-2", "1", "0", "2", "1"}, {"3", "1", "2"}}, 0);
    // With every checkbox on, each statistic prints its line or the message that replaces it.
    lauf.Alle(true);
    const Ergebnis e = lauf.Rechnen();
    const Zeilen erwartet = MitKopf({
        "Kennwerte für Stichprobe 1",
        "     Median = 3,400",
        "     Unteres Quartil = 2,500",
        "     Oberes Quartil = 4,400",
        "     Interquartilbereich = 1,900",
        "     Minimum = 1,900",
        "     Maximum = 5,600",
        "     Spannweite = 3,700",
        "     Mittelwert (arithmetischer) = 3,518",
        "     Varianz (falls alle Daten der Gesamtpopulation) = 1,240",
        "     Standardabweichung (falls alle Daten der Gesamtpopulation) = 1,113",
        "     Varianz (falls Stichprobe aus Gesamtpopulation) = 1,364",
        "     Standardabweichung (falls Stichprobe aus Gesamtpopulation) = 1,168",
        "     Skewness = 0,309",
        "     Exzess = -0,677",
        "     Kurtosis = 2,094",
        "     Standardfehler des arithmetischen Mittelwerts = 0,352",
        "     Jeder Wert kommt nur einmal in der Stichprobe vor;",
        "       es wird daher kein Modalwert berechnet.",
        "     Mittelwert (geometrischer) = 3,338",
        "     Mittelwert (harmonischer) = 3,160",
        "     Variationskoeffizient = 0,332",
        "     Quartilsdispersionskoeffizient = 0,559",  // 1.9 / 3.4
        "     Summe = 38,700",
        "     Stichprobengröße n = 11",
        "",
        "Kennwerte für Stichprobe 2",
        "     Median = 5,000",
        "     Unteres Quartil = 5,000",
        "     Oberes Quartil = 5,000",
        "     Interquartilbereich = 0,000",
        "     Minimum = 5,000",
        "     Maximum = 5,000",
        "     Spannweite = 0,000",
        "     Mittelwert (arithmetischer) = 5,000",
        "     Varianz (falls alle Daten der Gesamtpopulation) = 0,000",
        "     Standardabweichung (falls alle Daten der Gesamtpopulation) = 0,000",
        "     Varianz (falls Stichprobe aus Gesamtpopulation) = 0,000",
        "     Standardabweichung (falls Stichprobe aus Gesamtpopulation) = 0,000",
        "     Skewness kann nicht angegeben werden (keine Varianz in den Daten).",
        "     Kurtosis und Exzess können nicht angegeben werden (keine Varianz in den Daten).",
        "     Standardfehler des arithmetischen Mittelwerts = 0,000",
        "     Modalwert 1 = 5,000",
        "     Mittelwert (geometrischer) = 5,000",
        "     Mittelwert (harmonischer) = 5,000",
        "     Variationskoeffizient = 0,000",
        "     Quartilsdispersionskoeffizient = 0,000",
        "     Summe = 20,000",
        "     Stichprobengröße n = 4",
        "",
        "Kennwerte für Stichprobe 3",
        "     Median = 1,000",
        "     Unteres Quartil = 0,000",
        "     Oberes Quartil = 2,000",
        "     Interquartilbereich = 2,000",
        "     Minimum = -2,000",
        "     Maximum = 2,000",
        "     Spannweite = 4,000",
        "     Mittelwert (arithmetischer) = 0,667",
        "     Varianz (falls alle Daten der Gesamtpopulation) = 1,889",
        "     Standardabweichung (falls alle Daten der Gesamtpopulation) = 1,374",
        "     Varianz (falls Stichprobe aus Gesamtpopulation) = 2,267",
        "     Standardabweichung (falls Stichprobe aus Gesamtpopulation) = 1,506",
        "     Skewness = -1,270",
        "     Exzess = 1,531",
        "     Kurtosis = 2,668",
        "     Standardfehler des arithmetischen Mittelwerts = 0,615",
        "     Modalwert 1 = 1,000",
        "     Modalwert 2 = 2,000",
        "     Geometrischer Mittelwert kann nicht berechnet werden (nur für Werte > 0 definiert).",
        "     Harmonischer Mittelwert kann nicht berechnet werden (Division durch Null).",
        "     Variationskoeffizient = 2,258",
        "     Quartilsdispersionskoeffizient = 2,000",
        "     Summe = 4,000",
        "     Stichprobengröße n = 6",
        "",
        "Kennwerte für Stichprobe 4",
        "     Median = 2,000",
        "     Unteres Quartil = 1,000",
        "     Oberes Quartil = 3,000",
        "     Interquartilbereich = 2,000",
        "     Minimum = 1,000",
        "     Maximum = 3,000",
        "     Spannweite = 2,000",
        "     Mittelwert (arithmetischer) = 2,000",
        "     Varianz (falls alle Daten der Gesamtpopulation) = 0,667",
        "     Standardabweichung (falls alle Daten der Gesamtpopulation) = 0,816",
        "     Varianz (falls Stichprobe aus Gesamtpopulation) = 1,000",
        "     Standardabweichung (falls Stichprobe aus Gesamtpopulation) = 1,000",
        "     Skewness = 0,000",
        "     Kurtosis und Exzess können nicht angegeben werden (mindestens 4 Werte erforderlich).",
        "     Standardfehler des arithmetischen Mittelwerts = 0,577",
        "     Jeder Wert kommt nur einmal in der Stichprobe vor;",
        "       es wird daher kein Modalwert berechnet.",
        "     Mittelwert (geometrischer) = 1,817",
        "     Mittelwert (harmonischer) = 1,636",
        "     Variationskoeffizient = 0,500",
        "     Quartilsdispersionskoeffizient = 1,000",
        "     Summe = 6,000",
        "     Stichprobengröße n = 3",
        "",
    });
    // The quartile dispersion coefficient is IQR over median: 2 / 1 = 2 for sample 3 and 2 / 2 = 1
    // for sample 4. The variation coefficient uses the n − 1 deviation: 1.506 / 0.667 = 2.258.
    EXPECT_EQ(e.Zeilen, erwartet);
    EXPECT_EQ(e.Seite, SeiteErgebnis);
    // A run without problems raises no message at all.
    EXPECT_TRUE(lauf.antworten.Protokoll().empty());
    // Verteilung 0 draws nothing, even with every statistic on.
    EXPECT_TRUE(e.Diagramme.empty());
}

TEST(Deskriptiv, VorgabenUndEinzelneKennwerte) {
    // Fields not given, or given with the dialog's defaults as vek-rechnen does: median, quartiles,
    // minimum, maximum, and the sample size as the global option says.
    const Zeilen standard{"Kennwerte für Stichprobe 1",   "     Median = 2,000",
                          "     Unteres Quartil = 1,000", "     Oberes Quartil = 3,000",
                          "     Minimum = 1,000",         "     Maximum = 3,000"};
    // All four combinations of given or missing fields and the global sample-size option must
    // produce the same default section.
    for (const bool mitVorgaben : {false, true})
        for (const bool groesse : {false, true}) {
            Lauf lauf({{"3", "1", "2"}}, 0);
            // Clearing the fields also drops Verteilung and option1, so the run relies on the
            // procedure's own fallbacks for every field.
            lauf.eingabe.Optionsfelder = {};
            if (mitVorgaben)
                for (const auto& f : TDeskriptiv::Beschreibung().Felder)
                    lauf.eingabe.Optionsfelder.Setzen(f.Name, f.Vorgabe);
            // The sample-size line depends on this global option when no field overrides it.
            lauf.eingabe.Optionen.ZeigeStichprobengroesse = groesse;
            Zeilen erwartet = standard;
            if (groesse) erwartet.push_back("     Stichprobengröße n = 3");
            // Each sample section ends with a blank line, even when it holds a single statistic.
            erwartet.push_back("");
            EXPECT_EQ(lauf.Rechnen().Zeilen, MitKopf(erwartet)) << mitVorgaben << groesse;
        }

    // Only the standard error, no chart: s / sqrt(n) of 1..5 is sqrt(2.5 / 5) = 0.70711.
    Lauf se({{"1", "2", "3", "4", "5"}}, 0);
    // Switching all checkboxes off first leaves the standard error as the only line. Verteilung 0
    // keeps charts out.
    se.Alle(false);
    se.eingabe.Optionsfelder.Setzen("Standardfehler", "an");
    EXPECT_EQ(se.Rechnen().Zeilen,
              MitKopf({"Kennwerte für Stichprobe 1",
                       "     Standardfehler des arithmetischen Mittelwerts = 0,707", ""}));

    // A large mean with spread about 1: skewness and kurtosis from central sums (R on the steps, see
    // KennwerteGegenR: 0.2097, 0.0181, 2.3420).
    Lauf gross({{"100000000", "99999999,5", "100000000,25", "99999998,75", "100000000,75", "100000001,5",
                 "100000002,25", "100000000,5"}},
               0);
    gross.Alle(false);
    gross.eingabe.Optionsfelder.Setzen("Skewness", "an");
    gross.eingabe.Optionsfelder.Setzen("Kurtosis", "an");
    EXPECT_EQ(gross.Rechnen().Zeilen, MitKopf({"Kennwerte für Stichprobe 1", "     Skewness = 0,210",
                                               "     Exzess = 0,018", "     Kurtosis = 2,342", ""}));
}

// Scaling by 1e-6 must leave every ratio and shape statistic unchanged. The median of the nine
// sorted values is 6, the halves 0, 2, 3, 4 and 7, 9, 10, 30 give quartiles 2.5 and 9.5, so IQR /
// median is 7 / 6.
TEST(Deskriptiv, GleicheKennwerteInKleinenEinheiten) {
    // The nine values 0, 2, ..., 30 and the same in units of 1e-6, with 7 decimals: every line that
    // carries no unit is the same. R: G1 2.26018856932471, G2 5.84547064245056, kurtosis
    // n*sum(d^4)/sum(d^2)^2 5.46887208728655, sd/mean 1.12924462097685, IQR/median 7/6, sd 8.90848534326184.
    const Zeilen eins{"0", "2", "3", "4", "6", "7", "9", "10", "30"};
    // Each value of eins times 1e-6, written in full decimals.
    const Zeilen mikro{"0",        "0,000002", "0,000003", "0,000004", "0,000006",
                       "0,000007", "0,000009", "0,00001",  "0,00003"};
    // The lines that must match in both reports: shape, the mode note, the two messages caused by
    // the value 0, the two coefficients and n.
    const Zeilen ohneEinheit{
        "     Skewness = 2,2601886",
        "     Exzess = 5,8454706",
        "     Kurtosis = 5,4688721",
        "     Jeder Wert kommt nur einmal in der Stichprobe vor;",
        "       es wird daher kein Modalwert berechnet.",
        "     Geometrischer Mittelwert kann nicht berechnet werden (nur für Werte > 0 definiert).",
        "     Harmonischer Mittelwert kann nicht berechnet werden (Division durch Null).",
        "     Variationskoeffizient = 1,1292446",
        "     Quartilsdispersionskoeffizient = 1,1666667",
        "     Stichprobengröße n = 9",
    };
    Zeilen berichte[2];
    for (int i = 0; i < 2; ++i) {
        Lauf lauf({i == 0 ? eins : mikro}, 0);
        lauf.Alle(true);
        // Seven decimals make the micro-unit values readable; with three the standard deviation of
        // mikro would print as 0,000.
        lauf.eingabe.Optionen.NachkommaPruef = 7;
        berichte[i] = lauf.Rechnen().Zeilen;
        for (const auto& zeile : ohneEinheit)
            EXPECT_NE(std::find(berichte[i].begin(), berichte[i].end(), zeile), berichte[i].end())
                << i << zeile;
    }
    const Zeilen& fein = berichte[1];
    // 8.908e-6 rounds to 0,0000089 with seven decimals.
    EXPECT_NE(std::find(fein.begin(), fein.end(),
                        "     Standardabweichung (falls Stichprobe aus Gesamtpopulation) = 0,0000089"),
              fein.end());
    // Equal length shows that no statistic at the small scale was dropped or turned into a
    // message.
    EXPECT_EQ(fein.size(), berichte[0].size());
}

// Each factor f scales 1, 2, 4; comparing each mean divided by f checks the result independently
// of magnitude.
TEST(Deskriptiv, MittelwerteUnabhaengigVonDerEinheit) {
    // 1, 2, 4 in any unit: geometric mean 2, harmonic mean 3 / (1 + 1/2 + 1/4) = 12/7, coefficient of
    // variation sd/mean = sqrt(7/3) / (7/3). An absolute 1e-9 took values of 1e-12 for 0.
    for (const double f : {1e-12, 1.0, 1e12}) {
        const Kennwerte k = KennwerteBerechnen(std::vector<double>{f, 2 * f, 4 * f});
        ASSERT_TRUE(k.Geometrisch && k.Harmonisch && k.Variationskoeffizient) << f;
        EXPECT_NEAR(static_cast<double>(*k.Geometrisch / f), 2, 1e-15) << f;
        EXPECT_NEAR(static_cast<double>(*k.Harmonisch / f), 12.0 / 7, 1e-15) << f;
        // The sd of 1, 2, 4 is sqrt(7/3) and the mean 7/3, so the coefficient is sqrt(7/3) / (7/3)
        // = sqrt(3/7) at every scale.
        EXPECT_NEAR(static_cast<double>(*k.Variationskoeffizient), std::sqrt(3.0 / 7), 1e-15) << f;
        EXPECT_TRUE(k.Varianz) << f;
    }
    // A value 1e-13 of the largest (zero but for rounding) counts as 0, whatever the unit.
    for (const double f : {1e-6, 1.0, 1e6}) {
        // The smallest value is 1e-14 f against a largest of 2f, a ratio of 5e-15, below 1e-13, so
        // it counts as 0 and both means are refused.
        const Kennwerte k = KennwerteBerechnen(std::vector<double>{1e-14 * f, f, 2 * f});
        EXPECT_FALSE(k.Geometrisch || k.Harmonisch) << f;
    }
    // -0.3 + 0.1 + 0.2 leaves a mean of about 9e-18: no coefficient of variation of 3e16.
    EXPECT_FALSE(KennwerteBerechnen(std::vector<double>{-0.3, 0.1, 0.2}).Variationskoeffizient);
}

TEST(Deskriptiv, Meldungen) {
    struct Fall {
        const char* name;
        Spalten daten;
        int verteilung;
        std::string niveau;
        std::vector<std::pair<Meldungsart, std::string>> meldungen;
        int seite;
        int stichproben;  // samples described in the report
    };
    // The smallest sample accepted: three values.
    const Zeilen drei{"1", "2", "3"};
    // The text after the sample number; the number is prefixed with "Die " in each case. "\n\r" is
    // the line break inside the message text as the procedure writes it.
    const std::string AbStichprobe =
        ". Stichprobe enthält zu wenig Daten (mindestens 3 Werte erforderlich).\n\r"
        "Es werden nur die Stichproben davor berücksichtigt.";
    // An error ends the run on the data or options page with only the header; an information
    // message lets the run continue on the result page with the samples before the problem.
    const Fall faelle[] = {
        {"keine Daten", {}, 2, "0,1", {{Meldungsart::Fehler, "Keine Daten vorhanden!"}}, SeiteDaten, 0},
        {"erstes Feld leer",
         {drei, {"", "4", "5"}},
         2,
         "0,1",
         {{Meldungsart::Fehler, "Das erste Feld der 2. Stichprobe ist leer!"}},
         SeiteDaten,
         0},
        {"Spalte dazwischen leer",
         {drei, {}, drei},
         2,
         "0,1",
         {{Meldungsart::Fehler, "Das erste Feld der 2. Stichprobe ist leer!"}},
         SeiteDaten,
         0},
        {"erste Stichprobe zu klein",
         {{"1", "2"}, drei},
         2,
         "0,1",
         {{Meldungsart::Fehler, "Zu wenig Daten (mindestens 3 Werte pro Stichprobe erforderlich)!"}},
         SeiteDaten,
         0},
        // The third sample's format error is never reported: the cut at sample 2 drops it.
        {"zweite Stichprobe zu klein",
         {drei, {"1", "2"}, {"1", "x", "3", "4", "5", "6", "7", "8", "9", "10"}},
         2,
         "0,1",
         {{Meldungsart::Information, "Die 2" + AbStichprobe}},
         SeiteErgebnis,
         1},
        {"Lücke",
         {{"1", "2", "3", "", "", "", "7"}},
         2,
         "0,1",
         {{Meldungsart::Information,
           "Die 1. Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten 3 Werte "
           "berücksichtigt."}},
         SeiteErgebnis,
         1},
        {"keine Zahl",
         {drei, {"1", "2", "a"}},
         2,
         "0,1",
         {{Meldungsart::Fehler, "Datenformat nicht zur Berechnung geeignet!"}},
         SeiteDaten,
         0},
        {"Niveau leer",
         {drei},
         4,
         "",
         {{Meldungsart::Fehler, "Kein Signifikanzniveau eingegeben!"}},
         SeiteOptionen,
         0},
        {"Niveau keine Zahl",
         {drei},
         4,
         "x",
         {{Meldungsart::Fehler, "Signifikanzniveau ist keine Zahl!"}},
         SeiteOptionen,
         0},
        {"Niveau 0",
         {drei},
         4,
         "0",
         {{Meldungsart::Fehler, "Signifikanzniveau zu klein!"}},
         SeiteOptionen,
         0},
        {"Niveau 1", {drei}, 4, "1", {{Meldungsart::Fehler, "Signifikanzniveau zu groß!"}}, SeiteOptionen, 0},
        {"Niveau nur bei Autowahl geprüft", {drei}, 3, "1", {}, SeiteErgebnis, 1},
    };
    // The level is passed to the constructor, so "Niveau leer" really puts an empty field into the
    // input.
    for (const auto& f : faelle) {
        Lauf lauf(f.daten, f.verteilung, f.niveau);
        const Ergebnis e = lauf.Rechnen();
        const auto& p = lauf.antworten.Protokoll();
        // The number of messages must match exactly: a second message, or none, fails the case.
        ASSERT_EQ(p.size(), f.meldungen.size()) << f.name;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].art, f.meldungen[i].first) << f.name;
            EXPECT_EQ(p[i].text, f.meldungen[i].second) << f.name;
            // Every message here, errors and information alike, offers only an OK button.
            EXPECT_EQ(p[i].knoepfe, Knoepfe::Ok) << f.name;
        }
        EXPECT_EQ(e.Seite, f.seite) << f.name;
        // Sample sections are counted by their heading, which shows how many samples the report
        // kept after a cut.
        EXPECT_EQ(
            std::count_if(e.Zeilen.begin(), e.Zeilen.end(),
                          [](const std::string& z) { return z.starts_with("Kennwerte für Stichprobe"); }),
            f.stichproben)
            << f.name;
        // When no sample is described the report is exactly the header, and no chart is made.
        if (f.stichproben == 0) {
            EXPECT_EQ(e.Zeilen, Kopf) << f.name;
            EXPECT_TRUE(e.Diagramme.empty()) << f.name;
        }
    }
}

// ---------------------------------------------------------------- chart data

std::vector<Punkt> T(double y, double bis) { return {{-0.5, y}, {0, y}, {0, bis}, {0, y}, {0.5, y}}; }

// Checks the series name and hands back the series. at() throws on a missing index, which gtest
// reports as a failed test instead of reading past the end.
const Diagrammreihe& Reihe(const std::vector<Diagrammreihe>& reihen, std::size_t i, const char* name) {
    EXPECT_EQ(reihen.at(i).Name, name);
    return reihen.at(i);
}

TEST(Deskriptiv, BoxplotMitAusreissern) {
    // zwoelf: Q1 2.2, Q3 4.2, median 3.2, whiskers 1.5 and 4.4; -3.2 and 9.5 mild, 25 extreme.
    for (const int verteilung : {1, 2}) {
        Lauf lauf({ZwoelfText}, verteilung);
        const Ergebnis e = lauf.Rechnen();
        // A single sample gives a single page with no overview.
        ASSERT_EQ(e.Diagramme.size(), 1u);
        const Diagramm& d = e.Diagramme[0];
        EXPECT_EQ(d.Seitenname, "Stichprobe 1");
        // A fixed x range of −1..1 without labels centres the one box at 0.
        EXPECT_TRUE(d.XFest && !d.XBeschriftung);
        EXPECT_EQ(d.XVon, -1);
        EXPECT_EQ(d.XBis, 1);
        ASSERT_EQ(d.Saeulenreihen.size(), 1u);
        // The box spans Q1 2.2 to Q3 4.2 at x = 0.
        EXPECT_EQ(d.Saeulenreihen[0].Saeulen, std::vector<Saeule>({{0, 2.2, 4.2}}));
        EXPECT_EQ(d.Saeulenreihen[0].Breite, 1.5);
        ASSERT_EQ(d.Linienreihen.size(), 3u);
        const auto& median = Reihe(d.Linienreihen, 0, "Series2");
        // On a single page the median line reaches 0.75 to each side, beyond the box's half width.
        EXPECT_EQ(median.Punkte, std::vector<Punkt>({{-0.75, 3.2}, {0.75, 3.2}}));
        EXPECT_EQ(median.Linienstaerke, 6);
        // T(y, bis) draws a cap from −0.5 to 0.5 at height y with a stroke to the box edge at bis;
        // the lower whisker runs from 1.5 up to Q1 2.2.
        EXPECT_EQ(Reihe(d.Linienreihen, 1, "Series3").Punkte, T(1.5, 2.2));
        EXPECT_EQ(Reihe(d.Linienreihen, 2, "Series4").Punkte, T(4.4, 4.2));
        EXPECT_EQ(d.Linienreihen[1].Linienstaerke, 4);
        // Both outlier series exist even when kind 1 leaves them empty, so series indexes stay the
        // same for both kinds.
        ASSERT_EQ(d.Punktreihen.size(), 2u);
        const auto& mild = Reihe(d.Punktreihen, 0, "Series5");
        const auto& extrem = Reihe(d.Punktreihen, 1, "Series6");
        EXPECT_EQ(mild.Form, Punktform::Kreis);
        EXPECT_EQ(extrem.Form, Punktform::Quadrat);
        // The mild series lists −3.2 and 9.5 in ascending order, taken from the sorted sample.
        if (verteilung == 1) {
            EXPECT_TRUE(mild.Punkte.empty() && extrem.Punkte.empty());
        } else {
            EXPECT_EQ(mild.Punkte, std::vector<Punkt>({{0, -3.2}, {0, 9.5}}));
            EXPECT_EQ(extrem.Punkte, std::vector<Punkt>({{0, 25}}));
        }
    }
}

TEST(Deskriptiv, SaeulenMitStandardabweichung) {
    // R: elf mean 3.518181818181818, sd 1.167748416242284; zwoelf mean 4.891666666666667,
    // sd 6.93600072524550. Positions exact, heights within 1e-12.
    const double m1 = 3.518181818181818, s1 = 1.167748416242284, m2 = 4.891666666666667,
                 s2 = 6.93600072524550;
    // Positions are compared exactly, heights within 1e-12 because the means are compared with R's
    // rounded decimals.
    const auto gleich = [](const std::vector<Punkt>& ist, const std::vector<Punkt>& soll) {
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].x, soll[i].x) << i;
            EXPECT_NEAR(ist[i].y, soll[i].y, 1e-12) << i;
        }
    };
    // Two samples with bars give an overview followed by one page per sample: three charts.
    Lauf lauf({ElfText, ZwoelfText}, 3);
    const Ergebnis e = lauf.Rechnen();
    ASSERT_EQ(e.Diagramme.size(), 3u);
    const Diagramm& u = e.Diagramme[0];
    EXPECT_EQ(u.Seitenname, "Stichprobe 1 bis 2");
    // The overview labels its x axis and spans −0.5..1.5 around samples at 0 and 1.
    EXPECT_TRUE(u.XFest && u.XBeschriftung);
    EXPECT_EQ(u.XVon, -0.5);
    EXPECT_EQ(u.XBis, 1.5);
    EXPECT_EQ(u.XVersatz, 1);
    EXPECT_EQ(u.Saeulenreihen[0].Breite, 0.9);
    const auto& saeulen = u.Saeulenreihen[0].Saeulen;
    ASSERT_EQ(saeulen.size(), 2u);
    // Each bar rises from 0 to its sample's mean at the sample's position.
    gleich({{saeulen[0].x, saeulen[0].Von},
            {saeulen[0].x, saeulen[0].Bis},
            {saeulen[1].x, saeulen[1].Von},
            {saeulen[1].x, saeulen[1].Bis}},
           {{0, 0}, {0, m1}, {1, 0}, {1, m2}});
    // Copies of the three line series per sample; widths round(10 / 2) and + 2 for the median.
    ASSERT_EQ(u.Linienreihen.size(), 6u);
    // Bars draw no median, so the median series of sample 2 (index 3) is empty but keeps its width
    // of 5 + 2.
    EXPECT_TRUE(Reihe(u.Linienreihen, 3, "Series2").Punkte.empty());
    EXPECT_EQ(u.Linienreihen[3].Linienstaerke, 7);
    const auto& oben2 = Reihe(u.Linienreihen, 5, "Series4");
    EXPECT_EQ(oben2.Linienstaerke, 5);
    // The upper cap of sample 2 sits at mean + sd and spans 1 ± 0.225, half the bar width of 0.9,
    // with a stroke down to the mean.
    gleich(oben2.Punkte, {{0.775, m2 + s2}, {1, m2 + s2}, {1, m2}, {1, m2 + s2}, {1.225, m2 + s2}});
    // Bars have no outlier points, even though zwoelf has outliers.
    EXPECT_TRUE(u.Punktreihen[0].Punkte.empty() && u.Punktreihen[1].Punkte.empty());

    // On its own page sample 1 keeps a bar from 0 to its mean, with the lower cap at mean − sd
    // stroking up to the mean.
    const Diagramm& d1 = e.Diagramme[1];
    EXPECT_EQ(d1.Seitenname, "Stichprobe 1");
    EXPECT_EQ(d1.Saeulenreihen[0].Saeulen.size(), 1u);
    EXPECT_EQ(d1.Saeulenreihen[0].Saeulen[0].Von, 0);
    EXPECT_NEAR(d1.Saeulenreihen[0].Saeulen[0].Bis, m1, 1e-12);
    gleich(Reihe(d1.Linienreihen, 1, "Series3").Punkte, T(m1 - s1, m1));
    EXPECT_EQ(d1.Linienreihen[1].Linienstaerke, 5);
    // The single pages follow the overview in sample order.
    EXPECT_EQ(e.Diagramme[2].Seitenname, "Stichprobe 2");
}

// Regression: on the overview the median lines (x ± 0.75) and caps (x ± 0.5) of a single page ran
// through the neighbouring boxes, 1 apart and 0.9 wide. Side by side the median line spans the box
// and the caps half of it; no line of sample j reaches beyond j ± 0.45.
TEST(Deskriptiv, UebersichtLinienBleibenInIhrerBox) {
    // Two samples and fifteen, with box plots and with bars, so both chart kinds and a crowded
    // overview are covered.
    for (const int k : {2, 15})
        for (const int verteilung : {2, 3}) {
            Spalten spalten;
            // Alternating samples give neighbouring boxes of different heights.
            for (int j = 0; j < k; ++j) spalten.push_back(j % 2 ? ZwoelfText : ElfText);
            Lauf lauf(spalten, verteilung);
            const Ergebnis e = lauf.Rechnen();
            // One overview page plus one page per sample.
            ASSERT_EQ(e.Diagramme.size(), static_cast<std::size_t>(k) + 1);
            const Diagramm& u = e.Diagramme[0];
            // Three line series per sample in the order median, lower cap, upper cap; series 3j +
            // i belongs to sample j.
            ASSERT_EQ(u.Linienreihen.size(), 3u * k);
            for (int j = 0; j < k; ++j) {
                for (int i = 0; i < 3; ++i)
                    for (const Punkt& p : u.Linienreihen[3 * j + i].Punkte) {
                        EXPECT_GE(p.x, j - 0.45) << k << " " << verteilung << " " << j;
                        EXPECT_LE(p.x, j + 0.45) << k << " " << verteilung << " " << j;
                    }
                const auto& median = u.Linienreihen[3 * j].Punkte;
                // Bars have an empty median series, so its span is checked only for box plots.
                if (verteilung == 2) {
                    ASSERT_EQ(median.size(), 2u);
                    // The median spans exactly the box: j ± 0.45 for a width of 0.9.
                    EXPECT_EQ(median[0].x, j - 0.45);
                    EXPECT_EQ(median[1].x, j + 0.45);
                }
                for (int i = 1; i < 3; ++i) {
                    const auto& kappe = u.Linienreihen[3 * j + i].Punkte;
                    ASSERT_EQ(kappe.size(), 5u);
                    // Each cap spans half the box, j ± 0.225.
                    EXPECT_EQ(kappe.front().x, j - 0.225);
                    EXPECT_EQ(kappe.back().x, j + 0.225);
                }
            }
            // The single pages keep their wide figures.
            const Diagramm& d1 = e.Diagramme[1];
            // The single page of sample 1 still draws its caps from −0.5 and its median from
            // −0.75.
            EXPECT_EQ(d1.Linienreihen[1].Punkte.front().x, -0.5);
            if (verteilung == 2) {
                EXPECT_EQ(d1.Linienreihen[0].Punkte.front().x, -0.75);
            }
            // The overview labels its samples 1 .. k.
            ASSERT_EQ(u.SkalaX.Teilstriche.size(), static_cast<std::size_t>(k));
            EXPECT_EQ(u.SkalaX.Teilstriche.back().Text, std::to_string(k));
        }
}

// Regression: bars of positive means drew the left axis far below zero.
TEST(Deskriptiv, SaeulenStehenAufNull) {
    // elf: mean 3.518, sd 1.168, so all drawn values lie between 0 and 4.69.
    Lauf lauf({ElfText}, 3);
    const Ergebnis e = lauf.Rechnen();
    ASSERT_EQ(e.Diagramme.size(), 1u);
    // The y axis starts at 0 and its first tick label prints with one decimal.
    EXPECT_EQ(e.Diagramme[0].SkalaY.Von, 0);
    EXPECT_EQ(e.Diagramme[0].SkalaY.Teilstriche.front().Text, "0,0");
    // Box plots of the same values keep their margin: 1.9 - 0.185 down to 1.
    Lauf box({ElfText}, 2);
    EXPECT_EQ(box.Rechnen().Diagramme.at(0).SkalaY.Von, 1);
}

TEST(Deskriptiv, AutowahlUndKeineGrafik) {
    // shapiro.test: elf p = 0.9214 (bar), zwoelf p = 0.000578 (box plot); the overview takes box plots.
    Lauf lauf({ElfText, ZwoelfText}, 4);
    const Ergebnis e = lauf.Rechnen();
    ASSERT_EQ(e.Diagramme.size(), 3u);
    // The overview boxes are elf's 2.5..4.4 and zwoelf's 2.2..4.2.
    EXPECT_EQ(e.Diagramme[0].Saeulenreihen[0].Saeulen, std::vector<Saeule>({{0, 2.5, 4.4}, {1, 2.2, 4.2}}));
    // The extreme value 25 appears on the overview at zwoelf's position 1.
    EXPECT_EQ(e.Diagramme[0].Punktreihen[1].Punkte, std::vector<Punkt>({{1, 25}}));
    // Sample 1's own page keeps its bar, which starts at 0.
    EXPECT_EQ(e.Diagramme[1].Saeulenreihen[0].Saeulen[0].Von, 0);
    // Sample 2's own page is a box from Q1 2.2, with its extreme point.
    EXPECT_EQ(e.Diagramme[2].Saeulenreihen[0].Saeulen[0].Von, 2.2);
    EXPECT_EQ(e.Diagramme[2].Punktreihen[1].Punkte.size(), 1u);

    // Both samples normal enough at level 0.0001: bars everywhere.
    Lauf saeulen({ElfText, ElfText}, 4, "0,0001");
    for (const auto& d : saeulen.Rechnen().Diagramme)
        for (const auto& s : d.Saeulenreihen[0].Saeulen) EXPECT_EQ(s.Von, 0);

    // Kind 0 draws no chart for any number of samples.
    Lauf keine({ElfText, ZwoelfText}, 0);
    EXPECT_TRUE(keine.Rechnen().Diagramme.empty());
}

}  // namespace
}  // namespace vek
