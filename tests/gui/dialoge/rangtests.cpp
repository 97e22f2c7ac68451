// "U-Test" and "Robuster Rangtest" opened from the main window and computed end to end; the report
// lines as tests/kern/verfahren/zwei_stichproben pins them (R: wilcox.test and the robust test's definition).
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

// Samples a (10 values) and b (8 values) serve both slots; the robust test takes them in reverse
// order.
class RangtestsTest : public QObject {
    Q_OBJECT

    const QStringList a{"0,73", "1,94", "2,51", "0,12", "3,07", "1,48", "2,22", "0,95", "1,61", "2,88"};
    const QStringList b{"1,05", "2,67", "3,41", "2,03", "3,96", "1,77", "3,18", "2,45"};

private slots:
    // Defaults before every slot, so a level typed in one test never carries over.
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void UTest() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "UtestBtn", "U-Test");
        QVERIFY(d);
        // The one prepared "ja" accepts the robust test when it is offered after the spread check
        // fails.
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ja"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        auto* varianz = d->findChild<QCheckBox*>("Varianz");
        auto* option2 = d->findChild<QLineEdit*>("option2");
        QVERIFY(varianz && option2);
        // By default the spread check is on, with level 0,1.
        QVERIFY(varianz->isChecked());
        QCOMPARE(option2->text(), QString("0,1"));
        SpalteFuellen(d, 0, a);
        SpalteFuellen(d, 1, b);
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        // At level 0,1 the spread check's p = 0,893805 lies above the level, so no question is
        // asked and the U-test itself runs.
        QVERIFY(fragen->Protokoll().empty());
        QVERIFY(d->Berichtszeilen().contains("     p = 0,893805 bei einem Signifikanzniveau von 0,1"));
        QVERIFY(
            d->Berichtszeilen().contains("     Zweiseitige Irrtumswahrscheinlichkeit p (exakt) = 0,101102"));

        // A level of the spread check above Brown-Forsythe's p: the robust test is offered and run.
        option2->setText("0,95");
        // At 0,95 the level now lies above 0,893805, so the check fails, the robust test is
        // offered and the prepared "ja" is used up.
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QVERIFY(d->Berichtszeilen().contains("Als Alternative wird der robuste Rangtest durchgeführt."));
        QVERIFY(
            d->Berichtszeilen().contains("     Zweiseitige Irrtumswahrscheinlichkeit p (exakt) = 0,080214"));

        // Without the check the level field is off and not read.
        varianz->click();
        QVERIFY(!option2->isEnabled());
        // "x" would not parse as a level, but with the check off the field is not read, and the
        // run goes through.
        option2->setText("x");
        d->RechnenBtnClick();
        // The log still holds one question, because nothing is offered without the check.
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QVERIFY(!d->Berichtszeilen().contains("Voraussetzung gleiche Streuungen ist erfüllt:"));
        QVERIFY(d->Berichtszeilen().contains("     Prüfgröße U = 21,000"));
        delete d.data();
    }

    void RobusterRangtest() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "RobRangBtn", "Robuster Rangtest");
        QVERIFY(d);
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        // The header at index 1, counted from zero, reads "Stichprobe 2".
        QCOMPARE(d->Tabelle(0)->model()->headerData(1, Qt::Horizontal).toString(), QString("Stichprobe 2"));
        SpalteFuellen(d, 0, b);
        SpalteFuellen(d, 1, a);
        // The first entry of "Fragestellung" selects the one-sided alternative 1 that the report
        // names.
        d->findChild<QGroupBox*>("Fragestellung")->findChildren<QRadioButton*>().at(0)->click();
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("     Prüfgröße Û = 1,898"));
        QVERIFY(d->Berichtszeilen().contains(
            "Alternativhypothese 1: Die Werte der ersten Stichprobe sind größer als die der zweiten."));
        QVERIFY(
            d->Berichtszeilen().contains("     Einseitige Irrtumswahrscheinlichkeit p1 (exakt) = 0,040107"));
        delete d.data();
    }
};

}  // namespace vek

// QTEST_MAIN supplies main() and runs every private slot of RangtestsTest.
QTEST_MAIN(vek::RangtestsTest)
#include "rangtests.moc"
