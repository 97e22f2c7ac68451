#include "gui/app/uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace vek {

QStringList Uebersetzungsordner() {
    QStringList ordner{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                       QStringLiteral("/usr/share/qt6/translations"),
                       QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    ordner.removeDuplicates();
    return ordner;
}

bool QtUebersetzungLaden(QCoreApplication& anwendung) {
    for (const QString& ordner : Uebersetzungsordner()) {
        auto* uebersetzung = new QTranslator(&anwendung);
        if (uebersetzung->load(QStringLiteral("qtbase_de"), ordner) &&
            QCoreApplication::installTranslator(uebersetzung))
            return true;
        delete uebersetzung;
    }
    return false;
}

}  // namespace vek
