/*
 * Reads two to fifteen variables from the columns of one table and checks them. It then computes
 * one chosen coefficient for every pair of variables and writes each pair's coefficient, two-sided
 * error probability and verdict, followed by one scatter plot per pair. Rechnen drives the path:
 * VariablenLesen yields the sample field, PearsonVoraussetzungen may turn Pearson into Spearman,
 * the pairs are filled by the coefficient functions, their p values are adjusted together, and the
 * report walks the pairs again in the same order. The flag gewechselt is shared by these steps;
 * once the user accepts a switch, every pair is computed by Spearman.
 */
#include "kern/numerik/gleichheit.h"
#include "kern/verfahren/zusammenhang/korrelation.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/eingabe/spalte_lesen.h"
#include "kern/numerik/sortieren.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/beschreibung/deskriptiv.h"
#include "kern/verfahren/mehrere_stichproben/paarvergleiche.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"
#include "kern/verfahren/zusammenhang/korrelationskoeffizienten.h"

namespace vek {

namespace {

// Sets both the column count of the input table and the number of column headers built for it.
const int MaxVariablen = 15;

// Items of the radio group `Mehrfachvergleiche`.
enum Mehrfach { Keine = 0, Bonferroni = 1, Holm = 2, Hochberg = 3 };

// Appended to every prompt that offers the switch to Spearman; a yes recomputes all pairs, not
// just the failing one.
const char* const SpearmanFrage =
    "Soll der Spearman Rang-Korrelationskoeffizient für alle Variablen berechnet werden?";

// A pair's outcome: the coefficient that was computed for it, unsuitable for the biserial coefficient
// (one or both variables dichotomous) or not computable over its values.
struct Paarwert {
    // i and j are 1-based variable numbers with i < j. m is the shorter of the two variables'
    // lengths, so a pair uses only the first m values of each.
    int i = 0, j = 0, m = 0;
    Paarkorrelation k;
    // Set only for biserial pairs whose two variables are both dichotomous or both not; such pairs
    // get no p value and are left out of the adjustment.
    bool ungeeignet = false;
    double pAngepasst = 0;
};

// Fifteen columns headed Variable 1 to Variable 15 and 300 rows; each column holds one variable.
Tabellenbeschreibung Variablentabelle() {
    Tabellenbeschreibung t{.Spalten = MaxVariablen, .Zeilen = 300};
    for (int i = 1; i <= MaxVariablen; ++i) t.Spaltenkoepfe.push_back("Variable " + std::to_string(i));
    return t;
}

// The item order of Test must match the values of Korrelationsmass, and that of Mehrfachvergleiche
// the enum Mehrfach, because Rechnen casts the chosen index directly; the default 3 selects
// Hochberg.
std::vector<Feldbeschreibung> Korrelationsfelder() {
    return {
        {.Name = "Test",
         .Typ = Feldbeschreibung::Art::Auswahl,
         .Beschriftung = "Korrelationsmaß",
         .Eintraege = {"  Spearman Rang-Korrelationskoeffizient", "  Pearson Korrelationskoeffizient",
                       "  Kendall Rang-Korrelationskoeffizient", "  Biserialer Rang-Korrelationskoeffizient"},
         .Vorgabe = "0"},
        Signifikanzfeld(),
        InGruppe("Voraussetzungen", Normalverteilungsfeld("  Normalverteilung:   Signifikanzniveau")),
        InGruppe("Voraussetzungen", Normalverteilungsniveau("option2")),
        {.Name = "Ausr",
         .Typ = Feldbeschreibung::Art::Haken,
         .Beschriftung = "  Keine Ausreißer:   Boxplot-Kriterien für extreme Ausreißer",
         .Vorgabe = "an",
         .Gruppe = "Voraussetzungen"},
        {.Name = "Mehrfachvergleiche",
         .Typ = Feldbeschreibung::Art::Auswahl,
         .Beschriftung = "Mehrfachkorrelationen",
         .Eintraege = {"  Nicht berücksichtigen", "  Korrektur nach Bonferroni", "  Korrektur nach Holm",
                       "  Korrektur nach Hochberg"},
         .Vorgabe = "3"},
    };
}

// Steps of the reading: the variables' sizes (the run of filled cells from row 1) and values; the
// variables after the first with fewer than 3 values are dropped.
std::optional<Mehrstichprobenfeld> VariablenLesen(Rechnung& r) {
    const Tabelle& t = r.Daten().Tabellen.at(0);
    // k becomes the last column with any filled cell, at least 1; the condition k < j stops
    // scanning a column once it is known to be filled. Example: cells only in columns 1, 2 and 4
    // give k = 4, and column 3 then fails the first-cell check below.
    int k = 1;
    for (int j = 1; j <= t.Spalten(); ++j)
        for (int i = 1; i <= t.Zeilen() && k < j; ++i)
            if (!t.Zelle(j, i).empty()) k = j;
    std::vector<int> groessen;
    for (int i = 1; i <= k; ++i) {
        const std::string nummer = std::to_string(i);
        // Every column up to k must start with a value, so an empty column between filled ones
        // ends the run.
        if (t.Zelle(i, 1).empty()) {
            r.Fehler({"Das erste Feld der " + nummer + ". Variable ist leer!", SeiteDaten});
            return std::nullopt;
        }
        bool luecke = false;
        // Only the run of values from row 1 is counted; luecke reports filled cells after a gap,
        // which are ignored with a hint.
        const int n = SpaltenLaenge(t, i, &luecke);
        if (luecke)
            r.Fragen().Hinweis("Die " + nummer + ". Variable enthält mindestens ein leeres Feld.\n\r" +
                               "Es werden nur die ersten " + std::to_string(n) + " Werte berücksichtigt.");
        groessen.push_back(n);
    }
    // The first variable with fewer than 3 values cuts off itself and all later ones, and after
    // the resize the loop condition ends the scan. Example: sizes 10, 8, 2, 9 keep the first two
    // variables; a short first or second variable leaves fewer than two and ends in the error
    // below.
    for (std::size_t i = 0; i < groessen.size(); ++i) {
        if (groessen[i] >= 3) continue;
        r.Fragen().Hinweis("Die " + std::to_string(i + 1) +
                           ". Variable enthält zu wenig Daten (mindestens 3 Werte erforderlich).\n\r"
                           "Es werden nur die Variablen davor berücksichtigt.");
        groessen.resize(i);
    }
    if (groessen.size() < 2) {
        r.Fehler({"Zu wenige Variablen vorhanden (mindestens 2 erforderlich)!", SeiteDaten});
        return std::nullopt;
    }
    Mehrstichprobenfeld feld;
    if (const auto fehler = ProbenUmwandeln(t, groessen, r.Format(), feld)) {
        r.Fehler(*fehler);
        return std::nullopt;
    }
    // A variable counts as without variance when no two neighbouring values differ over all its
    // values, not only over the first m of some pair; a single such variable stops the whole run.
    int ohneVarianz = 0;
    for (int i = 1; i <= feld.k(); ++i) {
        const std::span<const double> x = feld.Probe(i);
        bool varianz = false;
        for (std::size_t a = 1; a < x.size() && !varianz; ++a) varianz = x[a] != x[a - 1];
        ohneVarianz += !varianz;
    }
    if (ohneVarianz > 0) {
        r.Fehler({"Berechnung nicht durchführbar, da " + std::to_string(ohneVarianz) +
                      " Stichproben ohne Varianz!",
                  SeiteDaten});
        return std::nullopt;
    }
    return feld;
}

// The prerequisite checks of Pearson's coefficient. False when the user declines the switch to
// Spearman; `gewechselt` tells that he accepted it.
bool PearsonVoraussetzungen(Rechnung& r, const Mehrstichprobenfeld& feld, double niveauNV, bool& gewechselt) {
    // Asks the switch question with the collected variable numbers; on yes it sets gewechselt and
    // reports the switch, on no the caller ends the run.
    const auto entscheiden = [&](const std::string& gesammelt) {
        if (!r.Fragen().FrageJaNein(gesammelt + "nicht erfüllt!\n\r" + SpearmanFrage)) return false;
        gewechselt = true;
        r.Zeile("Daher wird der Spearman Rang-Korrelationskoeffizient für alle Variablen berechnet.");
        r.Leerzeile();
        return true;
    };
    // Sorted copies, indexed by variable number minus 1, feed both the normality tests and the
    // quartiles.
    std::vector<std::vector<double>> sortiert;
    for (int i = 1; i <= feld.k(); ++i) {
        std::vector<double> s(feld.Probe(i).begin(), feld.Probe(i).end());
        Sortiere(std::span<double>(s));
        sortiert.push_back(std::move(s));
    }
    if (r.An("Normal")) {
        // StandardNV 1 is labelled as the KS test with Lilliefors correction and any other value
        // as Shapiro-Wilk; the same value is passed to NormalitaetPruefen.
        const bool ks = r.Optionen().StandardNV == 1;
        const std::string test = ks ? "(KS-Test mit Lilliefors-Korrektur)." : "(Shapiro-Wilk-Test).";
        std::string gesammelt = "Voraussetzung Normalverteilung ist für Variable ";
        bool fehlt = false;
        // Every variable is tested before any question, so the message names all failing
        // variables, e.g. "Variable 2 5 ".
        for (int i = 1; i <= feld.k(); ++i)
            if (!VoraussetzungErfuellt(NormalitaetPruefen(sortiert[i - 1], r.Optionen().StandardNV).p,
                                       niveauNV)) {
                gesammelt += std::to_string(i) + " ";
                fehlt = true;
            }
        if (!fehlt) {
            r.Zeile("Voraussetzung univariate Normalverteilung ist für alle Variablen erfüllt " + test);
            r.Leerzeile();
        } else {
            r.Zeile(gesammelt + "nicht erfüllt " + test);
            if (!entscheiden(gesammelt)) return false;
        }
    }
    // Skipped once the user has accepted the switch, so no second question follows.
    if (r.An("Ausr") && !gewechselt) {
        std::string gesammelt = "Voraussetzung keine Ausreißer ist für Variable ";
        bool fehlt = false;
        for (int i = 1; i <= feld.k(); ++i) {
            const std::vector<double>& s = sortiert[i - 1];
            const Quartile q = QuartileBerechnen(s);
            const long double iqr = std::fabs(q.oben - q.unten);
            // A variable fails when its smallest or largest value lies more than three
            // interquartile ranges beyond the quartiles. Example: quartiles 10 and 20 give the
            // bounds -20 and 50.
            if (s.front() < q.unten - 3 * iqr || s.back() > q.oben + 3 * iqr) {
                gesammelt += std::to_string(i) + " ";
                fehlt = true;
            }
        }
        if (!fehlt) {
            r.Zeile("Voraussetzung keine Ausreißer in Daten ist für alle Variablen erfüllt.");
            r.Leerzeile();
        } else {
            r.Zeile(gesammelt + "nicht erfüllt.");
            if (!entscheiden(gesammelt)) return false;
        }
    }
    // True both when all checks pass and when the user accepted the switch.
    return true;
}

// The default branch names Spearman, which is also the measure after any switch.
std::string Koeffizientenname(Korrelationsmass mass) {
    switch (mass) {
        case Korrelationsmass::Pearson:
            return "Pearson Korrelationskoeffizient";
        case Korrelationsmass::Kendall:
            return "Kendall Rang-Korrelationskoeffizient";
        case Korrelationsmass::Biserial:
            return "Biserialer Rang-Korrelationskoeffizient";
        default:
            return "Spearman Rang-Korrelationskoeffizient";
    }
}

std::string Koeffizientenzeichen(Korrelationsmass mass) {
    switch (mass) {
        case Korrelationsmass::Pearson:
            return " r = ";
        case Korrelationsmass::Kendall:
            return " tau-b = ";
        case Korrelationsmass::Biserial:
            return " rbis = ";
        default:
            return " rs = ";
    }
}

// The scatter plot of each pair: its m points, the axes titled by the two variables.
std::vector<Diagramm> Streudiagramme(const Mehrstichprobenfeld& feld, const std::vector<Paarwert>& paare,
                                     const Formateinstellungen& format) {
    // One chart page per pair in pair order, including unsuitable or non-computable pairs; x holds
    // variable i and y variable j, each cut to the pair's m values.
    std::vector<Diagramm> seiten;
    for (const Paarwert& w : paare) {
        Diagramm d;
        d.AchseX = "Variable " + std::to_string(w.i);
        d.AchseY = "Variable " + std::to_string(w.j);
        d.Seitenname = "Variable " + std::to_string(w.i) + " und Variable " + std::to_string(w.j);
        Diagrammreihe reihe;
        reihe.Name = KorrelationReihe::Daten;
        for (int r = 0; r < w.m; ++r)
            reihe.Punkte.push_back(
                {feld.Probe(w.i)[static_cast<std::size_t>(r)], feld.Probe(w.j)[static_cast<std::size_t>(r)]});
        d.Punktreihen.push_back(std::move(reihe));
        AchsenSetzen(d, format);
        seiten.push_back(std::move(d));
    }
    return seiten;
}

}  // namespace

const Verfahren& TKorrelation::Beschreibung() {
    // Built on the first call and returned for every later call.
    static const Verfahren v{
        .Name = "Korrelation",
        .Fenstertitel = "Korrelationen",
        .Tabellen = {Variablentabelle()},
        .Felder = Korrelationsfelder(),
        .Hilfekontexte = {340, 341, 342, 343},
        .Rechnen = &TKorrelation::Rechnen,
        .Grafikseiten = {"Grafik"},
        .GrafikBlaettern = true,
        .Dialog = "KorrelationDialog",
    };
    return v;
}

Ergebnis TKorrelation::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    int test = r.Index("Test");
    // An out-of-range measure index falls back to Spearman, and an out-of-range
    // multiple-comparison index falls back to Hochberg.
    if (test < 0 || test > 3) test = 0;
    Korrelationsmass mass = static_cast<Korrelationsmass>(test);
    int mehrfach = r.Index("Mehrfachvergleiche");
    if (mehrfach < Keine || mehrfach > Hochberg) mehrfach = Hochberg;
    // The biserial coefficient offers Bonferroni alone.
    if (mass == Korrelationsmass::Biserial && mehrfach > Bonferroni) mehrfach = Bonferroni;

