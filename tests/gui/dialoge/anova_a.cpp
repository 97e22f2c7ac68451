// "Einfaktorielle Varianzanalyse für gepaarte Stichproben" opened from the main window and computed end
// to end: the least epsilon follows its check box, the Friedman question, the residual page; the
// numbers as tests/kern/verfahren/mehrere_stichproben/anova_a_test.cpp pins them against R.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

class AnovaGepaartTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void ANOVA_A() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d =
            DialogOeffnen(f, "ANOVA_ABtn", "Einfaktorielle Varianzanalyse für gepaarte Stichproben");
        QVERIFY(d);
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"nein", "ja"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        QCOMPARE(d->Seiten()->count(), 4);
        QCOMPARE(d->Seiten()->tabText(3), QString("Residuen"));

        // The least epsilon is usable only while "Spherizität" is ticked, and comes back with its default.
        auto* sphaere = d->findChild<QCheckBox*>("Spherizitaet");
        auto* epsilon = d->findChild<QLineEdit*>("option4");
        QVERIFY(sphaere && epsilon);
        QCOMPARE(epsilon->text(), QString("0,6"));
        epsilon->clear();
        sphaere->click();
        QVERIFY(!epsilon->isEnabled());
        sphaere->click();
        QVERIFY(epsilon->isEnabled());
        QCOMPARE(epsilon->text(), QString("0,6"));

        // Four samples whose Greenhouse-Geisser epsilon (0,546) is below 0,6: No ends after the block.
        SpalteFuellen(d, 0, {"9,5", "7,9", "10,8", "14,7", "4,3", "12,1", "12,5", "8,1"});
        SpalteFuellen(d, 1, {"11,1", "9,1", "10,7", "14", "6,5", "15,3", "12,5", "8,6"});
        SpalteFuellen(d, 2, {"12,1", "9,9", "13,1", "16,6", "6,8", "12", "13", "6,6"});
        SpalteFuellen(d, 3, {"15,3", "9,9", "12,1", "13,9", "12,5", "16,4", "17,6", "12,6"});
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QCOMPARE(fragen->Protokoll().back().text,
                 std::string("Voraussetzung Spherizität ist nicht erfüllt!\n\rSoll der Friedman-Test "
                             "durchgeführt werden?"));
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(d->Berichtszeilen().contains("     Greenhouse-Geisser Epsilon = 0,546"));
        // Yes runs the Friedman test; no residuals then.
        d->RechnenBtnClick();
        QVERIFY(d->Berichtszeilen().contains("Als Alternative wird der Friedman-Test durchgeführt."));
        QVERIFY(d->Berichtszeilen().contains("     Dunnett-Test"));
        Ergebnistabellenseite* t = d->Ergebnisseite();
        QVERIFY(!t->Tabelle2()->isEnabled());

        // Without the sphericity check: Greenhouse-Geisser's correction, and the residuals.
        sphaere->click();
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{2});
        QVERIFY(d->Berichtszeilen().contains(
            "     Ergebnis mit Korrektur der Freiheitsgrade nach Greenhouse-Geisser:"));
        QVERIFY(
            d->Berichtszeilen().contains("     Prüfgröße F = 7,806 mit 1,639 und 11,471 Freiheitsgraden."));
        QVERIFY(t->Tabelle2()->isEnabled());
        QCOMPARE(t->Tabelle2()->Daten().Zelle(1, 1), std::string("-0,984375"));
        QCOMPARE(t->Tabelle2()->model()->headerData(0, Qt::Vertical).toString(), QString("Residuum 1"));
        if (qEnvironmentVariableIsSet("VEK_BILD"))
            d->grab().save(qEnvironmentVariable("VEK_BILD") + "/anova_a.png");
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::AnovaGepaartTest)
#include "anova_a.moc"
