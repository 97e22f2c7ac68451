/*
 * Checks the matrix permutation engine and the "Matrizen" procedure built on it. Five fixed cases
 * carry two matrices, their observed Z, R and Kr values, the per-row Kr values, and the counts
 * over every permutation and over 1000 random ones. Each case is fed to a Matrixtest, then to
 * Exakt or Zufall with a time limit on a fixed clock. The procedure tests turn rows of strings
 * into grids, run them through test::Lauf with the prompts answered in advance, and compare report
 * lines, messages and the page shown on failure.
 */
#include "kern/verfahren/zusammenhang/matrizen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../zwei_stichproben/lauf.h"
#include "kern/uhr.h"
#include "kern/verfahren/zusammenhang/matrixtest.h"

namespace vek {
namespace {

// Short alias so that empty cells stand out in the value lists; each case places such cells where
// other cells hold values.
constexpr double L = Matrixleer;

// --- the engine against brute force over every permutation (tests/referenz/matrizen.R) and against an
// independent replay of the random permutations (tests/referenz/matrizen_zufall.py)

struct Fall {
    const char* name;
    // Each matrix holds n*m values in row-major order, as the helpers index a[i * n + j].
    int n, m;
    // True for the square cases, whose diagonals are all emptied by MitLeererDiagonale.
    bool quadrat;
    std::vector<double> A, B;
    // Observed Z (checked to 1e-9) and R (checked exactly).
    long double Z0, R0;
    std::int64_t Kr0;
    // One value per row, so its size equals n: 5, 4, 6, 7 and 3 in the cases below.
    std::vector<std::int64_t> krZeilen;
    // N is n! for square cases (120 for 5x5) and n!·m! when rows and columns are permuted apart
    // (4!·3! = 144 for 4x3). Right and left counts can sum above N, for example 16 + 105 = 121 of
    // 120. This means some arrangement is counted on both sides.
    Matrixzaehlung exakt;
    Matrixzaehlung zufall;  // of 1000 random permutations; N = 0: not computed
};

// 5x5. Besides the diagonal, A1 has one empty cell at index 13 and B1 one at index 14, so the
// empty cells of the two matrices differ.
const std::vector<double> A1 = {0, 1.5, 2.25, 0.75, 3.1, 1.2, 0,   0.4, 2.8, 1.9, 2.7, 0.3, 0,
                                L, 0.6, 0.9,  2.2,  1.1, 0,   2.6, 3.3, 1.4, 0.8, 2.9, 0};
const std::vector<double> B1 = {0,   2.0, 1.0, 3.5, 4.2, 0.5, 0,   3.1, 2.0, 2.4, 3.5, 2.9, 0,
                                1.7, L,   1.0, 0.5, 1.7, 0,   2.9, 2.4, 4.2, 0.9, 3.1, 0};
// 4x3 with repeated values, giving ties. B2 has an empty cell at index 8.
const std::vector<double> A2 = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
const std::vector<double> B2 = {2, 7, 1, 8, 2, 8, 1, 8, L, 2, 8, 4};
// Builds a symmetric 6x6 from 6·5/2 = 15 upper-triangle values. The loop fills them column by
// column (j outer, i < j inner), the order R uses for upper.tri, and mirrors each value to
// a[j][i]. The diagonal stays 0 until the caller empties it.
std::vector<double> Symmetrisch6() {
    // Only 0.1, 0.2 and 0.3 occur, so many arrangements give equal Z up to binary rounding (0.1 +
    // 0.2 is not exactly 0.3 in a double).
    const double v[15] = {0.3, 0.1, 0.2, 0.3, 0.1, 0.2, 0.3, 0.2, 0.1, 0.1, 0.3, 0.2, 0.2, 0.1, 0.3};
    std::vector<double> a(36, 0.0);
    int k = 0;
    for (int j = 0; j < 6; ++j)  // R fills upper.tri column by column
        for (int i = 0; i < j; ++i) a[i * 6 + j] = a[j * 6 + i] = v[k++];
    return a;
}
// 1 where both indices fall in the same half (0–2 or 3–5), else 0. For example, b[0][4] = 0 and
// b[4][5] = 1.
std::vector<double> Bloecke6() {
    std::vector<double> b(36);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) b[i * 6 + j] = (i < 3) == (j < 3) ? 1 : 0;
    return b;
}
// 7x7, 49 values each; 7! = 5040 permutations.
const std::vector<double> A4 = {9.09,  1.41,  -7.57, -9.59, -2.79, 6.57,  9.89,  -7.57, -2.79, 9.89,
                                -5.44, -5.37, 9.91,  -2.88, -2.79, 4.12,  -5.37, 6.5,   -7.51, 8.37,
                                -9.06, 9.89,  -5.37, -2.88, 9.13,  -9.06, 2.71,  5.51,  -5.44, 6.5,
                                9.13,  -1.32, -9.88, -4.28, 7.45,  -5.37, -7.51, -9.06, -9.88, -9.92,
                                -9.17, -7.68, 9.91,  8.37,  2.71,  -4.28, -9.17, -9.54, -5.22};
const std::vector<double> B4 = {
    -5.355, 3.505, 3.715, -13.895, -1.395, 12.385, -2.655, -10.285, 8.205,  3.445,  -11.12,  5.715,  6.355,
    -11.04, 1.405, 9.56,  -11.785, 3.25,   5.345,  -3.415, -7.33,   14.545, -4.185, -9.84,   12.965, -3.13,
    -8.245, 9.355, 4.78,  -5.85,   4.565,  8.44,   -12.54, -4.94,   13.625, -4.185, -12.155, 3.87,   -3.54,
    -14.56, 2.015, 0.26,  -4.145,  4.185,  10.455, -9.74,  -7.385,  5.13,   -8.11};
// 3x5 with empty cells at indices 1 and 7 of A5.
const std::vector<double> A5 = {1.5, L, 2.5, 0.5, 4, 3, 1, L, 2, 2, 0.5, 2.5, 1, 3.5, 1};
const std::vector<double> B5 = {2, 1, 3, 1, 5, 4, 0.5, 2, 2, 1, 1, 3, 0.5, 4, 2};

// Takes a copy and sets each a[i * n + i] to L, so every diagonal cell is skipped by the engine.
std::vector<double> MitLeererDiagonale(std::vector<double> a, int n) {
    for (int i = 0; i < n; ++i) a[i * n + i] = L;
    return a;
}

// Built once on first call; the returned reference stays valid for every test. Cases 3 and 4 leave
// zufall empty (N = 0), so the random test skips them.
const std::vector<Fall>& Faelle() {
    // Rscript tests/referenz/matrizen.R; python3 tests/referenz/matrizen_zufall.py
    static const std::vector<Fall> f = {
        {"quadratisch 5x5 mit Leerzellen in A und B",
         5,
         5,
         true,
         MitLeererDiagonale(A1, 5),
         MitLeererDiagonale(B1, 5),
         78.135L,
         1988,
         1,
         {0, -2, 1, 2, 0},
         {16, 105, 22, 100, 49, 75, 120},
         {152, 861, 207, 817, 413, 625, 1000}},
        {"4x3 unabhaengig, Bindungen, Leerzelle in B",
         4,
         3,
         false,
         A2,
         B2,
         235,
         457.25L,
         -1,
         {-3, 0, 1, 1},
         {43, 103, 30, 115, 110, 72, 144},
         {209, 854, 122, 909, 779, 412, 1000}},
        {"6x6 Bloecke, Z-Bindungen mit 0.1 + 0.2",
         6,
         6,
         true,
         MitLeererDiagonale(Symmetrisch6(), 6),
         MitLeererDiagonale(Bloecke6(), 6),
         2.2L,
         6907.5L,
         -5,
         {-3, 4, -1, -4, 0, -1},
         {576, 216, 576, 216, 576, 216, 720},
         {}},
        {"7x7 dezimal, ueber eine Abfrage hinaus",
         7,
         7,
         true,
         MitLeererDiagonale(A4, 7),
         MitLeererDiagonale(B4, 7),
         1140.10105L,
         22143.5L,
         17,
         {3, 7, 1, 5, 1, 1, -1},
         {4, 5037, 6, 5035, 662, 4531, 5040},
         {}},
        {"3x5 unabhaengig, Leerzellen in A",
         3,
         5,
         false,
         A5,
         B5,
         74,
         932,
         18,
         {6, 5, 7},
         {2, 720, 8, 714, 1, 720, 720},
         {10, 1000, 17, 993, 10, 1000, 1000}},
    };
    return f;
}

// EXPECT rather than ASSERT, so every differing counter of one comparison is reported.
void ErwarteZaehlung(const Matrixzaehlung& ist, const Matrixzaehlung& soll) {
    EXPECT_EQ(ist.ZRechts, soll.ZRechts);
    EXPECT_EQ(ist.ZLinks, soll.ZLinks);
    EXPECT_EQ(ist.RRechts, soll.RRechts);
    EXPECT_EQ(ist.RLinks, soll.RLinks);
    EXPECT_EQ(ist.KrRechts, soll.KrRechts);
    EXPECT_EQ(ist.KrLinks, soll.KrLinks);
    EXPECT_EQ(ist.N, soll.N);
}

// The default selection {} counts Z, R and Kr, as the nonzero expected counts of each case show.
TEST(Matrixtest, BeobachteteWerteUndAllePermutationenWieDieDirekteAufzaehlung) {
    // A fixed clock never advances, so Exakt must finish with Matrixhalt::Keiner. The ASSERT ends
    // the whole test at the first case that does not.
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(f.name);
        const Matrixtest t(f.A, f.B, f.n, f.m, f.quadrat, {});
        EXPECT_NEAR(static_cast<double>(t.Beobachtet().Z), static_cast<double>(f.Z0), 1e-9);
        EXPECT_EQ(t.Beobachtet().R, f.R0);
        EXPECT_EQ(t.Beobachtet().Kr, f.Kr0);
        EXPECT_EQ(t.KrZeilen(), f.krZeilen);
        Zeitlimit limit(uhr, 10);
        Matrixzaehlung z;
        ASSERT_EQ(t.Exakt(z, limit), Matrixhalt::Keiner);
        ErwarteZaehlung(z, f.exakt);
    }
}

