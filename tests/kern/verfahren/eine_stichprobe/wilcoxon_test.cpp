// Wilcoxon signed-rank tests: the engines' error probabilities and the one-sample and paired
// procedures end to end (both run on the engines of eine_stichprobe/wilcoxon). Reference values from
// R 4.x: tests/referenz/wilcoxon.R (wilcox.test and the rule with ties written out over all subsets).
#include "kern/verfahren/eine_stichprobe/wilcoxon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kern/verfahren/zwei_stichproben/wilcoxon_2.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

// Expected values in the order Vergleichen checks them: T+, T-, the test statistic T, then the
// two-sided p and the one-sided p1 and p2.
struct Erwartet {
    double TPlus, TMinus, T, p, p1, p2;
};

// Every field is compared with EXPECT_EQ, not with a tolerance. The fall text labels each failure,
// so a failing entry in a table loop can be found.
void Vergleichen(const Wilcoxonergebnis& e, const Erwartet& w, const std::string& fall) {
    // Exact dyadic fractions up to n' = 10: equal to the last bit.
    EXPECT_EQ(e.TPlus, w.TPlus) << fall;
    EXPECT_EQ(e.TMinus, w.TMinus) << fall;
    EXPECT_EQ(e.T, w.T) << fall;
    EXPECT_EQ(e.p, w.p) << fall;
    EXPECT_EQ(e.p1, w.p1) << fall;
    EXPECT_EQ(e.p2, w.p2) << fall;
}

// Puts a 0.0 in front so that the first real value sits at index 1, which is where the engines
// start reading rows. For example, {1, 2, 3, -3} becomes {0, 1, 2, 3, -3}, while the n passed
// alongside stays 4.
std::vector<double> EinsBasiert(std::vector<double> werte) {
    werte.insert(werte.begin(), 0.0);
    return werte;
}

// Paired samples of nine values each. X also serves as the one-sample data against the comparison
// value 1.5. XText and YText below hold the same numbers as text with decimal commas.
const std::vector<double> X{1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30};
const std::vector<double> Y{0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29};

TEST(Wilcoxon, IrrtumswahrscheinlichkeitenGegenR) {
    // wilcox.test(exact = TRUE), two.sided / greater / less, see tests/referenz/wilcoxon.R; the
    // cases with ties and zeros by the rule over all subsets in the same script.
    struct Fall {
        // The values handed to the engine. Zeros and equal absolute values are kept on purpose, to
        // exercise zero differences and tied ranks.
        std::vector<double> d;
        // Passed as the fourth engine argument. Each data set appears once with it on and once
        // off, and only the p values differ between the two.
        bool korrektur;
        Erwartet w;
    };
    // Worked example for the first entry: the absolute values 1, 2, 3, 3 get ranks 1, 2, 3.5, 3.5.
    // So T+ = 1 + 2 + 3.5 = 6.5 and T- = 3.5, and T is the smaller sum, 3.5.
    const Fall faelle[] = {
        {{1, 2, 3, -3}, true, {6.5, 3.5, 3.5, 0.75, 0.375, 0.75}},
        {{1, 2, 3, -3}, false, {6.5, 3.5, 3.5, 0.625, 0.3125, 0.8125}},
        {{-2, 2, -3, -5, -5, -1.5, -4, 0, -6, -1.5},
         true,
         {3.5, 41.5, 3.5, 0.0234375, 0.9921875, 0.01171875}},
        {{-2, 2, -3, -5, -5, -1.5, -4, 0, -6, -1.5},
         false,
         {3.5, 41.5, 3.5, 0.01953125, 0.994140625, 0.009765625}},
        {{-1.5, 2, -2, 0, 3.5, -3.5, -3.5, 1, 4}, true, {18.5, 17.5, 17.5, 1, 0.5, 0.552734375}},
        {{-1.5, 2, -2, 0, 3.5, -3.5, -3.5, 1, 4}, false, {18.5, 17.5, 17.5, 0.9453125, 0.47265625, 0.578125}},
        // n' = 1 (1e-14 is zero against 2,5): F(0) = 1/2, twice that is 1; G(0) = 1.
        {{0, 2.5, 1e-14}, true, {1, 0, 0, 1, 0.5, 1}},
        // T+ = T- = 3 over n' = 3: 2 F(3) = 5/4 is cut to 1; T is T-.
        {{1, 2, -3}, true, {3, 3, 3, 1, 0.625, 0.625}},
    };
    // A new field is built for each case because the engine writes its differences back into the
    // rows. n counts every value, zeros included.
    for (const Fall& f : faelle) {
        Zweistichprobenfeld feld{EinsBasiert(f.d), {}};
        const int n = static_cast<int>(f.d.size());
        // The 0 in fifth place is the comparison value and 0.05 is the level. The label prints the
        // data, so a failing row can be identified.
        Vergleichen(WilcoxonEineStichprobe(feld, n, true, f.korrektur, 0, 0.05, {}, {}), f.w,
                    ::testing::PrintToString(f.d));
    }
    // Worked example: X minus 1.5 has two negative differences, -1 with rank 8 and -0.2 with rank
    // 4. That gives T- = 12 and T+ = 45 - 12 = 33.
    Zweistichprobenfeld eine{EinsBasiert(X), {}};
    Vergleichen(WilcoxonEineStichprobe(eine, 9, false, true, 1.5, 0.05, {}, {}),
                {33, 12, 12, 0.25, 0.125, 0.8984375}, "eine Stichprobe");
    // Differences are X minus Y. The only negatives are -0.147 (rank 3) and -0.08 (rank 2), so T-
    // = 5 and T+ = 40.
    Zweistichprobenfeld paare{EinsBasiert(X), EinsBasiert(Y)};
    Vergleichen(WilcoxonGepaart(paare, 9, false, true, 0.05, {}, {}),
                {40, 5, 5, 0.0390625, 0.01953125, 0.986328125}, "gepaart");
    // What the engine leaves in the rows: the non-zero differences and their absolute values.
    EXPECT_NEAR(paare.Zeile1[2], 0.50 - 0.647, 1e-15);
    EXPECT_NEAR(paare.Zeile2[2], 0.147, 1e-15);
}

