// "Kruskal-Wallis-Test" and "Einfaktorielle Varianzanalyse für ungepaarte Stichproben" opened from the
// main window and computed end to end; the numbers as tests/kern/verfahren/mehrere_stichproben pins
// them against R.
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

// A Qt Test object; every private slot is a test function, run in declaration order, and each
// builds its own main window and dialog.
class MehrereStichprobenTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function, so each one starts from default global
    // options and formats, whatever an earlier test left in the shared Zustand().
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void Kruskal() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "KruskalBtn", "Kruskal-Wallis-Test");
        QVERIFY(d);
        // The dialog takes over the answers; the raw pointer stays usable for reading the question
        // log for as long as the dialog lives.
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ja"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        // The model's column index starts at zero and the header text at one, so index 14 is the
        // fifteenth sample column.
        QCOMPARE(d->Tabelle(0)->model()->headerData(14, Qt::Horizontal).toString(), QString("Stichprobe 15"));
        SpalteFuellen(d, 0, {"2,1", "3,5", "3,5", "4", "5,2", "6,8"});
        SpalteFuellen(d, 1, {"4", "4,4", "5,9", "6,8", "7,1", "8,3"});
        SpalteFuellen(d, 2, {"6,8", "7,7", "8,3", "9", "9,9"});
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        // Exactly one question is asked during the computation, and it takes the single prepared
        // "ja".
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QVERIFY(d->Berichtszeilen().contains("     Exakte Irrtumswahrscheinlichkeit p = 0,002487"));
        QVERIFY(d->Berichtszeilen().contains("     Dunn-Test"));
        delete d.data();
    }

    void ANOVA_U() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d =
            DialogOeffnen(f, "ANOVA_UBtn", "Einfaktorielle Varianzanalyse für ungepaarte Stichproben");
        QVERIFY(d);
        Ergebnistabellenseite* t = d->Ergebnisseite();
        QVERIFY(t);
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        QCOMPARE(d->Seiten()->count(), 4);
        QCOMPARE(d->Seiten()->tabText(3), QString("Residuen"));
        QVERIFY(!t->Tabelle2()->isEnabled());
        d->findChild<QCheckBox*>("Normal")->click();
        d->findChild<QCheckBox*>("Varianz")->click();
        SpalteFuellen(d, 0, {"4,2", "5,1", "3,9", "4,8", "5,5"});
        SpalteFuellen(d, 1, {"6,1", "5,8", "6,9", "7,2", "6,4"});
        SpalteFuellen(d, 2, {"5", "4,6", "5,9", "5,3", "4,4", "5,6"});
        d->RechnenBtnClick();
        // The degrees of freedom come from three samples of 5, 5 and 6 values: k − 1 = 2 and N − k
        // = 16 − 3 = 13.
        QVERIFY(d->Berichtszeilen().contains("     Prüfgröße F = 12,084 mit 2,13 Freiheitsgraden."));
        QVERIFY(t->Tabelle2()->isEnabled());
        // Sample 1 sums to 23,5 over five values, so its mean is 4,7 and its first value 4,2
        // leaves the residual −0,5.
        QCOMPARE(t->Tabelle2()->Daten().Zelle(1, 1), std::string("-0,5"));
        QCOMPARE(t->Tabelle2()->model()->headerData(0, Qt::Vertical).toString(), QString("Residuum 1"));
        // A change of the data greys the residuals with the report.
        SpalteFuellen(d, 0, {"4,3"});
        d->Ergvergrauen();
        // The greyed state shows as a Base palette colour that differs from the application's
        // default palette.
        QVERIFY(t->Tabelle2()->palette().color(QPalette::Base) != QPalette().color(QPalette::Base));
        // Unticking "Residuen" empties and hides the page; ticking shows it again.
        auto* resi = d->findChild<QCheckBox*>("Resi");
        // Residuals are on by default, and each click below toggles them.
        QVERIFY(resi && resi->isChecked());
        resi->click();
        QVERIFY(!d->Seiten()->isTabVisible(3));
        QVERIFY(t->Tabelle2()->Daten().Zelle(1, 1).empty());
        QVERIFY(!t->Tabelle2()->isEnabled());
        resi->click();
        QVERIFY(d->Seiten()->isTabVisible(3));
        delete d.data();
    }
};

}  // namespace vek

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot of
// the class.
QTEST_MAIN(vek::MehrereStichprobenTest)
#include "mehrere_stichproben.moc"