    const auto feld = VariablenLesen(r);
    if (!feld) return r.Ende();
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const bool pearson = mass == Korrelationsmass::Pearson;
    double niveauNV = 0;
    // The normality level is read only when Pearson is chosen and the normality check is on;
    // otherwise niveauNV stays 0 and is not used.
    if (pearson && r.An("Normal")) {
        const auto n = r.Niveau("option2");
        if (!n) return r.Ende();
        niveauNV = *n;
    }
    const double alpha = niveau->Wert;
    const int k = feld->k();
    // The number of pairs of k variables, e.g. k = 4 gives 6.
    const int paarzahl = k * (k - 1) / 2;

    if (r.Optionen().ZeigeHypothesen) {
        r.Zeile("Nullhypothese: Es besteht keine Korrelation zwischen den beiden betrachteten Variablen.");
        r.Zeile(
            "Alternativhypothese: Es besteht eine Korrelation zwischen den beiden betrachteten Variablen.");
        r.Leerzeile();
    }
    // With only two variables there is a single pair, so no adjustment is announced here or
    // applied below (see angepasst).
    if (k > 2) {
        static const char* const anpassung[] = {"erfolgt nicht.", "erfolgt gemäß Bonferroni.",
                                                "erfolgt gemäß Holm.", "erfolgt gemäß Hochberg."};
        r.Zeile("Insgesamt werden " + std::to_string(paarzahl) +
                " Korrelationen zwischen jeweils 2 Variablen durchgeführt.");
        r.Zeile(std::string("Eine Anpassung der Irrtumswahrscheinlichkeit ") + anpassung[mehrfach]);
        r.Leerzeile();
    }

