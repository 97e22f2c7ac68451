/*
 * Reads two number grids from the input tables, cuts both to the extent they share, and reads
 * their cells as numbers; when the diagonal is marked meaningless, diagonal cells become blanks.
 * Rows and columns whose sum is zero can then be dropped. A Matrixtest is built on what remains,
 * the number of permutations is asked for, and either all rearrangements are enumerated or random
 * ones are drawn. Each chosen test then prints its statistic with right- and left-sided p values,
 * and Kr also gets a table of each row's share.
 */
#include "kern/verfahren/zusammenhang/matrizen.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zusammenhang/matrixtest.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"

namespace vek {

namespace {

constexpr int Groesse = 60;  // rows and columns of each grid

// One heading per column, "Spalte 1" up to "Spalte 60".
std::vector<std::string> Spaltenkoepfe() {
    std::vector<std::string> k;
    for (int j = 1; j <= Groesse; ++j) k.push_back("Spalte " + std::to_string(j));
    return k;
}

// A two-entry choice whose default index "0" picks the ja entry; Rechnen treats Index == 0 as yes.
Feldbeschreibung JaNein(const std::string& name, const std::string& beschriftung, const std::string& ja) {
    return {.Name = name,
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = beschriftung,
            .Eintraege = {ja, "  Nein"},
            .Vorgabe = "0"};
}

// One matrix as read: its cells row by row, blanks as Matrixleer.
struct Matrix {
    // n rows of m cells each; w holds n * m values.
    int n = 0, m = 0;
    std::vector<double> w;
    // Row-major access: with m = 3, cell (1, 2) is w[5].
    double& operator()(int i, int j) { return w[static_cast<std::size_t>(i) * m + j]; }
    double operator()(int i, int j) const { return w[static_cast<std::size_t>(i) * m + j]; }
};

// The extent of a grid: columns are read from column 1 on, each counted from row 1 to its first empty
// cell; an empty diagonal cell does not end the count when the diagonal is meaningless. The first
// column with no cell ends the columns.
struct Ausdehnung {
    // zeilen starts at INT_MAX so that the first counted column sets it through min. If no column
    // counts, it stays INT_MAX, and Rechnen then sets n to 0 because m is 0.
    int spalten = 0, zeilen = INT_MAX;
};
// Example: columns 1 to 3 hold 5, 4 and 6 cells from row 1 down, and column 4 is empty; this gives
// spalten 3 and zeilen 4. With diagonaleLeer, an empty cell (c, c) still counts, so the count for
// that column goes on past it.
Ausdehnung Ausmessen(const Tabelle& t, bool diagonaleLeer) {
    Ausdehnung a;
    for (int c = 1; c <= t.Spalten(); ++c) {
        int k = 0;
        while (k < t.Zeilen() && (!t.Zelle(c, k + 1).empty() || (diagonaleLeer && k + 1 == c))) ++k;
        // A column with nothing in row 1 ends the scan; filled columns after it are ignored here,
        // and Ueberstand reports them instead.
        if (k == 0) break;
        ++a.spalten;
        a.zeilen = std::min(a.zeilen, k);
    }
    return a;
}

// Whether a filled cell lies below row n, and whether one lies right of column m.
std::pair<bool, bool> Ueberstand(const Tabelle& t, int n, int m) {
    // Every cell of the table is checked. Cells below row n and cells right of column m are
    // flagged separately, so Rechnen can give two separate notices.
    bool zeilen = false, spalten = false;
    for (int c = 1; c <= t.Spalten(); ++c)
        for (int z = 1; z <= t.Zeilen(); ++z)
            if (!t.Zelle(c, z).empty()) {
                zeilen = zeilen || z > n;
                spalten = spalten || c > m;
            }
    return {zeilen, spalten};
}

// The n x m cells of grid number `nr` (1 or 2): each one filled and a number; with a meaningless
// diagonal the diagonal cells become blanks whatever they hold, so they need neither.
std::optional<Matrix> Lesen(Rechnung& r, const Tabelle& t, int nr, int n, int m, bool diagonaleLeer) {
    // The matrix is sized n * m before any cell is read, so operator() can write in any order.
    Matrix a{n, m, std::vector<double>(static_cast<std::size_t>(n) * m)};
    // Errors point to the page of the grid being read.
    const int seite = nr == 1 ? TMatrizen::SeiteMatrix1 : TMatrizen::SeiteMatrix2;
    const std::string name = std::to_string(nr);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            // The blank is set before the text is looked at, so an empty or non-numeric diagonal
            // cell causes no error.
            if (diagonaleLeer && i == j) {
                a(i, j) = Matrixleer;
                continue;
            }
            // Zelle takes the column first and then the row, both 1-based.
            const std::string& text = t.Zelle(j + 1, i + 1);
            // The first empty or unreadable cell reports its error and ends the read with no
            // matrix.
            if (text.empty()) {
                r.Fehler({"Eingabematrix " + name + " enthält leere Zellen!", seite});
                return std::nullopt;
            }
            const auto wert = ZahlLesen(text, r.Format());
            if (!wert) {
                r.Fehler({"Datenformat in Matrix " + name + " nicht zur Berechnung geeignet!", seite});
                return std::nullopt;
            }
            a(i, j) = *wert;
        }
    return a;
}

// Sum of the non-blank cells of row i (zeile) or column i over the rows and columns kept.
long double Summe(const Matrix& a, int i, bool zeile, const std::vector<int>& zeilen,
                  const std::vector<int>& spalten) {
    // The sum runs in long double, and the test against 0 in NullenEntfernen is exact. Values that
    // cancel, such as 2 and -2, also make a zero row.
    long double s = 0;
    // For a row, the cells are taken over the kept columns; for a column, over the kept rows.
    // Blanks, and so a blank diagonal, are skipped.
    for (int k : zeile ? spalten : zeilen) {
        const double x = zeile ? a(i, k) : a(k, i);
        if (x != Matrixleer) s += x;
    }
    return s;
}

// Removes from `liste` the entries whose sum is exactly 0 in A or in B; with a meaningless diagonal
// also the same numbers from `andere`. Whether any was removed.
bool NullenEntfernen(const Matrix& A, const Matrix& B, bool zeile, bool quadrat, std::vector<int>& zeilen,
                     std::vector<int>& spalten) {
    std::vector<int>& liste = zeile ? zeilen : spalten;
    // The labels are collected first and removed only afterwards, so every sum in one pass sees
    // the lists as they were before that pass.
    std::vector<int> weg;
    for (int i : liste)
        if (Summe(A, i, zeile, zeilen, spalten) == 0 || Summe(B, i, zeile, zeilen, spalten) == 0)
            weg.push_back(i);
    auto entfernen = [&weg](std::vector<int>& v) {
        std::erase_if(v, [&weg](int i) { return std::find(weg.begin(), weg.end(), i) != weg.end(); });
    };
    entfernen(liste);
    // Removing the same label from the other axis keeps the row and column labels equal, as the
    // single permutation used with quadrat needs.
    if (quadrat) entfernen(zeile ? spalten : zeilen);
    return !weg.empty();
}

// Copies the kept cells in the order of the lists, row by row, which matches the layout operator()
// expects for the new m.
Matrix Auswahl(const Matrix& a, const std::vector<int>& zeilen, const std::vector<int>& spalten) {
    Matrix b{static_cast<int>(zeilen.size()), static_cast<int>(spalten.size()), {}};
    for (int i : zeilen)
        for (int j : spalten) b.w.push_back(a(i, j));
    return b;
}

// The row number right-aligned in 9 characters.
std::string Zeilennummer(int i) {
    // "%9d" of any int needs at most 11 characters plus the terminator.
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%9d", i);
    return puffer;
}

// Always prints p. The accept-or-reject line appears only when hypotheses are shown.
void Entscheidung(Rechnung& r, const std::string& seite, long double p, const Signifikanzniveau& alpha,
                  const std::string& nullhypothese) {
    r.Zeile("     " + seite + " Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
    if (r.Optionen().ZeigeHypothesen)
        r.Zeile("     " + Entscheidungszeile(NullhypotheseVerwerfen(p, alpha.Wert), alpha, nullhypothese));
}

// The p of `anzahl` arrangements at least as extreme among R: the share itself when all R were
// enumerated; among R random permutations the observed arrangement counts too, (anzahl + 1) / (R + 1)
// (Phipson and Smyth 2010), so that a random-permutation p is never 0.
long double PermutationsP(std::int64_t anzahl, std::int32_t R, bool exakt) {
    // Example: exact, anzahl 3 of R = 24 gives 0.125; random, anzahl 0 of R = 999 gives 1/1000.
    return exakt ? static_cast<long double>(anzahl) / R
                 : static_cast<long double>(anzahl + 1) / (static_cast<long double>(R) + 1);
}

// Prints the observed value, then the right-sided p from the counts not below it and the
// left-sided p from the counts not above it.
void Testblock(Rechnung& r, const std::string& kopf, long double wert, std::int64_t rechts,
               std::int64_t links, std::int32_t R, bool exakt, const Signifikanzniveau& alpha) {
    r.Zeile(kopf + r.Pruef(wert));
    r.Leerzeile();
    Entscheidung(r, "Rechtsseitige", PermutationsP(rechts, R, exakt), alpha, "Nullhypothese 1");
    r.Leerzeile();
    Entscheidung(r, "Linksseitige", PermutationsP(links, R, exakt), alpha, "Nullhypothese 2");
}

}  // namespace

const Verfahren& TMatrizen::Beschreibung() {
    // Built once on the first call; each later call returns the same object.
    static const Verfahren v{
        .Name = "Matrizen",
        .Fenstertitel = "Korrelation zweier Matrizen",
        .Tabellen = {{.Spalten = Groesse,
                      .Zeilen = Groesse,
                      .Spaltenkoepfe = Spaltenkoepfe(),
                      .Zeilenkopf = "Zeile ",
                      .Seite = "Matrix 1",
                      .Drucktitel = "Korrelation zweier Matrizen (Matrix 1)",
                      .Druckauftrag = "Daten Matrix 1"},
                     {.Spalten = Groesse,
                      .Zeilen = Groesse,
                      .Spaltenkoepfe = Spaltenkoepfe(),
                      .Zeilenkopf = "Zeile ",
                      .Seite = "Matrix 2",
                      .Drucktitel = "Korrelation zweier Matrizen (Matrix 2)",
                      .Druckauftrag = "Daten Matrix 2"}},
        .Felder = {{.Name = "Mantel_Test",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Mantel-Test Z",
                    .Vorgabe = "an",
                    .Gruppe = "Test"},
                   {.Name = "MantelR_Test",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Mantel-Test mit Rängen R",
                    .Vorgabe = "an",
                    .Gruppe = "Test"},
                   {.Name = "Kr_Test",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Kr-Test",
                    .Vorgabe = "an",
                    .Gruppe = "Test"},
                   Signifikanzfeld(),
                   JaNein("Quadrat", "Diagonale bedeutungslos", "  Ja"),
                   JaNein("Nullzeilen", "Nullzeilen von der Auswertung ausschließen?", "  Ja (empfohlen)"),
                   JaNein("Nullspalten", "Nullspalten von der Auswertung ausschließen?", "  Ja (empfohlen)")},
        .Hilfekontexte = {290, 291, 292, 293},  // Matrix 1, Matrix 2, Optionen, Ergebnis
        .Rechnen = &TMatrizen::Rechnen,
        .Dialog = "MatrizenDialog",
    };
    return v;
}

Ergebnis TMatrizen::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    // The order of the fields follows Matrixwahl: Z, R, Kr.
    const Matrixwahl wahl{r.An("Mantel_Test"), r.An("MantelR_Test"), r.An("Kr_Test")};
    if (!wahl.Z && !wahl.R && !wahl.Kr) {
        r.Fehler({"Kein Test ausgewählt!", SeiteOptionen});
        return r.Ende();
    }
    // Index 0 is the "  Ja" entry: the diagonal is meaningless.
    const bool quadrat = r.Index("Quadrat") == 0;
    // Without a Mantel test the dialog holds both zero-row choices at "Nein".
    const bool mantel = wahl.Z || wahl.R;
    // Zero rows and columns are removed only when Z or R is chosen.
    const bool nullzeilen = mantel && r.Index("Nullzeilen") == 0;
    const bool nullspalten = mantel && r.Index("Nullspalten") == 0;

