#pragma once
// A chart page of a test dialog: the chart and its four buttons "&Grafik anpassen", "&Drucken",
// "Ins Clipboard &kopieren" and "&Speichern". Chart and buttons stay disabled until a computation
// first draws the chart.
#include <QWidget>

#include "gui/grafik/grafikformen.h"

class QPushButton;

namespace vek {

class Testdialog;

class Grafikseite : public QWidget {
    Q_OBJECT
public:
    Grafikseite(const Grafikbeschreibung& beschreibung, Testdialog& dialog);

    Diagrammansicht* Chart() const { return Chart1; }
    // Draws the chart data, or empties the chart when there are none.
    void Zeichnen(const Diagramm* daten);
    void Vergrauen() { Chart1->Vergrauen(); }
    // Saves under `name` completed by the extension rule of the format; the error box on failure.
    // Returns the path written, empty on failure.
    QString BildSpeichern(const QString& name, Bildformat format);

public slots:
    void GAnpassenBtnClick();
    void GDruckenBtnClick();
    void GExportBtnClick();
    void GSpeichernBtnClick();

private:
    void Freigeben(bool an);

    const Grafikbeschreibung& beschreibung_;
    Testdialog& dialog_;
    Diagrammansicht* Chart1;
    QPushButton* GAnpassenBtn;
    QPushButton* GDruckenBtn;
    QPushButton* GExportBtn;
    QPushButton* GSpeichernBtn;
};

}  // namespace vek