    bool gewechselt = false;
    if (pearson && !PearsonVoraussetzungen(r, *feld, niveauNV, gewechselt)) return r.Ende();

    // Started after the prerequisite dialogue; only the Spearman and Kendall loop below checks it.
    Zeitlimit& limit = r.Limit();
    limit.Startzeit();

    std::vector<Paarwert> paare;
    // Pairs are laid out as (1,2), (1,3), …, (k-1,k); adjustment, report and charts all rely on
    // this same order.
    for (int i = 1; i < k; ++i)
        for (int j = i + 1; j <= k; ++j)
            paare.push_back({.i = i, .j = j, .m = std::min(feld->n(i), feld->n(j)), .k = {}});
    // Cuts both variables of a pair to its m values, so every coefficient function gets spans of
    // equal length.
    const auto werte = [&](int v, const Paarwert& w) {
        return feld->Probe(v).first(static_cast<std::size_t>(w.m));
    };

    if (pearson && !gewechselt) {
        // The first non-computable pair (a variable constant over the pair's values) stops this
        // loop. On yes every pair is recomputed by Spearman below, overwriting the Pearson values
        // already stored; on no the run ends.
        for (Paarwert& w : paare) {
            const auto p = PearsonKorrelation(werte(w.i, w), werte(w.j, w));
            if (p) {
                w.k = *p;
                continue;
            }
            if (!r.Fragen().FrageJaNein(
                    std::string(
                        "Berechnung des Pearson Korrelationskoeffizienten mathematisch nicht möglich!\n\r") +
                    SpearmanFrage)) {
                r.Zeile("Berechnung des Pearson Korrelationskoeffizienten ist mathematisch nicht möglich.");
                return r.Ende();
            }
            gewechselt = true;
            break;
        }
    }

