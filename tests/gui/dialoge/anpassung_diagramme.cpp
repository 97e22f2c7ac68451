// "Anpassungstests" and "Diagramme" opened through the dialog factory and computed: the expected
// values in the grid (only where they are computed), the pages of "Diagramme" with the class list
// last, the enabling of the class edits, the histogram locked when its classes are refused, and
// TDiaH_G switching the class numbers with their tick marks.
#include <QAreaSeries>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/dialoge/diagramme.h"
#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

namespace vek {

// The helpers open a dialog through the factory with an empty answer list, write grid 0 through
// its model and read it back. init resets the global options and format before each slot.
class AnpassungDiagrammeTest : public QObject {
    Q_OBJECT

    template <class D>
    QPointer<D> Oeffnen(const char* name) {
        // qobject_cast gives null when the dialog is not a D. Then no answers are set and the
        // caller's QVERIFY fails.
        auto* d = qobject_cast<D*>(DialogOeffnen(name, nullptr));
        if (d) d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        return d;
    }
    static void Radio(Testdialog* d, const char* gruppe, int i) {
        d->Optionsseite()->findChild<QGroupBox*>(gruppe)->findChildren<QRadioButton*>()[i]->click();
    }
    static void Spalte(Testdialog* d, int spalte, const QStringList& werte) {
        // Writes take a 0-based model column, while reads below take the 1-based column of Zelle.
        // Spalte(d, 2, …) therefore reads what Spalte(d, 1, …) wrote.
        auto* m = d->Tabelle(0)->model();
        for (int i = 0; i < werte.size(); ++i) m->setData(m->index(i, spalte), werte[i]);
    }
    static QStringList Spalte(Testdialog* d, int spalte, int zeilen) {
        QStringList l;
        for (int i = 1; i <= zeilen; ++i)
            l << QString::fromStdString(d->Tabelle(0)->Daten().Zelle(spalte, i));
        return l;
    }
    static void Schliessen(Testdialog* d) { DialogSchliessen(d); }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    // Uniform: the expectations replace the "Erwartung" column, the cells below are cleared. Given:
    // the user's column stays. Benford: the data stay.
    void ErwartungswerteImGitter() {
        auto d = Oeffnen<Testdialog>("Anpassung");
        QVERIFY(d);
        QCOMPARE(d->objectName(), QString("TAnpassung"));
        Spalte(d, 0, {"18", "22", "30", "30"});
        // Five values against four observations. Only four expectations are written, and the cells
        // below them are cleared to "".
        Spalte(d, 1, {"1", "2", "3", "4", "99"});
        d->RechnenBtnClick();
        // 100 observations over 4 classes expect 25 each. (49 + 9 + 25 + 25) / 25 = 4,320, with 4
        // − 1 = 3 degrees of freedom.
        QVERIFY(d->Berichtszeilen().contains("     Prüfgröße Chi² = 4,320 (mit 3 Freiheitsgraden)"));
        QCOMPARE(Spalte(d, 2, 6), (QStringList{"25,000", "25,000", "25,000", "25,000", "", ""}));

        // Item 2 takes the user's expectations, per the comment above.
        Radio(d, "Erwartungswerte", 2);
        Spalte(d, 1, {"25", "25", "25", "25"});
        d->RechnenBtnClick();
        // The check follows a second computation, so a repeat must leave the user's column as
        // typed.
        d->RechnenBtnClick();
        QCOMPARE(Spalte(d, 2, 4), (QStringList{"25", "25", "25", "25"}));
        QVERIFY(d->Berichtszeilen().contains("Die beobachteten Werte sind gleichverteilt."));
        QCOMPARE(d->Optionsseite()
                     ->findChild<QGroupBox*>("Erwartungswerte")
                     ->findChildren<QRadioButton*>()[2]
                     ->isChecked(),
                 true);

        Radio(d, "Erwartungswerte", 3);
        d->RechnenBtnClick();
        // The Benford item leaves the observations, read back here as Zelle column 1.
        QCOMPARE(Spalte(d, 1, 4), (QStringList{"18", "22", "30", "30"}));
        // Only 18 starts with 1, so it is observed once. The expectation is 4 · log10(2) ≈ 1,204.
        QVERIFY(d->Berichtszeilen().contains("     Ziffer 1:  beobachtet 1,  erwartet 1,204"));
        Schliessen(d);
    }