TEST(Matrixtest, ZufaelligePermutationenWieDieUnabhaengigeNachrechnung) {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    for (const Fall& f : Faelle()) {
        // Cases without reference counts for random permutations are skipped.
        if (f.zufall.N == 0) continue;
        SCOPED_TRACE(f.name);
        const Matrixtest t(f.A, f.B, f.n, f.m, f.quadrat, {});
        Zeitlimit limit(uhr, 10);
        Matrixzaehlung z;
        // The expected counts come from a replay of the same random sequence. Any change to how
        // permutations are drawn alters these numbers even if the engine stays correct.
        ASSERT_EQ(t.Zufall(1000, z, limit), Matrixhalt::Keiner);
        ErwarteZaehlung(z, f.zufall);
    }
}

// Case 1 (4x3) with only R selected: the Z and Kr counters must stay 0, and R's counts must equal
// those of the full run.
TEST(Matrixtest, NurGewaehlteStatistikenWerdenGezaehlt) {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    const Fall& f = Faelle()[1];
    const Matrixtest t(f.A, f.B, f.n, f.m, f.quadrat, {.Z = false, .R = true, .Kr = false});
    Zeitlimit limit(uhr, 10);
    Matrixzaehlung z;
    ASSERT_EQ(t.Exakt(z, limit), Matrixhalt::Keiner);
    EXPECT_EQ(z.ZRechts + z.ZLinks + z.KrRechts + z.KrLinks, 0);
    EXPECT_EQ(z.RRechts, f.exakt.RRechts);
    EXPECT_EQ(z.RLinks, f.exakt.RLinks);
}

