// The file dialogs of the program: German through Qt's translations whatever the system locale,
// and each kind of file starting in the folder last used for it with the filter last chosen.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/app/uebersetzung.h"
#include "gui/rahmen/datendateien.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

using namespace vek;

namespace {

// The texts of the dialog's buttons without their mnemonic marks.
QStringList Knopftexte(QFileDialog* f) {
    QStringList texte;
    for (auto* k : f->findChild<QDialogButtonBox*>("buttonBox")->buttons()) texte << k->text().remove('&');
    return texte;
}

Tabelle Daten() {
    Tabelle t(2, 5);
    t.Setzen(1, 1, "1,5");
    return t;
}

}  // namespace

class DateidialogeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(QtUebersetzungLaden(*qApp), qPrintable(Uebersetzungsordner().join(", ")));
        Zustand() = Programmzustand{};
    }

    // The grid's save and open dialogs: German title, buttons and labels.
    void DeutscheTexte() {
        VorgegebeneAntworten fragen;
        const Tabelle daten = Daten();
        QStringList speichern, oeffnen;
        QString titel, name;
        QVERIFY(ImNaechstenDialog<QFileDialog>([&] { DatenSpeichern(nullptr, daten, fragen); },
                                               [&](QFileDialog* f) {
                                                   titel = f->windowTitle();
                                                   speichern = Knopftexte(f);
                                                   name = f->findChild<QLabel*>("fileNameLabel")->text();
                                                   if (qEnvironmentVariableIsSet("VEK_BILD")) {
                                                       f->selectNameFilter("CSV-Datei (*.csv)");
                                                       f->grab().save(qEnvironmentVariable("VEK_BILD") +
                                                                      "/speichern.png");
                                                   }
                                                   f->reject();
                                               }));
        QCOMPARE(titel, QString("Speichern unter"));
        QCOMPARE(speichern, QStringList({"Speichern", "Abbrechen"}));
        QCOMPARE(name.remove('&'), QString("Dateiname:"));

        Tabelle ziel(2, 5);
        QVERIFY(ImNaechstenDialog<QFileDialog>([&] { DatenLaden(nullptr, ziel, fragen); },
                                               [&](QFileDialog* f) {
                                                   oeffnen = Knopftexte(f);
                                                   f->reject();
                                               }));
        QCOMPARE(oeffnen, QStringList({"Öffnen", "Abbrechen"}));
    }

    // Saving a grid as text into one folder: the next save and open of a data file start there,
    // the save dialog with the text filter chosen before.
    void OrdnerUndFilterBleiben() {
        QTemporaryDir ordner;
        VorgegebeneAntworten fragen;
        const Tabelle daten = Daten();
        const QString text = QStringLiteral("Textdatei (*.txt)");
        QVERIFY(ImNaechstenDialog<QFileDialog>([&] { QVERIFY(DatenSpeichern(nullptr, daten, fragen)); },
                                               [&](QFileDialog* f) {
                                                   f->setDirectory(ordner.path());
                                                   // As the user chooses it: the next type in the list.
                                                   QTest::keyClick(f->findChild<QComboBox*>("fileTypeCombo"),
                                                                   Qt::Key_Down);
                                                   f->findChild<QLineEdit*>("fileNameEdit")->setText("werte");
                                                   static_cast<QDialog*>(f)->accept();
                                               }));
        QVERIFY(QFile::exists(ordner.filePath("werte.txt")));

        QString start, filter;
        QVERIFY(ImNaechstenDialog<QFileDialog>([&] { DatenSpeichern(nullptr, daten, fragen); },
                                               [&](QFileDialog* f) {
                                                   start = f->directory().absolutePath();
                                                   filter = f->selectedNameFilter();
                                                   f->reject();
                                               }));
        QCOMPARE(start, QDir(ordner.path()).absolutePath());
        QCOMPARE(filter, text);
        Tabelle ziel(2, 5);
        QVERIFY(ImNaechstenDialog<QFileDialog>([&] { DatenLaden(nullptr, ziel, fragen); },
                                               [&](QFileDialog* f) {
                                                   start = f->directory().absolutePath();
                                                   f->reject();
                                               }));
        QCOMPARE(start, QDir(ordner.path()).absolutePath());
    }

    // "Öffnen" with the CSV a German spreadsheet writes: the separator is detected, the row of names
    // left out with a note. With the separator chosen below the file type, the file is split by it.
    void CsvOeffnen() {
        QTemporaryDir ordner;
        const auto schreiben = [&](const QString& name, const QByteArray& bytes) {
            QFile datei(ordner.filePath(name));
            return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size() ? datei.fileName()
                                                                                          : QString();
        };
        const QString messung = schreiben("messung.csv",
                                          "\xEF\xBB\xBFGewicht;Gr\xC3\xB6\xC3\x9F"
                                          "e\r\n72,5;1,80\r\n80;1,75\r\n");
        const QString eineSpalte = schreiben("eine.csv", "72,5\r\n80,1\r\n");
        QVERIFY(!messung.isEmpty() && !eineSpalte.isEmpty());
        const auto laden = [](Tabelle& ziel, VorgegebeneAntworten& fragen, const QString& datei,
                              int trennzeichen) {
            bool geladen = false;
            QVERIFY(ImNaechstenDialog<QFileDialog>(
                [&] { geladen = DatenLaden(nullptr, ziel, fragen); },
                [&](QFileDialog* f) {
                    auto* wahl = f->findChild<QComboBox*>("Trennzeichen");
                    QVERIFY(wahl);
                    QCOMPARE(wahl->currentText(), QString("automatisch erkennen"));
                    wahl->setCurrentIndex(trennzeichen);
                    // Typed into the name field, as the user does (a selection in the list would
                    // wait for the folder's listing, which fills in the background).
                    f->findChild<QLineEdit*>("fileNameEdit")->setText(datei);
                    if (qEnvironmentVariableIsSet("VEK_BILD"))
                        f->grab().save(qEnvironmentVariable("VEK_BILD") + "/oeffnen.png");
                    static_cast<QDialog*>(f)->accept();
                }));
            QVERIFY2(geladen, fragen.Protokoll().empty() ? "" : fragen.Protokoll().back().text.c_str());
        };
        Tabelle ziel(3, 5);
        ziel.Setzen(3, 5, "alt");
        VorgegebeneAntworten fragen;
        laden(ziel, fragen, messung, 0);
        const Tabelle erwartet = [] {
            Tabelle t(3, 5);
            t.Setzen(1, 1, "72,5");
            t.Setzen(2, 1, "1,80");
            t.Setzen(1, 2, "80");
            t.Setzen(2, 2, "1,75");
            return t;
        }();
        for (int s = 1; s <= 3; ++s)
            for (int z = 1; z <= 5; ++z) QCOMPARE(ziel.Zelle(s, z), erwartet.Zelle(s, z));
        QCOMPARE(fragen.Protokoll().size(), std::size_t{1});
        QCOMPARE(fragen.Protokoll()[0].text,
                 std::string("Zeile 1 („Gewicht“, „Größe“) enthält die Spaltennamen und wird übersprungen."));

        // "Komma ,": two columns of integers, where detection reads one of decimals.
        laden(ziel, fragen, eineSpalte, 3);
        QCOMPARE(ziel.Zelle(1, 1), std::string("72"));
        QCOMPARE(ziel.Zelle(2, 1), std::string("5"));
        QCOMPARE(ziel.Zelle(1, 2), std::string("80"));
        QCOMPARE(ziel.Zelle(2, 2), std::string("1"));
        QCOMPARE(fragen.Protokoll().size(), std::size_t{1});
    }
};

QTEST_MAIN(DateidialogeTest)
#include "dateidialoge.moc"
