/*
 * Fits observed category counts to expected frequencies and tests the fit. Rechnen reads the
 * counts (and, for a given distribution, the expectations) from the two-column table and derives
 * the expectations from the chosen distribution; for Benford it first counts the leading digits of
 * the typed values, turning k cells into 9 digit categories. It then picks chi-square or G, checks
 * the size rules through AnpassungsvoraussetzungenPruefen, and only when they pass computes the
 * statistic and its chi-square p. Every exit after the prerequisite check returns the table of
 * used counts and expectations along with the report.
 */
#include "kern/verfahren/eine_stichprobe/anpassung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "kern/eingabe/spalte_lesen.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"

namespace vek {

// ---------------------------------------------------------------- expected frequencies

std::vector<long double> Gleichverteilung(const std::vector<long double>& o) {
    // Each expectation is the mean count: o = {4, 6, 11} gives N = 21 and 7 for each category.
    long double n = 0;
    for (const long double x : o) n += x;
    return std::vector<long double>(o.size(), n / static_cast<long double>(o.size()));
}

// Category i stands for the count i, so lambda is the weighted mean sum i O_i / N: o = {2, 3, 5}
// gives 13 / 10 = 1.3 and expectations of about 2.725, 3.543 and 2.303. The tail beyond the last
// category gets no expectation, so the e sum to less than N. With N = 0, lambda is 0 and every
// expectation is 0.
std::vector<long double> Poissonverteilung(const std::vector<long double>& o, long double* lambda) {
    long double n = 0, summe = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        n += o[i];
        summe += static_cast<long double>(i) * o[i];
    }
    const long double l = n > 0 ? summe / n : 0;
    if (lambda) *lambda = l;
    // N e^-l l^i / i! by the recurrence P(i) = P(i - 1) l / i, which neither overflows nor takes 0^0.
    std::vector<long double> e(o.size());
    long double p = std::exp(-l);
    for (std::size_t i = 0; i < o.size(); ++i) {
        if (i > 0) p *= l / static_cast<long double>(i);
        e[i] = n * p;
    }
    return e;
}

// n is the number of data values, not of categories. n = 100 gives about 30.10 for the digit 1
// down to 4.58 for 9, and the nine expectations sum to n because the logarithms telescope to log10
// 10 = 1.
std::vector<long double> Benfordverteilung(long double n) {
    std::vector<long double> e(9);
    for (int d = 1; d <= 9; ++d)
        e[d - 1] = n * (std::log10(d + 1.0L) - std::log10(static_cast<long double>(d)));
    return e;
}

// Characters other than 1..9 and letters (sign, zeros, separators) are skipped, so "-0,0372" gives
// 3. A letter before any such digit, as in "0E5", means the mantissa has none and gives 0.
int FuehrendeZiffer(const std::string& text) {
    for (const char c : text) {
        if (c >= '1' && c <= '9') return c - '0';
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 0;  // the exponent comes after
    }
    return 0;
}

// With E > 0 and counts never negative, |O - E| >= E holds exactly when O = 0 or O >= 2E; E = 5
// with O = 10 already chooses G.
Anpassungstest AutomatischeWahl(const std::vector<long double>& o, const std::vector<long double>& e) {
    for (std::size_t i = 0; i < o.size(); ++i)
        if (std::fabs(o[i] - e[i]) >= e[i]) return Anpassungstest::G;
    return Anpassungstest::ChiQuadrat;
}

// ---------------------------------------------------------------- statistics

long double ChiQuadratAnpassung(const std::vector<long double>& o, const std::vector<long double>& e) {
    // The Yates correction depends only on there being two categories, the same condition under
    // which Rechnen labels the statistic. For O = {7, 3} and E = {5, 5}, each d = 2 becomes 1.5,
    // each term is 2.25 / 5 = 0.45, and chi = 0.9.
    long double chi = 0;
    const bool yates = o.size() == 2;
    for (std::size_t i = 0; i < o.size(); ++i) {
        long double d = std::fabs(o[i] - e[i]);
        // Yates' 0.5, but never more than the difference itself.
        if (yates) d -= std::min(0.5L, d);
        chi += d * d / e[i];
    }
    return chi;
}