// --- the procedure

using test::Zeilen;

// The column index j + 1 is passed first, so zeilen[i][j] lands in row i + 1, column j + 1. The
// table is 60x60, so every grid here must fit within 60 rows and columns.
Tabelle Gitter(const std::vector<Zeilen>& zeilen) {
    Tabelle t(60, 60);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        for (std::size_t j = 0; j < zeilen[i].size(); ++j)
            t.Setzen(static_cast<int>(j) + 1, static_cast<int>(i) + 1, zeilen[i][j]);
    return t;
}

// The run of lauf.h on matrix 1, with matrix 2 as the second grid.
struct Lauf : test::Lauf {
    // The base run reads matrix 1 from its own grid; matrix 2 is appended afterwards as the second
    // table of the same input.
    Lauf(const std::vector<Zeilen>& a, const std::vector<Zeilen>& b, std::vector<std::string> vorgaben = {})
        : test::Lauf("Matrizen", Gitter(a), std::move(vorgaben)) {
        eingabe.Tabellen.push_back(Gitter(b));
    }
};

// Exact whole-line match; a line with extra or missing spaces does not count.
bool Enthaelt(const Ergebnis& e, const std::string& zeile) {
    return std::find(e.Zeilen.begin(), e.Zeilen.end(), zeile) != e.Zeilen.end();
}

// Symmetric 3x3 with a zero diagonal.
const std::vector<Zeilen> Dreieck = {{"0", "1", "2"}, {"1", "0", "3"}, {"2", "3", "0"}};

