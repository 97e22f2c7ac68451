#include "gui/grafik/grafikdialog.h"

#include "gui/grafik/grafikseite.h"

namespace vek {

Grafikdialog::Grafikdialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    static const Grafikbeschreibung ohneForm;
    for (std::size_t i = 0; i < verfahren.Grafikseiten.size(); ++i) {
        const Grafikbeschreibung* b = GrafikFuer(verfahren.Name, i);
        auto* seite = new Grafikseite(b ? *b : ohneForm, *this, verfahren.GrafikBlaettern);
        seite->setObjectName(QStringLiteral("TabSheet%1").arg(4 + static_cast<int>(i)));
        SeiteHinzufuegen(seite, QString::fromStdString(verfahren.Grafikseiten[i]));
        connect(this, &Testdialog::Vergraut, seite, &Grafikseite::Vergrauen);
        seiten_.push_back(seite);
    }
}

void Grafikdialog::ErgebnisZeigen(const Ergebnis& ergebnis) {
    if (Beschreibung().GrafikBlaettern && !seiten_.empty()) {
        seiten_.front()->Folge(ergebnis.Diagramme);
        Testdialog::ErgebnisZeigen(ergebnis);
        return;
    }
    for (std::size_t i = 0; i < seiten_.size(); ++i)
        seiten_[i]->Zeichnen(i < ergebnis.Diagramme.size() ? &ergebnis.Diagramme[i] : nullptr);
    Testdialog::ErgebnisZeigen(ergebnis);
}

}  // namespace vek
