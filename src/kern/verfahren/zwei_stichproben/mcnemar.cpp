/*
 * Runs the McNemar test for the dialog that TNemar::Beschreibung describes. Rechnen turns the grid
 * named by the "Datenverwendung" choice into a McNemarTafel and rewrites the other grid from those
 * counts. It then reads the significance option and reports the sample size and, optionally, the
 * hypotheses. Finally it hands the two discordant counts to McNemarKern and appends the decision.
 */
#include "kern/verfahren/zwei_stichproben/mcnemar.h"

#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zwei_stichproben/mcnemar_kern.h"
#include "kern/verfahren/zwei_stichproben/mcnemar_tafel.h"

namespace vek {

namespace {

// Grid numbers as TabelleUmschreiben and Starttabelle take them, counted from 1; subtract 1 to
// index eingabe.Tabellen.
constexpr int Rohdaten = 1, Zusammengefasst = 2;  // the grids

Feldbeschreibung Datenverwendungsfeld() {
    return {.Name = "Datenverwendung",
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = "Daten für Berechnung",
            .Eintraege = {"  Rohdaten  (zusammengefasste Daten werden überschrieben)",
                          "  Zusammengefaßte Daten  (Rohdaten werden überschrieben)"},
            .Vorgabe = "1"};
}

}  // namespace

const Verfahren& TNemar::Beschreibung() {
    // Built once on the first call and returned by reference; Rechnen passes it to Rechnung. The
    // raw grid's 998 rows cap how many pairs RohdatenSchreiben can write back.
    static const Verfahren v{
        .Name = "Nemar",
        .Fenstertitel = "McNemar-Test",
        .Tabellen = {{.Spalten = 2,
                      .Zeilen = 998,
                      .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"},
                      .Seite = "Rohdaten",
                      .Drucktitel = "McNemar-Test (Rohdaten)",
                      .Druckauftrag = "Daten McNemar-Test"},
                     {.Spalten = 2,
                      .Zeilen = 2,
                      .Spaltenkoepfe = {"Merkmal 1", "Merkmal 2"},
                      .Zeilenkoepfe = {"Merkmal 1", "Merkmal 2"},
                      .Spaltentitel = "Stichprobe 2",
                      .Zeilentitel = "Stich-\nprobe 1",
                      .Seite = "Zusammengefasste Daten",
                      .Drucktitel = "McNemar-Test (zusammgefasste Daten)",
                      .Druckauftrag = "Daten McNemar-Test"}},
        .Felder = {Datenverwendungsfeld(), Fragestellungsfeld(), Signifikanzfeld()},
        .Hilfekontexte = {240, 241, 242, 243},
        .Rechnen = &TNemar::Rechnen,
        .Starttabelle = Zusammengefasst,
        .Schliessfrage = "Vorhandene Daten werden gelöscht!\n\r(Alternative: Ins Clipboard kopieren)",
    };
    return v;
}

Ergebnis TNemar::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& roh = eingabe.Tabellen.at(Rohdaten - 1);
    const Tabelle& tafel = eingabe.Tabellen.at(Zusammengefasst - 1);
    // The form not used is rewritten from the one used before the options are checked, and stays so.
    McNemarTafel t;
    // Index 0 is the first entry, the raw data; any other index reads the summarized grid.
    if (r.Index("Datenverwendung") == 0) {
        if (const auto fehler = RohdatenZaehlen(roh, rueckfragen, t)) {
            r.Fehler(*fehler);
            return r.Ende();
        }
        // The grid is edited on a copy and then handed over whole; it replaces grid 2 even when
        // the significance check below fails.
        Tabelle neu = tafel;
        TafelSchreiben(t, neu);
        r.TabelleUmschreiben(Zusammengefasst, std::move(neu));
    } else {
        if (const auto fehler = TafelLesen(tafel, eingabe.Format, t)) {
            r.Fehler(*fehler);
            return r.Ende();
        }
        Tabelle neu = roh;
        // When the pairs do not fit, RohdatenSchreiben leaves the copy unfinished and grid 1 is
        // not replaced; the test still runs on t.
        if (RohdatenSchreiben(t, neu, rueckfragen)) r.TabelleUmschreiben(Rohdaten, std::move(neu));
    }
    const auto niveau = r.Signifikanz("option1");
    // Without a valid significance level, nothing but the rewritten grids comes out of this call.
    if (!niveau) return r.Ende();

    r.Stichprobengroesse(t.n());
    const bool zweiseitig = !EinseitigGefragt(r);
    const bool hypothesen = r.Optionen().ZeigeHypothesen;
    if (hypothesen) {
        if (zweiseitig) {
            r.Zeile("Zweiseitige Fragestellung:");
            r.Zeile("Nullhypothese: Die Merkmalsänderungen erfolgen rein zufällig.");
            r.Zeile("Alternativhypothese: Die Merkmalsänderungen erfolgen nicht rein zufällig.");
        } else {
            r.Zeile("Einseitige Fragestellung:");
            r.Zeile(
                "Nullhypothese: Die Merkmalsänderungen erfolgen rein zufällig, bzw. seltener in die "
                "erwartete "
                "Richtung.");
            r.Zeile(
                "Alternativhypothese: Die Merkmalsänderungen erfolgen häufiger in die erwartete Richtung als "
                "in die andere.");
        }
        r.Leerzeile();
    }
    // Only the discordant cells enter: b (sample 1 Merkmal 1, sample 2 Merkmal 2) and c (the
    // reverse); a and d only add to n. For example, a=5, b=1, c=4, d=10 gives n=20 and an exact
    // test on 1 and 4.
    const McNemarergebnis e = McNemarKern(t.b, t.c, zweiseitig, r.Zahlen());
    r.Zeilen(e.Ergebniszeilen, 1, 3);
    if (hypothesen) {
        r.Leerzeile();
        // The decision uses e.p at full precision, not the rounded printed value.
        r.Zeile(Entscheidungszeile(NullhypotheseVerwerfen(e.p, niveau->Wert), *niveau));
    }
    return r.Ende();
}

}  // namespace vek
