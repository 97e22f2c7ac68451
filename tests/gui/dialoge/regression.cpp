// The two regression dialogs opened from the main window and computed end to end (their numbers are
// pinned against R in tests/kern/verfahren/zusammenhang), the question window "Weiteres Vorgehen?"
// with its buttons, and the chart adjustment dialogs of both charts.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/app/hauptfenster.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/meldungen.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"
#include "gui/rahmen/vorgehensfrage.h"
#include "naechster_dialog.h"

namespace vek {

class RegressionTest : public QObject {
    Q_OBJECT

    // An x outlier (60); the other prerequisites hold.
    const QStringList x{"1,2", "2,5", "3,1", "4,8", "5,0", "6,3", "7,7", "8,1", "9,4", "10,6", "11,2", "60"};
    const QStringList y{"3,1",  "4,9",  "6,2",  "8,8",  "9,1",  "11,9",
                        "13,8", "14,1", "17,2", "19,0", "20,3", "105,4"};

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void LineareRegressionMitAusreisserfrage() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "RegressionBtn", "Lineare Regression");
        QVERIFY(d);
        SpalteFuellen(d, 0, x);
        SpalteFuellen(d, 1, y);
        // The real question window: "Ausreißer entfernen" is enabled, the median regression offered.
        QVERIFY(ImNaechstenDialog<TRegress_Frage1>(
            [&] { d->RechnenBtnClick(); },
            [](TRegress_Frage1* q) {
                QCOMPARE(q->windowTitle(), QString("Weiteres Vorgehen?"));
                auto* entf = q->findChild<QPushButton*>("Bit_Entf");
                QVERIFY(entf && entf->isEnabled());
                QVERIFY(q->findChild<QPushButton*>("Bit_MReg")->isVisibleTo(q));
                entf->click();
            }));
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("Es wurden insgesamt 1 Wertepaare entfernt."));
        QVERIFY(d->Berichtszeilen().contains("Steigung b = 1,72"));
        auto* seite = d->findChild<Grafikseite*>();
        QVERIFY(seite && seite->Chart()->isEnabled());

        // "Test abbrechen": no line, so the chart shows only the points.
        QVERIFY(ImNaechstenDialog<TRegress_Frage1>(
            [&] { d->RechnenBtnClick(); },
            [](TRegress_Frage1* q) { q->findChild<QPushButton*>("Bit_Abr")->click(); }));
        QCOMPARE(d->Berichtszeilen().last(), QString("Regressionsgerade wird nicht angegeben."));

        // The chart's adjustment dialog is the shared one, configured as TRegress_1_G.
        QVERIFY(ImNaechstenDialog<Grafikanpassung>([&] { seite->GAnpassenBtnClick(); },
                                                   [](Grafikanpassung* g) {
                                                       QCOMPARE(g->objectName(), QString("TRegress_1_G"));
                                                       g->findChild<QPushButton*>("OKBtn")->click();
                                                   }));
        delete d.data();
    }

    void MedianRegressionMitWertetabelle() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "MedianRegBtn", "Least Median of Squares Regression LMS");
        QVERIFY(d);
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ok"}));
        SpalteFuellen(d, 0, x);
        SpalteFuellen(d, 1, y);
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("Das exakte Ergebnis beruht auf 66 Permutationen."));
        QVERIFY(d->Ergebnisseite(0)->Gefuellt());
        auto* seite = d->findChild<Grafikseite*>();
        QVERIFY(ImNaechstenDialog<Grafikanpassung>([&] { seite->GAnpassenBtnClick(); },
                                                   [](Grafikanpassung* g) {
                                                       QCOMPARE(g->objectName(), QString("TMedian_Reg_G"));
                                                       g->findChild<QPushButton*>("RetourBtn")->click();
                                                   }));
        delete d.data();
    }

    void FragefensterOhneMedianRegression() {
        // The window as the comparison of two lines uses it: no third button, removal disabled.
        Meldungsfenster meldungen;
        Vorgehen wahl = Vorgehen::Entfernen;
        QVERIFY(ImNaechstenDialog<TRegress_Frage1>(
            [&] {
                wahl = meldungen.WeiteresVorgehen({{"Daten für erste Gerade mit Ausreißern."}, false, false});
            },
            [](TRegress_Frage1* q) {
                QVERIFY(!q->findChild<QPushButton*>("Bit_Entf")->isEnabled());
                QVERIFY(!q->findChild<QPushButton*>("Bit_MReg")->isVisibleTo(q));
                q->findChild<QPushButton*>("Bit_Abr")->click();
            }));
        QCOMPARE(wahl, Vorgehen::Abbrechen);
    }
};

}  // namespace vek

QTEST_MAIN(vek::RegressionTest)
#include "regression.moc"