// Pins down how far a level may sit below p and still count as a rejection: somewhere between
// 5e-10 and 2e-9.
TEST(Wilcoxon, EntscheidungAmNiveau) {
    // p1 = 0.125 (X against 1.5): a level 5e-10 below p still rejects, 2e-9 below does not.
    for (const auto& [alpha, verworfen] : {std::pair{0.125 - 5e-10, true}, {0.125 - 2e-9, false}}) {
        Zweistichprobenfeld feld{EinsBasiert(X), {}};
        // A fresh field for each level, since the engine overwrites its rows.
        const auto e = WilcoxonEineStichprobe(feld, 9, true, true, 1.5, alpha, {}, {});
        EXPECT_EQ(e.Ergebniszeilen[17].find("kann damit die Nullhypothese 1 verworfen") != std::string::npos,
                  verworfen)
            << e.Ergebniszeilen[17];
    }
}

// --- the two procedures end to end

struct Lauf {
    // A fixed clock, so the date and time in the header that Kopf expects are always the same.
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    // Collects the messages shown to the user. Meldungen reads them back, and an empty list means
    // no warning was raised.
    VorgegebeneAntworten antworten;

    // Each inner Zeilen becomes one column of a table with 1000 rows. Cells are addressed from 1.
    Lauf(const std::vector<Zeilen>& spalten, bool einseitig, const std::string& vergleichswert = "1,5") {
        Tabelle t(static_cast<int>(spalten.size()), 1000);
        for (std::size_t s = 0; s < spalten.size(); ++s)
            for (std::size_t i = 0; i < spalten[s].size(); ++i)
                t.Setzen(static_cast<int>(s) + 1, static_cast<int>(i) + 1, spalten[s][i]);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        // "0" selects the one-sided question and "1" the two-sided one.
        eingabe.Optionsfelder.Setzen("Fragestellung", einseitig ? "0" : "1");
        // The level and the comparison value are given as text with decimal commas. Tests may
        // overwrite option1 after construction.
        eingabe.Optionsfelder.Setzen("option1", "0,05");
        eingabe.Optionsfelder.Setzen("option2", vergleichswert);
        eingabe.Optionsfelder.Setzen("Korrektur", "an");
    }
    // The column count picks the procedure: one column runs the one-sample test, otherwise the
    // paired test.
    Ergebnis Rechnen() {
        return eingabe.Tabellen[0].Spalten() == 1 ? TWilcoxon_1::Rechnen(eingabe, antworten)
                                                  : TWilcoxon_2::Rechnen(eingabe, antworten);
    }
    Zeilen Meldungen() const {
        Zeilen m;
        for (const auto& e : antworten.Protokoll()) m.push_back(e.text);
        return m;
    }
};

