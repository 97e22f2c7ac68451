#pragma once
// A chart page of a test dialog: the chart and its four buttons "&Grafik anpassen", "&Drucken",
// "Ins Clipboard &kopieren" and "&Speichern". Chart and buttons stay disabled until a computation
// first draws the chart. A page that leafs through several charts also has the vertical scroll bar
// `Grafiknummer` (position i shows chart i, counted from 1) and the label `Label1` naming the chart
// shown (Diagramm::Seitenname); it draws from the charts of the last computation.
#include <QWidget>
#include <vector>

#include "gui/grafik/grafikformen.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace vek {

class Testdialog;

class Grafikseite : public QWidget {
    Q_OBJECT
public:
    Grafikseite(const Grafikbeschreibung& beschreibung, Testdialog& dialog, bool blaettern = false);

    Diagrammansicht* Chart() const { return Chart1; }
    QScrollBar* Nummer() const { return Grafiknummer; }
    QLabel* Beschriftung() const { return Label1; }
    // Draws the chart data, or empties the chart when there are none.
    void Zeichnen(const Diagramm* daten);
    // A page that leafs: keeps the charts, sets the scroll bar to 1..n at 1 and draws the first;
    // none empty the chart and disable it and its buttons.
    void Folge(std::vector<Diagramm> seiten);
    // Empties the chart and disables it and its buttons.
    void Sperren();
    void Vergrauen() { Chart1->Vergrauen(); }
    // Saves under `name` completed by the extension rule of the format; the error box on failure.
    // Returns the path written, empty on failure.
    QString BildSpeichern(const QString& name, Bildformat format);

public slots:
    void GrafiknummerChange(int nummer);
    void GAnpassenBtnClick();
    void GDruckenBtnClick();
    void GExportBtnClick();
    void GSpeichernBtnClick();

private:
    void Freigeben(bool an);

    const Grafikbeschreibung& beschreibung_;
    Testdialog& dialog_;
    Diagrammansicht* Chart1;
    QScrollBar* Grafiknummer = nullptr;
    QLabel* Label1 = nullptr;
    std::vector<Diagramm> seiten_;
    QPushButton* GAnpassenBtn;
    QPushButton* GDruckenBtn;
    QPushButton* GExportBtn;
    QPushButton* GSpeichernBtn;
};

}  // namespace vek
