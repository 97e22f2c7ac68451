// The Kruskal-Wallis test: H and its tie correction, the exact count, the approximations, the pairwise
// procedures, the messages of the dialog. Reference values from R 4.2: tests/referenz/kruskal_wallis.R
// (kruskal.test, a plain enumeration of all arrangements, pf/pchisq/ptukey/qnorm on the formulas,
// wilcox.test).
#include "kern/verfahren/mehrere_stichproben/kruskal_wallis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lauf.h"

namespace vek {
namespace {

using test::Mehrlauf;
using test::Minutenuhr;
using test::Zeilen;

Mehrstichprobenfeld Feld(const std::vector<std::vector<double>>& proben) {
    Mehrstichprobenfeld f;
    for (const auto& p : proben) {
        std::vector<double> s{0.0};
        s.insert(s.end(), p.begin(), p.end());
        f.Spalten.push_back(s);
    }
    return f;
}

const auto D1 = Feld({{1.2, 3.4, 3.4}, {2.0, 3.4, 5.1}, {5.1, 6.0, 7.3}});
const auto D2 =
    Feld({{2.1, 3.5, 3.5, 4.0, 5.2, 6.8}, {4.0, 4.4, 5.9, 6.8, 7.1, 8.3}, {6.8, 7.7, 8.3, 9.0, 9.9}});
const auto D3 = Feld({{12.1, 14.3, 11.8, 13.5, 15.2, 12.9},
                      {16.4, 15.8, 17.1, 14.9, 16.9, 18.2},
                      {13.3, 12.4, 14.0, 13.9, 11.1, 12.6},
                      {19.5, 17.7, 18.8, 20.1, 16.1, 19.0}});

struct Kern {
    FesteUhr uhr;
    Zeitlimit limit{uhr, 1};
    VorgegebeneAntworten antworten;
    GlobaleOptionen optionen;
    explicit Kern(std::vector<std::string> a = {}) : antworten(std::move(a)) {}
    Kruskalergebnis operator()(const Mehrstichprobenfeld& f, int verfahren = 0, double alpha = 0.05) {
        return KruskalWallisKern(f, verfahren, alpha, limit, antworten, optionen, {});
    }
};

Zeilen Slots(const Kruskalergebnis& e) {
    Zeilen z;
    e.Mehrstichprobenzeilen.Anhaengen(z, 1, e.Zeilen);
    return z;
}

TEST(KruskalWallis, StatistikUndExakteVerteilung) {
    // H by the formula and H/C against kruskal.test; exact counts against the enumeration in R (which
    // compares S >= S_obs with a relative tolerance of 1e-12). D2 is the largest design for k = 3
    // (sizes 6, 6, 5, 5,717,712 arrangements) and tied.
    struct Fall {
        const char* name;
        Mehrstichprobenfeld f;
        long double H, Hkorr, p;
        int g;
    };
    const Fall faelle[] = {
        {"D1", D1, 5.0888888888888886L, 5.3101449275362311L, 72.0L / 1680, 2},
        {"D2", D2, 9.6964052287581666L, 9.7803049031726381L, 14218.0L / 5717712, 4},
    };
    for (const Fall& f : faelle) {
        Kern k({"ja"});
        const Kruskalergebnis e = k(f.f);
        EXPECT_NEAR(e.H, f.H, 1e-13) << f.name;
        EXPECT_NEAR(e.Hkorr, f.Hkorr, 1e-13) << f.name;
        EXPECT_EQ(e.Verbundgruppen, f.g) << f.name;
        EXPECT_TRUE(e.exakt) << f.name;
        EXPECT_NEAR(e.p, f.p, 1e-17) << f.name;
    }
}

TEST(KruskalWallis, GrenzenDerExaktenBerechnung) {
    struct Fall {
        int k, N;
        bool exakt, frage;
    };
    const Fall faelle[] = {{3, 11, true, false},  {3, 12, true, true},   {3, 17, true, true},
                           {3, 18, false, false}, {4, 9, true, false},   {4, 10, true, true},
                           {4, 14, true, true},   {4, 15, false, false}, {5, 8, true, false},
                           {5, 9, true, true},    {5, 13, true, true},   {5, 14, false, false},
                           {6, 6, false, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(KruskalExaktMoeglich(f.k, f.N), f.exakt) << f.k << " " << f.N;
        EXPECT_EQ(KruskalExaktMoeglich(f.k, f.N) && KruskalExaktFragen(f.k, f.N), f.frage)
            << f.k << " " << f.N;
    }
    // Sizes 1, 1, 1: all 6 arrangements have exactly the observed statistic, so p = 1; 2, 2, 2 without
    // ties: 90 arrangements, p a multiple of 1/90 (here the 6 complete separations).
    Kern k;
    EXPECT_EQ(k(Feld({{1}, {2}, {3}})).p, 1.0L);
    const Kruskalergebnis e = k(Feld({{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_TRUE(e.exakt);
    EXPECT_EQ(e.p, 6.0L / 90);
    EXPECT_EQ(k.antworten.Protokoll().size(), 0u);
}

TEST(KruskalWallis, Naeherungen) {
    // D3: k = 4, N = 24, never exact. F with k - 1 and N - k - 1 degrees of freedom.
    Kern k;
    const Kruskalergebnis e = k(D3);
    EXPECT_FALSE(e.exakt);
    EXPECT_EQ(e.Verteilung, "F");
    EXPECT_NEAR(e.H, 18.1L, 1e-13);
    // The incomplete beta and gamma functions of the library: 1e-9 relative.
    EXPECT_NEAR(e.p, 9.2559023062752362e-07, 1e-9 * 9.3e-7);
    EXPECT_EQ(k.antworten.Protokoll().size(), 0u);
    // D2 with the question answered No: F; the question's text.
    Kern nein({"nein"});
    const Kruskalergebnis f = nein(D2);
    EXPECT_EQ(f.Verteilung, "F");
    EXPECT_NEAR(f.p, 0.001595915889051726, 1e-9 * 0.0016);
    ASSERT_EQ(nein.antworten.Protokoll().size(), 1u);
    EXPECT_EQ(nein.antworten.Protokoll()[0].text,
              "Zur Ermittlung der exakten Irrtumswahrscheinlichkeit\n\rmüssen 5717712 Permutationen "
              "durchgeführt werden.\n\rKönnen Sie solange warten?");
}

TEST(KruskalWallis, RegressionNennerNullNimmtChiQuadrat) {
    // Each sample constant, the samples distinct: H' = N - 1 and the F denominator is zero; the
    // chi-square branch: pchisq(11, 2, lower.tail = FALSE).
    Kern k({"nein"});
    const Kruskalergebnis e = k(Feld({{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}}));
    EXPECT_EQ(e.Verteilung, "Chi²");
    EXPECT_NEAR(e.p, 0.0040867714384640666, 1e-9 * 0.0041);
}

TEST(KruskalWallis, RegressionAlleWerteGleich) {
    Kern k;
    const Kruskalergebnis e = k(Feld({{4, 4}, {4, 4}, {4, 4}}), 1);
    EXPECT_TRUE(e.ohneStreuung);
    EXPECT_EQ(Slots(e),
              (Zeilen{"Nullhypothese: Die Mediane der Stichproben unterscheiden sich nicht.",
                      "Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihrem Median.",
                      "", "     Prüfgröße H = 0,000",
                      "Alle Werte sind gleich; für Daten ohne Streuung kann der Test nicht berechnet "
                      "werden."}));
}

TEST(KruskalWallis, RegressionEinzelvergleicheNachEntscheidungsregel) {
    // p = 72/1680 exactly; a level 4e-10 below it: the decision rejects, so the comparisons follow.
    Kern k;
    const Kruskalergebnis e = k(D1, 1, 72.0 / 1680 - 4e-10);
    const Zeilen z = Slots(e);
    EXPECT_EQ(z[9], "Alle 3 möglichen Paarvergleiche:");
}

TEST(KruskalWallis, ZeitueberschreitungUndStartNachFrage) {
    {
        Minutenuhr uhr;
        Zeitlimit limit(uhr, 1);
        VorgegebeneAntworten ja({"ja"});
        const Kruskalergebnis e = KruskalWallisKern(D2, 1, 0.05, limit, ja, {}, {});
        EXPECT_TRUE(e.angehalten);
        const Zeilen z = Slots(e);
        ASSERT_EQ(e.Zeilen, 7);
        EXPECT_EQ(z[5], "Exakte Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
        EXPECT_TRUE(z[6].starts_with("Bislang wurden ") &&
                    z[6].ends_with("% der benötigten Permutationen ermittelt."))
            << z[6];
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
        const Kruskalergebnis e = KruskalWallisKern(D2, 0, 0.05, limit, langsam, {}, {});
        EXPECT_TRUE(e.exakt);
    }
}

TEST(KruskalWallis, Paarvergleiche) {
    // D3, no ties, four samples of 6. Dunn: Q = |R̄a - R̄b| / sqrt(N(N+1)/12 (1/na + 1/nb)), z* =
    // qnorm(1 - 0.05/12) = 2.638...; Nemenyi q against ptukey(q, 4, 1000); U tests: wilcox.test exact
    // p (0.0021645, 0.041126, 0.0021645, 0.69913, 0.0021645, 0.004329) times 6.
    Kern dunn;
    const Zeilen d = Slots(dunn(D3, 1));
    const Zeilen dunnZeilen(d.begin() + 12, d.end());
    EXPECT_EQ(dunnZeilen,
              (Zeilen{"     Stichprobe 4  gegen  Stichprobe 3 :  Q = 3,593  signifikant",
                      "     Stichprobe 4  gegen  Stichprobe 1 :  Q = 3,307  signifikant",
                      "     Stichprobe 4  gegen  Stichprobe 2 :  Q = 1,102  nicht signifikant",
                      "     Stichprobe 2  gegen  Stichprobe 3 :  Q = 2,490  nicht signifikant",
                      "     Stichprobe 2  gegen  Stichprobe 1 :  Test unnötig (sicher nicht signifikant)",
                      "     Stichprobe 1  gegen  Stichprobe 3 :  Test unnötig (sicher nicht signifikant)"}));
    Kern nemenyi;
    const Zeilen n = Slots(nemenyi(D3, 2));
    EXPECT_EQ(n[9], "     Nemenyi-Test");
    // p' from the studentized range at 1000 degrees of freedom: ptukey to the printed digits.
    auto pStrich = [](const std::string& zeile) {
        std::string p = zeile.substr(zeile.find("p' = ") + 5, 8);
        std::replace(p.begin(), p.end(), ',', '.');
        return std::stod(p);
    };
    EXPECT_TRUE(n[12].starts_with("     Stichprobe 4  gegen  Stichprobe 3 :  q = 5,081   p' = ")) << n[12];
    EXPECT_TRUE(n[12].ends_with("  signifikant") && !n[12].ends_with("nicht signifikant"));
    EXPECT_NEAR(pStrich(n[12]), 0.0019454481921611366, 5e-7);
    EXPECT_TRUE(n[15].starts_with("     Stichprobe 2  gegen  Stichprobe 3 :  q = 3,522   p' = ")) << n[15];
    EXPECT_TRUE(n[15].ends_with("  nicht signifikant"));
    EXPECT_NEAR(pStrich(n[15]), 0.062020162901179399, 5e-7);
    Kern u;
    const Zeilen b = Slots(u(D3, 4));
    EXPECT_EQ(b[9], "     U-Tests nach Bonferroni");
    // Each p enters as the U test writes it: 0.041126 * 6.
    EXPECT_EQ(b[13], "     Stichprobe 4  gegen  Stichprobe 2 :  p' = 0,246756  nicht signifikant");
    EXPECT_EQ(b[17], "     Stichprobe 2  gegen  Stichprobe 1 :  p' = 0,025974  signifikant");
}

TEST(KruskalWallis, NemenyiUngleichGrossWirdDunn) {
    Kern k;
    const Zeilen z = Slots(k(Feld({{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10}}), 2));
    EXPECT_EQ(Zeilen(z.begin() + 8, z.begin() + 11),
              (Zeilen{"Alle 3 möglichen Paarvergleiche:", "Bei Stichproben mit unterschiedlichem Umfang:",
                      "     Dunn-Test"}));
}

TEST(KruskalWallis, DialogMeldungen) {
    struct Fall {
        const char* name;
        std::vector<Zeilen> spalten;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"zwei Stichproben", {{"1", "2"}, {"3", "4"}}, "Zu wenig Stichproben (mindestens 3 erforderlich)!"},
        {"leere Spalte", {{"1"}, {}, {"2"}}, "Die 2. Stichprobe enthält keine Daten!"},
        {"Text", {{"1"}, {"a"}, {"2"}}, "Datenformat nicht zur Berechnung geeignet!"},
        {"Niveau", {{"1"}, {"2"}, {"3"}}, "Kein Signifikanzniveau eingegeben!"},
    };
    for (const Fall& f : faelle) {
        Mehrlauf lauf("Kruskal", f.spalten);
        if (std::string(f.name) == "Niveau") lauf.Feld("option1", "");
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung}) << f.name;
        EXPECT_EQ(e.Zeilen.size(), 3u) << f.name;
    }
    Mehrlauf luecke("Kruskal", {{"1", "", "5"}, {"2"}, {"3"}});
    luecke.Rechnen();
    EXPECT_EQ(luecke.Meldungen(),
              Zeilen{"Die 1. Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die "
                     "ersten 1 Werte berücksichtigt."});
}

TEST(KruskalWallis, GanzerBericht) {
    // U tests: 3 against 1 p = 0.1 (Holm 0.3); 3 against 2 share the value 5,1, the exact p given that
    // tie is 0.2 (coin: pvalue(wilcox_test(v ~ g, distribution = "exact")) on 5.1 6 7.3 | 2 3.4 5.1), so
    // after 0.3 it is not tested.
    Mehrlauf lauf("Kruskal", {{"1,2", "3,4", "3,4"}, {"2", "3,4", "5,1"}, {"5,1", "6", "7,3"}});
    lauf.Feld("Paarvergleiche", "5");
    EXPECT_EQ(lauf.Rechnen().Zeilen, test::Bericht("Kruskal-Wallis-Test", R"(Stichprobengröße n(1) = 3
Stichprobengröße n(2) = 3
Stichprobengröße n(3) = 3

Median der Stichprobe 1 = 3,400
Median der Stichprobe 2 = 3,400
Median der Stichprobe 3 = 6,000

Nullhypothese: Die Mediane der Stichproben unterscheiden sich nicht.
Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihrem Median.

     Prüfgröße H = 5,089
     Aufgrund von 2 Verbundwerten korrigierte Prüfgröße H = 5,310
     Exakte Irrtumswahrscheinlichkeit p = 0,042857

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.

Alle 3 möglichen Paarvergleiche:
     U-Tests nach Holm
     Signifikanzniveau = 0,05

     Stichprobe 3  gegen  Stichprobe 1 :  p' = 0,300000  nicht signifikant
     Stichprobe 3  gegen  Stichprobe 2 :  Test unnötig (sicher nicht signifikant)
     Stichprobe 2  gegen  Stichprobe 1 :  Test unnötig (sicher nicht signifikant))"));
}

}  // namespace
}  // namespace vek
