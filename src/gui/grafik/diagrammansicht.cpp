#include "gui/grafik/diagrammansicht.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsScene>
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

namespace vek {

namespace {

constexpr qreal kMarkerBreite(int groesse) { return 2.0 * groesse + 1.0; }

// Qt Charts has no hexagon marker: it is drawn as a picture marker.
QImage Sechseckbild(const QColor& farbe, int groesse) {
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
        const qreal w = M_PI / 3 * i;
        ecken << mitte + QPointF(r * std::cos(w), r * std::sin(w));
    }
    maler.drawPolygon(ecken);
    return bild;
}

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
    r->setBorderColor(Qt::black);
    r->setLightMarker(s.Form == Symbol::Sechseck ? Sechseckbild(s.Farbe, s.Groesse) : QImage());
}

void Stil(QLineSeries* r, const Linienstil& s) {
    QPen stift(s.Farbe, s.Breite, s.Art);
    r->setPen(stift);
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
    achseX_ = new QValueAxis(c);
    achseY_ = new QValueAxis(c);
    c->addAxis(achseX_, Qt::AlignBottom);
    c->addAxis(achseY_, Qt::AlignLeft);
    // The fonts a title element has before anyone sets one.
    titel_.Schrift = QFont(QStringLiteral("Arial"), 10, QFont::Bold);
    titelX_.Schrift = QFont(QStringLiteral("Arial"), 8);
    titelY_.Schrift = titelX_.Schrift;
    for (Titelart a : {Titelart::Titel, Titelart::AchseX, Titelart::AchseY}) TitelSetzen(a, Element(a));

    for (const auto& p : form.Punktreihen) {
        auto* r = new QScatterSeries(c);
        r->setObjectName(p.Name);
        r->setName(p.Name);
        c->addSeries(r);
        r->attachAxis(achseX_);
        r->attachAxis(achseY_);
        Stil(r, p.Stil);
        punkte_.push_back({r, p.Stil});
    }
    for (const auto& l : form.Linienreihen) {
        auto* r = new QLineSeries(c);
        r->setObjectName(l.Name);
        r->setName(l.Name);
        c->addSeries(r);
        r->attachAxis(achseX_);
        r->attachAxis(achseY_);
        Stil(r, l.Stil);
        linien_.push_back({r, l.Stil});
    }
    LegendeSetzen(form.Legende);
    c->setPlotAreaBackgroundVisible(true);
    RueckwandSetzen(form.Rueckwand);
    c->setBackgroundBrush(palette().color(QPalette::Active, QPalette::Base));
    setMinimumSize(560, 400);
}

Titelzustand& Diagrammansicht::Element(Titelart art) {
    return art == Titelart::Titel ? titel_ : art == Titelart::AchseX ? titelX_ : titelY_;
}
const Titelzustand& Diagrammansicht::Element(Titelart art) const {
    return art == Titelart::Titel ? titel_ : art == Titelart::AchseX ? titelX_ : titelY_;
}

Titelzustand Diagrammansicht::Titel(Titelart art) const { return Element(art); }

void Diagrammansicht::TitelSetzen(Titelart art, const Titelzustand& z) {
    Element(art) = z;
    if (art == Titelart::Titel) {
        chart()->setTitle(z.Sichtbar ? z.Text : QString());
        chart()->setTitleFont(z.Schrift);
        chart()->setTitleBrush(z.Farbe);
        return;
    }
    QValueAxis* achse = art == Titelart::AchseX ? achseX_ : achseY_;
    achse->setTitleText(z.Text);
    achse->setTitleVisible(z.Sichtbar);
    achse->setTitleFont(z.Schrift);
    achse->setTitleBrush(z.Farbe);
}

QScatterSeries* Diagrammansicht::Punktreihe(const QString& name) const {
    for (const auto& p : punkte_)
        if (p.reihe->objectName() == name) return p.reihe;
    return nullptr;
}

QLineSeries* Diagrammansicht::Linienreihe(const QString& name) const {
    for (const auto& l : linien_)
        if (l.reihe->objectName() == name) return l.reihe;
    return nullptr;
}

Punktstil Diagrammansicht::Punkte(const QString& reihe) const {
    for (const auto& p : punkte_)
        if (p.reihe->objectName() == reihe) return p.stil;
    return {};
}

