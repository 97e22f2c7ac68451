/*
 * Runs the contingency-table dialog. It reads a k x c grid of counts, picks chi-square or G
 * (automatically if asked), checks the prerequisites and, when they fail for two samples of up to
 * 20 categories, offers the extended Fisher test instead. Otherwise it reports the statistic with
 * (k-1)(c-1) degrees of freedom and its p, then optionally the contingency and Cramér
 * coefficients, whose p is exact where the Fisher engine completes. The expected-frequency grid is
 * built before any test, so ende attaches it at every later exit. The 2 x 2 chi-square variants
 * and the strict prerequisite check are defined outside the anonymous namespace.
 */
#include "kern/verfahren/haeufigkeiten/mehrfeldertafel.h"

#include <cmath>
#include <limits>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

namespace vek {

namespace {

constexpr int Spalten = 50, Zeilen = 50;
// These values are compared with r.Index results, so each must equal the position of its entry in
// the dialog's choice field; the Stetigkeit entries are Yates, Haber, keine.
enum Test { ChiQuadrat = 0, G = 1, Automatisch = 2 };
enum Pruefung { Streng = 0, Mild = 1, Keine = 2 };
enum Korrektur { Yates = 0, Haber = 1, Ohne = 2 };

// R_0 R_1 C_0 C_1 of a 2 x 2 table, the denominator of every four-field chi-square and of phi.
long double Randprodukt(const Kontingenztafel& t) {
    return static_cast<long double>(t.Kategoriesumme(0)) * t.Kategoriesumme(1) * t.Stichprobensumme(0) *
           t.Stichprobensumme(1);
}

// ad - bc with a = O(0,0), b = O(0,1), c = O(1,0), d = O(1,1); for the cells 10, 20 / 30, 40 it is
// 400 - 600 = -200.
long double Kreuzdifferenz(const Kontingenztafel& t) {
    return static_cast<long double>(t.O(0, 0)) * t.O(1, 1) - static_cast<long double>(t.O(0, 1)) * t.O(1, 0);
}

std::string Nr(std::int64_t n) { return std::to_string(n); }

std::vector<std::string> Stichprobenkoepfe() {
    std::vector<std::string> k;
    for (int j = 1; j <= Spalten; ++j) k.push_back("Stichprobe " + Nr(j));
    return k;
}

// Steps of reading the grid: k samples and c categories, the information boxes, the cell checks, and
// the bounds of the table (no empty sample or category, a total within 32 bits).
std::optional<Kontingenztafel> TafelLesen(Rechnung& r, const Tabelle& t) {
    // k counts the leading columns whose first cell is filled; c is the shortest of their lengths
    // as SpaltenLaenge reports them.
    int k = 0, c = std::numeric_limits<int>::max();
    while (k < t.Spalten() && !t.Zelle(k + 1, 1).empty()) {
        c = std::min(c, SpaltenLaenge(t, k + 1));
        ++k;
    }
    if (k == 0) c = 0;
    bool leereKategorien = false, leereStichproben = false;
    // Filled cells outside the k x c block are not read, only reported: below row c in the first k
    // columns, or in the first c rows past column k.
    for (int j = 1; j <= t.Spalten(); ++j)
        for (int i = 1; i <= t.Zeilen(); ++i) {
            if (t.Zelle(j, i).empty()) continue;
            if (j <= k && i > c) leereKategorien = true;
            if (j > k && i <= c) leereStichproben = true;
        }
    if (leereKategorien)
        r.Fragen().Hinweis("Die Stichproben enthalten leere Kategorien.\n\rEs werden nur die ersten " +
                           Nr(c) + " Kategorien berücksichtigt.");
    if (leereStichproben)
        r.Fragen().Hinweis("Die Eingabematrix enthält leere Stichproben.\n\rEs werden nur die ersten " +
                           Nr(k) + " Stichproben berücksichtigt.");
    const auto fehler = [&](std::string text) {
        r.Fehler({std::move(text), SeiteDaten});
        return std::nullopt;
    };
    if (k < 2) return fehler("Zu wenig Stichproben (mindestens 2 erforderlich)!");
    if (c < 2) return fehler("Zu wenig Kategorien (mindestens 2 Kategorien pro Stichprobe erforderlich)!");
    Kontingenztafel tafel{k, c, {}};
    // The running sum is kept in long double, so the 32-bit bound is checked before it can
    // overflow an integer.
    long double summe = 0;
    for (int j = 1; j <= k; ++j)
        for (int i = 1; i <= c; ++i) {
            const std::string& zelle = t.Zelle(j, i);
            if (zelle.empty()) return fehler("Eingabematrix enthält leere Zellen!");
            const auto wert = ZahlLesen(zelle, r.Format());
            if (!wert) return fehler("Datenformat nicht zur Berechnung geeignet!");
            // Only whole numbers pass, so the static_cast below loses nothing.
            if (*wert != std::floor(*wert)) return fehler("Es können nur ganze Zahlen eingegeben werden!");
            if (*wert < 0) return fehler("Es können nur positive Zahlen eingegeben werden!");
            summe += static_cast<long double>(*wert);
            if (summe > std::numeric_limits<std::int32_t>::max())
                return fehler("Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!");
            tafel.Zellen.push_back(static_cast<std::int64_t>(*wert));
        }
    // An empty sample or category has expected frequencies of 0.
    for (int j = 0; j < k; ++j)
        if (tafel.Stichprobensumme(j) == 0)
            return fehler("Stichprobe " + Nr(j + 1) + " enthält keine Beobachtungen (Summe 0)!");
    for (int i = 0; i < c; ++i)
        if (tafel.Kategoriesumme(i) == 0)
            return fehler("Kategorie " + Nr(i + 1) + " enthält keine Beobachtungen (Summe 0)!");
    return tafel;
}

// Sample 1 and sample 2 become the a and b counts of each category; it is only used where
// ExaktMoeglich has guaranteed k == 2.
ZweiStichprobenTafel FisherTafel(const Kontingenztafel& t) {
    std::vector<std::int64_t> a, b;
    for (int i = 0; i < t.c; ++i) {
        a.push_back(t.O(0, i));
        b.push_back(t.O(1, i));
    }
    return TafelAus(a, b);
}

// Two samples and at most 20 categories are the only tables the Fisher engine accepts.
bool ExaktMoeglich(const Kontingenztafel& t) { return t.k == 2 && t.c <= 20; }

// Step D: the prerequisites; false when they fail (the line F is then written).
bool Voraussetzungen(Rechnung& r, const Kontingenztafel& t, int test, int pruefung, double alpha) {
    const std::string F = test == G ? "Voraussetzungen für den G-Test sind nicht erfüllt."
                                    : "Voraussetzungen für den Chi²-Test sind nicht erfüllt.";
    const auto durchgefallen = [&] {
        r.Zeile(F);
        return false;
    };
    // With Keine, the checks are skipped and the test always proceeds.
    if (pruefung == Keine) {
        if (r.Optionen().ZeigeHypothesen) {
            r.Zeile("Testvoraussetzungen wurden nicht überprüft.");
            r.Zeile("Ergebnisse könnten fehlerbehaftet sein.");
        }
        return true;
    }
    r.Zeile("Testen der Voraussetzungen:");
    const std::int64_t N = t.N();
    const int zellen = t.k * t.c;
    // The mild check, used only for chi-square at alpha >= 0.01, tests only the mean expected
    // count N / (k c). For alpha in [0.01, 0.05) the threshold is 10, otherwise 6. For example, N
    // 100 over 6 cells gives about 16.7 and passes. For G, and at smaller alpha, the mild setting
    // falls through to the strict checks below.
    if (pruefung == Mild && test == ChiQuadrat && alpha >= 0.01) {
        const bool zehn = alpha < 0.05;
        const long double mittel = static_cast<long double>(N) / zellen;
        r.Zeile(zehn ? "     Der mittlere Erwartungswerte muss mindestens 10,0 betragen."
                     : "     Der mittlere Erwartungswerte muss mindestens 6,0 betragen.");
        r.Zeile("     Mittlerer Erwartungswert = " + r.Pruef(mittel));
        return mittel < (zehn ? 10 : 6) ? durchgefallen() : true;
    }
    // A 2 x 2 table (1 degree of freedom) needs N >= 21 before any expected-value check runs.
    const bool vierfelder = t.k == 2 && t.c == 2;
    if (vierfelder) {
        r.Zeile("     Bei FG=1 muss die Gesamtstichprobengröße mindestens 21 betragen.");
        r.Zeile("     Gesamtstichprobengröße = " + Nr(N));
        r.Leerzeile();
        if (N <= 20) return durchgefallen();
    }
    r.Zeile("     Keine Zelle darf einen Erwartungswert unter 1,0 haben.");
    bool unterEins = false;
    // Every cell below 1 is listed before the test fails, so the report names all of them.
    for (int j = 0; j < t.k; ++j)
        for (int i = 0; i < t.c; ++i)
            if (t.Erwartet(j, i) < 1) {
                r.Zeile("     Erwartungswert von Stichprobe " + Nr(j + 1) + ", Kategorie " + Nr(i + 1) +
                        " < 1,0");
                unterEins = true;
            }
    if (unterEins) return durchgefallen();
    r.Zeile("     Keine Zelle hat einen Erwartungswert unter 1,0.");
    r.Leerzeile();
    // Small 2 x 2 tables (N <= 40) need every expected count >= 5; any other table allows up to
    // 20% of cells below 5.
    const bool alle = vierfelder && N <= 40;
    r.Zeile(alle ? "     Alle Zellen müssen einen Erwartungswert von mindestens 5,0 haben."
                 : "     Maximal 20,000% aller Zellen dürfen einen Erwartungswert unter 5,0 haben.");
    int z = 0;
    for (int j = 0; j < t.k; ++j)
        for (int i = 0; i < t.c; ++i)
            if (t.Erwartet(j, i) < 5) {
                r.Zeile("     Erwartungswert von Stichprobe " + Nr(j + 1) + ", Kategorie " + Nr(i + 1) +
                        " < 5,0");
                ++z;
            }
    r.Zeile("     " + r.Pruef(100.0L * z / zellen) + "% aller Zellen haben einen Erwartungswert unter 5,0.");
    // 5 z > cells means more than 20%; with 6 cells, one low cell passes (5 > 6 is false) and two
    // fail (10 > 6).
    if ((alle && z > 0) || 5 * z > zellen) return durchgefallen();
    return true;
}

// Step H: contingency and Cramér coefficients with the uncorrected Pearson statistic, p exact for
// two samples of at most 20 categories when the exact test completes.
void Korrelationsmasse(Rechnung& r, const Kontingenztafel& t, int df, double alpha) {
    // The uncorrected Pearson statistic is used even for a 2 x 2 table whose test used Yates or
    // Haber.
    const long double chi = ChiQuadratPearson(t);
    long double p = 0;
    std::string vorsatz = "     ";
    bool exakt = false;
    // The exact p where the table allows it, bounded by the time limit, the cancel and the engine's
    // memory bound (its progress shown); when it is out of reach, the report says why before it
    // gives the chi-square approximation.
    std::string ohneExakt;
    if (ExaktMoeglich(t)) {
        // Alpha is fixed at 0.05 and the hypotheses are off, because only f.p is used here, not
        // the engine's report lines.
        const Fisherergebnis f = FisherErweiterung(FisherTafel(t), 0.05, r.Limit(), r.Zahlen(), false);
        if (f.Gezaehlt()) {
            p = f.p;
            vorsatz = "     Exakte ";
            exakt = true;
        } else if (f.ZuGross) {
            ohneExakt = "Exakte Berechnung nicht möglich: Die Zahlen sind zu groß.";
        } else if (f.Gestoppt) {
            // A stop with no cancel or time-limit request is attributed to the engine's memory
            // bound.
            ohneExakt = r.Limit().Anhalten() ? r.Limit().Abbruchsatz("Exakte Berechnung")
                                             : "Exakte Berechnung wegen zu großen Speicherbedarfs abgebrochen.";
        }
    }
    // Without an exact result, p comes from the chi-square distribution with df degrees of
    // freedom.
    if (!exakt) p = ChiQuadratP(df, static_cast<double>(chi));
    const long double N = static_cast<long double>(t.N());
    const int m = std::min(t.k, t.c);
    r.Leerzeile();
    r.Zeile("Korrelationsmaße für die Mehrfeldertafel:");
    if (r.An("Kont_Koeff")) {
        // K = sqrt(chi / (N + chi)) cannot reach 1; its maximum is sqrt((m-1)/m), for example
        // 0.707 for m = 2. K* = K divided by that maximum, so it ranges up to 1.
        const long double K = std::sqrt(chi / (N + chi));
        const long double faktor = std::sqrt(static_cast<long double>(m) / (m - 1));
        r.Zeile("     Kontingenzkoeffizient (nach Pearson) K = " + r.Pruef(K));
        r.Zeile("     Der Maximalwert von K beträgt hier Kmax = " + r.Pruef(1 / faktor));
        r.Leerzeile();
        r.Zeile("     Korrigierter Kontingenzkoeffizient K* = " + r.Pruef(K * faktor));
        r.Zeile("     Der Maximalwert von K* beträgt 1,000");
        r.Leerzeile();
    }
    if (r.An("Cram_Koeff")) {
        // Cramér's C = sqrt(chi / (N (m - 1))), with m the smaller of k and c.
        r.Zeile("     Cramér-Koeffizient C = " + r.Pruef(std::sqrt(chi / (N * (m - 1)))));
        r.Zeile("     Der Maximalwert von C beträgt 1,000");
        r.Leerzeile();
        if (t.k == 2 && t.c == 2) {
            // Phi = |ad - bc| / sqrt(R_0 R_1 C_0 C_1); for the cells 10, 20 / 30, 40 it is 200 /
            // sqrt(5040000), about 0.089.
            r.Zeile("     Phi-Koeffizient = " +
                    r.Pruef(std::fabs(Kreuzdifferenz(t)) / std::sqrt(Randprodukt(t))));
            r.Zeile("     Der Maximalwert von Phi beträgt 1,000");
            r.Leerzeile();
        }
    }
    if (!ohneExakt.empty()) {
        r.Zeile("     " + ohneExakt);
        r.Zeile("     Irrtumswahrscheinlichkeit nach der Chi²-Näherung:");
    }
    r.Zeile(vorsatz + "Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
    if (r.Optionen().ZeigeHypothesen) {
        r.Leerzeile();
        r.Zeile(std::string("Zwischen den Stichproben und den Kategorien besteht ") +
                (NullhypotheseVerwerfen(p, alpha) ? "" : "k") + "ein signifikanter Zusammenhang.");
    }
}

}  // namespace

// Yates subtracts N/2 from |ad - bc|, clamped at 0. For the cells 10, 20 / 30, 40: (200 - 50)^2 *
// 100 / 5040000 ≈ 0.446, against 0.794 uncorrected.
long double ChiQuadratYates(const Kontingenztafel& t) {
    const long double N = static_cast<long double>(t.N());
    const long double d = std::max(0.0L, std::fabs(Kreuzdifferenz(t)) - N / 2);
    return d * d * N / Randprodukt(t);
}

long double ChiQuadratHaber(const Kontingenztafel& t) {
    // Haber's cell lies in the smaller sample and the smaller category, the first of each on ties.
    // For 10, 20 / 30, 40 (C = 30, 70; R = 40, 60) it is O(0,0) = 10, with E = 30 * 40 / 100 = 12.
    const int j = t.Stichprobensumme(1) < t.Stichprobensumme(0) ? 1 : 0;
    const int i = t.Kategoriesumme(1) < t.Kategoriesumme(0) ? 1 : 0;
    const long double O = static_cast<long double>(t.O(j, i)), E = t.Erwartet(j, i);
    const long double D = std::fabs(O - E);
    // D is cut to a multiple of 0.5 unless O - 1 > 2E, where it shrinks by 0.5. In a 2 x 2 table D
    // = |ad - bc| / N for every cell, so N^3 Dk^2 / product is the uncorrected formula with N Dk
    // in place of |ad - bc|. In the example D = 2 stays 2, giving 0.794.
    const long double Dk = O - 1 > 2 * E ? D - 0.5L : std::floor(2 * D) / 2;
    const long double N = static_cast<long double>(t.N());
    return N * N * N * Dk * Dk / Randprodukt(t);
}

long double ChiQuadratVierfelder(const Kontingenztafel& t) {
    const long double d = Kreuzdifferenz(t);
    return d * d * static_cast<long double>(t.N()) / Randprodukt(t);
}

const Verfahren& TMeFeld::Beschreibung() {
    // Built once on first use; the input grid and the result grid share the 50 x 50 layout and
    // column heads, so expected values land in the same cells as their counts.
    static const Verfahren v{
        .Name = "MeFeld",
        .Fenstertitel = "Tests zur Auswertung einer Mehrfeldertafel",
        .Tabellen = {{.Spalten = Spalten,
                      .Zeilen = Zeilen,
                      .Spaltenkoepfe = Stichprobenkoepfe(),
                      .Zeilenkopf = "Kategorie "}},
        .Felder = {HaeufigkeitsTestfeld(),
                   Voraussetzungsstufenfeld(),
                   {.Name = "Stetigkeit",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Stetigkeitskorrektur für Chi ² bei Vierfeldertafeln",
                    .Eintraege = {"  nach Yates", "  nach Haber", "  keine"},
                    .Vorgabe = "1"},
                   {.Name = "Korrelation",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Korrelationsmaße",
                    .Eintraege = {"  Ja", "  Nein"},
                    .Vorgabe = "0"},
                   {.Name = "Kont_Koeff",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Kontingenzkoeffizient",
                    .Vorgabe = "an"},
                   {.Name = "Cram_Koeff",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Cramér-Koeffizient",
                    .Vorgabe = "an"},
                   {.Name = "Erwartungswerte",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Erwartungswerte",
                    .Vorgabe = "an",
                    .Seite = "Erwartungswerte"},
                   Signifikanzfeld()},
        .Hilfekontexte = {110, 111, 112, 113},
        .Rechnen = &TMeFeld::Rechnen,
        .Ergebnistabellen = {"Erwartungswerte"},
        .Dialog = "MeFeldDialog",
        .Ergebnisformen = {{.Spalten = Spalten,
                            .Zeilen = Zeilen,
                            .Spaltenkoepfe = Stichprobenkoepfe(),
                            .Zeilenkopf = "Kategorie "}},
    };
    return v;
}

Ergebnis TMeFeld::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto tafel = TafelLesen(r, eingabe.Tabellen.at(0));
    // Each early exit returns whatever the Rechnung has written so far, including its error.
    if (!tafel) return r.Ende();
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const Kontingenztafel& t = *tafel;
    const std::int64_t N = t.N();

