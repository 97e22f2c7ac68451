// "Kennwerte und Verteilung" opened through the dialog factory and computed: report, the page scroll
// bar over the overview and the samples, the chart of a box plot page and of a bar page as series,
// the options page's own behaviour, TDeskript_G applying on OK only, greying, and 15 columns of
// 1000 values.
#include "gui/dialoge/deskriptiv.h"

#include <QAreaSeries>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

namespace vek {

namespace {

// Sample 1 sorted 1..10, 20, 40: by the halves' rule Q1 = (3 + 4) / 2 = 3.5, Q3 = (9 + 10) / 2 = 9.5,
// IQR 6, median 6.5, whiskers 1 and 10; 20 lies beyond 1.5 IQR (mild), 40 beyond 3 IQR (extreme).
// Sample 2: mean 4, s = 2. Sample 3: four values.
const QStringList kSpalten[] = {
    {"7", "1", "40", "3", "10", "2", "20", "5", "4", "9", "6", "8"},
    {"2", "4", "6"},
    {"5", "5", "6", "7"},
};

struct Reihen {
    QList<QAreaSeries*> saeulen;
    QList<QLineSeries*> linien;
    QList<QScatterSeries*> punkte;
};

Reihen Zerlegen(Diagrammansicht* chart) {
    Reihen r;
    for (QAbstractSeries* s : chart->chart()->series()) {
        if (auto* a = qobject_cast<QAreaSeries*>(s))
            r.saeulen << a;
        else if (auto* p = qobject_cast<QScatterSeries*>(s))
            r.punkte << p;
        else if (auto* l = qobject_cast<QLineSeries*>(s))
            r.linien << l;
    }
    return r;
}

QList<QLineSeries*> Namens(const QList<QLineSeries*>& linien, const QString& name) {
    QList<QLineSeries*> l;
    for (QLineSeries* s : linien)
        if (s->name() == name) l << s;
    return l;
}

}  // namespace

class DeskriptivTest : public QObject {
    Q_OBJECT
    QPointer<DeskriptivDialog> d;
    VorgegebeneAntworten* fragen = nullptr;