    // A missing table is replaced by an empty grid. That grid measures 0 columns, so the run stops
    // at the 2x2 check.
    static const Tabelle leer(Groesse, Groesse);
    const Tabelle& t1 = eingabe.Tabellen.size() > 0 ? eingabe.Tabellen[0] : leer;
    const Tabelle& t2 = eingabe.Tabellen.size() > 1 ? eingabe.Tabellen[1] : leer;
    // quadrat serves as diagonaleLeer, so an empty diagonal cell does not cut the extent short.
    const Ausdehnung a1 = Ausmessen(t1, quadrat), a2 = Ausmessen(t2, quadrat);
    const int m = std::min(a1.spalten, a2.spalten);
    // When m is 0, zeilen may still be INT_MAX, so n is forced to 0.
    const int n = m == 0 ? 0 : std::min(a1.zeilen, a2.zeilen);
    const Tabelle* tabellen[2] = {&t1, &t2};
    // Each table gets its own notice for filled cells outside the common n x m area.
    for (int k = 0; k < 2; ++k) {
        const auto [zeilen, spalten] = Ueberstand(*tabellen[k], n, m);
        const std::string matrix = " von Matrix " + std::to_string(k + 1) + " berücksichtigt.";
        if (zeilen) rueckfragen.Hinweis("Es werden nur die ersten " + std::to_string(n) + " Zeilen" + matrix);
        if (spalten)
            rueckfragen.Hinweis("Es werden nur die ersten " + std::to_string(m) + " Spalten" + matrix);
    }
    if (n < 2 || m < 2) {
        r.Fehler({"Zu wenig Daten (mindestens 2x2-Matrizen erforderlich)!", SeiteMatrix1});
        return r.Ende();
    }
    // One permutation for rows and columns needs as many of each.
    if (quadrat && n != m) {
        r.Fehler({"Die Diagonale kann nur bei quadratischen Matrizen bedeutungslos sein!", SeiteOptionen});
        return r.Ende();
    }
    // Lesen has already reported its error, so only the result is ended here.
    const auto A0 = Lesen(r, t1, 1, n, m, quadrat);
    if (!A0) return r.Ende();
    const auto B0 = Lesen(r, t2, 2, n, m, quadrat);
    if (!B0) return r.Ende();
    const auto alpha = r.Signifikanz("option1");
    if (!alpha) return r.Ende();

