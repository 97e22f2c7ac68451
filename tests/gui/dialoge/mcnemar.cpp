// "McNemar-Test" opened from the main window: its four pages, computing from the table and from the
// raw pairs with the other grid rewritten in the dialog, a refusal on the table's page, the close
// question whatever the warnings say. Report lines as tests/kern/verfahren/zwei_stichproben pins them
// (R: binom.test).
#include <QButtonGroup>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/app/hauptfenster.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

class McNemarTest : public QObject {
    Q_OBJECT

    static void Setzen(Testdialog* d, int gitter, int spalte, int zeile, const QString& text) {
        auto* m = d->Tabelle(gitter)->model();
        m->setData(m->index(zeile - 1, spalte - 1), text);
    }
    static std::string Zelle(Testdialog* d, int gitter, int spalte, int zeile) {
        return d->Tabelle(gitter)->Daten().Zelle(spalte, zeile);
    }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void TafelUndRohdatenImDialog() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d = DialogOeffnen(f, "McNemarBtn", "McNemar-Test");
        QVERIFY(d);
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ok"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        QStringList seiten;
        for (int i = 0; i < d->Seiten()->count(); ++i) seiten << d->Seiten()->tabText(i);
        QCOMPARE(seiten, (QStringList{"Rohdaten", "Zusammengefasste Daten", "Optionen", "Ergebnis"}));
        QCOMPARE(d->Seiten()->currentIndex(), 1);
        QCOMPARE(d->Drucktitel(1),
                 (std::pair<QString, QString>{"McNemar-Test (zusammgefasste Daten)", "Daten McNemar-Test"}));

        // From the table: the raw grid rewritten, the report on "Ergebnis".
        Setzen(d, 0, 1, 30, "alt");
        for (const auto& [s, z, t] : {std::tuple{1, 1, "10"}, {2, 1, "0"}, {1, 2, "5"}, {2, 2, "3"}})
            Setzen(d, 1, s, z, QString::fromLatin1(t));
        QTest::mouseClick(d->findChild<QPushButton*>("RechnenBtn2"), Qt::LeftButton);
        QCOMPARE(d->Seiten()->currentIndex(), 3);
        QVERIFY(
            d->Berichtszeilen().contains("     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,062500"));
        QCOMPARE(Zelle(d, 0, 1, 10) + Zelle(d, 0, 2, 10), std::string("11"));
        QCOMPARE(Zelle(d, 0, 1, 18) + Zelle(d, 0, 2, 18), std::string("00"));
        QCOMPARE(Zelle(d, 0, 1, 30), std::string());

        // From the raw pairs (option 0), computed from the options page: the table rewritten.
        d->Optionsseite()
            ->findChild<QGroupBox*>("Datenverwendung")
            ->findChildren<QRadioButton*>()[0]
            ->click();
        Setzen(d, 0, 2, 1, "0");  // pair 1 becomes 1/0: a = 9, b = 1
        QTest::mouseClick(d->findChild<QPushButton*>("RechnenBtn3"), Qt::LeftButton);
        QCOMPARE(d->Seiten()->currentIndex(), 3);
        QCOMPARE(Zelle(d, 1, 1, 1) + Zelle(d, 1, 2, 1), std::string("91"));
        // binom.test(1, 6)$p.value = 0.21875
        QVERIFY(
            d->Berichtszeilen().contains("     Zweiseitige exakte Irrtumswahrscheinlichkeit p = 0,218750"));

        // A refusal in the table shows its page; the raw grid stays as it was.
        d->Optionsseite()
            ->findChild<QGroupBox*>("Datenverwendung")
            ->findChildren<QRadioButton*>()[1]
            ->click();
        Setzen(d, 1, 1, 1, "4,0");
        QTest::mouseClick(d->findChild<QPushButton*>("RechnenBtn1"), Qt::LeftButton);
        QCOMPARE(d->Seiten()->currentIndex(), 1);
        QCOMPARE(fragen->Protokoll().back().text, std::string("Datenformat nicht zur Berechnung geeignet!"));
        QCOMPARE(Zelle(d, 0, 2, 1), std::string("0"));

        // Closing with data asks even with warnings off.
        Zustand().Optionen.ZeigeWarnungen = false;
        const std::size_t vorher = fragen->Protokoll().size();
        d->close();
        QTRY_VERIFY(d.isNull());
        QCOMPARE(fragen->Protokoll().size(), vorher + 1);
    }
};

}  // namespace vek

QTEST_MAIN(vek::McNemarTest)
#include "mcnemar.moc"