long double GAnpassung(const std::vector<long double>& o, const std::vector<long double>& e, long double n) {
    // Williams' q shrinks G for small N: k = 3 and N = 30 give q = 1 + 8 / 360 ≈ 1.022. A zero O
    // or E would put 0 into the log or divide by 0, which is why Rechnen checks the counts before
    // calling.
    long double g = 0;
    for (std::size_t i = 0; i < o.size(); ++i) g += o[i] * std::log(o[i] / e[i]);
    const long double k = static_cast<long double>(o.size());
    const long double q = 1 + (k * k - 1) / (6 * n * (k - 1));
    // G >= 0 when the counts sum to at least the expectations (the log-sum inequality); rounding
    // leaves counts equal to their expectations slightly below zero.
    return std::max(0.0L, 2 * g / q);
}

// ---------------------------------------------------------------- prerequisites

namespace {

// "Alle Erwartungswerte müssen mindestens g betragen." and every category below g, or the line
// that there is none; true when none is below.
bool Mindestregel(std::vector<std::string>& z, const std::vector<long double>& e, int g) {
    // The limit is written as the integer followed by ",0", and a category is listed when its
    // expectation is strictly below it; categories are numbered from 1.
    const std::string grenze = std::to_string(g) + ",0";
    z.push_back("     Alle Erwartungswerte müssen mindestens " + grenze + " betragen.");
    bool erfuellt = true;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i] < g) {
            z.push_back("     Erwartungswert " + std::to_string(i + 1) + " < " + grenze);
            erfuellt = false;
        }
    if (erfuellt) z.push_back("     Kein Erwartungswerte ist kleiner als " + grenze + ".");
    return erfuellt;
}

}  // namespace

Voraussetzungsblock AnpassungsvoraussetzungenPruefen(const std::vector<long double>& e, long double n,
                                                     Anpassungstest test, Pruefstufe stufe,
                                                     Erwartung verteilung, double alpha, char trenner) {
    Voraussetzungsblock b;
    auto& z = b.Zeilen;
    // The rule sets are tried in order. The mild chi-square on uniform expectations with alpha >=
    // 0.01 needs E >= 2 below alpha 0.05 and E >= 1 otherwise (0.05 gives 1, 0.01 gives 2). The
    // mild chi-square on other distributions with more than two categories uses criteria A or B.
    // The G test with more than four categories needs E >= 3. Everything else needs E >= 5,
    // including the strict level and uniform data with alpha below 0.01.
    const bool mildChi = stufe == Pruefstufe::Mild && test == Anpassungstest::ChiQuadrat;
    const std::size_t k = e.size();
    if (mildChi && verteilung == Erwartung::Gleich && alpha >= 0.01) {
        b.Erfuellt = Mindestregel(z, e, alpha < 0.05 ? 2 : 1);
    } else if (mildChi && verteilung != Erwartung::Gleich && k > 2) {
        // Criterion A: N >= 10 and N^2 / k >= 10; criterion B: every E >= 1 and 80 % of them >= 5.
        const bool genugWerte = n >= 10, ungleichung = n * n / static_cast<long double>(k) >= 10;
        std::vector<std::string> a = {
            "     Es müssen mindestens n=10 beobachtete Werte vorliegen.",
            std::string("     Es liegen ") + (genugWerte ? "" : "nur ") + Festkomma(n, 18, 0, trenner) +
                " beobachtete Werte vor.",
            "", "     Es muss gelten: n² / Kategorienzahl >= 10.",
            ungleichung ? "     Ungleichung ist erfüllt." : "     Ungleichung ist nicht erfüllt."};
        std::size_t unterEins = 0, abFuenf = 0;
        for (std::size_t i = 0; i < k; ++i) {
            // Only the last category below 1 is kept and reported; any nonzero index is enough to
            // fail criterion B.
            if (e[i] < 1) unterEins = i + 1;
            if (e[i] >= 5) ++abFuenf;
        }
        const long double anteil = 100.0L * static_cast<long double>(abFuenf) / static_cast<long double>(k);
        std::vector<std::string> bz = {
            "     Alle Erwartungswerte müssen mindestens 1,0 betragen.",
            unterEins ? "     Erwartungswert " + std::to_string(unterEins) + " < 1,0"
                      : "     Kein Erwartungswerte ist kleiner als 1,0.",
            "", "     Mindestens 80% alle Erwartungswerte müssen mindestens 5,0 betragen.",
            "     " + Festkomma(anteil, 10, 1, trenner) + "% der Erwartungswerte betragen 5,0 oder mehr."};
        const bool kriteriumA = genugWerte && ungleichung;
        // This is the integer form of "at least 80 %": abFuenf * 5 >= 4 k, so k = 7 needs 6
        // categories with E >= 5 (5.6 rounded up).
        const bool kriteriumB = unterEins == 0 && abFuenf * 5 >= 4 * k;
        // Only the lines of a passing criterion are shown, and criterion A's when both pass. When
        // neither passes, both blocks are joined by "ODER" and the block fails.
        if (kriteriumA) {
            z = a;
        } else if (kriteriumB) {
            z = bz;
        } else {
            z = a;
            z.insert(z.end(), {"", "   ODER", ""});
            z.insert(z.end(), bz.begin(), bz.end());
            b.Erfuellt = false;
        }
    } else if (test == Anpassungstest::G && k > 4) {
        b.Erfuellt = Mindestregel(z, e, 3);
    } else {
        b.Erfuellt = Mindestregel(z, e, 5);
    }
    return b;
}