void Diagrammansicht::PunkteSetzen(const QString& reihe, const Punktstil& stil) {
    for (auto& p : punkte_)
        if (p.reihe->objectName() == reihe) {
            p.stil = stil;
            Stil(p.reihe, stil);
        }
}

Linienstil Diagrammansicht::Linie(const QString& reihe) const {
    for (const auto& l : linien_)
        if (l.reihe->objectName() == reihe) return l.stil;
    return {};
}

void Diagrammansicht::LinieSetzen(const QString& reihe, const Linienstil& stil) {
    for (auto& l : linien_)
        if (l.reihe->objectName() == reihe) {
            l.stil = stil;
            Stil(l.reihe, stil);
        }
}

void Diagrammansicht::RueckwandSetzen(const QColor& farbe) {
    rueckwand_ = farbe;
    chart()->setPlotAreaBackgroundBrush(farbe);
}

bool Diagrammansicht::LegendeSichtbar() const { return chart()->legend()->isVisible(); }
void Diagrammansicht::LegendeSetzen(bool sichtbar) { chart()->legend()->setVisible(sichtbar); }

void Diagrammansicht::Leeren() {
    for (auto& p : punkte_) p.reihe->clear();
    for (auto& l : linien_) l.reihe->clear();
}

void Diagrammansicht::Zeichnen(const Diagramm& daten) {
    Leeren();
    auto fuellen = [](QXYSeries* r, const Diagrammreihe& d) {
        QList<QPointF> punkte;
        punkte.reserve(static_cast<qsizetype>(d.Punkte.size()));
        for (const Punkt& p : d.Punkte) punkte << QPointF(p.x, p.y);
        r->replace(punkte);
    };
    for (const auto& d : daten.Punktreihen)
        if (auto* r = Punktreihe(QString::fromStdString(d.Name))) fuellen(r, d);
    for (const auto& d : daten.Linienreihen)
        if (auto* r = Linienreihe(QString::fromStdString(d.Name))) fuellen(r, d);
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
    Achsen();
    chart()->setBackgroundBrush(palette().color(QPalette::Active, QPalette::Base));
}

// Axis ranges over all points, widened to round numbers.
void Diagrammansicht::Achsen() {
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    auto umfassen = [&](const QXYSeries* r) {
        for (const QPointF& p : r->points()) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    };
    for (const auto& p : punkte_) umfassen(p.reihe);
    for (const auto& l : linien_) umfassen(l.reihe);
    if (!(x0 <= x1) || !(y0 <= y1)) return;
    auto spanne = [](QValueAxis* a, double u, double o) {
        const double rand = o > u ? (o - u) * 0.05 : std::max(1.0, std::fabs(u) * 0.05);
        a->setRange(u - rand, o + rand);
        a->applyNiceNumbers();
    };
    spanne(achseX_, x0, x1);
    spanne(achseY_, y0, y1);
}

void Diagrammansicht::Vergrauen() {
    chart()->setBackgroundBrush(palette().color(QPalette::Active, QPalette::Dark));
}

QColor Diagrammansicht::Panelfarbe() const { return chart()->backgroundBrush().color(); }

void Diagrammansicht::Malen(QPainter& maler, const QRectF& ziel) const {
    maler.setRenderHint(QPainter::Antialiasing);
    scene()->render(&maler, ziel, chart()->geometry(), Qt::KeepAspectRatio);
}

QImage Diagrammansicht::Bild() const {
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
            return datei.open(QIODevice::WriteOnly) && datei.write(svg) == svg.size();
        }
        case Bildformat::Pdf: {
            // One point per pixel, a page the size of the chart.
            QPdfWriter pdf(pfad);
            pdf.setResolution(72);
            pdf.setPageSize(QPageSize(chart()->size(), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter maler;
            if (!maler.begin(&pdf)) return false;
            Malen(maler, QRectF(QPointF(0, 0), chart()->size()));
            return maler.end();
        }
    }
    return false;
}

bool Diagrammansicht::DruckenAuf(QPrinter& drucker) const {
    QPainter maler;
    if (!maler.begin(&drucker)) return false;
    const QRectF seite(0, 0, drucker.width(), drucker.height());
    const QRectF ziel = seite.adjusted(seite.width() * 0.1, seite.height() * 0.1, -seite.width() * 0.1,
                                       -seite.height() * 0.1);
    Malen(maler, ziel);
    return maler.end();
}

}  // namespace vek
