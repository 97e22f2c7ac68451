#pragma once
// The option fields that many procedures share, declared once: the question, the significance level,
// the comparison value and the normality prerequisite. Their hypothesis texts are in hypothesen.h,
// the prerequisite's check and report block in voraussetzung.h.
#include <string>
#include <vector>

#include "kern/rechnung/rechnung.h"

namespace vek {

// The field, or the fields, with the group box caption `gruppe` ("Voraussetzungen").
Feldbeschreibung InGruppe(const std::string& gruppe, Feldbeschreibung feld);
std::vector<Feldbeschreibung> InGruppe(const std::string& gruppe, std::vector<Feldbeschreibung> felder);

// Radio group `Fragestellung` ("Fragestellung"): "  einseitig" (0), "  zweiseitig" (1, the default).
Feldbeschreibung Fragestellungsfeld();
// The question of Fragestellungsfeld is one-sided.
bool EinseitigGefragt(const Rechnung& r);

// Edit field `option1` in the group "Signifikanzniveau", with its default written with '.'.
Feldbeschreibung Signifikanzfeld(std::string vorgabe = "0.05");

// Edit field `option2` "Vergleichswert", empty at first.
Feldbeschreibung Vergleichswertfeld();

// The normality prerequisite: the check box `Normal` (ticked at first) with `beschriftung`, and its
// level `feld` (default 0.1), usable only while the box is ticked and named "Signifikanzniveau für
// Normalverteilung" in its messages.
Feldbeschreibung Normalverteilungsfeld(std::string beschriftung = "  Normalverteilung:   Signifikanzniveau");
Feldbeschreibung Normalverteilungsniveau(std::string feld);

// The frequency tests' radio groups: `Test` ("  Chi ² -Test", "  G-Test", "  Automatische Wahl", the
// default) and `Voraussetzungen` ("  Strenge Prüfung", the default, "  Milde Prüfung", "  Keine Prüfung").
Feldbeschreibung HaeufigkeitsTestfeld();
Feldbeschreibung Voraussetzungsstufenfeld();

}  // namespace vek
