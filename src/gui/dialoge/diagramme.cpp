#include "gui/dialoge/diagramme.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "gui/grafik/grafikseite.h"

namespace vek {

DiagrammeDialog::DiagrammeDialog(const Verfahren& verfahren, QWidget* eltern)
    : Grafikdialog(verfahren, eltern) {
    // The report's page holds the class list and comes last; the page a computation shows (index 2)
    // is then the point diagram.
    Seiten()->setTabText(SeiteErgebnis, QStringLiteral("Klassen"));
    Seiten()->tabBar()->moveTab(SeiteErgebnis, Seiten()->count() - 1);
    if (auto* gruppe = Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Histogramm_Definition")))
        Definition = gruppe->findChild<QButtonGroup*>();
    Klassenanzahl = Optionsseite()->findChild<QLineEdit*>(QStringLiteral("Klassenanzahl"));
    Klassenbreite = Optionsseite()->findChild<QLineEdit*>(QStringLiteral("Klassenbreite"));
    if (Definition) connect(Definition, &QButtonGroup::idToggled, this, &DiagrammeDialog::DefinitionClick);
    DefinitionClick();
}

void DiagrammeDialog::DefinitionClick() {
    const int wahl = Definition ? Definition->checkedId() : 0;
    if (Klassenanzahl) Klassenanzahl->setEnabled(wahl == 1);
    if (Klassenbreite) Klassenbreite->setEnabled(wahl == 3);
}

void DiagrammeDialog::ErgebnisZeigen(const Ergebnis& ergebnis) {
    // A refused input leaves both charts as they were (greyed when the data changed).
    if (ergebnis.Diagramme.empty()) {
        Testdialog::ErgebnisZeigen(ergebnis);
        return;
    }
    Grafikdialog::ErgebnisZeigen(ergebnis);
    if (ergebnis.Diagramme.size() < 2) Grafik(1)->Sperren();
}

}  // namespace vek