    // Zero rows, then zero columns; with a meaningless diagonal the object goes from rows and columns
    // alike, and both steps repeat until no zero column is left.
    std::vector<int> zeilen(static_cast<std::size_t>(n)), spalten(static_cast<std::size_t>(m));
    for (int i = 0; i < n; ++i) zeilen[i] = i;
    for (int j = 0; j < m; ++j) spalten[j] = j;
    bool zeilenWeg = false, spaltenWeg = false;
    // With quadrat, removing a column also removes its row, which can turn further sums to zero;
    // the pass repeats as long as a column pass removes something. Without quadrat, one row pass
    // and one column pass run.
    for (bool nochmal = true; nochmal;) {
        if (nullzeilen) zeilenWeg |= NullenEntfernen(*A0, *B0, true, quadrat, zeilen, spalten);
        const bool weg = nullspalten && NullenEntfernen(*A0, *B0, false, quadrat, zeilen, spalten);
        spaltenWeg |= weg;
        nochmal = quadrat && weg;
    }
    if (zeilen.size() < 2 || spalten.size() < 2) {
        r.Fehler(
            {"Ohne die Nullzeilen/spalten sind nicht mehr genügend Daten da!\n\r(Mindestens "
             "2x2-Matrizen erforderlich)",
             SeiteMatrix1});
        return r.Ende();
    }
    // The reduced matrices are renumbered from 0. zeilen keeps the original numbers, which the Kr
    // table prints later.
    const Matrix A = Auswahl(*A0, zeilen, spalten), B = Auswahl(*B0, zeilen, spalten);

