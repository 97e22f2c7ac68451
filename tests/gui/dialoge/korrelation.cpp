// "Korrelationen" opened through the dialog factory as a user would: the options page's own
// behaviour (prerequisites only for Pearson, no stepwise adjustment for the biserial coefficient),
// values with decimal commas computed, the report, the scroll bar over the pairs' scatter plots, and
// TKorr_G changing the points on OK only.
#include "gui/dialoge/korrelation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QtTest>

#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

namespace vek {

namespace {
// The columns differ in length (7, 5 and 7 values), so the pair of variables 1 and 2 has only 5
// points, while the pair of variables 1 and 3 has 7.
const QStringList kSpalten[] = {
    {"2,1", "3,4", "1,9", "5,6", "4,4", "3,9", "6,2"},
    {"1,5", "2,9", "2,2", "4,8", "3,1"},
    {"7", "6", "5", "4", "3", "2", "1"},
};
}  // namespace

// The dialog is held through a QPointer so that cleanup can tell whether it is already gone;
// fragen points into the answers the dialog owns.
class KorrelationTest : public QObject {
    Q_OBJECT
    QPointer<KorrelationDialog> d;
    VorgegebeneAntworten* fragen = nullptr;

    // Returns the i-th radio button of the named group box, counted in the order findChildren
    // gives.
    QRadioButton* Knopf(const char* gruppe, int i) const {
        return d->Optionsseite()->findChild<QGroupBox*>(gruppe)->findChildren<QRadioButton*>()[i];
    }
    Diagrammansicht* Chart() const { return d->Grafik()->Chart(); }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
        // The dialog is created through the factory with no parent, and the slot waits until it is
        // shown before the answers are installed.
        d = qobject_cast<KorrelationDialog*>(DialogOeffnen("Korrelation", nullptr));
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto antworten = std::make_unique<VorgegebeneAntworten>();
        fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
    }
    void cleanup() {
        if (!d) return;
        // The grid is emptied before closing so that no question about unsaved data comes up;
        // QTRY_VERIFY then waits until the dialog has destroyed itself.
        d->Tabelle(0)->Modell()->Aendern({1, 1, 15, 300}, [](Tabelle& t) { t = Tabelle(15, 300); });
        d->close();
        QTRY_VERIFY(d.isNull());
    }

    void Optionsseite() {
        QCOMPARE(d->windowTitle(), QString("Korrelationen"));
        auto* normal = d->findChild<QCheckBox*>("Normal");
        auto* ausr = d->findChild<QCheckBox*>("Ausr");
        auto* option2 = d->findChild<QLineEdit*>("option2");
        // At first the prerequisite boxes and their level are disabled; choosing test 1 enables
        // all three.
        QVERIFY(!normal->isEnabled() && !ausr->isEnabled() && !option2->isEnabled());
        QVERIFY(Knopf("Mehrfachvergleiche", 3)->isChecked());
        Knopf("Test", 1)->click();
        QVERIFY(normal->isEnabled() && ausr->isEnabled() && option2->isEnabled());
        // Unticking "Normal" disables the level, and ticking it again refills the cleared field
        // with "0,1".
        option2->clear();
        normal->click();
        QVERIFY(!option2->isEnabled());
        normal->click();
        QCOMPARE(option2->text(), QString("0,1"));
        // Biserial: Holm and Hochberg blanked and disabled, Hochberg becomes Bonferroni.
        Knopf("Test", 3)->click();
        QVERIFY(!normal->isEnabled());
        for (int i : {2, 3}) {
            QVERIFY(Knopf("Mehrfachvergleiche", i)->text().isEmpty());
            QVERIFY(!Knopf("Mehrfachvergleiche", i)->isEnabled());
        }
        QVERIFY(Knopf("Mehrfachvergleiche", 1)->isChecked());
        Knopf("Test", 2)->click();
        QCOMPARE(Knopf("Mehrfachvergleiche", 3)->text(), QString("  Korrektur nach Hochberg"));
        QVERIFY(Knopf("Mehrfachvergleiche", 3)->isEnabled());
    }

    void RechnenUndBlaettern() {
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < kSpalten[s].size(); ++i)
                d->Tabelle(0)->model()->setData(d->Tabelle(0)->model()->index(i, s), kSpalten[s][i]);
        // Button 2 selects Holm, which the report then names.
        Knopf("Mehrfachvergleiche", 2)->click();
        d->RechnenBtnClick();
        QVERIFY(fragen->Protokoll().empty());
        const QStringList bericht = d->Berichtszeilen();
        // The Spearman value belongs to variables 1 and 3: ranks 2, 3, 1, 6, 5, 4, 7 against 7
        // down to 1 give a sum of squared differences of 98, and 1 − 6·98 / (7·48) = −0,75.
        for (const char* z : {"######   Korrelationen   ######",
                              "Eine Anpassung der Irrtumswahrscheinlichkeit erfolgt gemäß Holm.",
                              "     Spearman Rang-Korrelationskoeffizient rs = -0,750",
                              "     Korrigiertes p' (zweiseitig) = 0,198810"})
            QVERIFY2(bericht.contains(QString::fromUtf8(z)), z);

        QScrollBar* nummer = d->Grafik()->Nummer();
        QCOMPARE(nummer->minimum(), 1);
        // Three variables make three pairs, so the scroll bar runs from 1 to 3.
        QCOMPARE(nummer->maximum(), 3);
        QCOMPARE(d->Grafik()->Beschriftung()->text(), QString("Variable 1 und Variable 2"));
        QCOMPARE(Chart()->Punktreihe("Series1")->count(), 5);
        QCOMPARE(Chart()->Titel(Titelart::AchseX).Text, QString("Variable 1"));
        nummer->setValue(2);
        QCOMPARE(Chart()->Punktreihe("Series1")->count(), 7);
        // Row 4 pairs 5,6 from column 1 with 4 from column 3.
        QCOMPARE(Chart()->Punktreihe("Series1")->at(3), QPointF(5.6, 4));
        QCOMPARE(Chart()->Titel(Titelart::AchseY).Text, QString("Variable 3"));
        QCOMPARE(Chart()->Punkte("Series1").Groesse, 5);

        // "Zurück" runs first: the round changes nothing, so the next round still finds "Kreis"
        // and size 5 before OK applies "Quadrat" and 8.
        for (bool ok : {false, true}) {
            QVERIFY(ImNaechstenDialog<Grafikanpassung>(
                [&] { d->Grafik()->findChild<QPushButton*>("GAnpassenBtn")->click(); },
                [&](Grafikanpassung* a) {
                    QCOMPARE(a->objectName(), QString("TKorr_G"));
                    QCOMPARE(a->findChild<QComboBox*>("Symbol1")->currentText(), QString("Kreis"));
                    a->findChild<QComboBox*>("Symbol1")->setCurrentText("Quadrat");
                    a->findChild<QComboBox*>("Symbolgroesse1")->setCurrentText("8");
                    a->findChild<QPushButton*>(ok ? "OKBtn" : "RetourBtn")->click();
                }));
            QCOMPARE(Chart()->Punkte("Series1").Groesse, ok ? 8 : 5);
            QCOMPARE(Chart()->Punkte("Series1").Form, ok ? Symbol::Quadrat : Symbol::Kreis);
        }
    }
};

}  // namespace vek

QTEST_MAIN(vek::KorrelationTest)
#include "korrelation.moc"
