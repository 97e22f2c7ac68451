/*
 * Computes the "Lineare Regression" procedure. Beschreibung builds the dialog description once and
 * points it at Rechnen. Rechnen reads the pairs and, if chosen, merges equal x values. It then
 * loops: fit the least-squares line, check the prerequisites on the residuals, and on outliers ask
 * whether to stop, remove them and refit, or run the LMS line. The chosen line ends up in `linie`,
 * which feeds the value table and the chart segment after the report is closed.
 */
#include "kern/verfahren/zusammenhang/lin_reg.h"

#include <algorithm>

#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zusammenhang/lms.h"
#include "kern/verfahren/zusammenhang/regressionsgerade.h"
#include "kern/verfahren/zusammenhang/wertetabelle.h"

namespace vek {

const Verfahren& TLin_Reg::Beschreibung() {
    // The lambda runs only on the first call, and later calls return the same object. Its fields
    // are the significance field, then the prerequisite fields, then the regression extras.
    static const Verfahren v = [] {
        std::vector<Feldbeschreibung> felder = {Signifikanzfeld()};
        for (auto& f : Voraussetzungsfelder()) felder.push_back(std::move(f));
        for (auto& f : Regressionszusatzfelder("  Wertetabelle für Regressionsgerade"))
            felder.push_back(std::move(f));
        return Verfahren{
            .Name = "Lin_Reg",
            .Fenstertitel = "Lineare Regression",
            .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"unabh. Var.", "abh. Var."}}},
            .Felder = std::move(felder),
            .Hilfekontexte = {910, 911, 912, 913, 914},
            .Rechnen = &TLin_Reg::Rechnen,
            .Grafikseiten = {"Grafik"},
            .Ergebnistabellen = {"Wertetabelle"},
            .Ergebnisformen = {Wertetabellenform()},
        };
    }();
    return v;
}

namespace {

// Both the check at the start and the check after outlier removal use this message, so both keep
// the same minimum of 4 pairs.
const char* const ZuWenig = "Zu wenig Daten (mindestens 4 Werte erforderlich)!";

// x as the value table writes it: general notation.
std::vector<std::string> AllgemeineTexte(const std::vector<double>& x, char trenner) {
    std::vector<std::string> t;
    for (const double v : x) t.push_back(Allgemein(v, trenner));
    return t;
}

}  // namespace

