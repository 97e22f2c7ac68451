#include "gui/rahmen/datendateien.h"

#include <QDir>
#include <QFileInfo>

#include "gui/rahmen/dateidialog.h"
#include "kern/dateien/beispielordner.h"
#include "kern/dateien/vek_datei.h"

namespace vek {
namespace {

const QString kVekFilter = QStringLiteral("Vek-Datei (*.vek)");
const QString kTextFilter = QStringLiteral("Textdatei (*.txt)");

}  // namespace

bool DatenSpeichern(QWidget* eltern, const Tabelle& tabelle, Rueckfragen& fragen) {
    if (!SpeichernMoeglich(tabelle, fragen)) return false;
    Dateidialog dialog(eltern, Dateiart::Daten, QFileDialog::AcceptSave, QStringLiteral("Speichern unter"),
                       {kVekFilter, kTextFilter});
    const auto endung = [](const QString& filter) {
        return filter == kTextFilter ? QStringLiteral("txt") : QStringLiteral("vek");
    };
    // A name typed without extension gets the one of the chosen file type.
    dialog.setDefaultSuffix(endung(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, endung](const QString& filter) { dialog.setDefaultSuffix(endung(filter)); });
    const QString datei = dialog.Waehlen();
    if (datei.isEmpty() || !QFileInfo(datei).absoluteDir().exists()) return false;
    return DatenSchreiben(tabelle, QFile::encodeName(datei).toStdString(), fragen);
}

bool DatenLaden(QWidget* eltern, Tabelle& tabelle, Rueckfragen& fragen,
                const std::function<bool()>& datenVerwerfenPruefen) {
    if (datenVerwerfenPruefen && !datenVerwerfenPruefen()) return false;
    Dateidialog dialog(eltern, Dateiart::Daten, QFileDialog::AcceptOpen, QStringLiteral("Öffnen"),
                       {QStringLiteral("VEK-Dateien (*.vek)"), QStringLiteral("Alle Dateien (*)")},
                       QFile::decodeName(Beispielordner().c_str()));
    const QString datei = dialog.Waehlen();
    if (datei.isEmpty()) return false;
    return DateiInTabelleLaden(datei, tabelle, fragen);
}

bool DateiInTabelleLaden(const QString& datei, Tabelle& tabelle, Rueckfragen& fragen) {
    const Ladeergebnis ergebnis =
        VekDateiLaden(QFile::encodeName(datei).toStdString(), tabelle, Zustand().Format, fragen);
    if (ergebnis == Ladeergebnis::Dateifehler) return false;
    return ergebnis != Ladeergebnis::Abgebrochen;
}

}  // namespace vek
