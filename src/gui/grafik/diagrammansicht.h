#pragma once
// A result chart drawn with Qt Charts: a title, a bottom and a left axis with their titles, a back
// wall, an optional legend, and named point and line series. The chart keeps its look (titles,
// fonts, colours, symbols, pens) across computations; a computation only replaces the points and the
// titles it sets. The chart adjustment dialogs read and write the look through this class.
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "kern/dateien/bilddatei.h"
#include "kern/verfahren/rechnung.h"

class QPrinter;
class QScatterSeries;
class QLineSeries;
class QValueAxis;

namespace vek {

enum class Titelart { Titel, AchseX, AchseY };

struct Titelzustand {
    QString Text;
    bool Sichtbar = false;
    QFont Schrift;
    QColor Farbe = Qt::black;
};

// The symbols of a point series, in the order of the adjustment dialogs' lists.
enum class Symbol { Diamant, Dreieck, Kreis, Quadrat, Sechseck };

struct Punktstil {
    QColor Farbe;
    Symbol Form = Symbol::Kreis;
    int Groesse = 5;  // 1..10; the marker is 2·Groesse + 1 pixels wide
};

struct Linienstil {
    QColor Farbe;
    Qt::PenStyle Art = Qt::SolidLine;
    int Breite = 1;
};

// The look of a chart when its page is built.
struct Diagrammform {
    struct Punktreihe {
        QString Name;  // "Series1"
        Punktstil Stil;
    };
    struct Linienreihe {
        QString Name;
        Linienstil Stil;
    };
    std::vector<Punktreihe> Punktreihen;
    std::vector<Linienreihe> Linienreihen;
    bool Legende = false;
    QColor Rueckwand = Qt::white;
};

class Diagrammansicht : public QChartView {
    Q_OBJECT
public:
    explicit Diagrammansicht(const Diagrammform& form, QWidget* eltern = nullptr);

    // Replaces the points of every series by those of the chart data (series matched by name;
    // series the data do not name are emptied) and sets the titles the data give. The panel gets
    // the window colour again.
    void Zeichnen(const Diagramm& daten);
    // Empties every series.
    void Leeren();
    // A stale chart: the panel gets the button-shadow grey.
    void Vergrauen();
    QColor Panelfarbe() const;

    Titelzustand Titel(Titelart art) const;
    // Shows the element with text, font and colour, or hides it; a hidden element keeps its text.
    void TitelSetzen(Titelart art, const Titelzustand& zustand);

    Punktstil Punkte(const QString& reihe) const;
    void PunkteSetzen(const QString& reihe, const Punktstil& stil);
    Linienstil Linie(const QString& reihe) const;
    void LinieSetzen(const QString& reihe, const Linienstil& stil);

    QColor Rueckwand() const { return rueckwand_; }
    void RueckwandSetzen(const QColor& farbe);
    bool LegendeSichtbar() const;
    void LegendeSetzen(bool sichtbar);

    // The series by name (nullptr when the chart has none of that name).
    QScatterSeries* Punktreihe(const QString& name) const;
    QLineSeries* Linienreihe(const QString& name) const;

    // The chart as a picture of its present size, as SVG, and saved in a format. False when the
    // file cannot be written.
    QImage Bild() const;
    QByteArray Svg() const;
    bool Speichern(const QString& pfad, Bildformat format) const;
    // Prints the chart on one page with margins of 10 per cent of the page on each side. False when
    // the printer cannot be started.
    bool DruckenAuf(QPrinter& drucker) const;

private:
    struct Punkte_ {
        QScatterSeries* reihe;
        Punktstil stil;
    };
    struct Linie_ {
        QLineSeries* reihe;
        Linienstil stil;
    };
    void Achsen();
    void Malen(QPainter& maler, const QRectF& ziel) const;
    Titelzustand& Element(Titelart art);
    const Titelzustand& Element(Titelart art) const;

    QValueAxis* achseX_;
    QValueAxis* achseY_;
    std::vector<Punkte_> punkte_;
    std::vector<Linie_> linien_;
    Titelzustand titel_, titelX_, titelY_;
    QColor rueckwand_;
};

}  // namespace vek