Ergebnis TLin_Reg::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& daten = eingabe.Tabellen.at(0);
    const char trenner = eingabe.Format.Dezimaltrenner;
    std::vector<double> x, y;
    // Unequal counts, empty cells or fewer than 4 pairs make PaareEinlesen return false, and the
    // report written so far is returned.
    if (!PaareEinlesen(r,
                       {"Es liegen nicht gleich viele Daten vor.",
                        "Die Daten enthalten mindestens ein leeres Feld.", 4, ZuWenig},
                       x, y))
        return r.Ende();
    // This is the pair count before merging. It is used for the original sample-size line and for
    // YNachkommastellen over the table rows.
    const int gelesen = static_cast<int>(x.size());
    // Merging runs only when Multiple_x has index 1. `ersetzt` is true only if values were
    // actually replaced, and only then can the count have dropped below 4.
    const bool ersetzt = r.Index("Multiple_x") == 1 && GleicheXZusammenfassen(x, y);
    if (ersetzt && x.size() < 4) {
        r.Fehler(
            {"Zu wenig Daten nach Ersatz gleichgroßer Werte\n\rder unabhängigen Variablen durch den "
             "Mittelwert.",
             SeiteDaten});
        return r.Ende();
    }
    const auto einstellungen = GeradeneinstellungenLesen(r);
    if (!einstellungen) return r.Ende();
    const Regressionsvoraussetzungen* voraus = &einstellungen->Voraussetzungen;
    const Geradenoptionen& optionen = einstellungen->Optionen;
    // With fixed decimals the y digits come from NachkommaIrrtum; otherwise they are derived from
    // column 2 of the table over `gelesen` rows.
    const int yStellen = optionen.FesteStellen ? r.Optionen().NachkommaIrrtum
                                               : YNachkommastellen(daten, 2, gelesen, eingabe.Format);
    std::optional<std::pair<long double, long double>> linie;  // a, b of the line given
    // The loop repeats only through `continue` after outliers are removed, so the fit and all
    // checks run again on the reduced data. Every other path leaves by break or return.
    for (;;) {
        const Geradenanpassung g = GeradeAnpassen(x, y);
        const int n = g.n;
        // A constant y is reported as the line y = y[0] + 0 x without any prerequisite checks, and
        // it still reaches the value table and the chart.
        if (g.YKonstant()) {
            r.Zeile(Stichprobengroessezeile(n));
            r.Leerzeile();
            r.Zeile("Sonderfall: abhängige Variable ist Konstante");
            r.Zeile("Lineare Regressionsgerade: y = a + b x");
            r.Zeile("     y = " + r.Pruef(y[0]) + " + 0 x");
            linie = {y[0], 0};
            break;
        }
        // With a zero x or y spread no slope exists. The report ends here with no value table and
        // no chart.
        if (g.SxxStrich == 0 || g.SyyStrich == 0) {
            r.Zeile(g.SxxStrich == 0 ? "Berechnung mathematisch nicht möglich! (1)"
                                     : "Berechnung mathematisch nicht möglich! (2)");
            return r.Ende();
        }
        if (r.Optionen().ZeigeStichprobengroesse) {
            if (ersetzt) {
                r.Zeile("Größe der Ausgangsstichprobe = " + std::to_string(gelesen));
                r.Zeile("Es traten jedoch gleichgroße Werte der unabhängigen Variablen auf.");
                r.Zeile(
                    "Die entsprechenden Werte der abhängigen Variablen wurden durch den Mittelwert ersetzt.");
            }
            r.Zeile(Stichprobengroessezeile(n));
            r.Leerzeile();
        }
        // Each prerequisite check writes its own lines, and all enabled checks must pass for
        // `erfuellt` to stay true.
        const std::vector<double> e = Residuen(g, x, y);
        bool erfuellt = true;
        if (voraus->Normal)
            erfuellt &= NormalverteilungDerResiduen(r, e, *voraus->Normal, r.Optionen().StandardNV);
        if (voraus->Unabhaengig) erfuellt &= KeineAutokorrelation(r, e, *voraus->Unabhaengig);
        if (voraus->Homo) erfuellt &= Homoskedastizitaet(r, x, e, *voraus->Homo);
        // Abbrechen is the default, so when no outlier question is asked, the branch after this
        // block depends only on `erfuellt` and `ausreisser`.
        Vorgehen vorgehen = Vorgehen::Abbrechen;
        bool ausreisser = false;
        if (voraus->Ausreisser) {
            ausreisser = !OhneAusreisser(x, y);
            r.Zeile(std::string("Voraussetzung keine Ausreißer ist ") +
                    (ausreisser ? "nicht erfüllt." : "erfüllt."));
            if (ausreisser) {
                // The question is told whether the other prerequisites held. The answer selects
                // removal, median regression, or anything else, which ends without a line.
                vorgehen = rueckfragen.WeiteresVorgehen(
                    {{"Die Ausgangsdaten enthalten Ausreißer.", "Wie soll weiter vorgegangen werden?"},
                     erfuellt,
                     true});
                if (vorgehen == Vorgehen::Entfernen) {
                    const int k = AusreisserEntfernen(x, y);
                    r.Zeile("Es wurden insgesamt " + std::to_string(k) + " Wertepaare entfernt.");
                    r.Leerzeile();
                    // Too few pairs left for a line with n - 2 degrees of freedom: stop as at the start.
                    if (x.size() < 4) {
                        r.Abbruchmeldung(ZuWenig);
                        return r.Ende();
                    }
                    continue;
                }
                if (vorgehen == Vorgehen::MedianRegression) {
                    r.Leerzeile();
                    r.Zeile("Als Alternative wird eine Least Median of Squares Regression durchgeführt");
                    r.Zeile(
                        "mit Anpassung des Achsenabschnitts durch eindimensionales LMS Location Estimate.");
                    r.Leerzeile();
                    // total = C(n,2); for example n = 6 gives 15. Setting R = total makes
                    // LmsSuchen evaluate every pair in order instead of a random sample.
                    const std::int64_t total = static_cast<std::int64_t>(n) * (n - 1) / 2;
                    LmsAufruf aufruf{.Anpassen = true,
                                     .FesteStellen = optionen.FesteStellen,
                                     .Total = total,
                                     .R = total,
                                     .Standardisieren = false};
                    const LmsErgebnis lms = LmsRegression(x, y, aufruf, r, r.Limit());
                    // The range of copied lines depends on whether the LMS search finished.
                    r.Zeilen(lms.Zeilen, 1, lms.vollstaendig ? 13 : 5);
                    if (lms.vollstaendig) {
                        linie = {lms.Achsenabschnitt, lms.Steigung};
                    } else {
                        // Stopped: a and b keep their least-squares values, and the report says
                        // which line the value table and the chart show.
                        linie = {g.a, g.b};
                        r.Leerzeile();
                        r.Zeile("Wertetabelle und Grafik zeigen die Regressionsgerade nach der Methode der");
                        r.Zeile("kleinsten Quadrate.");
                    }
                }
            }
            r.Leerzeile();
        }
        // The least-squares report and line appear only when every prerequisite held and no
        // outliers remain. After LMS, `linie` keeps the LMS line and no "nicht angegeben" line is
        // written.
        if (erfuellt && !ausreisser) {
            GeradeBerichten(r, g, e, optionen);
            linie = {g.a, g.b};
        } else if (vorgehen != Vorgehen::MedianRegression) {
            r.Zeile("Regressionsgerade wird nicht angegeben.");
        }
        break;
    }

    // The report is closed first, and the table and chart are then attached to the returned
    // Ergebnis.
    Ergebnis ergebnis = r.Ende();
    std::vector<Punkt> strecke;
    if (linie) {
        // The first column is x in general notation, and a and b come from the chosen line.
        const Wertetabelle tafel = WertetabelleFuellen(AllgemeineTexte(x, trenner), linie->first,
                                                       linie->second, yStellen, eingabe.Format);
        if (r.An("Wertetabelle")) ergebnis.Ergebnistabellen.push_back(tafel.Tafel);
        // The segment runs from the smallest to the largest x. Without a line `strecke` stays
        // empty and the chart shows only the data.
        const auto [kleinster, groesster] = std::minmax_element(x.begin(), x.end());
        for (const double v : {*kleinster, *groesster})
            strecke.push_back({v, static_cast<double>(linie->first + linie->second * v)});
    }
    ergebnis.Diagramme.push_back(
        Geradendiagramm(x, y, LinRegReihe::Daten, strecke, LinRegReihe::Gerade, eingabe.Format));
    return ergebnis;
}

}  // namespace vek