    if (mass == Korrelationsmass::Biserial) {
        // A variable is dichotomous when it has exactly two distinct values over all its values.
        std::vector<bool> dichotom;
        int zahl = 0;
        for (int i = 1; i <= k; ++i) {
            dichotom.push_back(Dichotom(feld->Probe(i)));
            zahl += dichotom.back();
        }
        // No dichotomous variable offers the switch, and only dichotomous variables end the run. A
        // mix computes just the pairs of one dichotomous and one other variable.
        if (zahl == 0) {
            if (!r.Fragen().FrageJaNein(
                    std::string("Keine der Stichproben besteht aus dichotomen Daten!\n\r") + SpearmanFrage)) {
                r.Zeile("Daten sind für biserialen Rang-Korrelationskoeffizienten nicht geeignet.");
                return r.Ende();
            }
            gewechselt = true;
        } else if (zahl == k) {
            r.Zeile("Es sind ausschließlich Stichproben mit dichotomen Daten vorhanden!");
            r.Zeile("Daten für biserialen Rang-Korrelationskoeffizienten nicht geeignet.");
            return r.Ende();
        } else {
            for (Paarwert& w : paare) {
                const bool di = dichotom[w.i - 1], dj = dichotom[w.j - 1];
                if (di == dj) {
                    w.ungeeignet = true;
                    continue;
                }
                // The dichotomous variable always goes first, because BiserialeKorrelation splits
                // the ranks of its second argument by its first.
                w.k =
                    di ? BiserialeKorrelation(werte(w.i, w), werte(w.j, w), alpha, r.Optionen(), r.Format())
                       : BiserialeKorrelation(werte(w.j, w), werte(w.i, w), alpha, r.Optionen(), r.Format());
            }
        }
    }

