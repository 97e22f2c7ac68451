/*
 * Builds a Qt chart view whose bars, lines and point series come from a Diagrammform, then fills
 * them from Diagramm data and exports or prints the result. The constructor creates one designed
 * series per form entry, each with a style record (saeulen_, linien_, punkte_) that the dialog
 * reads and writes by name. Zeichnen empties everything through Leeren, reuses each designed
 * series for the first data series of its name and adds a copy for every further use, restyles,
 * re-adds all series in drawing order when copies arose, then sets titles and axes. Every export
 * goes through Malen, which renders the chart's part of the scene into a target rectangle.
 */
#include "gui/grafik/diagrammansicht.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QFile>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "gui/rahmen/drucker.h"

namespace vek {

namespace {

// Marker width from a size step, always odd so the marker has a centre pixel: size 3 gives 7.
constexpr qreal kMarkerBreite(int groesse) { return 2.0 * groesse + 1.0; }

// Qt Charts has no hexagon marker: it is drawn as a picture marker.
QImage Sechseckbild(const QColor& farbe, int groesse) {
    // Two pixels wider than the marker so the one-pixel outline is not clipped: size 3 gives a 9×9
    // image and a radius of 3.5.
    const int b = static_cast<int>(kMarkerBreite(groesse)) + 2;
    QImage bild(b, b, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(farbe);
    const QPointF mitte(b / 2.0, b / 2.0);
    const qreal r = b / 2.0 - 1;
    QPolygonF ecken;
    for (int i = 0; i < 6; ++i) {
        // Corners 60 degrees apart starting at angle 0, so two corners point left and right and
        // the top and bottom edges are flat.
        const qreal w = M_PI / 3 * i;
        ecken << mitte + QPointF(r * std::cos(w), r * std::sin(w));
    }
    maler.drawPolygon(ecken);
    return bild;
}

// Kreis and Sechseck both get the circle shape; a hexagon is drawn by the light-marker image that
// Stil sets on top of it.
QScatterSeries::MarkerShape Markerform(Symbol s) {
    switch (s) {
        case Symbol::Diamant:
            return QScatterSeries::MarkerShapeRotatedRectangle;
        case Symbol::Dreieck:
            return QScatterSeries::MarkerShapeTriangle;
        case Symbol::Quadrat:
            return QScatterSeries::MarkerShapeRectangle;
        case Symbol::Kreis:
        case Symbol::Sechseck:
            break;
    }
    return QScatterSeries::MarkerShapeCircle;
}

void Stil(QScatterSeries* r, const Punktstil& s) {
    r->setMarkerShape(Markerform(s.Form));
    r->setMarkerSize(kMarkerBreite(s.Groesse));
    r->setColor(s.Farbe);
    r->setBorderColor(s.Rand.isValid() ? s.Rand : QColor(Qt::black));
    // An empty image clears any earlier hexagon, so switching back to another symbol shows the
    // marker shape again.
    r->setLightMarker(s.Form == Symbol::Sechseck ? Sechseckbild(s.Farbe, s.Groesse) : QImage());
}

void Stil(QLineSeries* r, const Linienstil& s, int datenbreite) {
    // An explicit width above 0 wins; otherwise the data width, at least 1. Breite 0 with data
    // width 0 gives 1, with data width 3 gives 3.
    const int breite = s.Breite > 0 ? s.Breite : std::max(1, datenbreite);
    r->setPen(QPen(s.Farbe.isValid() ? s.Farbe : QColor(Qt::black), breite, s.Art));
}

void Stil(QAreaSeries* r, const Saeulenstil& s) {
    r->setBrush(s.Farbe.isValid() ? s.Farbe : QColor(Qt::gray));
    r->setPen(QPen(s.Rand.isValid() ? s.Rand : QColor(Qt::black), 1));
}

// ORs in a full alpha byte so a data colour is always opaque.
QColor Datenfarbe(std::int32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u); }

// Any value outside the listed cases falls back to a circle.
Symbol Datensymbol(Punktform f) {
    switch (f) {
        case Punktform::Kreis:
            return Symbol::Kreis;
        case Punktform::Quadrat:
            return Symbol::Quadrat;
        case Punktform::Dreieck:
            return Symbol::Dreieck;
        case Punktform::Diamant:
            return Symbol::Diamant;
        case Punktform::Sechseck:
            return Symbol::Sechseck;
    }
    return Symbol::Kreis;
}

void Fuellen(QXYSeries* r, const std::vector<Punkt>& punkte) {
    QList<QPointF> liste;
    liste.reserve(static_cast<qsizetype>(punkte.size()));
    for (const Punkt& p : punkte) liste << QPointF(p.x, p.y);
    // One replace call swaps all points at once instead of appending them one by one.
    r->replace(liste);
}

// An area series drawing one bar as a filled rectangle; its two edges are its children.
QAreaSeries* NeueSaeule(QObject* eltern) {
    // Both edge series are children of the area series, so deleting it also deletes them.
    auto* r = new QAreaSeries(eltern);
    r->setUpperSeries(new QLineSeries(r));
    r->setLowerSeries(new QLineSeries(r));
    return r;
}

// A bar centred on s.x: x 5 and width 2 span 4 to 6, from Von at the bottom to Bis at the top.
void Rechteck(QAreaSeries* r, const Saeule& s, double breite) {
    const double l = s.x - breite / 2, rechts = s.x + breite / 2;
    r->upperSeries()->replace({{l, s.Bis}, {rechts, s.Bis}});
    r->lowerSeries()->replace({{l, s.Von}, {rechts, s.Von}});
}

}  // namespace

Diagrammansicht::Diagrammansicht(const Diagrammform& form, QWidget* eltern)
    : QChartView(eltern), rueckwand_(form.Rueckwand) {
    setObjectName(QStringLiteral("Chart1"));
    setRenderHint(QPainter::Antialiasing);
    auto* c = new QChart;
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    setChart(c);
    // Category axes with labels on their values: the ticks and labels come from the chart data.
    achseX_ = new QCategoryAxis(c);
    achseY_ = new QCategoryAxis(c);
    for (QCategoryAxis* a : {achseX_, achseY_})
        a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(achseX_, Qt::AlignBottom);
    // Kept so XBeschriftungSetzen can restore the label brush after making it transparent.
    xBeschriftungFarbe_ = achseX_->labelsBrush();
    c->addAxis(achseY_, Qt::AlignLeft);
    // The fonts a title element has before anyone sets one.
    titel_.Schrift = QFont(QStringLiteral("Arial"), 10, QFont::Bold);
    titelX_.Schrift = QFont(QStringLiteral("Arial"), 8);
    titelY_.Schrift = titelX_.Schrift;
    // Pushes the three default records onto the chart so the fonts apply before any data arrive.
    for (Titelart a : {Titelart::Titel, Titelart::AchseX, Titelart::AchseY}) TitelSetzen(a, Element(a));

    // Bars below lines below points.
    for (const auto& s : form.Saeulenreihen) {
        // Adding bars first, then lines, then points makes later series draw over earlier ones.
        QAreaSeries* r = NeueSaeule(c);
        r->setObjectName(s.Name);
        r->setName(s.Name);
        Einreihen(r);
        saeulen_.push_back({r, s.Stil, {}});
        Stilen(saeulen_.back());
    }
    for (const auto& l : form.Linienreihen) {
        auto* r = new QLineSeries(c);
        r->setObjectName(l.Name);
        r->setName(l.Legende.isEmpty() ? l.Name : l.Legende);
        // Must be filled before Einreihen, which hides legend markers by looking names up in this
        // list.
        if (!l.InLegende) ohneLegende_.push_back(l.Name);
        Einreihen(r);
        linien_.push_back({r, l.Stil, {}, {}});
        Stilen(linien_.back());
    }
    for (const auto& p : form.Punktreihen) {
        auto* r = new QScatterSeries(c);
        r->setObjectName(p.Name);
        r->setName(p.Legende.isEmpty() ? p.Name : p.Legende);
        if (!p.InLegende) ohneLegende_.push_back(p.Name);
        Einreihen(r);
        punkte_.push_back({r, p.Stil, {}});
        Stilen(punkte_.back());
    }
    LegendeSetzen(form.Legende);
    c->setPlotAreaBackgroundVisible(true);
    RueckwandSetzen(form.Rueckwand);
    // Panel background from the palette's Base colour; Vergrauen swaps it for Dark and Zeichnen
    // restores it.
    c->setBackgroundBrush(palette().color(QPalette::Active, QPalette::Base));
    setMinimumSize(560, 400);
}

// Adds a series and attaches both axes; Neuordnen calls it again after removing series, so the
// legend lookup runs on every re-add.
void Diagrammansicht::Einreihen(QAbstractSeries* r) {
    chart()->addSeries(r);
    r->attachAxis(achseX_);
    r->attachAxis(achseY_);
    // Matched by object name; only series whose object name appears in ohneLegende_ lose their
    // markers.
    if (std::find(ohneLegende_.begin(), ohneLegende_.end(), r->objectName()) != ohneLegende_.end())
        for (QLegendMarker* m : chart()->legend()->markers(r)) m->setVisible(false);
}

void Diagrammansicht::Stilen(Punkte_& p) {
    Stil(p.reihe, p.stil);
    for (QScatterSeries* k : p.kopien) Stil(k, p.stil);
}

void Diagrammansicht::Stilen(Linie_& l) {
    // Data width 0 belongs to the designed series and width i+1 to copy i; a missing entry gives
    // 0, which Stil turns into at least 1.
    const auto breite = [&l](std::size_t i) { return i < l.datenbreiten.size() ? l.datenbreiten[i] : 0; };
    Stil(l.reihe, l.stil, breite(0));
    for (std::size_t i = 0; i < l.kopien.size(); ++i) Stil(l.kopien[i], l.stil, breite(i + 1));
}

void Diagrammansicht::Stilen(Saeulen_& s) {
    Stil(s.reihe, s.stil);
    for (QAreaSeries* k : s.kopien) Stil(k, s.stil);
}

Titelzustand& Diagrammansicht::Element(Titelart art) {
    // Any art other than Titel and AchseX selects the Y axis record.
    return art == Titelart::Titel ? titel_ : art == Titelart::AchseX ? titelX_ : titelY_;
}
const Titelzustand& Diagrammansicht::Element(Titelart art) const {
    return art == Titelart::Titel ? titel_ : art == Titelart::AchseX ? titelX_ : titelY_;
}

Titelzustand Diagrammansicht::Titel(Titelart art) const { return Element(art); }

// Stores the record first, then pushes it to Qt: the chart title hides by an empty text, an axis
// title by its visibility flag.
void Diagrammansicht::TitelSetzen(Titelart art, const Titelzustand& z) {
    Element(art) = z;
    if (art == Titelart::Titel) {
        chart()->setTitle(z.Sichtbar ? z.Text : QString());
        chart()->setTitleFont(z.Schrift);
        chart()->setTitleBrush(z.Farbe);
        return;
    }
    QCategoryAxis* achse = art == Titelart::AchseX ? achseX_ : achseY_;
    achse->setTitleText(z.Text);
    achse->setTitleVisible(z.Sichtbar);
    achse->setTitleFont(z.Schrift);
    achse->setTitleBrush(z.Farbe);
}

QScatterSeries* Diagrammansicht::Punktreihe(const QString& name) const {
    // An unknown name yields a null series, which Reihenfarbe and ReihenfarbeSetzen use as a type
    // test.
    const auto* p = NachName(punkte_, name);
    return p ? p->reihe : nullptr;
}

QLineSeries* Diagrammansicht::Linienreihe(const QString& name) const {
    const auto* l = NachName(linien_, name);
    return l ? l->reihe : nullptr;
}

QAreaSeries* Diagrammansicht::Saeulenreihe(const QString& name) const {
    const auto* s = NachName(saeulen_, name);
    return s ? s->reihe : nullptr;
}

Punktstil Diagrammansicht::Punkte(const QString& reihe) const {
    const auto* p = NachName(punkte_, reihe);
    // An unknown name yields a default-constructed style.
    return p ? p->stil : Punktstil{};
}

void Diagrammansicht::PunkteSetzen(const QString& reihe, const Punktstil& stil) {
    StilSetzen(punkte_, reihe, stil);
}

Linienstil Diagrammansicht::Linie(const QString& reihe) const {
    const auto* l = NachName(linien_, reihe);
    return l ? l->stil : Linienstil{};
}

void Diagrammansicht::LinieSetzen(const QString& reihe, const Linienstil& stil) {
    StilSetzen(linien_, reihe, stil);
}

Saeulenstil Diagrammansicht::Saeulen(const QString& reihe) const {
    const auto* s = NachName(saeulen_, reihe);
    return s ? s->stil : Saeulenstil{};
}

void Diagrammansicht::SaeulenSetzen(const QString& reihe, const Saeulenstil& stil) {
    StilSetzen(saeulen_, reihe, stil);
}

// Looks for points, then lines, then bars; the first kind holding the name gives the colour, none
// gives an invalid colour.
QColor Diagrammansicht::Reihenfarbe(const QString& reihe) const {
    if (Punktreihe(reihe)) return Punkte(reihe).Farbe;
    if (Linienreihe(reihe)) return Linie(reihe).Farbe;
    if (Saeulenreihe(reihe)) return Saeulen(reihe).Farbe;
    return {};
}

void Diagrammansicht::ReihenfarbeSetzen(const QString& reihe, const QColor& farbe) {
    if (Punktreihe(reihe)) {
        Punktstil s = Punkte(reihe);
        // Points take the colour for fill and border alike.
        s.Farbe = s.Rand = farbe;
        PunkteSetzen(reihe, s);
    } else if (Linienreihe(reihe)) {
        Linienstil s = Linie(reihe);
        s.Farbe = farbe;
        LinieSetzen(reihe, s);
    } else if (Saeulenreihe(reihe)) {
        // Bars get the colour as both fill and outline.
        SaeulenSetzen(reihe, {farbe, farbe});
    }
}

void Diagrammansicht::RueckwandSetzen(const QColor& farbe) {
    // Kept in rueckwand_ as well as on the plot area brush.
    rueckwand_ = farbe;
    chart()->setPlotAreaBackgroundBrush(farbe);
}

bool Diagrammansicht::LegendeSichtbar() const { return chart()->legend()->isVisible(); }
void Diagrammansicht::LegendeSetzen(bool sichtbar) { chart()->legend()->setVisible(sichtbar); }

// Designed series are emptied but kept; copies are removed from the chart and deleted; line data
// widths are cleared so the next Zeichnen sees each line name as unused.
void Diagrammansicht::Leeren() {
    const auto frei = [this](auto& kopien) {
        for (QAbstractSeries* k : kopien) {
            chart()->removeSeries(k);
            delete k;
        }
        kopien.clear();
    };
    for (auto& p : punkte_) {
        p.reihe->clear();
        frei(p.kopien);
    }
    for (auto& l : linien_) {
        l.reihe->clear();
        frei(l.kopien);
        l.datenbreiten.clear();
    }
    for (auto& s : saeulen_) {
        s.reihe->upperSeries()->clear();
        s.reihe->lowerSeries()->clear();
        frei(s.kopien);
    }
}

void Diagrammansicht::Zeichnen(const Diagramm& daten) {
    Leeren();
    bool kopiert = false;
    // The designed series for the first use of a name, a new copy for every further one.
    const auto reihe = [this, &kopiert](auto* entwurf, auto& kopien, bool erste) {
        using Reihe = std::remove_pointer_t<decltype(entwurf)>;
        if (erste) return entwurf;
        Reihe* k;
        // A bar copy needs its two edge series, so it is made through NeueSaeule.
        if constexpr (std::is_same_v<Reihe, QAreaSeries>)
            k = NeueSaeule(chart());
        else
            k = new Reihe(chart());
        k->setName(entwurf->name());
        Einreihen(k);
        kopien.push_back(k);
        kopiert = true;
        return k;
    };
    for (const auto& d : daten.Saeulenreihen) {
        auto s = std::find_if(saeulen_.begin(), saeulen_.end(), [&d](const Saeulen_& s) {
            return s.reihe->objectName().toStdString() == d.Name;
        });
        if (s == saeulen_.end()) continue;
        // Data colours apply only while no colour is set; a negative data colour means none.
        if (!s->stil.Farbe.isValid() && d.Farbe >= 0) s->stil.Farbe = Datenfarbe(d.Farbe);
        for (const Saeule& saeule : d.Saeulen) {
            // Only the very first bar of a name uses the designed series; each further bar, even
            // from the same data series, becomes a copy: three bars give the designed series plus
            // two copies.
            const bool erste = s->reihe->upperSeries()->count() == 0 && s->kopien.empty();
            Rechteck(reihe(s->reihe, s->kopien, erste), saeule, d.Breite);
        }
        Stilen(*s);
    }
    for (const auto& d : daten.Linienreihen) {
        auto l = std::find_if(linien_.begin(), linien_.end(), [&d](const Linie_& l) {
            return l.reihe->objectName().toStdString() == d.Name;
        });
        if (l == linien_.end()) continue;
        if (!l->stil.Farbe.isValid() && d.Farbe >= 0) l->stil.Farbe = Datenfarbe(d.Farbe);
        // A line name is unused while no data width is recorded; the width is pushed after
        // filling, so its index matches the series just filled.
        Fuellen(reihe(l->reihe, l->kopien, l->datenbreiten.empty()), d.Punkte);
        l->datenbreiten.push_back(d.Linienstaerke);
        Stilen(*l);
    }
    // Names already drawn during this call decide first use for points, since an empty point
    // series cannot show whether it was used.
    std::vector<std::string> gefuellt;
    for (const auto& d : daten.Punktreihen) {
        auto p = std::find_if(punkte_.begin(), punkte_.end(), [&d](const Punkte_& p) {
            return p.reihe->objectName().toStdString() == d.Name;
        });
        if (p == punkte_.end()) continue;
        // The data symbol is taken only together with the data colour, so once a colour is set the
        // symbol stays as chosen.
        if (!p->stil.Farbe.isValid()) {
            p->stil.Form = Datensymbol(d.Form);
            if (d.Farbe >= 0) p->stil.Farbe = Datenfarbe(d.Farbe);
        }
        const bool erste = std::find(gefuellt.begin(), gefuellt.end(), d.Name) == gefuellt.end();
        gefuellt.push_back(d.Name);
        Fuellen(reihe(p->reihe, p->kopien, erste), d.Punkte);
        Stilen(*p);
    }
    // Without copies the constructor's order still holds and no re-adding is needed.
    if (kopiert) Neuordnen();
    const std::pair<Titelart, const std::string*> titel[] = {{Titelart::Titel, &daten.Titel},
                                                             {Titelart::AchseX, &daten.AchseX},
                                                             {Titelart::AchseY, &daten.AchseY}};
    for (const auto& [art, text] : titel)
        if (!text->empty()) {
            Titelzustand z = Element(art);
            z.Text = QString::fromStdString(*text);
            z.Sichtbar = true;
            TitelSetzen(art, z);
        }
    Achsen(daten);
    // Resets a background greyed by Vergrauen.
    chart()->setBackgroundBrush(palette().color(QPalette::Active, QPalette::Base));
}

// Copies are added after every designed series; the chart draws in the order series were added, so
// all are added again: bars, lines, points.
void Diagrammansicht::Neuordnen() {
    std::vector<QAbstractSeries*> folge;
    for (const auto& s : saeulen_) {
        folge.push_back(s.reihe);
        folge.insert(folge.end(), s.kopien.begin(), s.kopien.end());
    }
    for (const auto& l : linien_) {
        folge.push_back(l.reihe);
        folge.insert(folge.end(), l.kopien.begin(), l.kopien.end());
    }
    for (const auto& p : punkte_) {
        folge.push_back(p.reihe);
        folge.insert(folge.end(), p.kopien.begin(), p.kopien.end());
    }
    // All are removed before any is re-added, so the final order is exactly the order of folge.
    for (QAbstractSeries* r : folge) chart()->removeSeries(r);
    for (QAbstractSeries* r : folge) Einreihen(r);
}

// An axis as the chart data's scale gives it: its range, a grid line and label at each tick.
void Diagrammansicht::Skalieren(QCategoryAxis* achse, const Skala& skala) {
    // Old ticks go first, removed by their labels, so ticks from the previous drawing do not
    // remain.
    for (const QString& l : achse->categoriesLabels()) achse->remove(l);
    achse->setStartValue(skala.Von);
    // With labels placed on values, each tick's label sits at its own value.
    for (const Teilstrich& t : skala.Teilstriche) achse->append(QString::fromStdString(t.Text), t.Wert);
    achse->setRange(skala.Von, skala.Bis);
}

void Diagrammansicht::Achsen(const Diagramm& daten) {
    // Missing Y ticks mark chart data made without scales.
    if (daten.SkalaY.Teilstriche.empty()) {
        // Chart data made without their scales (tests, hand-made charts): the kern's scales with
        // the default format, drawn as they come (no recursion should they hold no grid line).
        Diagramm mitSkalen = daten;
        AchsenSetzen(mitSkalen, Formateinstellungen{});
        Skalieren(achseX_, mitSkalen.SkalaX);
        Skalieren(achseY_, mitSkalen.SkalaY);
    } else {
        Skalieren(achseX_, daten.SkalaX);
        Skalieren(achseY_, daten.SkalaY);
    }
    // The data decide whether X labels exist at all; the user switch xBeschriftung_ is then
    // applied on top.
    datenXBeschriftung_ = daten.XBeschriftung;
    XBeschriftungSetzen(xBeschriftung_);
}

void Diagrammansicht::XBeschriftungSetzen(bool sichtbar) {
    xBeschriftung_ = sichtbar;
    // Visibility follows the data only, while the user switch works through the brush and the axis
    // line.
    achseX_->setLabelsVisible(datenXBeschriftung_);
    // Hidden by a clear brush: labels switched off would leave no room and elide the axis title.
    achseX_->setLabelsBrush(sichtbar ? xBeschriftungFarbe_ : QBrush(Qt::transparent));
    // The axis line carries the tick marks; the plot area's edge stays.
    achseX_->setLineVisible(sichtbar);
}

void Diagrammansicht::Vergrauen() {
    chart()->setBackgroundBrush(palette().color(QPalette::Active, QPalette::Dark));
}

// The chart background colour: Base normally, Dark after Vergrauen.
QColor Diagrammansicht::Panelfarbe() const { return chart()->backgroundBrush().color(); }

void Diagrammansicht::Malen(QPainter& maler, const QRectF& ziel) const {
    maler.setRenderHint(QPainter::Antialiasing);
    // Renders the chart's rectangle of the scene into ziel, keeping its aspect ratio; every image,
    // SVG, PDF and print export passes through here.
    scene()->render(&maler, ziel, chart()->geometry(), Qt::KeepAspectRatio);
}

QImage Diagrammansicht::Bild() const {
    // Sized from the chart's current layout, with a white fill under anything the chart leaves
    // transparent.
    QImage bild(chart()->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    Malen(maler, QRectF(QPointF(0, 0), chart()->size()));
    return bild;
}

QByteArray Diagrammansicht::Svg() const {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(chart()->size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), chart()->size()));
    svg.setTitle(QStringLiteral("Grafik"));
    QPainter maler(&svg);
    Malen(maler, QRectF(QPointF(0, 0), chart()->size()));
    // The painter is ended before the buffer is read so the generator has written all output.
    maler.end();
    return puffer.data();
}

