#include "gui/rahmen/drucker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

#include "gui/rahmen/dateidialog.h"
#include "gui/rahmen/meldungen.h"
#include "gui/rahmen/programmzustand.h"
#include "kern/bericht/kopf.h"
#include "kern/uhr.h"

namespace vek {
namespace {

QPrinter*& DruckerZeiger() {
    static QPrinter* drucker = nullptr;
    return drucker;
}

// Released with the application, while the printing system is still there.
void DruckerFreigeben() {
    delete DruckerZeiger();
    DruckerZeiger() = nullptr;
}

// A new printer with the setup of `alt`: printer or file, page layout and the job options.
QPrinter* Ebenso(const QPrinter& alt) {
    auto* neu = new QPrinter(QPrinter::HighResolution);
    neu->setOutputFormat(alt.outputFormat());
    if (alt.outputFormat() == QPrinter::NativeFormat && !alt.printerName().isEmpty())
        neu->setPrinterName(alt.printerName());
    if (!alt.outputFileName().isEmpty()) neu->setOutputFileName(alt.outputFileName());
    neu->setPageLayout(alt.pageLayout());
    neu->setColorMode(alt.colorMode());
    neu->setDuplex(alt.duplex());
    neu->setCopyCount(alt.copyCount());
    neu->setCollateCopies(alt.collateCopies());
    neu->setPageOrder(alt.pageOrder());
    neu->setFullPage(alt.fullPage());
    neu->setDocName(alt.docName());
    return neu;
}

// The file a print to PDF proposes: named after the job, in the folder of the file printed last
// (the documents folder the first time), so an earlier file is never taken over unasked.
QString Druckdatei(const QString& bisher, const QString& auftrag) {
    const QString ordner = bisher.isEmpty() ? Dokumentenordner() : QFileInfo(bisher).absolutePath();
    QString name = auftrag.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty()) name = QStringLiteral("Vek");
    return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

QFont Druckerschrift() {
    const GlobaleOptionen& o = Zustand().Optionen;
    QFont schrift(QString::fromStdString(o.DruckerSchrift));
    schrift.setPointSize(o.DruckerGroesse > 0 ? o.DruckerGroesse : 10);
    schrift.setBold(o.DruckerArt & Fett);
    schrift.setItalic(o.DruckerArt & Kursiv);
    schrift.setUnderline(o.DruckerArt & Unterstrichen);
    schrift.setStrikeOut(o.DruckerArt & Durchgestrichen);
    return schrift;
}

class Druckermass : public Schriftmass {
public:
    explicit Druckermass(const QFontMetrics& metrik) : metrik_(metrik) {}
    int Breite(std::string_view text) const override {
        return metrik_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

private:
    QFontMetrics metrik_;
};

using Satz = std::function<std::vector<Druckseite>(const Seitengeometrie&, const Schriftmass&)>;

// Opens the job, takes the geometry and the font, paints the pages the layout gives.
int Drucken(QPrinter& drucker, const QString& auftrag, const Satz& satz) {
    drucker.setDocName(auftrag);
    QPainter maler;
    if (!DruckBeginnen(maler, drucker)) return 0;
    const QFont schrift = Druckerschrift();
    QFont fett = schrift;
    fett.setBold(true);
    maler.setFont(schrift);
    const QFontMetrics metrik = maler.fontMetrics();

    Seitengeometrie g;
    g.Breite = drucker.width();
    g.Hoehe = drucker.height();
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    const QRectF papier = drucker.paperRect(QPrinter::DevicePixel);
    g.VersatzLinks = qRound(seite.left() - papier.left());
    g.VersatzOben = qRound(seite.top() - papier.top());
    g.PixelProMmX = drucker.logicalDpiX() / 25.4;
    g.PixelProMmY = drucker.logicalDpiY() / 25.4;
    g.Grundhoehe = metrik.height();  // the cell height of "AÄgq"

    const std::vector<Druckseite> seiten = satz(g, Druckermass(metrik));
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0 && !drucker.newPage()) {
            maler.end();
            return 0;
        }
        for (const Drucktext& t : seiten[i].Texte) {
            maler.setFont(t.Fett ? fett : schrift);
            // Layout positions are the top of the line; QPainter writes on the base line.
            maler.drawText(QPoint(t.x, t.y + maler.fontMetrics().ascent()), QString::fromStdString(t.Text));
        }
        for (const Drucklinie& l : seiten[i].Linien) {
            maler.setPen(QPen(Qt::black, l.Stiftbreite, Qt::SolidLine));
            maler.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
    }
    return maler.end() ? static_cast<int>(seiten.size()) : 0;
}

// The print dialog for a job on the kept printer. A print to a file proposes a file of its own.
bool Druckdialog(QWidget* eltern, const QString& auftrag) {
    QPrinter& drucker = Drucker();
    drucker.setDocName(auftrag);
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        drucker.setOutputFileName(Druckdatei(drucker.outputFileName(), auftrag));
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

// QPainter fails quietly when the printer (or the output file) cannot be opened; say so.
void Druckfehler(QWidget* eltern, int seiten) {
    if (seiten == 0) Meldungsfenster(eltern).Fehler("Der Druckauftrag konnte nicht gestartet werden!");
}

}  // namespace

QPrinter& Drucker() {
    QPrinter*& drucker = DruckerZeiger();
    if (drucker == nullptr) {
        drucker = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(DruckerFreigeben);
    } else if (drucker->printerState() == QPrinter::Active) {
        // No job of ours runs when the printer is asked for; an active one was left so by a job
        // that failed inside Qt.
        QPrinter* alt = drucker;
        drucker = Ebenso(*alt);
        delete alt;
    }
    return *drucker;
}

bool DruckBeginnen(QPainter& maler, QPrinter& drucker) {
    if (drucker.outputFormat() == QPrinter::PdfFormat && drucker.outputFileName().isEmpty()) return false;
    return maler.begin(&drucker);
}

void DruckerEinrichten(QWidget* eltern) {
    QPageSetupDialog dialog(&Drucker(), eltern);
    dialog.exec();
}

void DruckerschriftWaehlen(QWidget* eltern) {
    bool ok = false;
    const QFont schrift =
        QFontDialog::getFont(&ok, Druckerschrift(), eltern, QStringLiteral("Druckerschrift"));
    if (!ok) return;
    GlobaleOptionen& o = Zustand().Optionen;
    o.DruckerSchrift = schrift.family().toStdString();
    o.DruckerArt = static_cast<std::uint8_t>((schrift.bold() ? Fett : 0) | (schrift.italic() ? Kursiv : 0) |
                                             (schrift.underline() ? Unterstrichen : 0) |
                                             (schrift.strikeOut() ? Durchgestrichen : 0));
    const int groesse = schrift.pointSize() > 0 ? schrift.pointSize() : qRound(schrift.pointSizeF());
    if (groesse > 0) o.DruckerGroesse = groesse;
}

int DatenDruckenAuf(QPrinter& drucker, const QString& titel, const QString& auftrag, const Tabelle& tabelle,
                    const Gitterbeschriftung& beschriftung) {
    const std::string kopf = Kopfzeile(Systemuhr().Jetzt(), Zustand().Format);
    return Drucken(drucker, auftrag, [&](const Seitengeometrie& g, const Schriftmass& mass) {
        return DatenSeiten(titel.toStdString(), kopf, tabelle, beschriftung, g, mass);
    });
}

int ErgebnisDruckenAuf(QPrinter& drucker, const QString& auftrag, const QStringList& zeilen) {
    std::vector<std::string> text;
    text.reserve(zeilen.size());
    for (const QString& z : zeilen) text.push_back(z.toStdString());
    return Drucken(drucker, auftrag, [&](const Seitengeometrie& g, const Schriftmass& mass) {
        return ErgebnisSeiten(text, g, mass);
    });
}

void DatenDrucken(QWidget* eltern, const QString& titel, const QString& auftrag, const Tabelle& tabelle,
                  const Gitterbeschriftung& beschriftung) {
    if (Druckdialog(eltern, auftrag))
        Druckfehler(eltern, DatenDruckenAuf(Drucker(), titel, auftrag, tabelle, beschriftung));
}

void ErgebnisDrucken(QWidget* eltern, const QString& auftrag, const QStringList& zeilen) {
    if (Druckdialog(eltern, auftrag)) Druckfehler(eltern, ErgebnisDruckenAuf(Drucker(), auftrag, zeilen));
}

bool GrafikDrucken(QWidget* eltern, const QString& auftrag, const std::function<bool(QPrinter&)>& drucken,
                   Rueckfragen& fragen) {
    QPrinter& drucker = Drucker();
    if (drucker.outputFormat() == QPrinter::PdfFormat || drucker.printerName().isEmpty()) {
        if (!Druckdialog(eltern, auftrag)) return false;
    } else {
        drucker.setDocName(auftrag);
    }
    if (drucken(Drucker())) return true;
    fragen.Fehler("Der Druckauftrag konnte nicht gestartet werden!");
    return false;
}

Gitterbeschriftung Druckbeschriftung(const Tabellenbeschreibung& form) {
    Gitterbeschriftung beschriftung;
    beschriftung.Spalten = form.Spaltenkoepfe;
    beschriftung.Zeilen.reserve(static_cast<std::size_t>(form.Zeilen));
    for (int i = 1; i <= form.Zeilen; ++i) beschriftung.Zeilen.push_back(form.Zeilenbeschriftung(i));
    return beschriftung;
}

}  // namespace vek