    if (r.Optionen().ZeigeStichprobengroesse) {
        r.Zeile("Gesamtstichprobengröße n = " + Nr(N));
        r.Leerzeile();
    }
    // Built before the test choice so every exit through ende below can attach it; an untouched
    // Tabelle has no columns and is not attached.
    Tabelle erwartet;
    if (r.An("Erwartungswerte")) {
        erwartet = Tabelle(Spalten, Zeilen);
        for (int j = 0; j < t.k; ++j)
            for (int i = 0; i < t.c; ++i) erwartet.Setzen(j + 1, i + 1, r.Pruef(t.Erwartet(j, i)));
    }
    const auto ende = [&] {
        Ergebnis e = r.Ende();
        if (erwartet.Spalten() > 0) e.Ergebnistabellen.push_back(std::move(erwartet));
        return e;
    };

    int test = r.Index("Test");
    // The automatic choice switches to G as soon as any cell deviates from its expectation by at
    // least E, for example O = 0 or O >= 2E. The choice is written back into the dialog.
    if (test == Automatisch) {
        test = ChiQuadrat;
        for (int j = 0; j < t.k; ++j)
            for (int i = 0; i < t.c; ++i) {
                const long double e = t.Erwartet(j, i);
                if (std::fabs(static_cast<long double>(t.O(j, i)) - e) >= e) test = G;
            }
        rueckfragen.AuswahlZeigen("Test", test);
        if (r.Optionen().ZeigeHypothesen) {
            r.Zeile(std::string("Aufgrund der vorliegenden Daten wird ein ") + (test == G ? "G" : "Chi²") +
                    "-Test durchgeführt.");
            r.Leerzeile();
        }
    }