TEST(Matrizen, DreiObjekteAlleSechsPermutationen) {
    // Z0 = 2 (1 + 4 + 9) = 28 is reached only by the identity: right p = 1/6, left p = 1.
    Lauf lauf(Dreieck, Dreieck, {"6"});
    const Ergebnis e = lauf.Rechnen();
    // The only message is the question for the number of permutations, answered by "6" from the
    // list of prepared answers.
    EXPECT_EQ(lauf.Meldungen(),
              Zeilen{"Insgesamt sind 6 Permutationen möglich.\n\r\n\rWieviele Permutationen sollen "
                     "durchgeführt werden (1-6)?"});
    EXPECT_TRUE(Enthaelt(e, "Mantel-Test:  Prüfgröße Z = 28,000"));
    EXPECT_TRUE(Enthaelt(e, "     Rechtsseitige Irrtumswahrscheinlichkeit p = 0,166667"));
    EXPECT_TRUE(Enthaelt(e, "     Linksseitige Irrtumswahrscheinlichkeit p = 1,000000"));
    EXPECT_TRUE(Enthaelt(e, "Die Werte in der Diagonalen wurden nicht berücksichtigt."));
    EXPECT_TRUE(Enthaelt(e, "Gesamtstichprobengröße n (Matrix 1) = 12"));
}

// Random permutations count the observed arrangement: p = (count + 1) / (R + 1) (Phipson and Smyth
// 2010, as vegan's mantel), never 0; all R enumerated, the share. The identity is the only one of the
// 6 arrangements of Dreieck with Z = 28: among R random ones right p >= 1/(R + 1), exactly
// (c + 1)/(R + 1) for the count c the report gives.
TEST(Matrizen, ZufaelligePermutationenZaehlenDieBeobachtete) {
    // "1" and "5" are both below 6, so these runs draw random permutations instead of listing all
    // of them.
    for (const std::string R : {"1", "5"}) {
        Lauf lauf(Dreieck, Dreieck, {R});
        const Ergebnis e = lauf.Rechnen();
        ASSERT_TRUE(Enthaelt(e, "Alle Ergebnisse basieren auf " + R + " durchgeführten Permutationen.")) << R;
        EXPECT_FALSE(Enthaelt(e, "     Rechtsseitige Irrtumswahrscheinlichkeit p = 0,000000")) << R;
        // The left side counts every arrangement (Z <= 28 always): (R + 1) / (R + 1).
        EXPECT_TRUE(Enthaelt(e, "     Linksseitige Irrtumswahrscheinlichkeit p = 1,000000")) << R;
    }
    // One random permutation that is not the identity (5 of 6 are not): right p = 1/2 at least.
    Lauf eins(Dreieck, Dreieck, {"1"});
    const Ergebnis e = eins.Rechnen();
    EXPECT_TRUE(Enthaelt(e, "     Rechtsseitige Irrtumswahrscheinlichkeit p = 0,500000") ||
                Enthaelt(e, "     Rechtsseitige Irrtumswahrscheinlichkeit p = 1,000000"));
}

TEST(Matrizen, ZweiMalZweiMitBedeutungsloserDiagonale) {
    // The diagonals are blanks: Z0 = 1*3 + 2*4 = 11, the exchange gives 2*3 + 1*4 = 10.
    Lauf lauf({{"5", "1"}, {"2", "7"}}, {{"9", "3"}, {"4", "8"}}, {"2"});
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(Enthaelt(e, "Alle Ergebnisse basieren auf 2 durchgeführten Permutationen."));
    EXPECT_TRUE(Enthaelt(e, "Mantel-Test:  Prüfgröße Z = 11,000"));
    EXPECT_TRUE(Enthaelt(e, "     Rechtsseitige Irrtumswahrscheinlichkeit p = 0,500000"));
    EXPECT_TRUE(Enthaelt(e, "     Linksseitige Irrtumswahrscheinlichkeit p = 1,000000"));
}

