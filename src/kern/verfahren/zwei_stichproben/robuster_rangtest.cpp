/*
 * Runs the robust rank-order test on two samples and writes its report into numbered slots of a
 * Zeilenpuffer, which callers copy out as slots 1 to 27. RobusterRangtest first writes the sample
 * header and computes the placement statistic Û. It then uses the number of splits C(n1 + n2, n1)
 * to decide whether the tail probabilities are counted exactly or taken from the normal
 * distribution. Last, it lays out one two-sided block or two one-sided blocks. RobusteAlternative
 * puts an introductory line before the same slots for use inside other procedures, and
 * TRobust_Rang offers the test as a procedure of its own.
 */
#include "kern/verfahren/zwei_stichproben/robuster_rangtest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/normal.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zwei_stichproben/ungepaart.h"

namespace vek {

namespace {

// Up to this many pooled values the number of splits is computed; beyond it stands for "very many".
constexpr int AufteilungenZaehlbarBis = 263;

// The one-sided hypotheses in the grid's order: "erste" and "zweite" name the grid's columns, so
// they change places when the engine's rows are exchanged.
std::vector<std::string> Einseitig(int nummer, bool vertauscht) {
    // Only number 1 compares with "größer"; any other number uses "kleiner". Example: Einseitig(1,
    // false) gives a = "zweiten" and b = "ersten", so the alternative reads "Die Werte der zweiten
    // Stichprobe sind größer als die der ersten."; with vertauscht the two words change places.
    const std::string n = std::to_string(nummer);
    const char* const vergleich = nummer == 1 ? "größer" : "kleiner";
    const std::string a = vertauscht ? "ersten" : "zweiten", b = vertauscht ? "zweiten" : "ersten";
    return {"Nullhypothese " + n + ": Die beiden Stichproben unterscheiden sich nicht in ihren Medianen;",
            "                bzw. die Werte der " + b + " Stichprobe sind " + vergleich + " als die der " +
                a + ".",
            "Alternativhypothese " + n + ": Die Werte der " + a + " Stichprobe sind " + vergleich +
                " als die der " + b + "."};
}

// The two slots of the statistic.
std::vector<std::string> Pruefgroessenzeilen(const Rangtestergebnis& e, bool vertauscht,
                                             const Zahlformat& zahl) {
    // The second slot is marked unused, so both branches return two lines and the block built from
    // them has the same shape.
    if (e.Statistik.Definiert()) return {"     Prüfgröße Û = " + zahl.Pruef(e.U), Zeilenpuffer::Unbenutzt};
    // Complete separation: Û > 0 when row 1 lies below row 2.
    const bool ersteUnten = (e.U > 0) != vertauscht;
    // The != flips the sign's meaning when the rows were exchanged, so the message names the
    // grid's columns. Example: U > 0 with vertauscht false gives ersteUnten true and the first
    // message.
    return {"     Prüfgröße Û ist für die vorliegenden Stichproben nicht definiert.",
            ersteUnten ? "     Alle Werte der ersten Stichprobe sind kleiner als die der zweiten."
                       : "     Alle Werte der zweiten Stichprobe sind kleiner als die der ersten."};
}

}  // namespace

// Fills the result in a fixed order: the header, then Û and its tail probabilities, then the
// report slots from 7 on, which depend on one- or two-sided questioning and on whether hypotheses
// are shown.
Rangtestergebnis RobusterRangtest(std::span<const double> x, std::span<const double> y, bool einseitig,
                                  double alpha, bool vertauscht, const GlobaleOptionen& optionen,
                                  const Formateinstellungen& format) {
    Rangtestergebnis e;
    Zeilenpuffer& z = e.Ergebniszeilen;
    const Zahlformat zahl(optionen, format);
    Stichprobenkopf(z, x, y, vertauscht, optionen, zahl);

    e.Statistik = RobustePruefgroesse(x, y);
    e.U = static_cast<double>(e.Statistik.Wert());
    const int N = static_cast<int>(x.size() + y.size());
    // Above 263 values the binomial coefficient is not computed; 1e8 is above RobustExaktBis, so
    // such data always take the normal branch. Example: n1 = n2 = 10 gives C(20, 10) = 184756,
    // which is exact; n1 = n2 = 12 gives 2704156, which uses the approximation.
    e.Aufteilungen = N <= AufteilungenZaehlbarBis
                         ? static_cast<double>(Binomialkoeffizient(N, static_cast<int>(x.size())))
                         : 1e8;
    e.exakt = e.Aufteilungen < RobustExaktBis;
    if (e.exakt) {
        const RobusteVerteilung v = RobusteVerteilungExakt(x, y);
        // The tail probabilities are the counts of splits whose statistic is at least or at most
        // the observed one, divided by all splits.
        e.po = static_cast<double>(v.Mindestens) / static_cast<double>(v.Aufteilungen);
        e.pu = static_cast<double>(v.Hoechstens) / static_cast<double>(v.Aufteilungen);
    } else {
        // An undefined Û (complete separation) puts all mass in one tail: pu becomes 1 for
        // positive U and 0 otherwise, and po is its complement.
        e.pu = e.Statistik.Definiert() ? NormalVerteilung(e.U) : (e.U > 0 ? 1.0 : 0.0);
        e.po = 1 - e.pu;
    }
    e.p1 = e.po;
    e.p2 = e.pu;
    // The two-sided p doubles the tail on Û's side, capped at 1. Example: U = -1.2 approximated
    // gives pu ≈ 0.115 and p ≈ 0.23.
    e.p = std::min(1.0, 2 * (e.U <= 0 ? e.pu : e.po));

    const bool hypothesen = optionen.ZeigeHypothesen;
    const Signifikanzniveau niveau = Signifikanzniveau::Allgemein(alpha, format.Dezimaltrenner);
    const std::string art = e.exakt ? " (exakt) = " : " (Näherung) = ";
    const std::vector<std::string> pruef = Pruefgroessenzeilen(e, vertauscht, zahl);
    // Each block gets the statistic slots followed by its own p line, so all blocks share the same
    // statistic text.
    const auto mitP = [&](const std::string& pZeile) {
        std::vector<std::string> zeilen = pruef;
        zeilen.push_back(pZeile);
        return zeilen;
    };
    if (einseitig) {
        if (hypothesen) {
            z.Setzen(7, EinseitigeEinleitung);
            z.Setzen(8, "");
        }
        // BlockSetzen's return value becomes the slot of the blank line, so the second block
        // starts right after the first however many lines the first used.
        const int weiter =
            BlockSetzen(z, 9,
                        {Einseitig(1, vertauscht),
                         mitP("     Einseitige Irrtumswahrscheinlichkeit p1" + art + zahl.Irrtum(e.p1)), e.p1,
                         "Nullhypothese 1"},
                        niveau, hypothesen);
        z.Setzen(weiter, "");
        BlockSetzen(z, weiter + 1,
                    {Einseitig(2, vertauscht),
                     mitP("     Einseitige Irrtumswahrscheinlichkeit p2" + art + zahl.Irrtum(e.p2)), e.p2,
                     "Nullhypothese 2"},
                    niveau, hypothesen);
    } else {
        z.Setzen(7, "Zweiseitige Fragestellung:");
        BlockSetzen(z, 8,
                    {{MedianeGleich, MedianeVerschieden},
                     mitP("     Zweiseitige Irrtumswahrscheinlichkeit p" + art + zahl.Irrtum(e.p)),
                     e.p,
                     "Nullhypothese"},
                    niveau, hypothesen, true);
    }
    return e;
}

void RobusteAlternative(Rechnung& r, std::span<const double> x, std::span<const double> y, bool einseitig,
                        double alpha, bool vertauscht) {
    r.Zeile("Als Alternative wird der robuste Rangtest durchgeführt.");
    r.Leerzeile();
    // Only slots 1 to 27 of the engine's buffer are copied into the calculation.
    r.Zeilen(RobusterRangtest(x, y, einseitig, alpha, vertauscht, r.Optionen(), r.Format()).Ergebniszeilen, 1,
             27);
}

// The description is built once as a function-local static and returned by reference on every
// call.
const Verfahren& TRobust_Rang::Beschreibung() {
    static const Verfahren v{
        .Name = "Robust_Rang",
        .Fenstertitel = "Robuster Rangtest",
        .Tabellen = {{.Spalten = 2, .Zeilen = 998, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(), Signifikanzfeld()},
        .Hilfekontexte = {120, 121, 122},
        .Rechnen = &TRobust_Rang::Rechnen,
    };
    return v;
}

Ergebnis TRobust_Rang::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto proben = GroessereZuerst(r, 3);
    if (!proben) return r.Ende();
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    // vertauscht comes from GroessereZuerst, so the engine reports sizes and hypotheses in the
    // grid's column order even when the rows were exchanged.
    const Rangtestergebnis e = RobusterRangtest(proben->Zeile1(), proben->Zeile2(), EinseitigGefragt(r),
                                                *alpha, proben->vertauscht, r.Optionen(), r.Format());
    r.Zeilen(e.Ergebniszeilen, 1, 27);
    return r.Ende();
}

}  // namespace vek
