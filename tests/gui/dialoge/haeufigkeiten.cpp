// The four count dialogs opened from the main window and computed: the binomial test, the comparison
// of percentages, the extension of Fisher's test, and the contingency table with its page
// "Erwartungswerte" (filled, greyed, hidden with its box) and the options that depend on each other.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/dialoge/mefeld.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

// Each slot creates its own main window and opens one count dialog through that window's button,
// so the dialogs never share a window.
class HaeufigkeitenTest : public QObject {
    Q_OBJECT

    static VorgegebeneAntworten* Antworten(Testdialog* d) {
        // The dialog receives ownership of the answers; the raw pointer returned lets a caller
        // read the protocol while the dialog lives.
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        return fragen;
    }
    static QButtonGroup* Gruppe(Testdialog* d, const char* name) {
        // Searches the options page for a group box of that object name and returns the first
        // button group beneath it, or nullptr if there is no such box.
        auto* g = d->Optionsseite()->findChild<QGroupBox*>(name);
        return g ? g->findChild<QButtonGroup*>() : nullptr;
    }

private slots:
    // Resets options and format before each slot so the expected report text does not depend on an
    // earlier slot.
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void Binomialtest() {
        TMainForm f;
        QPointer<Testdialog> d = DialogOeffnen(f, "BinomialBtn", "Binomialtest");
        QVERIFY(d);
        Antworten(d);
        // Seven of the ten entries are the event "1"; the expected p equals 2·(120 + 45 + 10 + 1)
        // / 1024 = 0,34375, the two-sided binomial tail for 7 of 10 at one half.
        SpalteFuellen(d, 0, {"1", "1", "0", "1", "1", "1", "0", "1", "0", "1"});
        d->findChild<QLineEdit*>("Ereignis")->setText("1");
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Bericht()->toPlainText().contains("Zweiseitige Irrtumswahrscheinlichkeit p = 0,343750"));
    }

    void Prozentwerte() {
        TMainForm f;
        QPointer<Testdialog> d = DialogOeffnen(f, "ProzentBtn", "Vergleich zweier Prozentwerte");
        QVERIFY(d);
        Antworten(d);
        // The first row's header reads "Stichprobe 1", so in this dialog the samples run down the
        // rows.
        QCOMPARE(d->Tabelle(0)->model()->headerData(0, Qt::Vertical).toString(), QString("Stichprobe 1"));
        SpalteFuellen(d, 0, {"50", "50"});
        SpalteFuellen(d, 1, {"20", "40"});
        d->RechnenBtnClick();
        QVERIFY(d->Bericht()->toPlainText().contains("Prüfgröße G (mit Williams Korrektur) = 4,742"));
    }

    void ExaktFisher() {
        TMainForm f;
        QPointer<Testdialog> d = DialogOeffnen(f, "ExaktFisherBtn", "Extension des Fisher-Tests");
        QVERIFY(d);
        Antworten(d);
        SpalteFuellen(d, 0, {"10", "2", "3"});
        SpalteFuellen(d, 1, {"1", "8", "4"});
        d->RechnenBtnClick();
        QVERIFY(
            d->Bericht()->toPlainText().contains("Bei fixierten Randsummen können 75 verschiedene Tafeln"));
    }

    void Mehrfeldertafel() {
        TMainForm f;
        // The cast gives access to the page of expected values; if the opened dialog is of another
        // type, it yields nullptr and the check below fails.
        auto* d = qobject_cast<MeFeldDialog*>(
            DialogOeffnen(f, "MehrfelderBtn", "Tests zur Auswertung einer Mehrfeldertafel"));
        QVERIFY(d);
        QPointer<Testdialog> zeiger = d;
        Antworten(d);
        // Before any computation the fourth page is "Erwartungswerte" and its print button is
        // disabled.
        QCOMPARE(d->Seiten()->count(), 4);
        QCOMPARE(d->Seiten()->tabText(3), QString("Erwartungswerte"));
        auto* drucken = d->findChild<QPushButton*>("DruckenBtn2");
        QVERIFY(drucken && !drucken->isEnabled());

        // The G test clears and disables the correction, another test restores it.
        QButtonGroup* test = Gruppe(d, "Test");
        QButtonGroup* stetigkeit = Gruppe(d, "Stetigkeit");
        QVERIFY(test && stetigkeit);
        // The correction starts at id 1; choosing test 1 leaves no button checked (id −1) and
        // disables the box, and test 0 checks id 1 again.
        QCOMPARE(stetigkeit->checkedId(), 1);
        test->button(1)->click();
        QCOMPARE(stetigkeit->checkedId(), -1);
        QVERIFY(!d->Optionsseite()->findChild<QGroupBox*>("Stetigkeit")->isEnabled());
        test->button(0)->click();
        QCOMPARE(stetigkeit->checkedId(), 1);
        // "Nein" disables the choice of coefficients.
        Gruppe(d, "Korrelation")->button(1)->click();
        QVERIFY(!d->findChild<QCheckBox*>("Kont_Koeff")->isEnabled());
        Gruppe(d, "Korrelation")->button(0)->click();
        QVERIFY(d->findChild<QCheckBox*>("Kont_Koeff")->isEnabled());

        // Column totals 23, 19, 28 and row totals 24, 27, 19 make N = 70; cell (2, 3) expects
        // 19·19 / 70 = 5,157, and (3 − 1)·(3 − 1) gives the 4 degrees of freedom.
        SpalteFuellen(d, 0, {"12", "8", "3"});
        SpalteFuellen(d, 1, {"5", "10", "4"});
        SpalteFuellen(d, 2, {"7", "9", "12"});
        d->RechnenBtnClick();
        QVERIFY(d->Bericht()->toPlainText().contains("Prüfgröße Chi² = 9,054 (mit 4 Freiheitsgraden)"));
        QCOMPARE(d->Erwartungsgitter()->Daten().Zelle(2, 3), std::string("5,157"));
        QVERIFY(drucken->isEnabled());
        // The page of expected values shows results only, so its cells carry no editable flag.
        QVERIFY(!(d->Erwartungsgitter()->model()->flags(d->Erwartungsgitter()->model()->index(0, 0)) &
                  Qt::ItemIsEditable));

        // Unticking the box empties and hides the page.
        d->findChild<QCheckBox*>("Erwartungswerte")->setChecked(false);
        QVERIFY(!d->Seiten()->isTabVisible(3));
        QCOMPARE(d->Erwartungsgitter()->Daten().Zelle(2, 3), std::string());
        QVERIFY(!drucken->isEnabled());
        d->findChild<QCheckBox*>("Erwartungswerte")->setChecked(true);
        QVERIFY(d->Seiten()->isTabVisible(3));

        // The automatic choice shows the G test while computing (the correction cleared), and the
        // user's item comes back at the end with the correction.
        test->button(2)->click();
        std::vector<int> gezeigt;
        connect(test, &QButtonGroup::idToggled, d, [&](int id, bool an) {
            if (an) gezeigt.push_back(id);
        });
        // A zero is put into column 1; with it, the automatic choice shows test 1 during the
        // computation and then returns to button 2, as the recorded ids {1, 2} show.
        SpalteFuellen(d, 0, {"12", "8", "0"});
        d->RechnenBtnClick();
        QVERIFY(d->Bericht()->toPlainText().contains(
            "Aufgrund der vorliegenden Daten wird ein G-Test durchgeführt."));
        QCOMPARE(gezeigt, (std::vector<int>{1, 2}));
        QCOMPARE(test->checkedId(), 2);
        QCOMPARE(stetigkeit->checkedId(), 1);
        QVERIFY(d->Optionsseite()->findChild<QGroupBox*>("Stetigkeit")->isEnabled());
        // The chi-square test chosen: shown and put back as well.
        gezeigt.clear();
        // With the 3 back in place, test 0 is shown instead; the recorded ids {0, 2} show that the
        // user's choice is again restored afterwards.
        SpalteFuellen(d, 0, {"12", "8", "3"});
        d->RechnenBtnClick();
        QCOMPARE(gezeigt, (std::vector<int>{0, 2}));
        QCOMPARE(test->checkedId(), 2);
    }
};

}  // namespace vek

QTEST_MAIN(vek::HaeufigkeitenTest)
#include "haeufigkeiten.moc"