    // Reached with gewechselt from Pearson or biserial. Every pair is then computed by Spearman,
    // and no pair is marked unsuitable because those flags are set only in the mixed biserial
    // case.
    if (gewechselt) mass = Korrelationsmass::Spearman;
    if (mass == Korrelationsmass::Spearman || mass == Korrelationsmass::Kendall) {
        // Passed to every pair's computation, since the coefficient functions take their exact
        // rank distributions from it.
        Korrelationsverteilungen verteilungen;
        for (std::size_t t = 0; t < paare.size(); ++t) {
            Paarwert& w = paare[t];
            w.k = mass == Korrelationsmass::Spearman
                      ? SpearmanKorrelation(werte(w.i, w), werte(w.j, w), verteilungen)
                      : KendallKorrelation(werte(w.i, w), werte(w.j, w), verteilungen);
            // Fraction of pairs done, e.g. 0.5 after 3 of 6 pairs.
            limit.Fortschritt(static_cast<double>(t + 1) / static_cast<double>(paare.size()));
            // After the last pair nothing is left to save.
            if (t + 1 < paare.size() && limit.Anhalten()) {
                // On a stop no pair result is printed; the run ends with the count of finished
                // pairs.
                r.Zeile(limit.Abbruchsatz("Berechnung"));
                r.Zeile("Bislang wurden " + std::to_string(t + 1) + " von insgesamt " +
                        std::to_string(paarzahl) + " Paarvergleichen durchgeführt.");
                return r.Ende();
            }
        }
    }

