// The option dialogs: what they show for the stored options, what OK stores, and the warnings of
// the integer check that keep them open with the options unchanged.
#include "gui/app/optionsdialoge.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "gui/app/meldung.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

// Collects the warning texts from the message display that init() installs, so tests can compare
// them with the expected warning.
class OptionsdialogeTest : public QObject {
    Q_OBJECT

    QStringList warnungen_;

    // qFatal stops the whole test run when a named field is missing, instead of a null pointer
    // being used later.
    template <class T>
    T* Feld(QWidget& d, const char* name) {
        auto* w = d.findChild<T*>(name);
        if (!w) qFatal("Feld %s fehlt", name);
        return w;
    }

private slots:
    // Runs before each test function and each data row. It resets the options to their defaults
    // and replaces the message display so no box opens; the replacement always returns true.
    void init() {
        warnungen_.clear();
        Zustand().Optionen = GlobaleOptionen{};
        Meldungsanzeige() = [this](QWidget*, Meldungsart art, const std::string& text, Knoepfe) {
            if (art == Meldungsart::Warnung) warnungen_ << QString::fromStdString(text);
            return true;
        };
    }

    // A stored value of 30000 is shown as "unlimited" (Rechenzeit0) with 1 in the field, and
    // choosing unlimited stores 30000. The field is checked even when unlimited is chosen: an
    // empty or non-numeric entry warns, and the stored 1 stays. Above 4000, e.g. 4001, the warning
    // gives the maximum.
    void Zeitbeschraenkung_data() {
        QTest::addColumn<uint>("vorher");
        QTest::addColumn<bool>("unbegrenztGezeigt");
        QTest::addColumn<QString>("feldGezeigt");
        QTest::addColumn<bool>("unbegrenztGewaehlt");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("warnung");  // empty: OK closes
        QTest::addColumn<uint>("nachher");
        QTest::newRow("4000 bleibt") << 4000u << false << "4000" << false << "4000"
                                     << "" << 4000u;
        QTest::newRow("30000 als unbegrenzt") << 30000u << true << "1" << true << "1"
                                              << "" << 30000u;
        QTest::newRow("neue Minuten") << 1u << false << "1" << false << "25"
                                      << "" << 25u;
        QTest::newRow("unbegrenzt gewaehlt") << 1u << false << "1" << true << "1"
                                             << "" << 30000u;
        QTest::newRow("unbegrenzt, Feld leer") << 1u << false << "1" << true << ""
                                               << "Es muss eine Zahl eingegeben werden!" << 1u;
        QTest::newRow("unbegrenzt, Feld ungueltig") << 1u << false << "1" << true << "x"
                                                    << "Es können nur Zahlen eingegeben werden!" << 1u;
        QTest::newRow("zu gross") << 1u << false << "1" << false << "4001"
                                  << "Die eingegebene Zahl ist zu groß!\n\r     (maximal 4000)" << 1u;
    }

    void Zeitbeschraenkung() {
        QFETCH(uint, vorher);
        QFETCH(bool, unbegrenztGezeigt);
        QFETCH(QString, feldGezeigt);
        QFETCH(bool, unbegrenztGewaehlt);
        QFETCH(QString, eingabe);
        QFETCH(QString, warnung);
        QFETCH(uint, nachher);
        Zustand().Optionen.MaxRechenzeit = vorher;
        TOptdialog d;
        d.show();
        QCOMPARE(Feld<QRadioButton>(d, "Rechenzeit0")->isChecked(), unbegrenztGezeigt);
        QCOMPARE(Feld<QRadioButton>(d, "Rechenzeit1")->isChecked(), !unbegrenztGezeigt);
        QCOMPARE(Feld<QLineEdit>(d, "Abbruch")->text(), feldGezeigt);
        // The radio button is chosen first, then the field is filled, as a user would do it.
        Feld<QRadioButton>(d, unbegrenztGewaehlt ? "Rechenzeit0" : "Rechenzeit1")->setChecked(true);
        Feld<QLineEdit>(d, "Abbruch")->setText(eingabe);
        // OKBtnClick returns true exactly when no warning was shown, meaning the dialog may close.
        QCOMPARE(d.OKBtnClick(), warnung.isEmpty());
        QCOMPARE(warnungen_, warnung.isEmpty() ? QStringList{} : QStringList{warnung});
        // After a warning, the stored value is still `vorher`.
        QCOMPARE(Zustand().Optionen.MaxRechenzeit, nachher);
    }

