// The two t-test dialogs opened from the main window and computed end to end (t, df and p as
// tests/kern/verfahren/zwei_stichproben/t_test_2_test.cpp pins them against R), and the level field of
// the correlation check following its check box.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

// Qt Test case that opens both two-sample t-test dialogs from the main window through
// DialogOeffnen, looked up by button name and window title. With canned answers installed, each
// fills two columns, computes, and compares report lines. It checks the empty-protocol case and
// the message for a cleared field. The paired slot also checks that the level field of the
// correlation check follows its check box and is refilled with its default when empty. init resets
// the shared options and format before each slot.
class TTest2Test : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void UngepaartGerechnet() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "ttest_UBtn", "t-Test für ungepaarte Stichproben");
        QVERIFY(d);
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        QCOMPARE(d->findChild<QLineEdit*>("option3")->text(), QString("0,1"));
        // Ten values per column, so 10 + 10 − 2 = 18 degrees of freedom in the report.
        SpalteFuellen(d, 0, {"4,17", "5,58", "5,18", "6,11", "4,50", "4,61", "5,17", "4,53", "5,33", "5,14"});
        SpalteFuellen(d, 1, {"4,81", "4,17", "4,41", "3,59", "5,87", "3,83", "6,03", "4,89", "4,32", "4,69"});
        d->RechnenBtnClick();
        // An empty protocol means the computation raised no question or error.
        QVERIFY(fragen->Protokoll().empty());
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        const QStringList bericht = d->Berichtszeilen();
        // Index 1 is the heading line of the report.
        QCOMPARE(bericht.at(1), QString("######   t-Test für 2 ungepaarte Stichproben   ######"));
        QVERIFY(bericht.contains("     Prüfgröße t = 1,191 mit 18 Freiheitsgraden"));
        QVERIFY(bericht.contains("     Zweiseitige Irrtumswahrscheinlichkeit p = 0,249023"));

        // An empty level of the variance check: its message and the page "Optionen".
        d->findChild<QLineEdit*>("option3")->clear();
        d->RechnenBtnClick();
        // back() is used because only the newest message matters here.
        QCOMPARE(fragen->Protokoll().back().text,
                 std::string("Kein Signifikanzniveau für Varianzvergleich eingegeben!"));
        QCOMPARE(d->Seiten()->currentWidget(), d->Optionsseite());
        delete d.data();
    }

    void GepaartGerechnetUndKorrelationsniveau() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "ttest_ABtn", "t-Test für gepaarte Stichproben");
        QVERIFY(d);
        auto* korr = d->findChild<QCheckBox*>("N_Korr");
        auto* option3 = d->findChild<QLineEdit*>("option3");
        QVERIFY(korr && option3);
        // The correlation check starts ticked with its level field enabled.
        QVERIFY(korr->isChecked() && option3->isEnabled());
        QCOMPARE(option3->text(), QString("0,05"));
        korr->click();
        QVERIFY(!option3->isEnabled());
        option3->clear();
        korr->click();
        // Ticking again after clearing restores the default "0,05".
        QCOMPARE(option3->text(), QString("0,05"));

        auto antworten = std::make_unique<VorgegebeneAntworten>();
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        // Toggles the "Normal" check box before computing, with canned answers already in place so
        // no box can block.
        d->findChild<QCheckBox*>("Normal")->click();
        SpalteFuellen(d, 0, {"0,7", "-1,6", "-0,2", "-1,2", "-0,1", "3,4", "3,7", "0,8", "0", "2"});
        SpalteFuellen(d, 1, {"1,9", "0,8", "1,1", "0,1", "-0,1", "4,4", "5,5", "1,6", "4,6", "3,4"});
        d->RechnenBtnClick();
        QVERIFY(fragen->Protokoll().empty());
        const QStringList bericht = d->Berichtszeilen();
        QVERIFY(bericht.contains("     Spearmans Rang-Korrelationskoeffizient rs = 0,782"));
        // Ten pairs give 10 − 1 = 9 degrees of freedom.
        QVERIFY(bericht.contains("     Prüfgröße t = -4,062 mit 9 Freiheitsgraden"));
        QVERIFY(bericht.contains("     Zweiseitige Irrtumswahrscheinlichkeit p = 0,002833"));
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::TTest2Test)
#include "t_test_2.moc"
