#include "gui/dialoge/anpassung.h"

#include "gui/rahmen/gitter.h"
#include "kern/verfahren/eine_stichprobe/anpassung.h"

namespace vek {

void AnpassungDialog::ErgebnisZeigen(const Ergebnis& ergebnis) {
    Testdialog::ErgebnisZeigen(ergebnis);
    const int verteilung = Optionsfelder().Index("Erwartungswerte");
    const bool automatisch = verteilung == static_cast<int>(Erwartung::Gleich) ||
                             verteilung == static_cast<int>(Erwartung::Poisson);
    if (!automatisch || ergebnis.Ergebnistabellen.empty()) return;
    const vek::Tabelle& werte = ergebnis.Ergebnistabellen.front();
    Gitter* gitter = Tabelle(0);
    const int zeilen = gitter->Zeilen();
    gitter->Modell()->Aendern({2, 1, 2, zeilen}, [&werte, zeilen](vek::Tabelle& t) {
        for (int i = 1; i <= zeilen; ++i)
            t.Setzen(2, i, i <= werte.Zeilen() ? werte.Zelle(2, i) : std::string());
    });
}

}  // namespace vek
