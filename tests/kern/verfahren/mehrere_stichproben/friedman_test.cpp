// The Friedman test: Fr and its tie correction, the exact count, the approximations, the pairwise
// procedures, the messages of the dialog. Reference values from R 4.2: tests/referenz/friedman.R
// (friedman.test, a plain enumeration of all within-block arrangements, pf/pchisq/ptukey/qnorm on the
// formulas, wilcox.test).
#include "kern/verfahren/mehrere_stichproben/friedman.h"

#include <gtest/gtest.h>

#include <vector>

#include "kern/verfahren/mehrere_stichproben/friedman_exakt.h"
#include "lauf.h"

namespace vek {
namespace {

using test::Mehrlauf;
using test::Minutenuhr;
using test::Zeilen;

// Blocks given as rows.
Mehrstichprobenfeld Bloecke(const std::vector<std::vector<double>>& zeilen) {
    Mehrstichprobenfeld f;
    f.Spalten.assign(zeilen.at(0).size(), std::vector<double>{0.0});
    for (const auto& z : zeilen)
        for (std::size_t j = 0; j < z.size(); ++j) f.Spalten[j].push_back(z[j]);
    return f;
}

const auto A = Bloecke({{1.2, 2.3, 3.1}, {2.0, 2.0, 4.5}, {3.3, 1.1, 5.0}, {0.4, 2.2, 2.2}, {1.5, 2.5, 3.5}});
const auto B = Bloecke({{5, 3, 4, 1}, {2, 2, 3, 1}, {4, 6, 5, 5}, {7, 9, 8, 6}, {1, 3, 2, 2}});
const auto H = Bloecke({{1, 8, 1}, {2, 11, 2}, {3, 13, 3}, {4, 16, 4}, {5, 20, 5}, {6, 22, 6}});

struct Kern {
    FesteUhr uhr;
    Zeitlimit limit{uhr, 1};
    VorgegebeneAntworten antworten;
    GlobaleOptionen optionen;
    explicit Kern(std::vector<std::string> a = {}) : antworten(std::move(a)) {}
    Friedmanergebnis operator()(const Mehrstichprobenfeld& f, int verfahren = 0, double alpha = 0.05) {
        return FriedmanKern(f, verfahren, alpha, limit, antworten, optionen, {});
    }
};

Zeilen Slots(const Friedmanergebnis& e) {
    Zeilen z;
    e.Mehrstichprobenzeilen.Anhaengen(z, 1, e.Zeilen);
    return z;
}

TEST(Friedman, StatistikUndExakteVerteilung) {
    // Fr by the textbook formula, Fr/C from friedman.test; exact counts by enumeration in R.
    struct Fall {
        const char* name;
        Mehrstichprobenfeld f;
        long double Fr, Frkorr, p;
        int g;
    };
    const Fall faelle[] = {
        {"A", A, 6.7000000000000028L, 7.4444444444444446L, 42.0L / 1944, 2},
        {"B", B, 5.5799999999999983L, 5.9361702127659575L, 113040.0L / 995328, 3},
    };
    for (const Fall& f : faelle) {
        Kern k({"ja"});
        const Friedmanergebnis e = k(f.f);
        EXPECT_NEAR(e.Fr, f.Fr, 1e-13) << f.name;
        EXPECT_NEAR(e.Frkorr, f.Frkorr, 1e-13) << f.name;
        EXPECT_EQ(e.Verbundgruppen, f.g) << f.name;
        EXPECT_TRUE(e.exakt) << f.name;
        EXPECT_NEAR(e.p, f.p, 1e-17) << f.name;
    }
}

TEST(Friedman, ExakteZaehlungGanzzahligMitBeobachteterAnordnung) {
    // Observed rank sums exactly at a possible S: the observed arrangement and every one as extreme
    // are counted (the R enumeration of A gives 42 of 1944); untied k = 3, n = 9 has all 6^9.
    FesteUhr uhr;
    Zeitlimit limit(uhr, 1);
    std::vector<std::vector<int>> bloecke(9, {2, 4, 6});
    const FriedmanZaehlung z = FriedmanExaktZaehlen(bloecke, 648, limit);  // 4S with every block in one order
    EXPECT_EQ(z.Gesamt, 10077696);
    EXPECT_EQ(z.Extrem, 6 * 1 * 1);  // the three treatments ranked alike in every block: 3! ways
    EXPECT_EQ(FriedmanAnordnungen(std::vector<std::vector<int>>{{3, 3, 6}, {2, 4, 6}}), 18);
}

TEST(Friedman, Naeherungen) {
    // p by the formulas in R (upper tails; Fisher's z through pf at exp(2z)). Tolerances: the
    // incomplete beta function and the Romberg integral of Fisher's z to 1e-9, the gamma function to 1e-11.
    struct Fall {
        const char* name;
        Mehrstichprobenfeld f;
        const char* verteilung;
        long double p, toleranz;
    };
    const Fall faelle[] = {
        {"Z k=3 n=6",
         Bloecke({{-1, 1.8, 2.8},
                  {-0.1, 2.5, 1.7},
                  {-0.2, 1.1, 3.1},
                  {-0.8, 1.2, 1.4},
                  {0.8, 2, 2.3},
                  {-0.2, 1.4, 1.7}}),
         "Fishersche Z", 5.0248076418543393e-04L, 1e-9L},
        {"D k=4 n=8",
         Bloecke({{0.6, 0.6, -0.4, 0},
                  {0.6, 0.8, 0.6, 1.4},
                  {0.7, 0.9, 0.2, 2.1},
                  {-0.7, -0.2, 0.2, 0.3},
                  {-0.7, -0.7, 1.1, 2},
                  {1.7, -0.5, 0.4, 0},
                  {-0.6, -0.4, 1.3, 0.7},
                  {1.2, -3.1, 0.7, -0.8}}),
         "F", 0.43851781230392817L, 1e-9L},
        {"E k=7 n=5",
         Bloecke({{0.3, 1.5, 0.5, 0.9, 1.6, 0.9, -0.3},
                  {2.4, -1.1, -0.3, 0.4, -0.8, -1.2, 2.1},
                  {0.5, -0.1, 0.8, 1.7, -0.6, 1.6, 2.7},
                  {0, 1.2, -0.4, 1.7, -2.3, 0.6, 1.3},
                  {-0.8, 2.4, 0.7, 0.2, 1.2, 3.1, 0.2}}),
         "F[S]", 0.84495554082111479L, 1e-9L},
        {"G k=13 n=3",
         Bloecke({{0.5, -0.2, -1.3, 0.2, 0.4, 1, 1.6, 2.3, 1.4, 3, 2.3, 3.7, 2.8},
                  {0.9, 0.2, 0.4, 1.2, 1.1, 0.4, -0.2, 1, 0.5, 3.5, 1.5, 2.2, 2.2},
                  {0.1, 0.8, 0.1, -0.5, 0.4, 2.8, 2.4, 3.5, 0.3, 2.3, 1.6, 3.6, 2.7}}),
         "Chi²", 0.015996768833602446L, 1e-11L},
    };
    for (const Fall& f : faelle) {
        Kern k({"nein"});
        const Friedmanergebnis e = k(f.f);
        EXPECT_FALSE(e.exakt) << f.name;
        EXPECT_EQ(e.Verteilung, f.verteilung) << f.name;
        EXPECT_NEAR(e.p, f.p, f.toleranz) << f.name;
    }
}

TEST(Friedman, RegressionKleineStatistikVerwirftNicht) {
    // Every block tied alike: Fr = 0. The F branch (k = 4, n = 8) takes the upper tail, p = 1, and the
    // Fisher z branch (k = 4, n = 6, S = 0 so W < 0) gives p = 1 instead of failing in the logarithm.
    std::vector<std::vector<double>> gleich4, gleich3;
    for (int i = 1; i <= 8; ++i) gleich4.push_back({1.0 * i, 1.0 * i, 1.0 * i, 1.0 * i});
    for (int i = 1; i <= 6; ++i) gleich3.push_back({1.0 * i, 1.0 * i, 1.0 * i, 1.0 * i});
    for (const auto& [daten, verteilung] : {std::pair{gleich4, "F"}, std::pair{gleich3, "Fishersche Z"}}) {
        Kern k({"nein"});
        const Friedmanergebnis e = k(Bloecke(daten), 1);
        EXPECT_EQ(e.Verteilung, verteilung);
        EXPECT_EQ(e.p, 1);
        const Zeilen z = Slots(e);
        EXPECT_EQ(z[3], "     Prüfgröße Fr = 0,000");
        EXPECT_EQ(z[4], "     Irrtumswahrscheinlichkeit (" + std::string(verteilung) +
                            "-Verteilung)  p = 1,000000");
    }
}

TEST(Friedman, RegressionHoechsteStatistikNimmtChiQuadrat) {
    // Every block ranked alike (k = 4, n = 8): (k - 1)·n - Fr = 0, the F denominator vanishes.
    std::vector<std::vector<double>> gleich;
    for (int i = 1; i <= 8; ++i) gleich.push_back({0.1 * i, 1 + 0.1 * i, 2 + 0.1 * i, 3 + 0.3 * i});
    Kern k;
    const Friedmanergebnis e = k(Bloecke(gleich));
    EXPECT_EQ(e.Verteilung, "Chi²");
    EXPECT_NEAR(e.Fr, 24, 1e-12);
}

TEST(Friedman, ZeitueberschreitungUndStartNachFrage) {
    const auto gross = Bloecke({{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3}, {3, 2, 1}, {1, 2, 3}});
    {
        Minutenuhr uhr;
        Zeitlimit limit(uhr, 1);
        VorgegebeneAntworten ja({"ja"});
        const Friedmanergebnis e = FriedmanKern(gross, 1, 0.05, limit, ja, {}, {});
        EXPECT_TRUE(e.angehalten);
        ASSERT_EQ(e.Zeilen, 7);
        const Zeilen z = Slots(e);
        EXPECT_EQ(z[4], "Exakte Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
        EXPECT_EQ(z[5], "Bislang wurden 0,0% der benötigten Permutationen ermittelt.");
        EXPECT_EQ(ja.Protokoll().at(0).text,
                  "Zur Ermittlung der exakten Irrtumswahrscheinlichkeit\n\rmüssen 279936 Permutationen "
                  "durchgeführt werden.\n\rKönnen Sie solange warten?");
    }
    {
        // Two minutes pass while the question is open; the limit counts from the answer on.
        FesteUhr uhr;
        Zeitlimit limit(uhr, 1);
        struct Langsam : VorgegebeneAntworten {
            FesteUhr& u;
            explicit Langsam(FesteUhr& uhr) : VorgegebeneAntworten({"ja"}), u(uhr) {}
            Antwort Meldung(Meldungsart a, const std::string& t, Knoepfe k) override {
                u.Weiter(120000);
                return VorgegebeneAntworten::Meldung(a, t, k);
            }
        } langsam(uhr);
        EXPECT_TRUE(FriedmanKern(gross, 0, 0.05, limit, langsam, {}, {}).exakt);
    }
}

TEST(Friedman, Paarvergleiche) {
    // A: rank sums 6.5, 9, 14.5. Nemenyi q = 8/sqrt(5) = 3.578, ptukey(q, 3, 1000) upper 0.031029. Siegel and Castellan: D = qnorm(1 - 0.05/6)·sqrt(10) = 7.5704.
    Kern nemenyi;
    const Zeilen n = Slots(nemenyi(A, 2));
    EXPECT_EQ(n[10], "     Nemenyi-Test");
    EXPECT_TRUE(n[13].starts_with("     Stichprobe 3  gegen  Stichprobe 1 :  q = 3,578   p' = 0,031029"))
        << n[13];
    Kern siegel;
    const Zeilen s = Slots(siegel(A, 3));
    EXPECT_EQ(
        Zeilen(s.begin() + 10, s.end()),
        (Zeilen{"     Verfahren nach Siegel und Castellan", "     Signifikanzniveau = 0,05", "",
                "     Stichprobe 1  gegen  Stichprobe 2 :  Differenz Rangsumme = 2,500  nicht signifikant",
                "     Stichprobe 1  gegen  Stichprobe 3 :  Differenz Rangsumme = 8,000  signifikant",
                "     Stichprobe 2  gegen  Stichprobe 3 :  Differenz Rangsumme = 5,500  nicht signifikant"}));
    // H: p = 3/729 by enumeration; pair (3, 1) has only zero differences, the others wilcox.test
    // p = 0.03125. Bonferroni: 3·p; Hochberg: the failed pair settled first, then both others times 2.
    Kern bonferroni({"ja"});
    const Zeilen b = Slots(bonferroni(H, 4));
    EXPECT_EQ(Zeilen(b.begin() + 13, b.end()),
              (Zeilen{"     Stichprobe 3  gegen  Stichprobe 1 :  Test nicht möglich (nur Nulldifferenzen)",
                      "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 0,093750  nicht signifikant",
                      "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,093750  nicht signifikant"}));
    Kern hochberg({"ja"});
    const Zeilen h = Slots(hochberg(H, 6, 0.1));
    EXPECT_EQ(Zeilen(h.begin() + 13, h.end()),
              (Zeilen{"     Stichprobe 3  gegen  Stichprobe 1 :  Test nicht möglich (nur Nulldifferenzen)",
                      "     Stichprobe 3  gegen  Stichprobe 2 :  p' = 0,062500  signifikant",
                      "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,062500  signifikant"}));
    Kern holm({"ja"});
    const Zeilen hm = Slots(holm(H, 5, 0.1));
    // Holm: the failed pair counts among the open ones, so the two others get 3·p.
    EXPECT_EQ(hm.back(), "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,093750  signifikant");
}

TEST(Friedman, DialogMeldungen) {
    struct Fall {
        const char* name;
        std::vector<Zeilen> spalten;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"zwei Stichproben", {{"1", "2"}, {"3", "4"}}, "Zu wenig Stichproben (mindestens 3 erforderlich)!"},
        {"ein Block",
         {{"1", "2"}, {"3"}, {"2"}},
         "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!"},
        {"Text", {{"1", "2"}, {"a", "3"}, {"2", "4"}}, "Datenformat nicht zur Berechnung geeignet!"},
        {"Niveau", {{"1", "2"}, {"2", "3"}, {"3", "4"}}, "Kein Signifikanzniveau eingegeben!"},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("Fried", f.spalten);
        if (std::string(f.name) == "Niveau") lauf.Feld("option1", "");
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen().back(), f.meldung) << f.name;
        EXPECT_EQ(e.Zeilen.size(), 3u) << f.name;
    }
    Mehrlauf ungleich("Fried", {{"1", "2", "5"}, {"2", "3"}, {"3", "1"}});
    ungleich.Rechnen();
    EXPECT_EQ(ungleich.Meldungen(), Zeilen{"Die 3 Stichproben sind nicht gleich groß.\n\rEs werden nur die "
                                           "ersten 2 Werte berücksichtigt."});
}

TEST(Friedman, GanzerBericht) {
    Mehrlauf lauf("Fried", {{"1,2", "2", "3,3", "0,4", "1,5"},
                            {"2,3", "2", "1,1", "2,2", "2,5"},
                            {"3,1", "4,5", "5", "2,2", "3,5"}});
    EXPECT_EQ(lauf.Rechnen().Zeilen, test::Bericht("Friedman-Test", R"(Stichprobengröße n = 5

Median der Stichprobe 1 = 1,500
Median der Stichprobe 2 = 2,200
Median der Stichprobe 3 = 3,500

Nullhypothese: Die Mediane der Stichproben unterscheiden sich nicht.
Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihrem Median.

     Prüfgröße Fr = 6,700
     Aufgrund von 2 Verbundwerten korrigierte Prüfgröße Fr = 7,444
     Exakte Irrtumswahrscheinlichkeit p = 0,021605

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.

Alle 3 möglichen Paarvergleiche:
     Dunnett-Test
     Signifikanzniveau = 0,05

     Stichprobe 3  gegen  Stichprobe 1 :  r = 3   q = 2,530   p' = 0,030962  signifikant
     Stichprobe 3  gegen  Stichprobe 2 :  r = 2   q = 2,460   p' = 0,026250  signifikant
     Stichprobe 2  gegen  Stichprobe 1 :  r = 2   q = 1,118   p' = 0,427244  nicht signifikant)"));
}

}  // namespace
}  // namespace vek
