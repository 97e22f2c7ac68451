#include "gui/rahmen/dateidialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>
#include <algorithm>

namespace vek {

QString Dokumentenordner() {
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QDir(dokumente).exists() ? dokumente : QDir::homePath();
}

Dateidialog::Dateidialog(QWidget* eltern, Dateiart art, AcceptMode modus, const QString& titel,
                         const QStringList& filter, const QString& ersterOrdner)
    : QFileDialog(eltern, titel), art_(art) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(modus);
    setFileMode(modus == AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setNameFilters(filter);
    QString ordner = Zustand().Ablage(art).Ordner;
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = ersterOrdner;
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = Dokumentenordner();
    setDirectory(ordner);
    if (filter.contains(Filtergedaechtnis())) selectNameFilter(Filtergedaechtnis());
    // Wide enough for long file names beside the size, type and date columns.
    resize(std::max(width(), 800), std::max(height(), 480));
}

QString& Dateidialog::Filtergedaechtnis() {
    Dateiablage& ablage = Zustand().Ablage(art_);
    return acceptMode() == AcceptSave ? ablage.SpeichernFilter : ablage.OeffnenFilter;
}

void Dateidialog::showEvent(QShowEvent* ereignis) {
    QFileDialog::showEvent(ereignis);
    // The detail view gives size, type and date narrow default widths that cut their German
    // captions and texts; they take the width of their contents, the name the rest.
    if (auto* liste = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kopf = liste->header();
        for (int spalte = 1; spalte < kopf->count(); ++spalte)
            kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        kopf->setStretchLastSection(false);
    }
}

QString Dateidialog::Waehlen() {
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return {};
    const QString datei = selectedFiles().constFirst();
    Zustand().Ablage(art_).Ordner = QFileInfo(datei).absolutePath();
    Filtergedaechtnis() = selectedNameFilter();
    return datei;
}

int Dateidialog::Filternummer() const {
    return static_cast<int>(std::max<qsizetype>(0, nameFilters().indexOf(selectedNameFilter())));
}

}  // namespace vek