const Zeilen XText{"1,83", "0,5", "1,62", "2,48", "1,68", "1,88", "1,55", "3,06", "1,3"};
const Zeilen YText{"0,878", "0,647", "0,598", "2,05", "1,06", "1,29", "1,06", "3,14", "1,29"};
// Contains one zero, so n = 10 shrinks to n' = 9. It also contains ties (-5, -5 and -1.5, -1.5),
// the same data as the third engine case above.
const Zeilen Bindungen{"-2", "2", "-3", "-5", "-5", "-1,5", "-4", "0", "-6", "-1,5"};

// The three header lines every report starts with. The date and time come from the fixed clock in
// Lauf.
Zeilen Kopf(const std::string& titel) {
    return {"######   Vek  7.2c           06.05.2024           09:30:00   ######",
            "######   " + titel + "   ######", ""};
}
const std::string Eine = "Wilcoxon-Test für eine Stichprobe";
const std::string Gepaart = "Wilcoxon-Test für gepaarte Stichproben";

// Takes a by value and appends b, so calls can be nested to build a whole report.
Zeilen Plus(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three rank-sum lines. One-sided reports repeat them before p1 and again before p2.
Zeilen TZeilen(const std::string& plus, const std::string& minus, const std::string& t) {
    return {"     Die Rangsumme der positiven Differenzen beträgt T+ = " + plus,
            "     Die Rangsumme der negativen Differenzen beträgt T- = " + minus, "     Prüfgröße T = " + t};
}

TEST(WilcoxonBericht, GanzeBerichte) {
    struct Fall {
        std::vector<Zeilen> spalten;
        // hypothesen sets ZeigeHypothesen. Where it is false, the hypothesis texts and decision
        // sentences are missing, as the Bindungen cases show.
        bool einseitig, hypothesen;
        std::string vergleichswert;
        Zeilen bericht;
    };
    // The median of sorted X is the fifth of nine values, 1.68.
    const Zeilen eineKopf = Plus(Kopf(Eine), {"Stichprobengröße n = 9", "", "Vergleichswert = 1,5",
                                              "Median der Stichprobe = 1,680", ""});
    // Sorted Bindungen has -3 and -2 in the middle, so the median is -2.5. Its single zero
    // produces the n' line.
    const Zeilen bindungKopf = Plus(
        Kopf(Eine), {"Stichprobengröße n = 10",
                     "Aufgrund von Nulldifferenzen beträgt die getestete Stichprobengröße jedoch nur n' = 9",
                     "", "Vergleichswert = 0", "Median der Stichprobe = -2,500", ""});
    const Zeilen t33 = TZeilen("33", "12", "12");
    const Zeilen tBindung = TZeilen("3,5", "41,5", "3,5");
    const Fall faelle[] = {
        {{XText},
         true,
         true,
         "1,5",
         Plus(
             Plus(
                 Plus(Plus(eineKopf, {"Bei einer einseitigen Fragestellung existieren zwei verschiedene "
                                      "Alternativhypothesen:",
                                      "",
                                      "Nullhypothese 1: Die Werte der Stichprobe sind höchstens so groß wie "
                                      "der Vergleichswert.",
                                      "Alternativhypothese 1: Die Werte der Stichprobe sind größer als der "
                                      "Vergleichswert.",
                                      ""}),
                      t33),
                 {"     Einseitige Irrtumswahrscheinlichkeit p1 = 0,125000", "",
                  "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 1 daher nicht verworfen "
                  "werden.",
                  "",
                  "Nullhypothese 2: Die Werte der Stichprobe sind mindestens so groß wie der Vergleichswert.",
                  "Alternativhypothese 2: Die Werte der Stichprobe sind kleiner als der Vergleichswert.",
                  ""}),
             Plus(t33, {"     Einseitige Irrtumswahrscheinlichkeit p2 = 0,898438", "",
                        "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen "
                        "werden."}))},
        {{XText},
         false,
         true,
         "1,5",
         Plus(Plus(eineKopf,
                   {"Zweiseitige Fragestellung:",
                    "Nullhypothese: Die Werte der Stichprobe unterscheiden sich nicht vom Vergleichswert.",
                    "Alternativhypothese: Die Werte der Stichprobe unterscheiden sich vom Vergleichswert.",
                    ""}),
              Plus(t33, {"     Zweiseitige Irrtumswahrscheinlichkeit p = 0,250000", "",
                         "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen "
                         "werden."}))},
        {{Bindungen},
         true,
         false,
         "0",
         Plus(Plus(Plus(bindungKopf, tBindung),
                   {"     Einseitige Irrtumswahrscheinlichkeit p1 = 0,992188", ""}),
              Plus(tBindung, {"     Einseitige Irrtumswahrscheinlichkeit p2 = 0,011719"}))},
        {{Bindungen},
         false,
         false,
         "0",
         Plus(Plus(bindungKopf, tBindung), {"     Zweiseitige Irrtumswahrscheinlichkeit p = 0,023438"})},
        {{XText, YText},
         false,
         true,
         "",
         Plus(Plus(Plus(Kopf(Gepaart),
                        {"Stichprobengröße n = 9", "", "Median der Stichprobe 1 = 1,680",
                         "Median der Stichprobe 2 = 1,060", "", "Zweiseitige Fragestellung:",
                         "Nullhypothese: Die zentrale Lage der beiden Stichproben unterscheidet sich "
                         "nicht.",
                         "Alternativhypothese: Die zentrale Lage der beiden Stichproben unterscheidet "
                         "sich.",
                         ""}),
                   TZeilen("40", "5", "5")),
              {"     Zweiseitige Irrtumswahrscheinlichkeit p = 0,039063", "",
               "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden."})},
        {{XText, YText},
         true,
         true,
         "",
         Plus(Plus(Plus(Plus(Kopf(Gepaart),
                             {"Stichprobengröße n = 9", "", "Median der Stichprobe 1 = 1,680",
                              "Median der Stichprobe 2 = 1,060", "",
                              "Bei einer einseitigen Fragestellung existieren zwei verschiedene "
                              "Alternativhypothesen:",
                              "",
                              "Nullhypothese 1: Die zentrale Lage der ersten Stichprobe ist höchstens "
                              "so groß wie die der zweiten.",
                              "Alternativhypothese 1: Die zentrale Lage der ersten Stichprobe ist "
                              "größer als die der zweiten.",
                              ""}),
                        TZeilen("40", "5", "5")),
                   {"     Einseitige Irrtumswahrscheinlichkeit p1 = 0,019531", "",
                    "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 1 verworfen werden.",
                    "",
                    "Nullhypothese 2: Die zentrale Lage der zweiten Stichprobe ist höchstens so groß wie die "
                    "der "
                    "ersten.",
                    "Alternativhypothese 2: Die zentrale Lage der zweiten Stichprobe ist größer als die der "
                    "ersten.",
                    ""}),
              Plus(TZeilen("40", "5", "5"), {"     Einseitige Irrtumswahrscheinlichkeit p2 = 0,986328", "",
                                             "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 "
                                             "daher nicht verworfen werden."}))},
        // Every value equals the comparison value (but for rounding: 1e-15 of 2): only the two sentences.
        {{{"2", "2", "2,000000000000002"}},
         false,
         true,
         "2",
         Plus(Kopf(Eine),
              {"Es existieren nur Nulldifferenzen.", "Die Durchführung des Tests ist daher nicht möglich."})},
    };
    // Each report must match line for line, land on the result page, and raise no message.
    for (const Fall& f : faelle) {
        Lauf lauf(f.spalten, f.einseitig, f.vergleichswert);
        lauf.eingabe.Optionen.ZeigeHypothesen = f.hypothesen;
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, f.bericht) << f.einseitig << f.hypothesen << f.spalten.size();
        EXPECT_EQ(e.Seite, SeiteErgebnis);
        EXPECT_TRUE(lauf.Meldungen().empty());
    }
}

