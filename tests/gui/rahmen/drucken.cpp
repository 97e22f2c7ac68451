// Printing a grid and a report into PDF files, without a printer or a print dialog.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/rahmen/drucker.h"
#include "gui/rahmen/programmzustand.h"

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
};

QTEST_MAIN(Drucken)
#include "drucken.moc"
