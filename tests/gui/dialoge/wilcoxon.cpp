// The two Wilcoxon dialogs opened from the main window and computed end to end; the report lines as
// tests/kern/verfahren/eine_stichprobe/wilcoxon_test.cpp pins them (R: wilcox.test).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/app/hauptfenster.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

// Qt Test case that opens the one-sample and paired Wilcoxon dialogs from the main window. Each
// slot fills the grid from the shared sample lists, computes, and checks report lines. The
// one-sample slot first computes without a comparison value to see the message and the options
// page. It then sets the value and the first Fragestellung choice and reads the p1 and p2 lines.
// init resets the shared options and format before each slot.
class WilcoxonTest : public QObject {
    Q_OBJECT

    const QStringList x{"1,83", "0,5", "1,62", "2,48", "1,68", "1,88", "1,55", "3,06", "1,3"};
    // Nine values each; x is the one sample, and x with y form nine pairs for the paired test.
    const QStringList y{"0,878", "0,647", "0,598", "2,05", "1,06", "1,29", "1,06", "3,14", "1,29"};

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void EineStichprobe() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "Wilcoxon_1Btn", "Wilcoxon-Test für eine Stichprobe");
        QVERIFY(d);
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        QCOMPARE(d->findChild<QLineEdit*>("option1")->text(), QString("0,05"));
        // Korrektur starts ticked, so the expected p values are computed with it.
        QVERIFY(d->findChild<QCheckBox*>("Korrektur")->isChecked());
        SpalteFuellen(d, 0, x);

        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QCOMPARE(fragen->Protokoll()[0].text, std::string("Kein Vergleichswert eingegeben!"));
        QCOMPARE(d->Seiten()->currentWidget(), d->Optionsseite());

        d->findChild<QLineEdit*>("option2")->setText("1,5");
        // The first radio button of the Fragestellung group gives the one-sided report with p1 and
        // p2.
        d->findChild<QGroupBox*>("Fragestellung")->findChildren<QRadioButton*>().at(0)->click();
        d->RechnenBtnClick();
        // Still one message: the second computation added none.
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("     Einseitige Irrtumswahrscheinlichkeit p1 = 0,125000"));
        QVERIFY(d->Berichtszeilen().contains("     Einseitige Irrtumswahrscheinlichkeit p2 = 0,898438"));
        delete d.data();
    }

    void GepaarteStichproben() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "Wilcoxon_2Btn", "Wilcoxon-Test für gepaarte Stichproben");
        QVERIFY(d);
        // The answers object is not kept, since this slot reads no protocol.
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        QCOMPARE(d->Tabelle(0)->model()->headerData(1, Qt::Horizontal).toString(), QString("Stichprobe 2"));
        // The paired dialog has no comparison-value field.
        QVERIFY(!d->findChild<QLineEdit*>("option2"));
        SpalteFuellen(d, 0, x);
        SpalteFuellen(d, 1, y);
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("     Zweiseitige Irrtumswahrscheinlichkeit p = 0,039063"));
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::WilcoxonTest)
#include "wilcoxon.moc"