// Turning off ZeigeStichprobengroesse drops the n and n' lines, but the blank line before the
// comparison value stays.
TEST(WilcoxonBericht, OhneStichprobengroesse) {
    Lauf lauf({Bindungen}, false, "0");
    lauf.eingabe.Optionen.ZeigeHypothesen = false;
    lauf.eingabe.Optionen.ZeigeStichprobengroesse = false;
    const Zeilen erwartet = Plus(
        Plus(Kopf(Eine), {"", "Vergleichswert = 0", "Median der Stichprobe = -2,500", ""}),
        Plus(TZeilen("3,5", "41,5", "3,5"), {"     Zweiseitige Irrtumswahrscheinlichkeit p = 0,023438"}));
    EXPECT_EQ(lauf.Rechnen().Zeilen, erwartet);
}

TEST(WilcoxonBericht, Eingabefehler) {
    struct Fall {
        std::vector<Zeilen> spalten;
        std::string niveau, vergleichswert;
        Zeilen meldungen;
        int seite;
    };
    // Messages about gaps join their two sentences with "\n\r" and then give how many leading
    // values are used.
    const std::string Luecke = "\n\rEs werden nur die ersten ";
    // Only the first failing check is reported. For example, {"3", "1.5"} with level "abc" yields
    // only the data-format message, so the data are checked before the level. A gap truncates the
    // data but the computation still runs.
    const Fall faelle[] = {
        {{{"3", "4", "", "5"}},
         "0,05",
         "1",
         {"Die Stichprobe enthält mindestens ein leeres Feld." + Luecke + "2 Werte berücksichtigt."},
         SeiteErgebnis},
        {{{"3"}}, "0,05", "1", {"Zu wenig Daten (mindestens 2 Werte erforderlich)!"}, SeiteDaten},
        {{{"3", "1.5"}}, "abc", "1", {"Datenformat nicht zur Berechnung geeignet!"}, SeiteDaten},
        {{XText}, "", "1", {"Kein Signifikanzniveau eingegeben!"}, SeiteOptionen},
        {{XText}, "abc", "1", {"Signifikanzniveau ist keine Zahl!"}, SeiteOptionen},
        {{XText}, "0", "1", {"Signifikanzniveau zu klein!"}, SeiteOptionen},
        {{XText}, "1", "1", {"Signifikanzniveau zu groß!"}, SeiteOptionen},
        {{XText}, "0,05", "", {"Kein Vergleichswert eingegeben!"}, SeiteOptionen},
        {{XText}, "0,05", "x", {"Vergleichswert ist keine Zahl!"}, SeiteOptionen},
        {{{"1", "3", "5"}, {"2", "", "6"}},
         "0,05",
         "",
         {"Die beiden Stichproben sind nicht gleich groß." + Luecke + "1 Werte berücksichtigt.",
          "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!"},
         SeiteDaten},
        {{{"1", "3", "", "5"}, {"2", "4", "", "6"}},
         "0,05",
         "",
         {"Die beiden Stichproben enthalten mindestens ein leeres Feld." + Luecke +
          "2 Werte berücksichtigt."},
         SeiteErgebnis},
        {{{"1", "3", "", ""}, {"2", "4", "", "6"}},
         "0,05",
         "",
         {"Die beiden Stichproben enthalten mindestens ein leeres Feld." + Luecke +
          "2 Werte berücksichtigt."},
         SeiteErgebnis},
        {{{"1", "x"}, {"2", "4"}}, "0", "", {"Datenformat nicht zur Berechnung geeignet!"}, SeiteDaten},
        {{{"1", "3"}, {"2", "4"}}, "abc", "", {"Signifikanzniveau ist keine Zahl!"}, SeiteOptionen},
    };
    for (const Fall& f : faelle) {
        Lauf lauf(f.spalten, false, f.vergleichswert);
        lauf.eingabe.Optionsfelder.Setzen("option1", f.niveau);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), f.meldungen);
        EXPECT_EQ(e.Seite, f.seite) << f.meldungen.back();
        // When a check stops the computation, the result holds only three lines, as many as the
        // header Kopf builds.
        if (f.seite != SeiteErgebnis) {
            EXPECT_EQ(e.Zeilen.size(), 3u) << f.meldungen.back();
        }
    }
}

// Lookup by name must return the very object Beschreibung gives, which is why the addresses are
// compared.
TEST(WilcoxonBericht, Beschreibungen) {
    const Verfahren& eine = TWilcoxon_1::Beschreibung();
    EXPECT_EQ(VerfahrenNamens("Wilcoxon_1"), &eine);
    EXPECT_EQ(eine.Hilfekontexte, (std::vector<int>{70, 71, 72}));
    const Verfahren& gepaart = TWilcoxon_2::Beschreibung();
    EXPECT_EQ(VerfahrenNamens("Wilcoxon_2"), &gepaart);
    EXPECT_EQ(gepaart.Hilfekontexte, (std::vector<int>{160, 161, 162}));
    EXPECT_EQ(gepaart.Tabellen[0].Spaltenkoepfe, (Zeilen{"Stichprobe 1", "Stichprobe 2"}));
}

}  // namespace
}  // namespace vek
