#include "gui/rahmen/datendateien.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include "gui/rahmen/dateidialog.h"
#include "kern/dateien/beispielordner.h"
#include "kern/dateien/datendatei.h"

namespace vek {
namespace {

const QString kVekFilter = QStringLiteral("Vek-Datei (*.vek)");
const QString kTextFilter = QStringLiteral("Textdatei (*.txt)");
const QString kCsvFilter = QStringLiteral("CSV-Datei (*.csv)");

// The separator of CSV and text files as the open dialog offers it: detected, or one named.
struct Trennzeichenwahlpunkt {
    const char* text;
    Trennzeichenwahl wahl;
};
const Trennzeichenwahlpunkt kTrennzeichenwahl[] = {
    {"automatisch erkennen", std::nullopt},
    {"Semikolon (;)", ';'},
    {"Tabulator", '\t'},
    {"Komma (,)", ','},
};

// The choice of the separator below the file type in Qt's own file dialog, whose layout is a grid.
QComboBox* TrennzeichenwahlEinfuegen(QFileDialog& dialog) {
    auto* gitter = qobject_cast<QGridLayout*>(dialog.layout());
    if (!gitter) return nullptr;
    auto* wahl = new QComboBox(&dialog);
    wahl->setObjectName(QStringLiteral("Trennzeichen"));
    for (const auto& punkt : kTrennzeichenwahl) wahl->addItem(QString::fromUtf8(punkt.text));
    wahl->setToolTip(QStringLiteral("Trennzeichen zwischen den Feldern einer CSV- oder Textdatei"));
    auto* beschriftung = new QLabel(QStringLiteral("&Trennzeichen:"), &dialog);
    beschriftung->setBuddy(wahl);
    const int zeile = gitter->rowCount();
    gitter->addWidget(beschriftung, zeile, 0);
    gitter->addWidget(wahl, zeile, 1);
    return wahl;
}

}  // namespace

bool DatenSpeichern(QWidget* eltern, const Tabelle& tabelle, Rueckfragen& fragen) {
    if (!SpeichernMoeglich(tabelle, fragen)) return false;
    Dateidialog dialog(eltern, Dateiart::Daten, QFileDialog::AcceptSave, QStringLiteral("Speichern unter"),
                       {kVekFilter, kTextFilter, kCsvFilter});
    const auto endung = [](const QString& filter) {
        return filter == kTextFilter  ? QStringLiteral("txt")
               : filter == kCsvFilter ? QStringLiteral("csv")
                                      : QStringLiteral("vek");
    };
    // A name typed without extension gets the one of the chosen file type.
    dialog.setDefaultSuffix(endung(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, endung](const QString& filter) { dialog.setDefaultSuffix(endung(filter)); });
    const QString datei = dialog.Waehlen();
    if (datei.isEmpty() || !QFileInfo(datei).absoluteDir().exists()) return false;
    return DatenSchreiben(tabelle, QFile::encodeName(datei).toStdString(), Zustand().Format, fragen);
}

bool DatenLaden(QWidget* eltern, Tabelle& tabelle, Rueckfragen& fragen,
                const std::function<bool()>& datenVerwerfenPruefen) {
    if (datenVerwerfenPruefen && !datenVerwerfenPruefen()) return false;
    Dateidialog dialog(eltern, Dateiart::Daten, QFileDialog::AcceptOpen, QStringLiteral("Öffnen"),
                       {QStringLiteral("Datendateien (*.vek *.csv *.txt *.tsv *.dat)"),
                        QStringLiteral("VEK-Dateien (*.vek)"),
                        QStringLiteral("CSV- und Textdateien (*.csv *.txt *.tsv *.dat)"),
                        QStringLiteral("Alle Dateien (*)")},
                       QFile::decodeName(Beispielordner().c_str()));
    const QComboBox* trennzeichen = TrennzeichenwahlEinfuegen(dialog);
    const QString datei = dialog.Waehlen();
    if (datei.isEmpty()) return false;
    return DateiInTabelleLaden(
        datei, tabelle, fragen,
        trennzeichen ? kTrennzeichenwahl[std::max(0, trennzeichen->currentIndex())].wahl : std::nullopt);
}

bool DateiInTabelleLaden(const QString& datei, Tabelle& tabelle, Rueckfragen& fragen,
                         Trennzeichenwahl trennzeichen) {
    const Ladeergebnis ergebnis = DatendateiLaden(QFile::encodeName(datei).toStdString(), tabelle,
                                                  Zustand().Format, fragen, trennzeichen);
    return ergebnis == Ladeergebnis::Geladen || ergebnis == Ladeergebnis::Formatfehler;
}

}  // namespace vek