// A blank (-999999) in matrix 2 is skipped like one in matrix 1, not multiplied as a value.
TEST(Matrizen, LeerwertInMatrix2WirdUebersprungen) {
    const std::vector<Zeilen> b = {{"0", "-999999", "2"}, {"1", "0", "3"}, {"2", "3", "0"}};
    // The empty cell at row 1, column 2 of b is off the diagonal, so it removes one pair from Z
    // and one value from n.
    Lauf lauf(Dreieck, b, {"6"});
    const Ergebnis e = lauf.Rechnen();
    // 1*1 + 2*2 + 2*2 + 3*3 + 3*3 = 27 without the cell (1, 2); with it as a value Z0 would be -999972.
    EXPECT_TRUE(Enthaelt(e, "Mantel-Test:  Prüfgröße Z = 27,000"));
    EXPECT_TRUE(Enthaelt(e, "Gesamtstichprobengröße n (Matrix 2) = 11"));
}

// With a meaningless diagonal an empty diagonal cell is read like any other diagonal cell.
TEST(Matrizen, LeereDiagonalzelleBeiBedeutungsloserDiagonale) {
    const std::vector<Zeilen> a = {{"", "1", "2"}, {"1", "", "3"}, {"2", "3", ""}};
    Lauf lauf(a, Dreieck, {"6"});
    const Ergebnis e = lauf.Rechnen();
    // Only the question for the count of permutations may appear; a second message would mean the
    // empty diagonal cells were rejected.
    EXPECT_TRUE(lauf.Meldungen().size() == 1) << lauf.Meldungen()[0];
    EXPECT_TRUE(Enthaelt(e, "Mantel-Test:  Prüfgröße Z = 28,000"));
    // Without it the empty cell (1, 1) ends the columns before the first.
    Lauf ohne(a, Dreieck);
    ohne.Feld("Quadrat", "1");
    const Ergebnis f = ohne.Rechnen();
    EXPECT_EQ(ohne.Meldungen().back(), "Zu wenig Daten (mindestens 2x2-Matrizen erforderlich)!");
    // The failure sends the user back to the page of matrix 1.
    EXPECT_EQ(f.Seite, TMatrizen::SeiteMatrix1);
}

TEST(Matrizen, NullzeileInMatrix2EntferntZeileUndSpalte) {
    const std::vector<Zeilen> a = {
        {"0", "1", "2", "4"}, {"1", "0", "3", "5"}, {"2", "3", "0", "6"}, {"4", "5", "6", "0"}};
    const std::vector<Zeilen> b = {
        {"0", "1", "2", "4"}, {"0", "0", "0", "0"}, {"2", "3", "0", "6"}, {"4", "5", "6", "0"}};
    // Rows 1, 3, 4 and columns 1, 3, 4 remain: 3! = 6 permutations.
    Lauf lauf(a, b, {"6"});
    const Ergebnis e = lauf.Rechnen();
    EXPECT_TRUE(Enthaelt(e, "Es wurden Nullzeilen entfernt."));
    EXPECT_TRUE(Enthaelt(e, "Es wurden keine Nullspalten entfernt."));
    // 2 (2*2 + 4*4 + 6*6) = 112
    EXPECT_TRUE(Enthaelt(e, "Mantel-Test:  Prüfgröße Z = 112,000"));
    // The Kr table numbers the rows as typed: row 2 was removed (it once numbered 1, 2, 3).
    Lauf mitKr(a, b, {"6"});
    mitKr.Feld("Kr_Test", "an");
    const Ergebnis k = mitKr.Rechnen();
    const auto kopf = std::find(k.Zeilen.begin(), k.Zeilen.end(), "     Zeile   absoluter Beitrag   prozentualer Beitrag");
    // At least three table rows must follow the header before kopf[1..3] are read.
    ASSERT_GE(k.Zeilen.end() - kopf, 4);
    // The first 9 characters hold the row number, right-aligned.
    for (const auto& [i, nummer] : {std::pair{1, "        1"}, {2, "        3"}, {3, "        4"}})
        EXPECT_EQ(kopf[i].substr(0, 9), nummer) << kopf[i];
    // Without a Mantel test the zero rows stay, as the dialog sets their choice to "Nein".
    Lauf kr(a, b, {"24"});
    kr.Feld("Mantel_Test", "aus").Feld("MantelR_Test", "aus");
    EXPECT_TRUE(Enthaelt(kr.Rechnen(), "Es wurden keine Nullzeilen entfernt."));
}

