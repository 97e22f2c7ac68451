#include "gui/rahmen/datendateien.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "gui/rahmen/programmzustand.h"
#include "kern/dateien/beispielordner.h"
#include "kern/dateien/vek_datei.h"

namespace vek {
namespace {

const QString kVekFilter = QStringLiteral("Vek-Datei (*.vek)");
const QString kTextFilter = QStringLiteral("Textdatei (*.txt)");

}  // namespace

bool DatenSpeichern(QWidget* eltern, const Tabelle& tabelle, Rueckfragen& fragen) {
    if (!SpeichernMoeglich(tabelle, fragen)) return false;
    QFileDialog dialog(eltern);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kVekFilter, kTextFilter});
    dialog.setDefaultSuffix(QStringLiteral("vek"));
    // A name typed without extension gets the one of the chosen file type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kTextFilter ? QStringLiteral("txt") : QStringLiteral("vek"));
    });
    if (!Zustand().LetzterOrdner.isEmpty()) dialog.setDirectory(Zustand().LetzterOrdner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString datei = dialog.selectedFiles().constFirst();
    if (!QFileInfo(datei).absoluteDir().exists()) return false;
    return DatenSchreiben(tabelle, QFile::encodeName(datei).toStdString(), fragen);
}

bool DatenLaden(QWidget* eltern, Tabelle& tabelle, Rueckfragen& fragen,
                const std::function<bool()>& datenVerwerfenPruefen) {
    if (datenVerwerfenPruefen && !datenVerwerfenPruefen()) return false;
    QString start = Zustand().LetzterOrdner;
    if (start.isEmpty()) start = QFile::decodeName(Beispielordner().c_str());
    QFileDialog dialog(eltern, QString(), start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("VEK-Dateien (*.vek)"), QStringLiteral("Alle Dateien (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString datei = dialog.selectedFiles().constFirst();
    const Ladeergebnis ergebnis =
        VekDateiLaden(QFile::encodeName(datei).toStdString(), tabelle, Zustand().Format, fragen);
    if (ergebnis == Ladeergebnis::Dateifehler) return false;
    Zustand().LetzterOrdner = QFileInfo(datei).absolutePath();
    return ergebnis != Ladeergebnis::Abgebrochen;
}

}  // namespace vek