bool Diagrammansicht::Speichern(const QString& pfad, Bildformat format) const {
    switch (format) {
        case Bildformat::Bmp:
            return Bild().save(pfad, "BMP");
        case Bildformat::Png:
            return Bild().save(pfad, "PNG");
        case Bildformat::Svg: {
            QFile datei(pfad);
            const QByteArray svg = Svg();
            // True only if the file opened and every byte was written.
            return datei.open(QIODevice::WriteOnly) && datei.write(svg) == svg.size();
        }
        case Bildformat::Pdf: {
            // One point per pixel, a page the size of the chart.
            QPdfWriter pdf(pfad);
            pdf.setResolution(72);
            // The page takes the chart's size in points, which with resolution 72 matches its
            // pixel size.
            pdf.setPageSize(QPageSize(chart()->size(), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter maler;
            if (!maler.begin(&pdf)) return false;
            Malen(maler, QRectF(QPointF(0, 0), chart()->size()));
            return maler.end();
        }
    }
    // Reached only for a value outside the listed formats.
    return false;
}

bool Diagrammansicht::DruckenAuf(QPrinter& drucker) const {
    QPainter maler;
    // When printing cannot begin, nothing is drawn and false is returned.
    if (!DruckBeginnen(maler, drucker)) return false;
    const QRectF seite(0, 0, drucker.width(), drucker.height());
    // A 10 percent margin on each side: a 1000×800 page gives a target from 100,80 to 900,720,
    // that is 800×640.
    const QRectF ziel = seite.adjusted(seite.width() * 0.1, seite.height() * 0.1, -seite.width() * 0.1,
                                       -seite.height() * 0.1);
    Malen(maler, ziel);
    return maler.end();
}

}  // namespace vek