    // The pages, the class edits, a computation that shows the point diagram, refused classes that
    // leave the point diagram and lock the histogram.
    void DiagrammeSeiten() {
        auto d = Oeffnen<DiagrammeDialog>("Diagramme");
        QVERIFY(d);
        QStringList seiten;
        for (int i = 0; i < d->Seiten()->count(); ++i) seiten << d->Seiten()->tabText(i);
        QCOMPARE(seiten, (QStringList{"Daten", "Optionen", "Punktdiagramm", "Histogramm", "Klassen"}));
        auto* anzahl = d->findChild<QLineEdit*>("Klassenanzahl");
        auto* breite = d->findChild<QLineEdit*>("Klassenbreite");
        // With item 0 both edits are disabled. Item 1 enables only the class count, and item 3
        // only the class width.
        QVERIFY(!anzahl->isEnabled() && !breite->isEnabled());
        Radio(d, "Histogramm_Definition", 1);
        QVERIFY(anzahl->isEnabled() && !breite->isEnabled());
        Radio(d, "Histogramm_Definition", 3);
        QVERIFY(!anzahl->isEnabled() && breite->isEnabled());
        Radio(d, "Histogramm_Definition", 0);

        Spalte(d, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentWidget(), d->Grafik(0));
        QCOMPARE(d->Grafik(0)->Chart()->Punktreihe("PointSeries1")->count(), 9);
        // Nine values 1 to 9 fall into classes of width 3 (0,5–3,5, 3,5–6,5, 6,5–9,5), three
        // values each. That count is the height 3 of the first bar.
        QVERIFY(d->Berichtszeilen().contains("Klasse 2:  3,5 bis 6,5"));
        auto* hAnpassen = d->Grafik(1)->findChild<QPushButton*>("GAnpassenBtn");
        QVERIFY(hAnpassen->isEnabled());
        QCOMPARE(d->Grafik(1)->Chart()->Saeulenreihe("Series1")->upperSeries()->points(),
                 (QList<QPointF>{{-0.5, 3}, {0.5, 3}}));

        // A refused option leaves both charts.
        Radio(d, "Histogramm_Definition", 1);
        d->RechnenBtnClick();
        // A refused option stays on the Optionen page. The histogram keeps its previous two points
        // and stays adjustable.
        QCOMPARE(d->Seiten()->currentIndex(), 1);
        QVERIFY(hAnpassen->isEnabled());
        QCOMPARE(d->Grafik(1)->Chart()->Saeulenreihe("Series1")->upperSeries()->count(), 2);
        Radio(d, "Histogramm_Definition", 0);

        // Nine equal values stay on the Daten page. The point diagram still gets 9 points while
        // the histogram is emptied and locked.
        Spalte(d, 0, {"5", "5", "5", "5", "5", "5", "5", "5", "5"});
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), 0);
        QVERIFY(d->Grafik(0)->findChild<QPushButton*>("GAnpassenBtn")->isEnabled());
        QCOMPARE(d->Grafik(0)->Chart()->Punktreihe("PointSeries1")->count(), 9);
        QVERIFY(!hAnpassen->isEnabled());
        QCOMPARE(d->Grafik(1)->Chart()->Saeulenreihe("Series1")->upperSeries()->count(), 0);
        Schliessen(d);
    }

    // TDiaH_G: "  Nicht anzeigen" hides the class numbers and the tick marks, also after the next
    // computation; reopened it shows that choice. The bar colour leaves the black outline. TDiaP_G
    // offers the three titles and the point group "Daten".
    void KlassennummernUndFarbe() {
        auto d = Oeffnen<DiagrammeDialog>("Diagramme");
        QVERIFY(d);
        Spalte(d, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        d->RechnenBtnClick();
        // h is kept across computations, so the checks below show that a recomputation keeps the
        // chosen look on the same chart.
        Diagrammansicht* h = d->Grafik(1)->Chart();
        QVERIFY(h->AchseX()->labelsVisible());
        QVERIFY(ImNaechstenDialog<Grafikanpassung>(
            [&] { d->Grafik(1)->findChild<QPushButton*>("GAnpassenBtn")->click(); },
            [&](Grafikanpassung* a) {
                QCOMPARE(a->objectName(), QString("TDiaH_G"));
                QVERIFY(a->findChild<QPushButton*>("HelpBtn")->isEnabled());
                auto knoepfe = a->findChild<QGroupBox*>("Klassennummern")->findChildren<QRadioButton*>();
                QCOMPARE(knoepfe[0]->text(), QString("  Anzeigen"));
                QVERIFY(knoepfe[0]->isChecked());
                // Item 1 is "  Nicht anzeigen".
                knoepfe[1]->click();
                a->findChild<Farbfeld*>("Farbe")->FarbeSetzen(Qt::red);
                a->findChild<QPushButton*>("OKBtn")->click();
            }));
        // Hidden class numbers show as a label brush with alpha 0, while labelsVisible was true
        // before.
        QCOMPARE(h->AchseX()->labelsBrush().color().alpha(), 0);
        QVERIFY(!h->AchseX()->isLineVisible());
        QCOMPARE(h->Saeulenreihe("Series1")->brush().color(), QColor(Qt::red));
        // Setting the colour changes only the brush; the outline stays black.
        QCOMPARE(h->Saeulenreihe("Series1")->pen().color(), QColor(Qt::black));
        d->RechnenBtnClick();
        QCOMPARE(h->AchseX()->labelsBrush().color().alpha(), 0);
        QVERIFY(ImNaechstenDialog<Grafikanpassung>(
            [&] { d->Grafik(1)->findChild<QPushButton*>("GAnpassenBtn")->click(); },
            [&](Grafikanpassung* a) {
                auto knoepfe = a->findChild<QGroupBox*>("Klassennummern")->findChildren<QRadioButton*>();
                // Reopened, the dialog shows the stored choice.
                QVERIFY(knoepfe[1]->isChecked());
                knoepfe[0]->click();
                a->findChild<QPushButton*>("OKBtn")->click();
            }));
        // Showing again restores alpha 255 and the axis line.
        QCOMPARE(h->AchseX()->labelsBrush().color().alpha(), 255);
        QVERIFY(h->AchseX()->isLineVisible());

        QVERIFY(ImNaechstenDialog<Grafikanpassung>(
            [&] { d->Grafik(0)->findChild<QPushButton*>("GAnpassenBtn")->click(); },
            [&](Grafikanpassung* a) {
                // The point chart opens its own dialog, TDiaP_G, with the point group's symbol at
                // Kreis and size 5.
                QCOMPARE(a->objectName(), QString("TDiaP_G"));
                QVERIFY(a->findChild<QLineEdit*>("Edit3"));
                QCOMPARE(a->findChild<QComboBox*>("Symbol1")->currentText(), QString("Kreis"));
                QCOMPARE(a->findChild<QComboBox*>("Symbolgroesse1")->currentText(), QString("5"));
                a->findChild<QPushButton*>("RetourBtn")->click();
            }));
        Schliessen(d);
    }
};

}  // namespace vek

// Creates the application and runs the private slots in declaration order, each after init.
QTEST_MAIN(vek::AnpassungDiagrammeTest)
#include "anpassung_diagramme.moc"
