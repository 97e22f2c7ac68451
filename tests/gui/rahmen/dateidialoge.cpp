// The file dialogs of the program: German through Qt's translations whatever the system locale,
// and each kind of file starting in the folder last used for it with the filter last chosen.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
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
};

QTEST_MAIN(DateidialogeTest)
#include "dateidialoge.moc"