    // When the prerequisites fail, no chi-square or G is reported. The Fisher test is only offered
    // for tables ExaktMoeglich accepts, and its report slots 1 to 11 replace the test section.
    if (!Voraussetzungen(r, t, test, r.Index("Voraussetzungen"), niveau->Wert)) {
        if (ExaktMoeglich(t) && rueckfragen.FrageJaNein("Voraussetzungen sind nicht erfüllt!\n\rSoll eine "
                                                        "Extension des Fisher-Tests durchgeführt werden?")) {
            r.Leerzeile();
            r.Zeile("Stattdessen wird eine Extension des Fisher-Tests durchgeführt:");
            r.Leerzeile();
            const Fisherergebnis f = FisherErweiterung(FisherTafel(t), niveau->Wert, r.Limit(), r.Zahlen(),
                                                       r.Optionen().ZeigeHypothesen);
            r.Zeilen(f.Zeilen, 1, 11);
        }
        return ende();
    }

    r.Leerzeile();
    if (r.Optionen().ZeigeHypothesen) {
        if (t.k == 2) {
            r.Zeile("Nullhypothese: Die beiden Stichproben unterscheiden sich nicht.");
            r.Zeile("Alternativhypothese: Die beiden Stichproben unterscheiden sich.");
        } else {
            r.Zeile("Nullhypothese: Die Stichproben unterscheiden sich nicht.");
            r.Zeile("Alternativhypothese: Mindestens eine Stichprobe unterscheidet sich von den übrigen.");
        }
        r.Leerzeile();
    }
    const int df = (t.k - 1) * (t.c - 1);
    const std::string mitFG = " (mit " + Nr(df) + " Freiheitsgraden)";
    long double statistik = 0;
    // G needs every cell positive (ln 0); a zero cell ends the report here, before the correlation
    // measures.
    if (test == G) {
        for (auto o : t.Zellen)
            if (o == 0) {
                r.Zeile("Berechnung der Prüfgröße G mathematisch nicht möglich.");
                return ende();
            }
        const GStatistik g = GTest(t);
        statistik = g.Korrigiert();
        r.Zeile("     Prüfgröße G = " + r.Pruef(g.G));
        r.Zeile("     Prüfgröße G (mit Williams Korrektur) = " + r.Pruef(statistik) + mitFG);
    } else {
        std::string art;
        // Only 2 x 2 tables apply the continuity choice. Larger tables use Pearson's sum and leave
        // art empty, so the line reads "Chi² = ".
        if (t.k == 2 && t.c == 2) {
            switch (r.Index("Stetigkeit")) {
                case Yates:
                    statistik = ChiQuadratYates(t);
                    art = "(mit Yates Korrektur) ";
                    break;
                case Haber:
                    statistik = ChiQuadratHaber(t);
                    art = "(mit Haber Korrektur) ";
                    break;
                default:
                    statistik = ChiQuadratVierfelder(t);
                    art = "(ohne Korrektur) ";
                    break;
            }
        } else {
            statistik = ChiQuadratPearson(t);
        }
        r.Zeile("     Prüfgröße Chi² " + art + "= " + r.Pruef(statistik) + mitFG);
    }
    // G is compared against the chi-square distribution after Williams' correction, with the same
    // df as chi-square.
    const long double p = ChiQuadratP(df, static_cast<double>(statistik));
    r.Zeile("     Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
    if (r.Optionen().ZeigeHypothesen) {
        r.Leerzeile();
        r.Zeile(Entscheidungszeile(NullhypotheseVerwerfen(p, niveau->Wert), *niveau));
    }

    // Correlation measures need the Ja entry and at least one coefficient checked; they are
    // computed only after a test passed its prerequisites.
    if (r.Index("Korrelation") == 0 && (r.An("Kont_Koeff") || r.An("Cram_Koeff")))
        Korrelationsmasse(r, t, df, niveau->Wert);
    return ende();
}

bool ChiQuadratVoraussetzungen(Rechnung& r, const Kontingenztafel& t) {
    return Voraussetzungen(r, t, ChiQuadrat, Streng, 0.05);
}

}  // namespace vek
