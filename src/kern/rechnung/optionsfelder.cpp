/*
 * Builds the shared option fields with designated initializers, so every procedure that declares
 * them gets the same names, captions, items and defaults; EinseitigGefragt reads back the radio
 * group that Fragestellungsfeld declares.
 */
#include "kern/rechnung/optionsfelder.h"

namespace vek {

Feldbeschreibung InGruppe(const std::string& gruppe, Feldbeschreibung feld) {
    feld.Gruppe = gruppe;
    return feld;
}

// Because the vector is taken by value, the caller's list can be moved in and each field's group
// set in place.
std::vector<Feldbeschreibung> InGruppe(const std::string& gruppe, std::vector<Feldbeschreibung> felder) {
    for (Feldbeschreibung& f : felder) f.Gruppe = gruppe;
    return felder;
}

Feldbeschreibung Fragestellungsfeld() {
    return {.Name = "Fragestellung",
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = "Fragestellung",
            .Eintraege = {"  einseitig", "  zweiseitig"},
            .Vorgabe = "1"};
}

// Item 0 is "  einseitig". An unset or non-numeric field reads as -1 and so counts as two-sided;
// an undeclared Fragestellung throws through Rechnung::Index.
bool EinseitigGefragt(const Rechnung& r) { return r.Index("Fragestellung") == 0; }

Feldbeschreibung Signifikanzfeld(std::string vorgabe) {
    return {.Name = "option1", .Beschriftung = "Signifikanzniveau", .Vorgabe = std::move(vorgabe)};
}

Feldbeschreibung Vergleichswertfeld() { return {.Name = "option2", .Beschriftung = "Vergleichswert"}; }

Feldbeschreibung Normalverteilungsfeld(std::string beschriftung) {
    return {.Name = "Normal",
            .Typ = Feldbeschreibung::Art::Haken,
            .Beschriftung = std::move(beschriftung),
            .Vorgabe = "an"};
}

// Freigabe ties this level to the box "Normal" of Normalverteilungsfeld, so it is usable only
// while that box is ticked; its default 0.1 is written with '.' and localised by Feldvorgabe.
Feldbeschreibung Normalverteilungsniveau(std::string feld) {
    return {.Name = std::move(feld),
            .Vorgabe = "0.1",
            .Freigabe = "Normal",
            .Meldungsname = "Signifikanzniveau für Normalverteilung"};
}

Feldbeschreibung HaeufigkeitsTestfeld() {
    // Vorgabe "2" selects the third item, the automatic choice.
    return {.Name = "Test",
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = "Test",
            .Eintraege = {"  Chi ² -Test", "  G-Test", "  Automatische Wahl"},
            .Vorgabe = "2"};
}

Feldbeschreibung Voraussetzungsstufenfeld() {
    return {.Name = "Voraussetzungen",
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = "Voraussetzungen",
            .Eintraege = {"  Strenge Prüfung", "  Milde Prüfung", "  Keine Prüfung"},
            .Vorgabe = "0"};
}

}  // namespace vek