    const Matrixtest test(A.w, B.w, A.n, A.m, quadrat, wahl);
    const long double gesamt = test.Gesamtzahl();
    // -1 when the total exceeds HoechsteAnzahl; otherwise the total as an integer.
    const std::int32_t ppmax = gesamt > HoechsteAnzahl ? -1 : static_cast<std::int32_t>(gesamt);
    const auto R = AnzahlErfragen(rueckfragen, ppmax, r.Format());
    if (!R) {
        r.SeiteBehalten();
        return r.Ende();
    }
    Zeitlimit& limit = r.Limit();
    limit.Startzeit();
    Matrixzaehlung z;
    // The exact enumeration runs only when the chosen count equals the total.
    const bool exakt = *R == ppmax;
    const Matrixhalt halt = exakt ? test.Exakt(z, limit) : test.Zufall(*R, z, limit);
    // A stopped run prints how many permutations were done and gives no p values.
    if (halt != Matrixhalt::Keiner) {
        r.Zeile(limit.Abbruchsatz("Berechnung"));
        r.Zeile("Bislang wurden " + std::to_string(z.N) + " von " + std::to_string(*R) +
                " Permutationen durchgeführt.");
        return r.Ende();
    }

    const bool hypothesen = r.Optionen().ZeigeHypothesen;
    // Sums the non-blank cells of the reduced matrices, so removed rows and columns and a blank
    // diagonal are not counted.
    if (r.Optionen().ZeigeStichprobengroesse) {
        const Matrix* matrizen[2] = {&A, &B};
        for (int k = 0; k < 2; ++k) {
            long double s = 0;
            for (double x : matrizen[k]->w)
                if (x != Matrixleer) s += x;
            r.Zeile("Gesamtstichprobengröße n (Matrix " + std::to_string(k + 1) + ") = " + r.Allgemein(s));
        }
        r.Leerzeile();
    }
    if (hypothesen) {
        r.Zeile(std::string("Es wurden ") + (zeilenWeg ? "" : "keine ") + "Nullzeilen entfernt.");
        r.Zeile(std::string("Es wurden ") + (spaltenWeg ? "" : "keine ") + "Nullspalten entfernt.");
        r.Zeile(std::string("Die Werte in der Diagonalen wurden ") + (quadrat ? "nicht " : "") +
                "berücksichtigt.");
    }
    r.Zeile("Alle Ergebnisse basieren auf " + std::to_string(*R) + " durchgeführten Permutationen.");
    r.Leerzeile();
    if (hypothesen)
        r.Zeilen(
            {"Aufgrund der einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:", "",
             "Nullhypothese 1: Zwischen den beiden Matrizen besteht keine, bzw. eine negative Korrelation.",
             "Alternativhypothese 1: Zwischen den beiden Matrizen besteht eine positive Korrelation.", "",
             "Nullhypothese 2: Zwischen den beiden Matrizen besteht keine, bzw. eine positive Korrelation.",
             "Alternativhypothese 2: Zwischen den beiden Matrizen besteht eine negative Korrelation.", ""});

