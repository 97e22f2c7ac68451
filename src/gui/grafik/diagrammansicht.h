#pragma once
// A result chart drawn with Qt Charts: a title, a bottom and a left axis with their titles, a back
// wall, an optional legend, and named bar, line and point series (drawn in that order). The chart
// keeps its look (titles, fonts, colours, symbols, pens) across computations; a computation only
// replaces the points, the titles it sets, the axes' ranges, grid lines and labels (computed in the
// kern with the chart data), and the widths of lines whose width is automatic. The chart adjustment dialogs
// read and write the look through this class.
//
// Chart data may name a series several times (one figure per sample): the first fills the designed
// series, each further one a copy made for this drawing in the designed series' look and freed at the
// next. A bar is one filled rectangle (Qt's bar series only know bars on categories from zero).
#include <QBrush>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "kern/dateien/bilddatei.h"
#include "kern/rechnung/rechnung.h"

class QAreaSeries;
class QCategoryAxis;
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

// A colour left invalid in the chart's form is taken from the chart data when they first give one
// (with the symbol of a point series); from then on it belongs to the chart.
struct Punktstil {
    QColor Farbe;
    Symbol Form = Symbol::Kreis;
    int Groesse = 5;  // 1..10; the marker is 2·Groesse + 1 pixels wide
    QColor Rand;      // outline; invalid: black
};

struct Linienstil {
    QColor Farbe;
    Qt::PenStyle Art = Qt::SolidLine;
    int Breite = 1;  // 0: automatic, the width the chart data give (1 when they give none)
};

struct Saeulenstil {
    QColor Farbe;  // fill
    QColor Rand;   // outline; invalid: black
};

// The look of a chart when its page is built.
struct Diagrammform {
    struct Punktreihe {
        QString Name;  // "Series1"
        Punktstil Stil;
        QString Legende = {};  // its entry in the legend; empty: Name
        bool InLegende = true;
    };
    struct Linienreihe {
        QString Name;
        Linienstil Stil;
        QString Legende = {};
        bool InLegende = true;
    };
    struct Saeulenreihe {
        QString Name;
        Saeulenstil Stil;
    };
    std::vector<Punktreihe> Punktreihen;
    std::vector<Linienreihe> Linienreihen;
    std::vector<Saeulenreihe> Saeulenreihen;
    bool Legende = false;
    QColor Rueckwand = Qt::white;
};

class Diagrammansicht : public QChartView {
    Q_OBJECT
public:
    explicit Diagrammansicht(const Diagrammform& form, QWidget* eltern = nullptr);

    // Replaces the points of every series by those of the chart data (series matched by name;
    // series the data do not name are emptied), sets the titles the data give and both axes as the
    // data's scales say (hidden labels on the bottom axis where they say so). The panel gets the
    // window colour again.
    void Zeichnen(const Diagramm& daten);
    // Empties every series and frees the copies.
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
    Saeulenstil Saeulen(const QString& reihe) const;
    void SaeulenSetzen(const QString& reihe, const Saeulenstil& stil);
    // The colour of a series of any kind (the fill of points and bars, the pen of a line); setting
    // it gives points and bars the colour as fill and outline. Copies follow their series.
    QColor Reihenfarbe(const QString& reihe) const;
    void ReihenfarbeSetzen(const QString& reihe, const QColor& farbe);

    QColor Rueckwand() const { return rueckwand_; }
    void RueckwandSetzen(const QColor& farbe);
    bool LegendeSichtbar() const;
    void LegendeSetzen(bool sichtbar);
    // The labels and tick marks of the bottom axis, as the user switches them (the histogram's class
    // numbers); kept across computations. Labels the chart data hide stay hidden.
    bool XBeschriftungSichtbar() const { return xBeschriftung_; }
    void XBeschriftungSetzen(bool sichtbar);

    // The series by name (nullptr when the chart has none of that name).
    QScatterSeries* Punktreihe(const QString& name) const;
    QLineSeries* Linienreihe(const QString& name) const;
    QAreaSeries* Saeulenreihe(const QString& name) const;
    // The axes as drawn: category axes whose categories end at the ticks.
    QCategoryAxis* AchseX() const { return achseX_; }
    QCategoryAxis* AchseY() const { return achseY_; }

    // The chart as a picture of its present size, as SVG, and saved in a format. False when the
    // file cannot be written.
    QImage Bild() const;
    QByteArray Svg() const;
    bool Speichern(const QString& pfad, Bildformat format) const;
    // Prints the chart on one page with margins of 10 per cent of the page on each side. False when
    // the printer cannot be started.
    bool DruckenAuf(QPrinter& drucker) const;

private:
    // A designed series with the copies of the present drawing.
    struct Punkte_ {
        QScatterSeries* reihe;
        Punktstil stil;
        std::vector<QScatterSeries*> kopien;
    };
    struct Linie_ {
        QLineSeries* reihe;
        Linienstil stil;
        std::vector<QLineSeries*> kopien;
        std::vector<int> datenbreiten;  // of the series and its copies, from the chart data
    };
    struct Saeulen_ {
        QAreaSeries* reihe;
        Saeulenstil stil;
        std::vector<QAreaSeries*> kopien;
    };
    void Achsen(const Diagramm& daten);
    static void Skalieren(QCategoryAxis* achse, const Skala& skala);
    void Einreihen(QAbstractSeries* reihe);
    void Neuordnen();
    void Stilen(Punkte_& p);
    void Stilen(Linie_& l);
    void Stilen(Saeulen_& s);
    // The first series of a list with this name, or nullptr.
    template <class Eintrag>
    static const Eintrag* NachName(const std::vector<Eintrag>& liste, const QString& name) {
        for (const auto& e : liste)
            if (e.reihe->objectName() == name) return &e;
        return nullptr;
    }
    // Gives every series of a list with this name (the designed one and its copies) the style.
    template <class Eintrag, class Stil>
    void StilSetzen(std::vector<Eintrag>& liste, const QString& name, const Stil& stil) {
        for (auto& e : liste)
            if (e.reihe->objectName() == name) {
                e.stil = stil;
                Stilen(e);
            }
    }
    void Malen(QPainter& maler, const QRectF& ziel) const;
    Titelzustand& Element(Titelart art);
    const Titelzustand& Element(Titelart art) const;

    QCategoryAxis* achseX_;
    QCategoryAxis* achseY_;
    std::vector<Punkte_> punkte_;
    std::vector<Linie_> linien_;
    std::vector<Saeulen_> saeulen_;
    Titelzustand titel_, titelX_, titelY_;
    QColor rueckwand_;
    std::vector<QString> ohneLegende_;  // designed series the legend leaves out
    bool xBeschriftung_ = true;
    bool datenXBeschriftung_ = true;
    QBrush xBeschriftungFarbe_;
};

}  // namespace vek
