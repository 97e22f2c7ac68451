// "Korrelation zweier Matrizen" opened from the main window: the zero-row choices that follow the two
// Mantel tests, and one computation end to end with both matrices typed with decimal commas (the
// counts as tests/kern/verfahren/zusammenhang pins them against R).
#include "kern/verfahren/zusammenhang/matrizen.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/app/hauptfenster.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

class MatrizenTest : public QObject {
    Q_OBJECT

    static void Fuellen(Testdialog* d, int gitter, const std::vector<QStringList>& zeilen) {
        auto* modell = d->Tabelle(gitter)->model();
        for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
            for (int j = 0; j < zeilen[i].size(); ++j) modell->setData(modell->index(i, j), zeilen[i][j]);
    }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void NullzeilenFolgenDenMantelTests() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "MatrizenBtn", "Korrelation zweier Matrizen");
        QVERIFY(d);
        auto* z = d->findChild<QCheckBox*>("Mantel_Test");
        auto* r = d->findChild<QCheckBox*>("MantelR_Test");
        auto* zeilen = d->findChild<QGroupBox*>("Nullzeilen");
        auto* spalten = d->findChild<QGroupBox*>("Nullspalten");
        QVERIFY(z && r && zeilen && spalten);
        QVERIFY(d->findChild<QRadioButton*>("Quadrat_ja")->isChecked());
        QVERIFY(d->findChild<QRadioButton*>("Nullzeilen_ja")->isChecked());
        // Choose "Nein" for the rows, then untick both Mantel tests: both at "Nein", disabled.
        d->findChild<QRadioButton*>("Nullzeilen_nein")->click();
        z->click();
        QVERIFY(zeilen->isEnabled());
        r->click();
        QVERIFY(!zeilen->isEnabled() && !spalten->isEnabled());
        QVERIFY(d->findChild<QRadioButton*>("Nullzeilen_nein")->isChecked());
        QVERIFY(d->findChild<QRadioButton*>("Nullspalten_nein")->isChecked());
        // Ticking one again: both at "Ja (empfohlen)", enabled.
        r->click();
        QVERIFY(zeilen->isEnabled() && spalten->isEnabled());
        QVERIFY(d->findChild<QRadioButton*>("Nullzeilen_ja")->isChecked());
        QVERIFY(d->findChild<QRadioButton*>("Nullspalten_ja")->isChecked());
        delete d.data();
    }

    void BeideMatrizenRechnen() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "MatrizenBtn", "Korrelation zweier Matrizen");
        QVERIFY(d);
        // The diagonal left empty; a blank in matrix 2 (cell 1, 3) is skipped.
        Fuellen(d, 0, {{"", "1,5", "2,5"}, {"1", "", "3"}, {"2", "3,5", ""}});
        Fuellen(d, 1, {{"", "1", "-999999"}, {"1", "", "3"}, {"2", "3", ""}});
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ok"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QVERIFY(fragen->Protokoll()[0].anzahl);
        QCOMPARE(d->Seiten()->currentIndex(), d->Seiten()->count() - 1);
        // 1,5*1 + 1*1 + 3*3 + 2*2 + 3,5*3 = 26, reached also by exchanging objects 2 and 3 (by hand:
        // the six permutations give 26, 26, 23, 23, 18, 19).
        QVERIFY(d->Berichtszeilen().contains("Mantel-Test:  Prüfgröße Z = 26,000"));
        QVERIFY(d->Berichtszeilen().contains("Alle Ergebnisse basieren auf 6 durchgeführten Permutationen."));
        QVERIFY(d->Berichtszeilen().contains("     Rechtsseitige Irrtumswahrscheinlichkeit p = 0,333333"));
        delete d.data();
    }

    // The two grids on pages of their own; a number in matrix 2 that is none shows that page.
    void FehlerInMatrix2ZeigtIhreSeite() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "MatrizenBtn", "Korrelation zweier Matrizen");
        QVERIFY(d);
        QCOMPARE(d->Seiten()->tabText(0), QString("Matrix 1"));
        QCOMPARE(d->Seiten()->tabText(1), QString("Matrix 2"));
        Fuellen(d, 0, {{"0", "1"}, {"1", "0"}});
        Fuellen(d, 1, {{"0", "1"}, {"x", "0"}});
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        d->Seiten()->setCurrentIndex(2);
        d->RechnenBtnClick();
        QCOMPARE(d->Seiten()->currentWidget(), d->Gitterseite(1));
        delete d.data();
    }
};

}  // namespace vek

QTEST_MAIN(vek::MatrizenTest)
#include "matrizen.moc"