// Each case names its field settings, the exact messages in order, and the page shown. Every case
// stops before any result, leaving a 3-line report.
TEST(Matrizen, Meldungen) {
    const std::vector<Zeilen> gut = Dreieck;
    struct M {
        const char* name;
        std::vector<Zeilen> a, b;
        std::vector<std::pair<std::string, std::string>> felder;
        Zeilen meldungen;
        int seite;
    };
    const std::vector<M> faelle = {
        {"kein Test",
         gut,
         gut,
         {{"Mantel_Test", "aus"}, {"MantelR_Test", "aus"}, {"Kr_Test", "aus"}},
         {"Kein Test ausgewählt!"},
         SeiteOptionen},
        {"keine Zahl in Matrix 1",
         {{"0", "x", "2"}, {"1", "0", "3"}, {"2", "3", "0"}},
         gut,
         {},
         {"Datenformat in Matrix 1 nicht zur Berechnung geeignet!"},
         TMatrizen::SeiteMatrix1},
        {"keine Zahl in Matrix 2",
         gut,
         {{"0", "1", "2"}, {"1,5.", "0", "3"}, {"2", "3", "0"}},
         {},
         {"Datenformat in Matrix 2 nicht zur Berechnung geeignet!"},
         TMatrizen::SeiteMatrix2},
        {"zu wenig Daten",
         {{"1"}},
         gut,
         {},
         {"Es werden nur die ersten 1 Zeilen von Matrix 2 berücksichtigt.",
          "Es werden nur die ersten 1 Spalten von Matrix 2 berücksichtigt.",
          "Zu wenig Daten (mindestens 2x2-Matrizen erforderlich)!"},
         TMatrizen::SeiteMatrix1},
        {"nicht quadratisch",
         {{"0", "1", "2"}, {"1", "0", "3"}},
         {{"0", "1", "2"}, {"1", "0", "3"}},
         {},
         {"Die Diagonale kann nur bei quadratischen Matrizen bedeutungslos sein!"},
         SeiteOptionen},
        {"ueberzaehlige Zeilen und Spalten",
         {{"0", "1", "2", "9"}, {"1", "0", "3", "9"}, {"2", "3", "0", "9"}, {"7"}},
         gut,
         {{"option1", "1"}},
         {"Es werden nur die ersten 3 Zeilen von Matrix 1 berücksichtigt.",
          "Es werden nur die ersten 3 Spalten von Matrix 1 berücksichtigt.", "Signifikanzniveau zu groß!"},
         SeiteOptionen},
        {"nur Nullzeilen",
         {{"0", "0"}, {"0", "0"}},
         {{"0", "1"}, {"1", "0"}},
         {},
         {"Ohne die Nullzeilen/spalten sind nicht mehr genügend Daten da!\n\r(Mindestens 2x2-Matrizen "
          "erforderlich)"},
         TMatrizen::SeiteMatrix1},
    };
    for (const M& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf lauf(f.a, f.b);
        for (const auto& [feld, wert] : f.felder) lauf.Feld(feld, wert);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldungen(), f.meldungen);
        EXPECT_EQ(e.Seite, f.seite);
        EXPECT_EQ(e.Zeilen.size(), 3u);
    }
}

// Eight objects give 8! = 40320 permutations, all requested.
TEST(Matrizen, ZeitueberschreitungBerichtetNurDieBisherigenPermutationen) {
    // 8 objects: 40320 permutations; a clock that jumps past the limit stops at the first poll after 0.
    std::vector<Zeilen> a(8, Zeilen(8)), b(8, Zeilen(8));
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            // The values vary along each row and column, so no zero row or column is removed and
            // all 8 objects stay.
            a[i][j] = std::to_string((i * 7 + j * 3) % 11);
            b[i][j] = std::to_string((i * 5 + j * 2) % 13);
        }
    Lauf lauf(a, b, {"40320"});
    // One minute, as the message below reports.
    lauf.eingabe.Optionen.MaxRechenzeit = 1;
    struct Sprunguhr : Uhr {
        Zeitpunkt Jetzt() const override { return {}; }
        // Each read moves the tick count on by 40000. The member is mutable because Tickzahl is
        // const.
        std::uint32_t Tickzahl() const override { return tick_ += 40000; }
        mutable std::uint32_t tick_ = 0;
    } uhr;
    lauf.eingabe.Zeit = &uhr;
    const Ergebnis e = lauf.Rechnen();
    // The report ends after 5 lines with the two lines about the timeout. The 4096 counted
    // permutations show where the first clock check fell.
    ASSERT_EQ(e.Zeilen.size(), 5u);
    EXPECT_EQ(e.Zeilen[3], "Berechnung wegen Zeitüberschreitung nach 1 Minute abgebrochen.");
    EXPECT_EQ(e.Zeilen[4], "Bislang wurden 4096 von 40320 Permutationen durchgeführt.");
}

}  // namespace
}  // namespace vek
