// The robust rank-order test: Û and its exact distribution, the engine's error probabilities, and the
// procedure "Robuster Rangtest" end to end. Reference values from R 4.2: tests/referenz/
// robuster_rangtest.R, the definition written out (placements, Û, every split by combn).
#include "kern/verfahren/zwei_stichproben/robuster_rangtest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kern/numerik/rangverteilungen/robuste_verteilung.h"
#include "lauf.h"

namespace vek {
namespace {

using test::Bericht;
using test::Lauf;
using test::Zeilen;

// Checks the robust rank-order test at two levels: the engine call RobusterRangtest against
// reference Û and error probabilities, and the procedure "Robust_Rang" run through Lauf with its
// whole report compared line by line. The engine cases cover complete separation, ties, a tie
// tolerance, the largest exact split count and the normal approximation. The report cases cover
// both column orders, one- and two-sided questions, hidden hypotheses and sample sizes, and the
// approximation label. A and B serve both levels, and ATexte and BTexte hold the same values as
// comma-decimal text.
const std::vector<double> A{0.73, 1.94, 2.51, 0.12, 3.07, 1.48, 2.22, 0.95, 1.61, 2.88};
// B has 8 values against A's 10, so the pair has C(18, 8) = 43758 splits and the "10/8" case
// expects the exact branch.
const std::vector<double> B{1.05, 2.67, 3.41, 2.03, 3.96, 1.77, 3.18, 2.45};

// a is taken by value, so the caller's vector is left unchanged and the result is a followed by b;
// this grows A and B into the 10/10 and 15/15 samples.
std::vector<double> Plus(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case fixes whether the exact branch must be taken, then Û and the three error
// probabilities; p1 and p2 must equal po and pu exactly.
TEST(RobusterRangtest, GegenDefinitionInR) {
    // Û: 1e-13 relative. Exact error probabilities are counts over C(N, n1): 1e-15. The normal branch
    // goes through NormalVerteilung (series cut at 3e-7 relative): 1e-6 relative.
    struct Fall {
        const char* name;
        std::vector<double> x, y;
        bool exakt;
        double U, po, pu, p;
    };
    std::vector<double> x150, y150, y179;
    // Only 97 residues are possible, so j and j + 97 give equal values and the 179 values of y179
    // carry ties.
    for (int j = 1; j <= 179; ++j) y179.push_back((j * 53) % 97 / 10.0);
    // The i / 1000.0 and i / 997.0 terms keep apart values whose residues repeat (i and i + 101, i
    // and i + 97), and the + 3 shifts y against x.
    for (int i = 1; i <= 150; ++i) {
        x150.push_back((i * 37) % 101 + i / 1000.0);
        y150.push_back((i * 53) % 97 + 3 + i / 997.0);
    }
    // In "Trennung" every x lies below every y: Û is reported as 99999999 and po = 1 / C(6, 3) = 1
    // / 20 = 0.05, with p = 2 · 0.05; swapping the samples flips the sign and exchanges po and pu.
    // For "3/179", C(182, 3) = 182 · 181 · 180 / 6 = 988260 splits.
    const Fall faelle[] = {
        {"Trennung", {1, 2, 3}, {4, 5, 6}, true, 99999999, 0.05, 1, 0.1},
        {"Trennung umgekehrt", {4, 5, 6}, {1, 2, 3}, true, -99999999, 1, 0.05, 0.1},
        {"10/8", A, B, true, 1.897511148855237, 0.040106951871657755, 0.9605786370492253,
         0.080213903743315509},
        {"10/10", A, Plus(B, {4.21, 0.66}), true, 1.5961737689352442, 0.061610989629565481,
         0.93911970382558618, 0.12322197925913096},
        {"10/6",
         A,
         {-30, -12, 0.5, 4, 21, 38},
         true,
         0.079880800274362646,
         0.47889610389610388,
         0.5212287712287712,
         0.95779220779220775},
        {"Bindungen",
         {3, 5, 5, 7, 2, 9, 5},
         {4, 5, 8, 8, 10, 7},
         true,
         1.364576478442026,
         0.10081585081585082,
         0.90384615384615385,
         0.20163170163170163},
        // Ties by the common rule (equal but for rounding: 1e-13 of the largest value); row 1 the
        // smaller sample, as the t-test passes the columns.
        {"Toleranz",
         {1, 2 + 5e-14, 4, 6},
         {2, 3, 1 + 4e-14, 5, 7, 8, 2.5, 9, 6},
         true,
         1.0748656281117246,
         0.14965034965034965,
         0.86153846153846159,
         0.2993006993006993},
        // The largest exact case, 988260 splits; R: bench/robuster_rangtest_anker.R.
        {"3/179",
         {2.3, 5.1, 7.7},
         y179,
         true,
         -0.19852584315492652,
         0.56545139942930001,
         0.43457592131625283,
         2 * 0.43457592131625283},
        {"15/15", Plus(A, {1.11, 2.37, 0.58, 3.33, 1.86}),
         Plus(B, {2.14, 3.72, 1.29, 2.96, 4.05, 0.91, 3.55}), false, 2.2877472749377197, 0.011076121448960086,
         0.98892387855103991, 0.022152242897920171},
        {"150/150", x150, y150, false, 0.13792129376290027, 0.44515131062364877, 0.55484868937635123,
         0.89030262124729753},
    };
    for (const Fall& f : faelle) {
        const Rangtestergebnis e = RobusterRangtest(f.x, f.y, true, 0.05, false, {}, {});
        EXPECT_EQ(e.exakt, f.exakt) << f.name;
        // The bound is relative to |Û|, so the ±99999999 separation results must match to within
        // about 1e-5 absolute.
        EXPECT_NEAR(e.U, f.U, 1e-13 * std::fabs(f.U)) << f.name;
        // Exact probabilities are ratios of split counts and get a tighter bound than the normal
        // approximation.
        const double toleranz = f.exakt ? 1e-15 : 1e-6;
        EXPECT_NEAR(e.po, f.po, toleranz * f.po) << f.name;
        EXPECT_NEAR(e.pu, f.pu, toleranz * f.pu) << f.name;
        EXPECT_NEAR(e.p, f.p, toleranz * f.p) << f.name;
        // EXPECT_EQ rather than EXPECT_NEAR: the one-sided fields p1 and p2 must carry the very
        // same doubles as po and pu.
        EXPECT_EQ(e.p1, e.po) << f.name;
        EXPECT_EQ(e.p2, e.pu) << f.name;
    }
}

TEST(RobusterRangtest, AufteilungenUndGrenze) {
    // 10 + 10 values: 184756 splits, exact; 15 + 15: 155117520, approximate; beyond 263 values the
    // count is not formed.
    const std::vector<double> zehn(A), fuenfzehn = Plus(A, {1.11, 2.37, 0.58, 3.33, 1.86});
    // 10 + 10 values: C(20, 10) = 184756 splits.
    EXPECT_EQ(RobusterRangtest(zehn, Plus(B, {4.21, 0.66}), false, 0.05, false, {}, {}).Aufteilungen, 184756);
    // The same 15 values serve as both samples; C(30, 15) = 155117520 is still counted, although
    // this size goes to the approximation.
    EXPECT_EQ(RobusterRangtest(fuenfzehn, fuenfzehn, false, 0.05, false, {}, {}).Aufteilungen, 155117520);
    // 150 + 150 = 300 values exceed 263, so the count is not formed and the field is expected to
    // hold 1e8.
    const std::vector<double> viele(150, 1.0);
    const Rangtestergebnis e = RobusterRangtest(viele, viele, false, 0.05, false, {}, {});
    EXPECT_EQ(e.Aufteilungen, 1e8);
    EXPECT_FALSE(e.exakt);
    EXPECT_EQ(e.U, 0.0);  // every value tied
    EXPECT_EQ(e.p, 1.0);
}

// The 4 + 5 values give C(9, 4) = 126 splits; po = 15 / 126 ≈ 0.119048 and pu = 114 / 126 ≈
// 0.904762.
TEST(RobusterRangtest, SiebteStelleNichtGebunden) {
    // Values around one million that differ in the second decimal are distinct (in single precision
    // they would all be 1000000 and Û = 0). R: the "1e6 4/5" case.
    const std::vector<double> x{1000000.01, 1000000.03, 1000000.05, 1000000.06};
    const std::vector<double> y{1000000.02, 1000000.04, 1000000.07, 1000000.08, 1000000.09};
    const Rangtestergebnis e = RobusterRangtest(x, y, true, 0.05, false, {}, {});
    // Absolute bounds here, since Û and both probabilities are of order one.
    EXPECT_NEAR(e.U, 1.3130643285972254, 1e-13);
    EXPECT_NEAR(e.po, 0.11904761904761904, 1e-16);
    EXPECT_NEAR(e.pu, 0.90476190476190477, 1e-15);
}

// --- the procedure

const Zeilen ATexte{"0,73", "1,94", "2,51", "0,12", "3,07", "1,48", "2,22", "0,95", "1,61", "2,88"};
// BTexte has the same 8 values as B in the comma-decimal form the grid holds.
const Zeilen BTexte{"1,05", "2,67", "3,41", "2,03", "3,96", "1,77", "3,18", "2,45"};

// Û and the one-sided p1 come out the same in both column orders; only the hypothesis wording
// follows which column is first.
TEST(RobusterRangtestBericht, GanzeBerichte) {
    struct Fall {
        const char* name;
        Zeilen spalte1, spalte2;
        bool einseitig, hypothesen;
        std::string bericht;
    };
    // B in column 1 has fewer values: the engine gets A first, and the hypotheses name the columns in
    // their bracketed form.
    const Fall faelle[] = {
        {"zweiseitig", BTexte, ATexte, false, true, R"(Stichprobengröße n(1) = 8
Stichprobengröße n(2) = 10

Median der Stichprobe 1 = 2,560
Median der Stichprobe 2 = 1,775

Zweiseitige Fragestellung:
Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen.
Alternativhypothese: Die beiden Stichproben unterscheiden sich in ihren Medianen.

     Prüfgröße Û = 1,898
     Zweiseitige Irrtumswahrscheinlichkeit p (exakt) = 0,080214

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.
)"},
        {"einseitig, vertauscht", BTexte, ATexte, true, true, R"(Stichprobengröße n(1) = 8
Stichprobengröße n(2) = 10

Median der Stichprobe 1 = 2,560
Median der Stichprobe 2 = 1,775

Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:

Nullhypothese 1: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen;
                bzw. die Werte der zweiten Stichprobe sind größer als die der ersten.
Alternativhypothese 1: Die Werte der ersten Stichprobe sind größer als die der zweiten.

     Prüfgröße Û = 1,898
     Einseitige Irrtumswahrscheinlichkeit p1 (exakt) = 0,040107

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 1 verworfen werden.

Nullhypothese 2: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen;
                bzw. die Werte der zweiten Stichprobe sind kleiner als die der ersten.
Alternativhypothese 2: Die Werte der ersten Stichprobe sind kleiner als die der zweiten.

     Prüfgröße Û = 1,898
     Einseitige Irrtumswahrscheinlichkeit p2 (exakt) = 0,960579

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen werden.
)"},
        {"einseitig, Spaltenfolge", ATexte, BTexte, true, true, R"(Stichprobengröße n(1) = 10
Stichprobengröße n(2) = 8

Median der Stichprobe 1 = 1,775
Median der Stichprobe 2 = 2,560

Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:

Nullhypothese 1: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen;
                bzw. die Werte der ersten Stichprobe sind größer als die der zweiten.
Alternativhypothese 1: Die Werte der zweiten Stichprobe sind größer als die der ersten.

     Prüfgröße Û = 1,898
     Einseitige Irrtumswahrscheinlichkeit p1 (exakt) = 0,040107

Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 1 verworfen werden.

Nullhypothese 2: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen;
                bzw. die Werte der ersten Stichprobe sind kleiner als die der zweiten.
Alternativhypothese 2: Die Werte der zweiten Stichprobe sind kleiner als die der ersten.

     Prüfgröße Û = 1,898
     Einseitige Irrtumswahrscheinlichkeit p2 (exakt) = 0,960579

Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen werden.
)"},
        {"Trennung ohne Hypothesen",
         {"4", "5", "6"},
         {"1", "2", "3"},
         true,
         false,
         R"(Stichprobengröße n(1) = 3
Stichprobengröße n(2) = 3

Median der Stichprobe 1 = 5,000
Median der Stichprobe 2 = 2,000

     Prüfgröße Û ist für die vorliegenden Stichproben nicht definiert.
     Alle Werte der zweiten Stichprobe sind kleiner als die der ersten.
     Einseitige Irrtumswahrscheinlichkeit p1 (exakt) = 1,000000

     Prüfgröße Û ist für die vorliegenden Stichproben nicht definiert.
     Alle Werte der zweiten Stichprobe sind kleiner als die der ersten.
     Einseitige Irrtumswahrscheinlichkeit p2 (exakt) = 0,050000
)"},
        {"Trennung zweiseitig", {"1", "2", "3"}, {"4", "5", "6"}, false, false, R"(Stichprobengröße n(1) = 3
Stichprobengröße n(2) = 3

Median der Stichprobe 1 = 2,000
Median der Stichprobe 2 = 5,000

Zweiseitige Fragestellung:

     Prüfgröße Û ist für die vorliegenden Stichproben nicht definiert.
     Alle Werte der ersten Stichprobe sind kleiner als die der zweiten.
     Zweiseitige Irrtumswahrscheinlichkeit p (exakt) = 0,100000
)"},
    };
    // Each case runs the whole procedure from text columns, so parsing, ordering by size and
    // formatting are all part of the comparison.
    for (const Fall& f : faelle) {
        Lauf lauf("Robust_Rang", f.spalte1, f.spalte2);
        // "0" selects the one-sided question and "1" the two-sided one, matching the order of the
        // field's entries checked in Beschreibung.
        lauf.Feld("Fragestellung", f.einseitig ? "0" : "1");
        lauf.eingabe.Optionen.ZeigeHypothesen = f.hypothesen;
        const Ergebnis e = lauf.Rechnen();
        // Bericht combines the window title with the expected body text into the line list the run
        // must produce.
        EXPECT_EQ(e.Zeilen, Bericht("Robuster Rangtest", f.bericht)) << f.name;
        EXPECT_EQ(e.Seite, SeiteErgebnis) << f.name;
        // No dialog or error message may be raised along the way.
        EXPECT_TRUE(lauf.Meldungen().empty()) << f.name;
    }
}

// 15 + 15 values lie beyond the exact branch, so the p line carries "Näherung"; with sample sizes
// and hypotheses switched off, the medians open the body.
TEST(RobusterRangtestBericht, OhneStichprobengroesseUndNaeherung) {
    Zeilen x, y;
    // Allgemein(v, ',') writes each value with a comma decimal separator, as a user would type it.
    for (double v : Plus(A, {1.11, 2.37, 0.58, 3.33, 1.86})) x.push_back(Allgemein(v, ','));
    for (double v : Plus(B, {2.14, 3.72, 1.29, 2.96, 4.05, 0.91, 3.55})) y.push_back(Allgemein(v, ','));
    Lauf lauf("Robust_Rang", x, y);
    lauf.eingabe.Optionen.ZeigeStichprobengroesse = false;
    lauf.eingabe.Optionen.ZeigeHypothesen = false;
    // Four decimals for the error probability: the p of 0.022152 prints as 0,0222.
    lauf.eingabe.Optionen.NachkommaIrrtum = 4;
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen, Bericht("Robuster Rangtest", R"(Median der Stichprobe 1 = 1,860
Median der Stichprobe 2 = 2,670

Zweiseitige Fragestellung:

     Prüfgröße Û = 2,288
     Zweiseitige Irrtumswahrscheinlichkeit p (Näherung) = 0,0222
)"));
}

TEST(RobusterRangtestBericht, Beschreibung) {
    const Verfahren& v = TRobust_Rang::Beschreibung();
    // Looking the procedure up by name must return the very object its description returns.
    EXPECT_EQ(VerfahrenNamens("Robust_Rang"), &v);
    EXPECT_EQ(v.Fenstertitel, "Robuster Rangtest");
    EXPECT_EQ(v.Hilfekontexte, (std::vector<int>{120, 121, 122}));
    EXPECT_EQ(v.Tabellen[0].Zeilen, 998);
    ASSERT_EQ(v.Felder.size(), 2u);
    // Entry 0 is one-sided and entry 1 two-sided, which is why the field value "0" selects the
    // one-sided question.
    EXPECT_EQ(v.Felder[0].Eintraege, (Zeilen{"  einseitig", "  zweiseitig"}));
}

}  // namespace
}  // namespace vek
