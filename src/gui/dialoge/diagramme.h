#pragma once
// "Diagramme": the frame with the pages "Punktdiagramm" and "Histogramm" and the class list as the
// page "Klassen" after them (the report's page, renamed and moved). The edits "Klassenanzahl" and
// "Klassenbreite" are usable only while their item of "Histogramm: Definition" is chosen. A
// computation shows the point diagram; without classes the histogram page is emptied and locked; a
// refused input leaves both charts as they were.
#include "gui/grafik/grafikdialog.h"

class QButtonGroup;
class QLineEdit;

namespace vek {

class DiagrammeDialog : public Grafikdialog {
    Q_OBJECT
public:
    explicit DiagrammeDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

public slots:
    void DefinitionClick();

protected:
    void ErgebnisZeigen(const Ergebnis& ergebnis) override;

private:
    QButtonGroup* Definition = nullptr;
    QLineEdit* Klassenanzahl = nullptr;
    QLineEdit* Klassenbreite = nullptr;
};

}  // namespace vek
