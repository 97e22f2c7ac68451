/*
 * Reads two columns of category frequencies, checks them and runs the extended Fisher test on
 * them. Beschreibung holds the static description: one 2 x 20 table and a significance field.
 * Rechnen, reached through that description, builds a Rechnung from it, fixes the number of
 * categories and validates every count before building the table. It ends through r.Ende() on each
 * path.
 */
#include "kern/verfahren/haeufigkeiten/exakt_fisher.h"

#include <cmath>
#include <limits>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/haeufigkeiten/fisher_erweiterung.h"

namespace vek {

const Verfahren& TExaktFisher::Beschreibung() {
    static const Verfahren v{
        .Name = "ExaktFisher",
        .Fenstertitel = "Extension des Fisher-Tests",
        .Tabellen = {{.Spalten = 2,
                      .Zeilen = 20,
                      .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"},
                      .Zeilenkopf = "Kategorie "}},
        .Felder = {Signifikanzfeld()},
        .Hilfekontexte = {100, 101, 102},
        .Rechnen = &TExaktFisher::Rechnen,
    };
    return v;
}

Ergebnis TExaktFisher::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& t = eingabe.Tabellen.at(0);
    // Categories: rows down to the first with an empty cell.
    int c = 0;
    bool ungleich = false;
    while (c < t.Zeilen()) {
        const bool leer1 = t.Zelle(1, c + 1).empty(), leer2 = t.Zelle(2, c + 1).empty();
        // A row with just one filled cell marks unequal samples; any empty cell ends the count.
        // Example: rows 1 to 3 full and row 4 filled only for sample 1 give c = 3, and the hint
        // names the first 3 categories.
        if (leer1 != leer2) ungleich = true;
        if (leer1 || leer2) break;
        ++c;
    }
    if (ungleich) {
        rueckfragen.Hinweis("Die beiden Stichproben sind nicht gleich groß.\n\rEs werden nur die ersten " +
                            std::to_string(c) + " Kategorien berücksichtigt.");
    } else {
        // Runs only when both samples ended on the same row, and looks for data after that gap.
        bool weitere = false;
        for (int i = c + 1; i <= t.Zeilen(); ++i)
            weitere = weitere || !t.Zelle(1, i).empty() || !t.Zelle(2, i).empty();
        if (weitere)
            rueckfragen.Hinweis(
                "Die beiden Stichproben enthalten leere Kategorien.\n\rEs werden nur die ersten " +
                std::to_string(c) + " Kategorien berücksichtigt.");
    }
    if (c < 2) {
        r.Fehler({"Zu wenig Daten (mindestens 2 Kategorien erforderlich)!", SeiteDaten});
        return r.Ende();
    }
    std::vector<std::int64_t> zaehlung[2];
    long double summe = 0;
    for (int i = 1; i <= c; ++i)
        for (int j = 1; j <= 2; ++j) {
            // Records the message and returns r.Ende(), so each failed check below ends Rechnen at
            // once.
            const auto fehler = [&](const char* text) {
                r.Fehler({text, SeiteDaten});
                return r.Ende();
            };
            const auto wert = ZahlLesen(t.Zelle(j, i), eingabe.Format);
            if (!wert) return fehler("Datenformat nicht zur Berechnung geeignet!");
            // The whole-number test comes before the sign test, so -1.5 gets the whole-number
            // message.
            const double ganz = std::nearbyint(*wert);
            if (*wert != ganz) return fehler("Es können nur ganze Zahlen eingegeben werden!");
            if (*wert < 0) return fehler("Es können nur positive Zahlen eingegeben werden!");
            // The running total is checked after every cell, so the limit is caught before the sum
            // grows further.
            summe += ganz;
            if (summe > std::numeric_limits<std::int32_t>::max())
                return fehler("Die Summe aller Häufigkeiten ist zu groß (höchstens 2147483647)!");
            zaehlung[j - 1].push_back(static_cast<std::int64_t>(ganz));
        }
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    // TafelAus appends a totals row, which is why back().Summe is the total sample size n.
    const ZweiStichprobenTafel tafel = TafelAus(zaehlung[0], zaehlung[1]);
    if (r.Optionen().ZeigeStichprobengroesse) {
        r.Zeile("Gesamtstichprobengröße n = " + std::to_string(tafel.back().Summe));
        r.Leerzeile();
    }
    const Fisherergebnis f =
        FisherErweiterung(tafel, niveau->Wert, r.Limit(), r.Zahlen(), r.Optionen().ZeigeHypothesen);
    r.Zeilen(f.Zeilen, 1, 11);
    return r.Ende();
}

}  // namespace vek
