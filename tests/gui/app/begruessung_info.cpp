// The welcome window (text file in Windows-1252, or the two lines when it is gone) and the about
// box's credit lines while the picture's acknowledgement is shown.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui/app/begruessung.h"
#include "gui/app/info.h"

namespace vek {

class BegruessungInfoTest : public QObject {
    Q_OBJECT

private slots:
    void Begruessung_data() {
        QTest::addColumn<QByteArray>("datei");  // empty: no file
        QTest::addColumn<QString>("text");
        QTest::newRow("Datei") << QByteArray(
                                      "Gr\xFC\xDF"
                                      "e\r\nZweite Zeile\r\n")
                               << "Grüße\nZweite Zeile";
        QTest::newRow("fehlt")
            << QByteArray()
            << "Gesuchtes Textfile nicht (mehr) vorhanden.\nEventuell Programm neu installieren.";
    }

    void Begruessung() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, text);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("Begruessung.txt");
        if (!datei.isEmpty()) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datei);
        }
        TBegruessungs_Form fenster(pfad);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QCOMPARE(fenster.windowTitle(), QString("Willkommen bei Vek"));
        auto* memo = fenster.findChild<QPlainTextEdit*>("Memo1");
        QCOMPARE(memo->toPlainText().trimmed(), text);
        QVERIFY(!memo->document()->isModified());
        QCOMPARE(QApplication::focusWidget(), fenster.findChild<QPushButton*>("OKButton"));
        QTest::keyClick(&fenster, Qt::Key_Escape);  // OK is the cancel button as well
        QVERIFY(!fenster.isVisible());
    }

    // A click on the picture shows the acknowledgement until the wait is over and swallows input
    // meanwhile; afterwards the first line is back and the second is empty.
    void InfoDank() {
        TAboutBox box;
        box.Wartezeit = 300;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* dank1 = box.findChild<QLabel*>("Dank1");
        auto* dank2 = box.findChild<QLabel*>("Dank2");
        const QString vorher = dank1->text();
        QVERIFY(dank2->text().isEmpty());
        QString waehrend1, waehrend2;
        QTimer::singleShot(100, &box, [&] {
            waehrend1 = dank1->text();
            waehrend2 = dank2->text();
            box.close();  // ignored while the acknowledgement is shown
        });
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(box.findChild<QLabel*>("ProgramIcon"), Qt::LeftButton);
        QVERIFY(uhr.elapsed() > 300);
        QCOMPARE(waehrend1, QString("Besonderer Dank an:"));
        QVERIFY(!waehrend2.isEmpty());
        QVERIFY(box.isVisible());
        QCOMPARE(dank1->text(), vorher);
        QVERIFY(dank2->text().isEmpty());
    }
};

}  // namespace vek

QTEST_MAIN(vek::BegruessungInfoTest)
#include "begruessung_info.moc"
