// "Geometric Mean Regression GMR" and "Vergleich zweier linearer Regressionsgeraden" opened as a user
// opens them and computed with decimal commas: the report, the value table page and its check box,
// the chart's series, and the adjustment dialogs TMean_Reg_G and TRegress_G (the legend switch kept
// by the chart).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "dialog_oeffnen.h"
#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikdialog.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

namespace vek {

namespace {

// A line's two points at the value table's ends: x as in the table, y within half a unit of its one
// decimal (the line is drawn from a and b, the table rounds).
bool WieDieTabelle(const QList<QPointF>& linie, QPointF anfang, QPointF ende) {
    return linie.size() == 2 && linie[0].x() == anfang.x() && std::fabs(linie[0].y() - anfang.y()) <= 0.05 &&
           linie[1].x() == ende.x() && std::fabs(linie[1].y() - ende.y()) <= 0.05;
}

}  // namespace

class RegressionVergleichTest : public QObject {
    Q_OBJECT

    static QPointer<Grafikdialog> Oeffnen(const char* name, std::vector<std::string> antworten = {}) {
        auto* d = qobject_cast<Grafikdialog*>(DialogOeffnen(name, nullptr));
        if (d) d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>(std::move(antworten)));
        return d;
    }
    static QString Zelle(Ergebnistabellenseite* s, int spalte, int zeile) {
        return QString::fromStdString(s->Tabelle2()->Daten().Zelle(spalte, zeile));
    }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void Gmr() {
        auto d = Oeffnen("Gmr");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Geometric Mean Regression GMR"));
        QStringList seiten;
        for (int i = 0; i < d->Seiten()->count(); ++i) seiten << d->Seiten()->tabText(i);
        QCOMPARE(seiten, (QStringList{"Daten", "Optionen", "Ergebnis", "Grafik", "Wertetabelle"}));
        SpalteFuellen(d, 0, {"1,2", "2,3", "3,1", "4,8", "5,0", "6,7", "7,1", "8,4"});
        SpalteFuellen(d, 1, {"9,1", "8,0", "7,7", "6,1", "5,9", "4,2", "3,8", "2,5"});
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), 2);
        QVERIFY(d->Berichtszeilen().contains("     y = 10,3 - 0,91 x"));
        QVERIFY(d->Berichtszeilen().contains("     Steigung b = -0,91"));
        Ergebnistabellenseite* w = d->Ergebnisseite(0);
        QVERIFY(w->Gefuellt());
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(),
                 QString("Daten für die Regressionsgerade der Geometric Mean Regression"));
        QCOMPARE(Zelle(w, 1, 1), QString("1,2"));
        QCOMPARE(Zelle(w, 2, 8), QString("2,6"));  // 10,32468 - 0,914441 · 8,4
        Diagrammansicht* c = d->Grafik(0)->Chart();
        QCOMPARE(c->Punktreihe("Series2")->count(), 8);
        // The line from a and b, within half a unit of the value table's last digit.
        QVERIFY(WieDieTabelle(c->Linienreihe("Series1")->points(), {1.2, 9.2}, {8.4, 2.6}));
        QCOMPARE(c->Linienreihe("Series1")->pen().style(), Qt::DashLine);
        QVERIFY(!c->LegendeSichtbar());

        QVERIFY(ImNaechstenDialog<Grafikanpassung>(
            [&] { d->Grafik(0)->findChild<QPushButton*>("GAnpassenBtn")->click(); },
            [&](Grafikanpassung* a) {
                QCOMPARE(a->objectName(), QString("TMean_Reg_G"));
                QVERIFY(a->findChild<QLineEdit*>("Edit3"));
                QCOMPARE(a->findChild<QComboBox*>("Symbol1")->currentText(), QString("Kreis"));
                QCOMPARE(a->findChild<QComboBox*>("Linienart1")->currentText(), QString("Striche"));
                a->findChild<QComboBox*>("Linienart1")->setCurrentIndex(0);
                a->findChild<QPushButton*>("OKBtn")->click();
            }));
        QCOMPARE(c->Linienreihe("Series1")->pen().style(), Qt::SolidLine);

        auto* haken = d->Optionsseite()->findChild<QCheckBox*>("Wertetabelle");
        haken->click();
        QVERIFY(!d->Seiten()->isTabVisible(d->Seiten()->indexOf(w)));
        QVERIFY(!w->Gefuellt());
        haken->click();
        DialogSchliessen(d);
    }

    void Regvergl() {
        auto d = Oeffnen("Regvergl");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Vergleich zweier linearer Regressionsgeraden"));
        SpalteFuellen(d, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        SpalteFuellen(d, 1, {"2,1", "3,1", "3", "5", "4,7", "4,5", "5,8", "6,4", "6,8", "6,8"});
        SpalteFuellen(d, 2, {"1,5", "2,5", "3", "4,5", "5", "6,5", "7", "8", "9,5", "11", "12"});
        SpalteFuellen(d, 3, {"4,3", "3,4", "3,6", "3", "4,4", "5,3", "6,3", "5,8", "6,3", "6,6", "8,2"});
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), 2);
        QVERIFY(d->Berichtszeilen().contains("Die gemeinsame Regressionsgleichung lautet y = 2,3 + 0,46 x"));
        Ergebnistabellenseite* w = d->Ergebnisseite(0);
        QVERIFY(w->Gefuellt());
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(),
                 QString("Daten für die gemeinsame lineare Regressionsgerade"));
        QCOMPARE(Zelle(w, 1, 2), QString("1,5"));
        Diagrammansicht* c = d->Grafik(0)->Chart();
        QCOMPARE(c->Punktreihe("Series1")->count(), 10);
        QCOMPARE(c->Punktreihe("Series2")->count(), 11);
        QCOMPARE(c->Linienreihe("Series3")->count(), 2);
        QCOMPARE(c->Linienreihe("Series4")->count(), 2);
        // The common line from its a and b, within half a unit of the value table's last digit.
        QVERIFY(WieDieTabelle(c->Linienreihe("Series5")->points(), {1, 2.7}, {12, 7.8}));
        QCOMPARE(c->Linienreihe("Series5")->pen().width(), 3);
        // The legend names the points and the common line; the two fitted lines stay out of it.
        QVERIFY(c->LegendeSichtbar());
        QStringList legende;
        for (QLegendMarker* m : c->chart()->legend()->markers())
            if (m->isVisible()) legende << m->label();
        legende.sort();
        QCOMPARE(legende, (QStringList{"Regression", "Werte 1", "Werte 2"}));

        const auto anpassen = [&](int legendeWahl, int erwartet) {
            return ImNaechstenDialog<Grafikanpassung>(
                [&] { d->Grafik(0)->findChild<QPushButton*>("GAnpassenBtn")->click(); },
                [&](Grafikanpassung* a) {
                    QCOMPARE(a->objectName(), QString("TRegress_G"));
                    QVERIFY(a->findChild<QComboBox*>("Symbol2"));
                    QVERIFY(a->findChild<QComboBox*>("Linienart3"));
                    auto knoepfe = a->findChild<QWidget*>("Legende_anzeigen")->findChildren<QRadioButton*>();
                    QVERIFY(knoepfe[erwartet]->isChecked());
                    knoepfe[legendeWahl]->click();
                    a->findChild<QPushButton*>("OKBtn")->click();
                });
        };
        QVERIFY(anpassen(1, 0));
        QVERIFY(!c->LegendeSichtbar());
        d->RechnenBtnClick();
        QVERIFY(!c->LegendeSichtbar());
        QVERIFY(anpassen(0, 1));
        QVERIFY(c->LegendeSichtbar());

        // The outlier question of line 2, answered "Test abbrechen": no common line, no value table.
        SpalteFuellen(d, 2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "30", ""});
        SpalteFuellen(d, 3, {"1,4", "3", "2,8", "3,5", "4", "4,1", "6,1", "6,8", "6,8", "17", ""});
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"abbrechen"}));
        d->RechnenBtnClick();
        QVERIFY(d->Berichtszeilen().contains("     Regressionsgerade 2 wird nicht angegeben."));
        QVERIFY(!w->Gefuellt());
        QCOMPARE(c->Punktreihe("Series2")->count(), 0);
        QCOMPARE(c->Linienreihe("Series5")->count(), 0);
        DialogSchliessen(d);
    }
};

}  // namespace vek

QTEST_MAIN(vek::RegressionVergleichTest)
#include "regression_vergleich.moc"
