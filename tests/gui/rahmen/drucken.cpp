// Printing a grid and a report into PDF files, without a printer or a print dialog; a failed job
// leaves the kept printer usable; a chart print never writes over the file of an earlier job.
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/grafik/grafikdialog.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

using namespace vek;

class Drucken : public QObject {
    Q_OBJECT

private:
    // Pages of a PDF as Qt writes it: one uncompressed "/Type /Page" dictionary per page.
    static int PdfSeiten(const QString& datei, QByteArray* anfang = nullptr) {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray inhalt = f.readAll();
        if (anfang) *anfang = inhalt.left(5);
        return static_cast<int>(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") +
                                inhalt.count("/Type /Page/") + inhalt.count("/Type /Page "));
    }

    static void PdfDrucker(QPrinter& drucker, const QString& datei) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(QPageLayout::Portrait);
    }

    static QByteArray Inhalt(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The kept printer set to print into a PDF file; an empty name leaves it a PDF printer without
    // a file, as Qt sets it up on a machine without printers.
    static void PdfAmDrucker(const QString& datei) {
        Drucker().setOutputFileName(QString());
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        if (!datei.isEmpty()) Drucker().setOutputFileName(datei);
    }

    static Tabelle Kleintabelle(Gitterbeschriftung& beschriftung) {
        Tabelle tabelle(1, 3);
        for (int z = 1; z <= 3; ++z) {
            tabelle.Setzen(1, z, std::to_string(z) + ",5");
            beschriftung.Zeilen.push_back("Wert " + std::to_string(z));
        }
        beschriftung.Spalten = {"Stichprobe"};
        return tabelle;
    }

private slots:
    void initTestCase() { Zustand().Optionen = GlobaleOptionen{}; }

    void GitterUndBerichtAlsPdf() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());

        // 15 columns of wide values and 120 rows: more than one column group and row block.
        Tabelle tabelle(15, 1000);
        Gitterbeschriftung beschriftung;
        for (int s = 1; s <= 15; ++s) {
            beschriftung.Spalten.push_back("Stichprobe " + std::to_string(s));
            for (int z = 1; z <= 120; ++z) tabelle.Setzen(s, z, std::to_string(1000 * s + z) + ",125");
        }
        for (int z = 1; z <= 1000; ++z) beschriftung.Zeilen.push_back("Wert " + std::to_string(z));
        const QString daten = ordner.filePath("daten.pdf");
        QPrinter drucker(QPrinter::HighResolution);
        PdfDrucker(drucker, daten);
        const int seiten =
            DatenDruckenAuf(drucker, "Test für Größen", "Daten Test für Größen", tabelle, beschriftung);
        QVERIFY2(seiten >= 4, qPrintable(QString::number(seiten)));
        QByteArray anfang;
        QCOMPARE(PdfSeiten(daten, &anfang), seiten);
        QCOMPARE(anfang, QByteArray("%PDF-"));

        // A report with a long line to wrap: 200 lines in a 10 point font need several pages.
        QStringList zeilen;
        for (int i = 1; i <= 200; ++i) zeilen << QStringLiteral("Zeile %1 mit Umlauten äöü").arg(i);
        zeilen << QString("Wort ").repeated(80);
        const QString bericht = ordner.filePath("bericht.pdf");
        QPrinter drucker2(QPrinter::HighResolution);
        PdfDrucker(drucker2, bericht);
        const int berichtseiten = ErgebnisDruckenAuf(drucker2, "Ergebnis Test", zeilen);
        QVERIFY2(berichtseiten >= 3, qPrintable(QString::number(berichtseiten)));
        QCOMPARE(PdfSeiten(bericht), berichtseiten);

        // An output file that cannot be created: no pages, reported as failure.
        QPrinter unmoeglich(QPrinter::HighResolution);
        PdfDrucker(unmoeglich, ordner.filePath("fehlt/bericht.pdf"));
        QCOMPARE(ErgebnisDruckenAuf(unmoeglich, "Ergebnis Test", zeilen), 0);

        // The printer kept for the run is one and the same object.
        QCOMPARE(&Drucker(), &Drucker());
    }

    // A job on the kept printer that cannot start is a failure, and the next job, to a PDF file
    // chosen afterwards, prints. Without a file name Qt would start the job, fail and keep the
    // printer active, refusing every later setting; a printer left so is replaced.
    void FehlgeschlagenerAuftragBlockiertNicht_data() {
        QTest::addColumn<int>("fall");
        QTest::newRow("PDF ohne Dateinamen") << 0;
        QTest::newRow("Ordner fehlt") << 1;
        QTest::newRow("von Qt aktiv gelassen") << 2;
    }
    void FehlgeschlagenerAuftragBlockiertNicht() {
        QFETCH(int, fall);
        QTemporaryDir ordner;
        const QStringList zeilen{"Zeile 1", "Zeile 2"};
        if (fall == 2) {
            PdfAmDrucker(QString());
            QPrinter& alt = Drucker();
            QPainter maler;
            QVERIFY(!maler.begin(&alt));
            QCOMPARE(alt.printerState(), QPrinter::Active);
        } else {
            PdfAmDrucker(fall == 0 ? QString() : ordner.filePath("fehlt/bericht.pdf"));
            QCOMPARE(ErgebnisDruckenAuf(Drucker(), "Ergebnis Test", zeilen), 0);
        }
        const QString datei = ordner.filePath("bericht.pdf");
        PdfAmDrucker(datei);
        QCOMPARE(Drucker().outputFileName(), datei);
        QCOMPARE(ErgebnisDruckenAuf(Drucker(), "Ergebnis Test", zeilen), 1);
        QCOMPARE(PdfSeiten(datei), 1);
        QCOMPARE(Drucker().printerState(), QPrinter::Idle);
    }

    // After a grid went to daten.pdf, "&Drucken" of a chart asks with the print dialog, which
    // proposes a file of its own; daten.pdf stays as it was.
    void GrafikUeberschreibtKeineDatei() {
        QTemporaryDir ordner;
        const QString daten = ordner.filePath("daten.pdf");
        PdfAmDrucker(daten);
        Gitterbeschriftung beschriftung;
        const Tabelle tabelle = Kleintabelle(beschriftung);
        QCOMPARE(DatenDruckenAuf(Drucker(), "Test", "Daten Test", tabelle, beschriftung), 1);
        const QByteArray vorher = Inhalt(daten);
        QVERIFY(vorher.startsWith("%PDF-"));

        Grafikdialog dialog(*VerfahrenNamens("Normvert"));
        Diagramm d;
        d.Punktreihen = {{"Series1", {{-1, 2}, {0, 3}, {1, 5}}}};
        dialog.Grafik()->Zeichnen(&d);
        QString vorschlag;
        QVERIFY(ImNaechstenDialog<QPrintDialog>(
            [&] {
                QTest::mouseClick(dialog.Grafik()->findChild<QPushButton*>("GDruckenBtn"), Qt::LeftButton);
            },
            [&](QPrintDialog* p) {
                vorschlag = p->findChild<QLineEdit*>("filename")->text();
                p->accept();
            }));
        QCOMPARE(QFileInfo(vorschlag).absolutePath(), QFileInfo(daten).absolutePath());
        QCOMPARE(QFileInfo(vorschlag).fileName(), QString("Grafik Test auf Normalverteilung.pdf"));
        QCOMPARE(Inhalt(daten), vorher);
        QCOMPARE(PdfSeiten(vorschlag), 1);
    }
};

QTEST_MAIN(Drucken)
#include "drucken.moc"