    Grafikseite* Seite() const { return d->Grafik(); }
    Diagrammansicht* Chart() const { return d->Grafik()->Chart(); }
    void Verteilung(int i) {
        d->Optionsseite()->findChild<QGroupBox*>("Verteilung")->findChildren<QRadioButton*>()[i]->click();
    }
    void Fuellen() {
        Gitter* g = d->Tabelle(0);
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < kSpalten[s].size(); ++i)
                g->model()->setData(g->model()->index(i, s), kSpalten[s][i]);
    }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Optionen.ZeigeStichprobengroesse = true;
        Zustand().Format = Formateinstellungen{};
        d = qobject_cast<DeskriptivDialog*>(DialogOeffnen("Deskriptiv", nullptr));
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
    }
    void cleanup() {
        if (!d) return;
        d->Tabelle(0)->Modell()->Aendern({1, 1, 15, 1000}, [](Tabelle& t) { t = Tabelle(15, 1000); });
        d->close();
        QTRY_VERIFY(d.isNull());
    }

    // Box plots with outlier marks (the default): the report, the overview first with its labels
    // shifted to 1..3, then a sample page with its outliers; the chart keeps drawing from the last
    // computation after the grid changes, and greying reaches it.
    void BoxplotsUndBlaettern() {
        QCOMPARE(d->Seiten()->tabText(3), QString("Grafik"));
        QVERIFY(d->findChild<QCheckBox*>("Stichprobengroesse")->isChecked());
        Fuellen();
        d->RechnenBtnClick();
        QVERIFY(fragen->Protokoll().empty());
        const QStringList bericht = d->Berichtszeilen();
        QVERIFY(bericht.contains("######   Kennwerte und Verteilung   ######"));
        for (const char* z : {"Kennwerte für Stichprobe 1", "Kennwerte für Stichprobe 3",
                              "     Stichprobengröße n = 12", "     Stichprobengröße n = 4"})
            QVERIFY2(bericht.contains(z), z);

        QScrollBar* nummer = Seite()->Nummer();
        QCOMPARE(nummer->minimum(), 1);
        QCOMPARE(nummer->maximum(), 4);
        QCOMPARE(nummer->value(), 1);
        QVERIFY(Seite()->Beschriftung()->isVisibleTo(Seite()));
        QCOMPARE(Seite()->Beschriftung()->text(), QString("Stichprobe 1 bis 3"));
        Reihen r = Zerlegen(Chart());
        QCOMPARE(r.saeulen.size(), 3);
        QCOMPARE(r.linien.size(), 9);
        QCOMPARE(r.punkte.size(), 2);
        // Automatic widths for three samples: round(10 / 3) + 2 for the medians, 3 for the whiskers.
        for (QLineSeries* l : Namens(r.linien, "Series2")) QCOMPARE(l->pen().width(), 5);
        for (QLineSeries* l : Namens(r.linien, "Series3")) QCOMPARE(l->pen().width(), 3);
        auto* achse = qobject_cast<QCategoryAxis*>(Chart()->AchseX());
        QVERIFY(achse);
        QCOMPARE(achse->categoriesLabels(), (QStringList{"1", "2", "3"}));
        QCOMPARE(achse->min(), -0.5);
        QCOMPARE(achse->max(), 2.5);

        nummer->setValue(2);
        QCOMPARE(Seite()->Beschriftung()->text(), QString("Stichprobe 1"));
        r = Zerlegen(Chart());
        QCOMPARE(r.saeulen.size(), 1);
        QCOMPARE(r.linien.size(), 3);
        const QAreaSeries* box = r.saeulen[0];
        QCOMPARE(box->upperSeries()->points(), (QList<QPointF>{{-0.75, 9.5}, {0.75, 9.5}}));
        QCOMPARE(box->lowerSeries()->points(), (QList<QPointF>{{-0.75, 3.5}, {0.75, 3.5}}));
        QCOMPARE(Chart()->Linienreihe("Series2")->points(), (QList<QPointF>{{-0.75, 6.5}, {0.75, 6.5}}));
        QCOMPARE(Chart()->Linienreihe("Series2")->pen().width(), 6);
        QCOMPARE(Chart()->Linienreihe("Series4")->count(), 5);
        QCOMPARE(Chart()->Linienreihe("Series4")->at(0).y(), 10.0);
        QCOMPARE(Chart()->Linienreihe("Series3")->pen().width(), 4);
        QCOMPARE(Chart()->Punktreihe("Series5")->points(), (QList<QPointF>{{0, 20}}));
        QCOMPARE(Chart()->Punktreihe("Series6")->points(), (QList<QPointF>{{0, 40}}));
        QCOMPARE(Chart()->Punktreihe("Series5")->markerShape(), QScatterSeries::MarkerShapeCircle);
        QCOMPARE(Chart()->Punktreihe("Series6")->markerShape(), QScatterSeries::MarkerShapeRectangle);
        QCOMPARE(Chart()->Punktreihe("Series5")->color(), QColor(0x00, 0x80, 0x00));
        QCOMPARE(Chart()->Punktreihe("Series6")->color(), QColor(0xFF, 0x00, 0x00));
        QVERIFY(!Chart()->AchseX()->labelsVisible());
        QCOMPARE(Chart()->AchseX()->min(), -1.0);
        QCOMPARE(Chart()->AchseX()->max(), 1.0);

        // An edit greys report and chart; leafing still shows the values of the computation.
        d->Tabelle(0)->model()->setData(d->Tabelle(0)->model()->index(2, 0), "400");
        d->Ergvergrauen();
        const QColor grau = d->palette().color(QPalette::Active, QPalette::Dark);
        QCOMPARE(Chart()->Panelfarbe(), grau);
        nummer->setValue(1);
        nummer->setValue(2);
        QCOMPARE(Chart()->Punktreihe("Series6")->points(), (QList<QPointF>{{0, 40}}));
    }

    // Bars with the standard deviation: sample 2 has mean 4 and s = 2; no median line.
    void Saeulen() {
        Fuellen();
        Verteilung(3);
        d->RechnenBtnClick();
        Seite()->Nummer()->setValue(3);
        QCOMPARE(Seite()->Beschriftung()->text(), QString("Stichprobe 2"));
        const Reihen r = Zerlegen(Chart());
        QCOMPARE(r.saeulen.size(), 1);
        QCOMPARE(r.saeulen[0]->upperSeries()->points(), (QList<QPointF>{{-0.75, 4}, {0.75, 4}}));
        QCOMPARE(r.saeulen[0]->lowerSeries()->points(), (QList<QPointF>{{-0.75, 0}, {0.75, 0}}));
        QCOMPARE(Chart()->Linienreihe("Series2")->count(), 0);
        QCOMPARE(Chart()->Linienreihe("Series3")->points(),
                 (QList<QPointF>{{-0.5, 2}, {0, 2}, {0, 4}, {0, 2}, {0.5, 2}}));
        QCOMPARE(Chart()->Linienreihe("Series4")->at(0).y(), 6.0);
        QCOMPARE(Chart()->Linienreihe("Series4")->pen().width(), 5);
        QCOMPARE(Chart()->Punktreihe("Series5")->count() + Chart()->Punktreihe("Series6")->count(), 0);
    }

    // The options page: the level is usable only for the automatic choice, "  Keine" hides the
    // page "Grafik" and disables its chart; the two buttons tick and clear all eighteen boxes.
    void Optionsseite_data() {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("niveau");
        QTest::addColumn<bool>("grafik");
        QTest::newRow("Keine") << 0 << false << false;
        QTest::newRow("Boxplot ohne") << 1 << false << true;
        QTest::newRow("Säulen") << 3 << false << true;
        QTest::newRow("Autowahl") << 4 << true << true;
    }
    void Optionsseite() {
        QFETCH(int, wahl);
        QFETCH(bool, niveau);
        QFETCH(bool, grafik);
        QVERIFY(!d->findChild<QLineEdit*>("option1")->isEnabled());
        Fuellen();
        d->RechnenBtnClick();
        QVERIFY(Chart()->isEnabled());
        Verteilung(wahl);
        QCOMPARE(d->findChild<QLineEdit*>("option1")->isEnabled(), niveau);
        QCOMPARE(d->Seiten()->isTabVisible(3), grafik);
        QCOMPARE(Chart()->isEnabled(), grafik);
        QCOMPARE(Zerlegen(Chart()).saeulen[0]->upperSeries()->count(), grafik ? 2 : 0);

        const auto haken = d->Optionsseite()->findChildren<QCheckBox*>();
        QCOMPARE(haken.size(), 18);
        d->findChild<QPushButton*>("alle_kenn")->click();
        for (QCheckBox* k : haken) QVERIFY(k->isChecked());
        d->findChild<QPushButton*>("keine_kenn")->click();
        for (QCheckBox* k : haken) QVERIFY(!k->isChecked());
    }

    // TDeskript_G from the chart button: captions by the chart choice; OK gives the box colour to
    // the boxes and a fixed whisker width to every whisker, " Auto" brings back the automatic width;
    // "&Zurück" changes nothing.
    void Anpassen_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Zurück") << false;
    }
    void Anpassen() {
        QFETCH(bool, ok);
        Fuellen();
        d->RechnenBtnClick();
        const QColor vorher = Chart()->Saeulen("Series1").Farbe;
        bool gezeigt = false;
        QVERIFY(ImNaechstenDialog<Grafikanpassung>(
            [&] { Seite()->findChild<QPushButton*>("GAnpassenBtn")->click(); },
            [&](Grafikanpassung* a) {
                gezeigt = true;
                QCOMPARE(a->objectName(), QString("TDeskript_G"));
                QCOMPARE(a->findChild<QLabel*>("Text_Box")->text(), QString("Box"));
                QVERIFY(a->findChild<Farbfeld*>("Mild")->isVisible());
                QCOMPARE(a->findChild<QLabel*>("Text_Streuung")->text(), QString("Whisker"));
                QCOMPARE(a->findChild<Farbfeld*>("Box")->Farbe(), vorher);
                QVERIFY(a->findChild<QCheckBox*>("Auto_Streuung")->isChecked());
                QCOMPARE(a->findChild<QComboBox*>("Breite_Streuung")->count(), 15);
                a->findChild<Farbfeld*>("Box")->FarbeSetzen(Qt::red);
                auto* liste = a->findChild<QComboBox*>("Breite_Streuung");
                liste->setCurrentIndex(8);
                emit liste->activated(8);
                QVERIFY(!a->findChild<QCheckBox*>("Auto_Streuung")->isChecked());
                a->findChild<QPushButton*>(ok ? "OKBtn" : "RetourBtn")->click();
            }));
        QVERIFY(gezeigt);
        const Reihen r = Zerlegen(Chart());
        for (QAreaSeries* s : r.saeulen) QCOMPARE(s->brush().color(), ok ? QColor(Qt::red) : vorher);
        for (QLineSeries* l : Namens(r.linien, "Series3") + Namens(r.linien, "Series4"))
            QCOMPARE(l->pen().width(), ok ? 9 : 3);
        for (QLineSeries* l : Namens(r.linien, "Series2")) QCOMPARE(l->pen().width(), 5);
        Seite()->Nummer()->setValue(2);  // the chosen width stays for every page
        QCOMPARE(Chart()->Linienreihe("Series3")->pen().width(), ok ? 9 : 4);

        // The bar chart's captions; " Auto" ticked gives the width back to the data.
        Verteilung(3);
        QVERIFY(ImNaechstenDialog<Grafikanpassung>(
            [&] { Seite()->findChild<QPushButton*>("GAnpassenBtn")->click(); },
            [&](Grafikanpassung* a) {
                QCOMPARE(a->findChild<QLabel*>("Text_Box")->text(), QString("Säulen"));
                QCOMPARE(a->findChild<QLabel*>("Text_Streuung")->text(), QString("Standardabweichung"));
                QVERIFY(!a->findChild<QComboBox*>("Breite_Median")->isVisible());
                QVERIFY(!a->findChild<Farbfeld*>("Extrem")->isVisible());
                a->findChild<QCheckBox*>("Auto_Streuung")->click();
                a->findChild<QPushButton*>("OKBtn")->click();
            }));
        QCOMPARE(Chart()->Linie("Series3").Breite, 0);
        QCOMPARE(Chart()->Linienreihe("Series3")->pen().width(), 4);
    }

    // 15 columns of 1000 values: 16 pages, the overview with 15 boxes; every page draws.
    void GrosseDaten() {
        d->Tabelle(0)->Modell()->Aendern({1, 1, 15, 1000}, [](Tabelle& t) {
            for (int s = 1; s <= 15; ++s)
                for (int z = 1; z <= 1000; ++z) t.Setzen(s, z, std::to_string((z * 37 + s * 11) % 997));
        });
        d->RechnenBtnClick();
        QVERIFY(fragen->Protokoll().empty());
        QCOMPARE(Seite()->Nummer()->maximum(), 16);
        QCOMPARE(Zerlegen(Chart()).saeulen.size(), 15);
        QCOMPARE(qobject_cast<QCategoryAxis*>(Chart()->AchseX())->count(), 15);
        for (int i = 2; i <= 16; ++i) {
            Seite()->Nummer()->setValue(i);
            QCOMPARE(Zerlegen(Chart()).saeulen.size(), 1);
        }
    }
};

}  // namespace vek

QTEST_MAIN(vek::DeskriptivTest)
#include "deskriptiv.moc"
