// "Friedman-Test" and "Cochran Q-Test" opened from the main window and computed end to end; the report
// lines as tests/kern/verfahren/mehrere_stichproben pins them (R: friedman.test, an enumeration).
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/app/hauptfenster.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

// Each slot builds its own main window, opens the dialog through that window's button and deletes
// the dialog before the window leaves scope, so no dialog outlives the window that opened it.
class GepaartTest : public QObject {
    Q_OBJECT

private slots:
    // Both the options and the number format are reset before each slot, so a setting left behind
    // by another slot cannot change the report text compared below, such as the decimal commas.
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void Friedman() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "FriedmanBtn", "Friedman-Test");
        QVERIFY(d);
        // One answer is queued, yet the check below expects that no question was asked at all.
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ja"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        // The values are typed with decimal commas as a user would, in three columns of five rows
        // each.
        SpalteFuellen(d, 0, {"1,2", "2", "3,3", "0,4", "1,5"});
        SpalteFuellen(d, 1, {"2,3", "2", "1,1", "2,2", "2,5"});
        SpalteFuellen(d, 2, {"3,1", "4,5", "5", "2,2", "3,5"});
        d->RechnenBtnClick();
        // A successful computation switches the dialog to its result page.
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(fragen->Protokoll().empty());
        QVERIFY(d->Berichtszeilen().contains("     Exakte Irrtumswahrscheinlichkeit p = 0,021605"));
        QVERIFY(d->Berichtszeilen().contains(
            "     Stichprobe 3  gegen  Stichprobe 1 :  r = 3   q = 2,530   p' = 0,030962  signifikant"));
        // When VEK_BILD is set, a picture of the dialog is saved into that directory; otherwise
        // nothing is written.
        if (qEnvironmentVariableIsSet("VEK_BILD"))
            d->grab().save(qEnvironmentVariable("VEK_BILD") + "/fried.png");
        delete d.data();
    }

    void Cochran() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "CochranBtn", "Cochran Q-Test");
        QVERIFY(d);
        // No answers are queued, so the protocol records each question the dialog asks.
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        SpalteFuellen(d, 0, {"ja", "ja", "ja", "nein", "ja"});
        SpalteFuellen(d, 1, {"ja", "nein", "nein", "nein", "nein"});
        SpalteFuellen(d, 2, {"nein", "nein", "nein", "nein", "ja"});
        d->RechnenBtnClick();
        // With no event set, the first computation asks exactly one question and stays on the
        // options page; only after "Ereignis" is filled does a second run reach the result.
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QCOMPARE(fragen->Protokoll().front().text, std::string("Betrachtetes Ereignis ist nicht definiert!"));
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteOptionen});
        auto* ereignis = d->findChild<QLineEdit*>("Ereignis");
        QVERIFY(ereignis);
        ereignis->setText("ja");
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        // Column 1 holds "ja" in rows 1, 2, 3 and 5: 4 of 5 = 80%.
        QVERIFY(d->Berichtszeilen().contains("  4-mal (80,000%) in der Stichprobe 1 auf"));
        // Column totals 4, 1, 1 and row totals 2, 1, 1, 0, 2 give N = 6, so Q = 2·(3·18 − 36) /
        // (18 − 10) = 4,5.
        QVERIFY(d->Berichtszeilen().contains("     Prüfgröße Q = 4,500"));
        if (qEnvironmentVariableIsSet("VEK_BILD"))
            d->grab().save(qEnvironmentVariable("VEK_BILD") + "/cochran.png");
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::GepaartTest)
#include "gepaart.moc"
