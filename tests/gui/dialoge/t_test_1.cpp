// "t-Test für eine Stichprobe" opened from the main window and computed; the level field of the
// normality check follows its check box.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "gui/app/hauptfenster.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

// Qt Test case that drives the one-sample t-test dialog through the main window. Each slot builds
// its own TMainForm, opens the dialog with its button, finds it by window title and deletes it at
// the end. The slot that computes installs canned answers, so messages land in a protocol instead
// of blocking boxes and can be counted. The other slot checks how the level field follows the
// "Normal" check box.
class TTest1Test : public QObject {
    Q_OBJECT

    static Testdialog* Oeffnen(TMainForm& f) {
        auto* knopf = f.findChild<QPushButton*>("ttest_1Btn");
        // A missing or disabled button yields null, which the caller's QVERIFY turns into a
        // failure.
        if (!knopf || !knopf->isEnabled()) return nullptr;
        knopf->click();
        // The click gives no handle to the new dialog, so it is looked up among the top-level
        // windows by its exact title.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Testdialog*>(w); d && d->windowTitle() == "t-Test für eine Stichprobe")
                return d;
        return nullptr;
    }

private slots:
    void init() {
        // init runs before every slot; resetting the shared options and format keeps the expected
        // decimal-comma strings independent of what an earlier slot changed.
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void AusDemHauptfensterGerechnet() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = Oeffnen(f);
        QVERIFY(d);
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        // The raw pointer is taken before ownership moves into the dialog; it stays usable for
        // reading the protocol while the dialog lives.
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        QCOMPARE(d->Tabelle(0)->model()->headerData(0, Qt::Horizontal).toString(), QString("Stichprobe"));
        // Eleven values in column 0, so the report gives 11 − 1 = 10 degrees of freedom.
        const QStringList werte{"2,1", "3,4", "1,9", "5,6", "4,4", "3,3", "2,8", "4,9", "3,7", "4,1", "2,5"};
        for (int i = 0; i < werte.size(); ++i)
            d->Tabelle(0)->model()->setData(d->Tabelle(0)->model()->index(i, 0), werte[i]);

        // Without a comparison value the page "Optionen" shows with the error.
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QCOMPARE(fragen->Protokoll()[0].text, std::string("Kein Vergleichswert eingegeben!"));
        QCOMPARE(d->Seiten()->currentWidget(), d->Optionsseite());

        d->findChild<QLineEdit*>("option2")->setText("3");
        d->RechnenBtnClick();
        // Still one entry: the second computation added no message.
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        // The t line as tests/kern/verfahren/eine_stichprobe/t_test_1_test.cpp pins it (R: t.test(x, mu = 3)).
        QVERIFY(d->Berichtszeilen().contains("     Prüfgröße t = 1,472 (mit 10 Freiheitsgraden)"));
        // The dialog is deleted explicitly while the QPointer still tracks it.
        delete d.data();
    }

    void NiveauFolgtDemHaken() {
        TMainForm f;
        QPointer<Testdialog> d = Oeffnen(f);
        QVERIFY(d);
        auto* normal = d->findChild<QCheckBox*>("Normal");
        auto* option3 = d->findChild<QLineEdit*>("option3");
        QVERIFY(normal && option3);
        QVERIFY(normal->isChecked());
        QVERIFY(option3->isEnabled());
        QCOMPARE(option3->text(), QString("0,1"));

        normal->click();
        QVERIFY(!option3->isEnabled());
        // A disabled field gets a background that differs from the dialog's.
        QVERIFY(option3->palette().color(QPalette::Base) != d->palette().color(QPalette::Base));
        option3->setText("");
        normal->click();
        QVERIFY(option3->isEnabled());
        QCOMPARE(option3->text(), QString("0,1"));  // refilled when empty
        QCOMPARE(option3->palette().color(QPalette::Base), QPalette().color(QPalette::Base));

        option3->setText("0,2");
        // Two clicks untick and tick again; the non-empty text must survive the round trip.
        normal->click();
        normal->click();
        QCOMPARE(option3->text(), QString("0,2"));  // kept when not empty
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::TTest1Test)
#include "t_test_1.moc"