// ---------------------------------------------------------------- the dialog's computation

const Verfahren& TAnpassung::Beschreibung() {
    // The items of "Erwartungswerte" follow the order of the Erwartung values, since Rechnen casts
    // the selected index straight to that enum.
    static const Verfahren v{
        .Name = "Anpassung",
        .Fenstertitel = "Anpassungstests",
        .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"Befund", "Erwartung"}, .Zeilenkopf = "Kategorie "}},
        .Felder = {HaeufigkeitsTestfeld(),
                   Voraussetzungsstufenfeld(),
                   {.Name = "Erwartungswerte",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Erwartungswerte",
                    .Eintraege = {"  Gleichverteilung  (Erwartungswerte automatisch)",
                                  "  Poissonverteilung  (Erwartungswerte automatisch)",
                                  "  Vorgegebene Verteilung  (manuelle Dateneingabe)",
                                  "  Benford Verteilung  (Erwartungswerte automatisch)"},
                    .Vorgabe = "0"},
                   Signifikanzfeld()},
        .Hilfekontexte = {50, 51, 52},
        .Rechnen = &TAnpassung::Rechnen,
        .Ergebnistabellen = {"Erwartungswerte"},
        .Dialog = "AnpassungDialog",
    };
    return v;
}

namespace {

// Cells 1..k of a column as numbers, each checked; whole numbers only for observed counts.
std::optional<Eingabefehler> Lesen(const Tabelle& t, int spalte, int k, bool ganz,
                                   const Formateinstellungen& f, std::vector<long double>& werte) {
    werte.clear();
    long double summe = 0;
    for (int i = 1; i <= k; ++i) {
        // The first cell that is not a number, is negative, or is not whole when counts are read
        // ends the reading with its message; werte then holds only the cells before it.
        const auto x = ZahlLesen(t.Zelle(spalte, i), f);
        if (!x) return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten};
        if (ganz && *x != std::trunc(*x))
            return Eingabefehler{"Es können nur ganze Zahlen eingegeben werden!", SeiteDaten};
        if (*x < 0) return Eingabefehler{"Es können nur positive Zahlen eingegeben werden!", SeiteDaten};
        // Counts within 32 bits in all, as the contingency dialogs bound them: the sample size is
        // written as an integer.
        summe += *x;
        // The running sum is checked after each cell, so the error comes at the first cell that
        // pushes the total above the 32-bit limit.
        if (ganz && summe > std::numeric_limits<std::int32_t>::max())
            return Eingabefehler{"Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!", SeiteDaten};
        werte.push_back(*x);
    }
    return std::nullopt;
}

