// "Test auf Ausreißer" and "Box-Cox-Transformation" opened from the main window and computed end to
// end; the cleaned and the transformed sample on their result-grid pages with their buttons, the report
// lines as tests/kern/verfahren/beschreibung pins them.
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
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

class AusreisserTest : public QObject {
    Q_OBJECT

    static QString Zelle(Gitter* g, int zeile) { return g->model()->index(zeile, 0).data().toString(); }

    static void KnoepfeAn(Ergebnistabellenseite* s, bool an) {
        for (const char* name : {"DruckenBtn2", "ExportBtn2", "SpeichernBtn2"})
            QCOMPARE(s->findChild<QPushButton*>(name)->isEnabled(), an);
    }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void Ausreisser() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "AusreisserBtn", "Test auf Ausreißer");
        QVERIFY(d);
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        QCOMPARE(d->Seiten()->count(), 4);
        QCOMPARE(d->Seiten()->tabText(3), QString("Bereinigte Daten"));
        Ergebnistabellenseite* seite = d->Ergebnisseite();
        QCOMPARE(seite->Tabelle2()->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Stichprobe'"));
        KnoepfeAn(seite, false);

        // The box-plot rules grey the level, the normality check and the repetition; a test enables
        // them and refills an emptied level.
        auto* option1 = d->findChild<QLineEdit*>("option1");
        auto* option2 = d->findChild<QLineEdit*>("option2");
        QVERIFY(!option1->isEnabled() && !option2->isEnabled());
        QVERIFY(!d->findChild<QCheckBox*>("Normtest")->isEnabled());
        QVERIFY(!d->findChild<QCheckBox*>("Wiederhol")->isEnabled());
        option1->setText("");
        SpalteFuellen(d, 0, {"10", "11", "12", "13", "14", "15", "16", "100"});
        d->findChild<QGroupBox*>("Test")->findChildren<QRadioButton*>().at(3)->click();
        QVERIFY(option1->isEnabled() && option2->isEnabled());
        QCOMPARE(option1->text(), QString("0,05"));
        d->findChild<QCheckBox*>("Normtest")->click();
        QVERIFY(!option2->isEnabled());
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("Folgender Wert wurden als Ausreißer identifiziert: 100"));
        QVERIFY(d->Berichtszeilen().contains("     Einseitige Irrtumswahrscheinlichkeit p = 0,502310"));
        QCOMPARE(Zelle(seite->Tabelle2(), 6), QString("16"));
        QCOMPARE(Zelle(seite->Tabelle2(), 7), QString());
        KnoepfeAn(seite, true);

        // Without the cleaned data the page is emptied and hidden, and stays so at the next computation.
        d->findChild<QCheckBox*>("Bereinigt")->click();
        QVERIFY(!d->Seiten()->isTabVisible(3));
        QCOMPARE(Zelle(seite->Tabelle2(), 0), QString());
        KnoepfeAn(seite, false);
        d->RechnenBtnClick();
        QCOMPARE(Zelle(seite->Tabelle2(), 0), QString());
        d->findChild<QCheckBox*>("Bereinigt")->click();
        QVERIFY(d->Seiten()->isTabVisible(3));
        delete d.data();
    }

    void BoxCox() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "BoxCoxBtn", "Box-Cox-Transformation");
        QVERIFY(d);
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        QCOMPARE(d->findChild<QLineEdit*>("option3")->text(), QString("0,001"));
        SpalteFuellen(d, 0, {"2,19", "5,81", "1,76", "1,03", "4,53", "2,45", "3,19", "9,87", "1,3",  "2,75",
                             "0,62", "7,41", "3,02", "1,92", "14,6", "2,2",  "0,95", "4,08", "1,57", "2,66"});
        d->RechnenBtnClick();
        QVERIFY(d->Berichtszeilen().contains("ergibt sich für Lambda = -0,155"));
        Ergebnistabellenseite* seite = d->Ergebnisseite();
        QCOMPARE(seite->Tabelle2()->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Stichprobe x'"));
        // With 15 significant digits (rounded to λ's decimals, different values printed alike).
        QCOMPARE(Zelle(seite->Tabelle2(), 0), QString("0,738149314303383"));
        KnoepfeAn(seite, true);
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::AusreisserTest)
#include "ausreisser.moc"