    // Both places fields must hold whole numbers from 1 to 7. The second field is checked too: a
    // valid 4 with an empty second field still warns.
    void Ausgabe_data() {
        QTest::addColumn<QString>("pruef");
        QTest::addColumn<QString>("irrtum");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("gueltig") << "5"
                                 << "7"
                                 << "";
        QTest::newRow("Komma") << "3,5"
                               << "6"
                               << "Es können nur ganze Zahlen eingegeben werden!";
        QTest::newRow("zu gross") << "9"
                                  << "6"
                                  << "Die eingegebene Zahl ist zu groß!\n\r     (maximal 7)";
        QTest::newRow("zu klein") << "0"
                                  << "6"
                                  << "Die eingegebene Zahl ist zu klein!\n\r     (mindestens 1)";
        QTest::newRow("zweites Feld") << "4"
                                      << ""
                                      << "Es muss eine Zahl eingegeben werden!";
    }

    void Ausgabe() {
        QFETCH(QString, pruef);
        QFETCH(QString, irrtum);
        QFETCH(QString, warnung);
        // Set before the dialog is built, so it must show AStichprobengroesse1. The other settings
        // keep their defaults: AHypothesen0, 3 and 6.
        Zustand().Optionen.ZeigeStichprobengroesse = false;
        TAusgdialog d;
        d.show();
        QVERIFY(Feld<QRadioButton>(d, "AHypothesen0")->isChecked());
        QVERIFY(Feld<QRadioButton>(d, "AStichprobengroesse1")->isChecked());
        QCOMPARE(Feld<QLineEdit>(d, "Nachkommpr")->text(), QString("3"));
        QCOMPARE(Feld<QLineEdit>(d, "Nachkommir")->text(), QString("6"));
        Feld<QRadioButton>(d, "AHypothesen1")->setChecked(true);
        Feld<QRadioButton>(d, "AWarnungen1")->setChecked(true);
        Feld<QLineEdit>(d, "Nachkommpr")->setText(pruef);
        Feld<QLineEdit>(d, "Nachkommir")->setText(irrtum);
        // Snapshot taken so that a rejected OK can be shown to store nothing, not even the radio
        // choices made above.
        const GlobaleOptionen vorher = Zustand().Optionen;
        QCOMPARE(d.OKBtnClick(), warnung.isEmpty());
        QCOMPARE(warnungen_, warnung.isEmpty() ? QStringList{} : QStringList{warnung});
        if (!warnung.isEmpty()) {
            QVERIFY(Zustand().Optionen == vorher);
            return;
        }
        const auto& o = Zustand().Optionen;
        // Radio index 1 stores "off" for all three settings.
        QVERIFY(!o.ZeigeHypothesen && !o.ZeigeStichprobengroesse && !o.ZeigeWarnungen);
        QCOMPARE(int(o.NachkommaPruef), pruef.toInt());
        QCOMPARE(int(o.NachkommaIrrtum), irrtum.toInt());
    }

    void Standardverfahren() {
        // A new dialog is built for each starting value. With 1 it must show KS_Test, and
        // switching to the other button must store the opposite value.
        for (int vorher : {0, 1}) {
            Zustand().Optionen.StandardNV = static_cast<std::int8_t>(vorher);
            TStandard_Verfahren d;
            d.show();
            QCOMPARE(Feld<QRadioButton>(d, "KS_Test")->isChecked(), vorher == 1);
            Feld<QRadioButton>(d, vorher == 1 ? "SW_Test" : "KS_Test")->setChecked(true);
            QVERIFY(d.OKBtnClick());
            QCOMPARE(int(Zustand().Optionen.StandardNV), 1 - vorher);
            QVERIFY(!d.findChild<QPushButton*>("HelpBtn")->isEnabled());
        }
    }
};

}  // namespace vek

QTEST_MAIN(vek::OptionsdialogeTest)
#include "optionsdialoge.moc"