const char* Verteilungswort(Erwartung v) {
    switch (v) {
        case Erwartung::Gleich:
            return "gleichverteilt";
        case Erwartung::Poisson:
            return "poissonverteilt";
        case Erwartung::Vorgegeben:
            return "so verteilt wie die Erwartungswerte";
        case Erwartung::Benford:
            // Benford breaks out of the switch to the return below, so every enumerator yields a
            // word.
            break;
    }
    return "nach dem Benfordschen Gesetz verteilt";
}

template <class E>
E Auswahl(const Rechnung& r, const char* feld, int bis, E vorgabe) {
    // A negative index or one above bis falls back to the default.
    const int i = r.Index(feld);
    return i >= 0 && i <= bis ? static_cast<E>(i) : vorgabe;
}

}  // namespace

Ergebnis TAnpassung::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& t = eingabe.Tabellen.at(0);
    const auto gewaehlt = Auswahl(r, "Test", 2, Anpassungstest::Automatisch);
    const auto stufe = Auswahl(r, "Voraussetzungen", 2, Pruefstufe::Streng);
    const auto verteilung = Auswahl(r, "Erwartungswerte", 3, Erwartung::Gleich);
    const auto zahl = [](long n) { return std::to_string(n); };

    bool luecke = false;
    // As the hint says, only the first k categories are used when the column has an empty cell.
    int k = SpaltenLaenge(t, 1, &luecke);
    if (luecke)
        rueckfragen.Hinweis("Der Befund enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten " +
                            zahl(k) + " Kategorien berücksichtigt.");
    int m = 0;
    if (verteilung == Erwartung::Vorgegeben) {
        // A given distribution takes as many categories as both columns fill. m = 4 with k = 6
        // cuts k to 4, while m = 8 with k = 6 keeps 6. An m of 0 or 1 leaves k unchanged and is
        // refused below by the m < 3 check.
        m = SpaltenLaenge(t, 2);
        if (1 < m && m < k) {
            rueckfragen.Hinweis(
                "Es liegen weniger Erwartungswerte als beobachtete Werte vor.\n\rEs werden nur die ersten " +
                zahl(m) + " Kategorien berücksichtigt.");
            k = m;
        } else if (m > k) {
            rueckfragen.Hinweis(
                "Es liegen mehr Erwartungswerte als beobachtete Werte vor.\n\rEs werden nur die ersten " +
                zahl(k) + " Kategorien berücksichtigt.");
        }
    }
    // Poisson loses a further degree of freedom for lambda (f = k - 2), so it needs three
    // categories to keep f >= 1.
    if (verteilung == Erwartung::Poisson && k < 3) {
        r.Fehler({"Zu wenig Kategorien (mindestens 3 Kategorien erforderlich)!", SeiteDaten});
        return r.Ende();
    }
    if (verteilung == Erwartung::Vorgegeben && m < 3) {
        r.Fehler({"Zu wenig Erwartungswerte (mindestens 3 erforderlich)!", SeiteDaten});
        return r.Ende();
    }
    if (k < 2) {
        r.Fehler({"Zu wenig Kategorien (mindestens 2 Kategorien erforderlich)!", SeiteDaten});
        return r.Ende();
    }
    std::vector<long double> o, e;
    // Column 1 is always read as whole non-negative counts, also for Benford, where its cells are
    // the data values.
    if (auto f = Lesen(t, 1, k, true, eingabe.Format, o)) {
        r.Fehler(*f);
        return r.Ende();
    }
    if (verteilung == Erwartung::Vorgegeben)
        if (auto f = Lesen(t, 2, k, false, eingabe.Format, e)) {
            r.Fehler(*f);
            return r.Ende();
        }
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();

    long double n = 0;
    switch (verteilung) {
        case Erwartung::Gleich:
            e = Gleichverteilung(o);
            break;
        case Erwartung::Poisson:
            e = Poissonverteilung(o);
            break;
        case Erwartung::Vorgegeben:
            break;
        case Erwartung::Benford: {
            // The cells hold data values: their leading digits are counted, the cells stay as typed.
            std::vector<long double> ziffern(9, 0);
            // Each of the k values adds one to its digit, so n becomes the number of values and
            // the expectations are scaled to it. From here on the categories are the 9 digits,
            // including those that no value starts with.
            for (int i = 1; i <= k; ++i) {
                const int d = FuehrendeZiffer(t.Zelle(1, i));
                if (d == 0) {
                    r.Fehler({"Der Wert in Kategorie " + zahl(i) +
                                  " hat keine führende Ziffer von 1 bis 9 (Benford Verteilung)!",
                              SeiteDaten});
                    return r.Ende();
                }
                ziffern[static_cast<std::size_t>(d - 1)] += 1;
            }
            o = ziffern;
            e = Benfordverteilung(k);
            k = 9;
            break;
        }
    }
    for (const long double x : o) n += x;
    // An expected frequency of 0 leaves the statistic undefined at every checking level.
    for (int i = 1; i <= k; ++i)
        if (!(e[static_cast<std::size_t>(i - 1)] > 0)) {
            r.Fehler({"Der Erwartungswert der Kategorie " + zahl(i) +
                          " ist 0. Ein Anpassungstest ist nicht möglich!",
                      SeiteDaten});
            return r.Ende();
        }

    if (verteilung == Erwartung::Benford) {
        r.Zeile("Häufigkeiten der führenden Ziffern (" + zahl(static_cast<long>(n)) + " Werte):");
        for (std::size_t d = 0; d < 9; ++d)
            r.Zeile("     Ziffer " + zahl(static_cast<long>(d + 1)) + ":  beobachtet " +
                    zahl(static_cast<long>(o[d])) + ",  erwartet " + r.Pruef(e[d]));
        r.Leerzeile();
    }

    auto test = gewaehlt == Anpassungstest::Automatisch ? AutomatischeWahl(o, e) : gewaehlt;
    // The rules and the wording of a given distribution whose expectations are all equal are those
    // of the uniform one, for this run; the option and the user's expectations stay as they are.
    Erwartung regeln = verteilung;
    if (verteilung == Erwartung::Vorgegeben) {
        long double d = 0;
        // d is the surplus of counts over expectations. Below -1e-9 the log-sum bound G >= 0 no
        // longer holds, so G falls back to chi-square. A difference within 1e-8 counts as none and
        // gives no hint.
        for (int i = 0; i < k; ++i) d += o[i] - e[i];
        if (d < -1e-9L && test == Anpassungstest::G) {
            rueckfragen.Hinweis(
                "Summe der Befunde kleiner als die Summe der Erwartungswerte!\n\rG-Test ist in diesem Fall "
                "nicht durchführbar.\n\rStattdessen wird ein Chi²-Test durchgeführt.");
            test = Anpassungstest::ChiQuadrat;
        } else if (std::fabs(d) > 1e-8L) {
            rueckfragen.Hinweis("Summe der Befunde unterscheidet sich von der Summe der Erwartungswerte.");
        }
        bool gleich = true;
        // Expectations within 1e-9 of the first count as equal, so {5, 5, 5} typed by the user is
        // checked and worded as uniform.
        for (const long double x : e) gleich = gleich && std::fabs(x - e[0]) <= 1e-9L;
        if (gleich) regeln = Erwartung::Gleich;
    }
    const bool hypothesen = eingabe.Optionen.ZeigeHypothesen;
    const char* testname = test == Anpassungstest::G ? "G" : "Chi²";
    // Under Automatisch the resolved test always differs from gewaehlt, as does a G test switched
    // to chi-square, so both cases announce the test actually run.
    if (test != gewaehlt && hypothesen) {
        r.Zeile(std::string("Aufgrund der vorliegenden Daten wird ein ") + testname + "-Test durchgeführt.");
        r.Leerzeile();
    }

    bool erfuellt = true;
    if (stufe != Pruefstufe::Keine) {
        r.Zeile("Testen der Voraussetzungen:");
        const Voraussetzungsblock b = AnpassungsvoraussetzungenPruefen(
            e, n, test, stufe, regeln, niveau->Wert, eingabe.Format.Dezimaltrenner);
        r.Zeilen(b.Zeilen);
        erfuellt = b.Erfuellt;
        if (!erfuellt) {
            r.Zeile(std::string("Voraussetzungen für den ") + testname + "-Test sind nicht erfüllt.");
            r.Leerzeile();
            r.Zeile("Anpassungstest kann nicht durchgeführt werden.");
        }
    } else if (hypothesen) {
        r.Zeile("Testvoraussetzungen wurden nicht überprüft.");
        r.Zeile("Ergebnisse könnten fehlerbehaftet sein.");
    }

    // The counts and expectations used, for the dialog's "Erwartung" column and --ergebnis.
    Tabelle tabelle(2, k);
    // For Benford k is 9 here, so the table holds the digit counts rather than the typed values.
    for (int i = 1; i <= k; ++i) {
        tabelle.Setzen(1, i, r.Allgemein(o[static_cast<std::size_t>(i - 1)]));
        tabelle.Setzen(2, i, r.Pruef(e[static_cast<std::size_t>(i - 1)]));
    }
    // Every exit from here on goes through ende, which moves the table into the result; each run
    // calls it once.
    const auto ende = [&r, &tabelle] {
        Ergebnis ergebnis = r.Ende();
        ergebnis.Ergebnistabellen.push_back(std::move(tabelle));
        return ergebnis;
    };
    if (!erfuellt) return ende();

    r.Leerzeile();
    r.Stichprobengroesse(static_cast<long>(n));
    if (hypothesen) {
        r.Zeile(
            "Nullhypothese: Die Verteilung der beobachteten Werte unterscheidet sich nicht von der der "
            "Erwartungswerte.");
        r.Zeile("Alternativhypothese: Die beiden Verteilungen unterscheiden sich.");
        r.Leerzeile();
    }
    // k = 5 gives 4 degrees of freedom, or 3 for Poisson, whose lambda is fitted; Benford always
    // gets 8.
    const int f = verteilung == Erwartung::Poisson ? k - 2 : k - 1;
    long double statistik;
    if (test == Anpassungstest::ChiQuadrat) {
        statistik = ChiQuadratAnpassung(o, e);
        // The label goes with the correction, which two categories get.
        r.Zeile(std::string("     Prüfgröße Chi² ") + (k == 2 ? "(mit Yates Korrektur) " : "") + "= " +
                r.Pruef(statistik) + " (mit " + zahl(f) + " Freiheitsgraden)");
    } else {
        // Only O can be 0 here, since zero expectations were refused above; this exit still
        // returns the table with the result.
        for (int i = 0; i < k; ++i)
            if (o[i] == 0 || e[i] == 0) {
                r.Zeile("Berechnung der Prüfgröße G mathematisch nicht möglich.");
                return ende();
            }
        statistik = GAnpassung(o, e, n);
        r.Zeile("     Prüfgröße G (mit Williams Korrektur) = " + r.Pruef(statistik) + " (mit " + zahl(f) +
                " Freiheitsgraden)");
    }
    const long double p = ChiQuadratP(f, static_cast<double>(statistik));
    r.Zeile("     Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
    r.Leerzeile();
    if (hypothesen) {
        const bool verworfen = NullhypotheseVerwerfen(p, niveau->Wert);
        r.Zeile(Entscheidungszeile(verworfen, *niveau));
        // The wording follows regeln, so given equal expectations read "gleichverteilt".
        r.Zeile(std::string("Die beobachteten Werte sind ") + (verworfen ? "nicht " : "") +
                Verteilungswort(regeln) + ".");
    }
    return ende();
}

}  // namespace vek