    const Matrixwerte b = test.Beobachtet();
    if (wahl.Z) Testblock(r, "Mantel-Test:  Prüfgröße Z = ", b.Z, z.ZRechts, z.ZLinks, *R, exakt, *alpha);
    if (wahl.R) {
        r.Leerzeile();
        Testblock(r, "Mantel-Test mit Rängen:  Prüfgröße R = ", b.R, z.RRechts, z.RLinks, *R, exakt, *alpha);
    }
    if (wahl.Kr) {
        r.Leerzeile();
        Testblock(r, "Kr-Test:  Prüfgröße Kr = ", static_cast<long double>(b.Kr), z.KrRechts, z.KrLinks, *R,
                  exakt, *alpha);
        r.Leerzeile();
        r.Zeile("Beitrag der einzelnen Zeilen zur Prüfgröße Kr:");
        r.Zeile("     Zeile   absoluter Beitrag   prozentualer Beitrag");
        // test.KrZeilen is indexed by the reduced row i, while the printed number comes from
        // zeilen.
        for (int i = 0; i < A.n; ++i) {
            const auto anteil = static_cast<long double>(test.KrZeilen()[static_cast<std::size_t>(i)]);
            // The row's number in the matrix as typed, zero rows removed or not.
            std::string zeile =
                Zeilennummer(zeilen[static_cast<std::size_t>(i)] + 1) + std::string(12, ' ') + r.Pruef(anteil);
            // The percentage is left out when the observed Kr is 0, since it would divide by zero.
            if (b.Kr != 0)
                zeile += std::string(18, ' ') + r.Pruef(100 * anteil / static_cast<long double>(b.Kr)) + " %";
            r.Zeile(zeile);
        }
    }
    return r.Ende();
}

}  // namespace vek