    // The adjustment over the pairs that have an error probability (for the biserial coefficient the
    // mixed pairs).
    std::vector<double> P;
    // P holds p values in pair order for exactly the pairs that the report below does not skip, so
    // B[b++] there stays aligned with the right pair.
    for (const Paarwert& w : paare)
        if (!w.ungeeignet && w.k.berechenbar) P.push_back(w.k.p);
    std::vector<double> B;
    // Bonferroni multiplies by the number of tested pairs, not by paarzahl, and caps the result at
    // 1: with 6 pairs, p = 0.01 becomes 0.06.
    if (mehrfach == Bonferroni)
        for (const double p : P) B.push_back(std::min(1.0, static_cast<double>(P.size()) * p));
    else if (mehrfach == Holm)
        B = paarvergleich::HolmAnpassen(P, alpha);
    else if (mehrfach == Hochberg)
        B = paarvergleich::HochbergAnpassen(P, alpha);
    // With two variables B is computed but not used, and the raw p is reported.
    const bool angepasst = mehrfach != Keine && k > 2;

    const std::string name = Koeffizientenname(mass);
    std::size_t b = 0;
    for (Paarwert& w : paare) {
        r.Zeile("Korrelation zwischen Variable " + std::to_string(w.i) + " und Variable " +
                std::to_string(w.j) + ":");
        if (r.Optionen().ZeigeStichprobengroesse)
            r.Zeile("     Bei der Auswertung wurde eine Stichprobengröße von jeweils n = " +
                    std::to_string(w.m) + " berücksichtigt.");
        if (w.ungeeignet || !w.k.berechenbar) {
            r.Zeile("     " + name +
                    (w.ungeeignet ? ": ungeeignete Daten" : ": nicht berechenbar (keine Varianz)"));
            r.Leerzeile();
            continue;
        }
        r.Zeile("     " + name + Koeffizientenzeichen(mass) + r.Pruef(w.k.Koeffizient));
        bool signifikant = false;
        if (angepasst) {
            const double p = B[b++];
            // The sentinel paarvergleich::Ungeprueft carries no p value; it is reported as surely
            // significant under Hochberg and surely not significant under Holm.
            if (p == paarvergleich::Ungeprueft) {
                signifikant = mehrfach == Hochberg;
                r.Zeile(std::string("     Korrigiertes p' (zweiseitig) ist sicher ") +
                        (signifikant ? "signifikant" : "nicht signifikant"));
            } else {
                signifikant = NullhypotheseVerwerfen(p, alpha);
                r.Zeile("     Korrigiertes p' (zweiseitig) = " + r.Irrtum(p));
            }
        } else {
            signifikant = NullhypotheseVerwerfen(w.k.p, alpha);
            // "Exaktes" marks a p value the coefficient function took from an exact distribution.
            r.Zeile(std::string("     ") + (w.k.exakt ? "Exaktes " : "") +
                    "p (zweiseitig) = " + r.Irrtum(w.k.p));
        }
        if (r.Optionen().ZeigeHypothesen) {
            const double c = w.k.Koeffizient;
            // A coefficient within ToleranzOhneEinheit of 0 gets no sign word, so it is called
            // neither positive nor negative.
            const std::string art = std::fabs(c) <= ToleranzOhneEinheit ? "" : c > 0 ? "positive " : "negative ";
            r.Zeile("     Bei einem Signifikanzniveau von " + niveau->Text +
                    (signifikant ? " besteht eine signifikante " + art + "Korrelation."
                                 : " ist die " + art + "Korrelation nicht signifikant."));
        }
        r.Leerzeile();
    }

    Ergebnis ergebnis = r.Ende();
    // The charts are added only on this full path; every early return ends without them.
    ergebnis.Diagramme = Streudiagramme(*feld, paare, eingabe.Format);
    return ergebnis;
}

}  // namespace vek
