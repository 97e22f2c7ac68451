/*
 * Defines the two randomization-test procedures, unpaired and paired: their dialog descriptions
 * and their Rechnen entry points. Rechnen reads and checks the samples and levels. For the
 * unpaired test it may check normality and offer a distribution-free statistic. It then hands over
 * to UngepaartRandomisieren or GepaartRandomisieren. Those ask for the number of rearrangements,
 * run the engine and append its lines to the report. When the user goes back from that question,
 * the report page is kept unchanged.
 */
#include "kern/verfahren/zwei_stichproben/randomisierungstests.h"

#include <array>

#include "kern/numerik/sortieren.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"
#include "kern/verfahren/zwei_stichproben/randomisierung.h"

namespace vek {

namespace {

constexpr int HoechstensWerte = 1000;  // both samples together
const char* const ZuWenig = "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!";

// The level of the prerequisite, captioned "Signifikanzniveau" beside its box.
Feldbeschreibung Voraussetzungsniveau() {
    Feldbeschreibung f = Normalverteilungsniveau("option2");
    f.Beschriftung = "Signifikanzniveau";
    return f;
}

}  // namespace

bool UngepaartRandomisieren(Rechnung& r, const std::vector<double>& x, const std::vector<double>& y, int k,
                            bool einseitig, double alpha) {
    // The vectors are 1-based with element 0 unused, so each sample size is the size minus one.
    const int n1 = static_cast<int>(x.size()) - 1, n2 = static_cast<int>(y.size()) - 1;
    const std::int32_t ppmax = AnzahlAufteilungen(n1, n2);
    const auto R = AnzahlErfragen(r.Fragen(), ppmax, r.Format());
    // An empty answer means the user went back from the question; nothing has been appended yet.
    if (!R) return false;
    // Copies x with its unused element 0, then appends y from index 1. The pool stays 1-based and
    // holds sample 1 at 1..n1 and sample 2 at n1+1..n1+n2.
    Einstichprobefeld pool(x);
    pool.insert(pool.end(), y.begin() + 1, y.end());
    RandomisierungUngepaart(pool, n1, n2, k, ppmax, *R, einseitig, alpha, r.Optionen(), r.Format(), r.Limit())
        .Anhaengen(r);
    return true;
}

bool GepaartRandomisieren(Rechnung& r, const Zweistichprobenfeld& paare, int k, bool einseitig,
                          double alpha) {
    const int n = static_cast<int>(paare.Zeile1.size()) - 1;
    const std::int32_t ppmax = AnzahlVorzeichenmuster(n);
    const auto R = AnzahlErfragen(r.Fragen(), ppmax, r.Format());
    if (!R) return false;
    RandomisierungGepaart(paare, n, k, einseitig, ppmax, *R, alpha, r.Optionen(), r.Format(), r.Limit())
        .Anhaengen(r);
    return true;
}

const Verfahren& TRandom_U::Beschreibung() {
    // The order of the "Test" items is the statistic index k passed on to the engine (0 mean
    // through 5 interquartile range). The default "2" selects mean placements.
    static const Verfahren v{
        .Name = "Random_U",
        .Fenstertitel = "Randomisierungstest für ungepaarte Stichproben",
        .Tabellen = {{.Spalten = 2, .Zeilen = 998, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(),
                   {.Name = "Test",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Test auf Unterschied in der",
                    .Eintraege = {"  zentralen Lage:  Mittelwert  (traditionell)",
                                  "  zentralen Lage:  Median",
                                  "  zentralen Lage:  mittlere Platzierung  (v.a. bei n1 ≈ n2)",
                                  "  Streuung:  Varianz  (traditionell)", "  Streuung:  Varianz  (empfohlen)",
                                  "  Streuung:  Interquartilbereich"},
                    .Vorgabe = "2"},
                   Signifikanzfeld(),
                   InGruppe("Voraussetzung", Normalverteilungsfeld("  Normalverteilung:")),
                   InGruppe("Voraussetzung", Voraussetzungsniveau())},
        .Hilfekontexte = {140, 141, 142},
        .Rechnen = &TRandom_U::Rechnen,
        .Dialog = "RandomUDialog",
    };
    return v;
}

Ergebnis TRandom_U::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto x = r.Spalte(1, {"Die erste Stichprobe enthält mindestens ein leeres Feld.", 2, ZuWenig});
    if (!x) return r.Ende();
    const auto y = r.Spalte(2, {"Die zweite Stichprobe enthält mindestens ein leeres Feld.", 2, ZuWenig});
    if (!y) return r.Ende();
    const int n1 = static_cast<int>(x->size()) - 1;
    const int n2 = static_cast<int>(y->size()) - 1;
    // The limit applies to both samples together. For example, n1 = 600 and n2 = 401 is refused,
    // though each is small enough on its own.
    if (n1 + n2 > HoechstensWerte) {
        r.Fehler({"Zu viele Daten (insgesamt höchstens " + std::to_string(HoechstensWerte) + " Werte)!",
                  SeiteUnveraendert});
        return r.Ende();
    }
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    const bool normal = r.An("Normal");
    std::optional<Signifikanzniveau> niveauNormal;
    // The prerequisite's level is read only when the normality check is switched on; a missing
    // level ends the calculation.
    if (normal) {
        niveauNormal = r.Signifikanz("option2");
        if (!niveauNormal) return r.Ende();
    }
    int k = r.Index("Test");

    // The check runs only for the mean and the two variance statistics. Medians, placements and
    // interquartile ranges never trigger it.
    if (normal && NormalverteilungNoetig(k)) {
        std::array<bool, 2> je{};
        if (!VoraussetzungNormalverteilung(r, EinsBisN(*x, static_cast<std::size_t>(n1)),
                                           EinsBisN(*y, static_cast<std::size_t>(n2)), *niveauNormal,
                                           ZweiStichprobenKopf, &je)) {
            // A sample is named when its je entry is false. For example, je = {true, false} gives
            // "2 ", so only sample 2 is reported.
            const std::string welche = std::string(je[0] ? "" : "1 ") + (je[1] ? "" : "2 ");
            const std::string ersatz = k == 0 ? "die mittlere Platzierung" : "der Interquartilbereich";
            if (!rueckfragen.FrageJaNein("Voraussetzung Normalverteilung ist für Stichprobe " + welche +
                                         "nicht erfüllt!\n\rSoll " + ersatz +
                                         " als Prüfgröße verwendet werden?"))
                return r.Ende();
            // The mean (0) is replaced by mean placements (2), and either variance statistic (3 or
            // 4) by the interquartile range (5). This matches the text of the question.
            k = k == 0 ? 2 : 5;
        }
    }

    // A false result means the user went back from the count question, so the page is kept as it
    // was.
    if (!UngepaartRandomisieren(r, *x, *y, k, EinseitigGefragt(r), *alpha)) r.SeiteBehalten();
    return r.Ende();
}

const Verfahren& TRandom_A::Beschreibung() {
    static const Verfahren v{
        .Name = "Random_A",
        .Fenstertitel = "Randomisierungstest für gepaarte Stichproben",
        .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(),
                   {.Name = "Test",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Test auf Unterschiede in der",
                    .Eintraege = {"  zentralen Lage", "  Streuung"},
                    .Vorgabe = "0"},
                   Signifikanzfeld()},
        .Hilfekontexte = {170, 171, 172},
        .Rechnen = &TRandom_A::Rechnen,
    };
    return v;
}

Ergebnis TRandom_A::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto paare = r.Paare(1, 2);
    if (!paare) return r.Ende();
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();
    // Here k = 0 tests location by sign reversals of the differences, and k = 1 tests spread by
    // exchanging x and y within pairs.
    if (!GepaartRandomisieren(r, *paare, r.Index("Test"), EinseitigGefragt(r), *alpha)) r.SeiteBehalten();
    return r.Ende();
}

}  // namespace vek
