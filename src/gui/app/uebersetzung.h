#pragma once
// Qt's German translations for the standard dialogs and buttons (file, print, page setup, colour,
// font; "Abbrechen", "Öffnen"), loaded whatever the system locale, since the program speaks German.
#include <QStringList>

class QCoreApplication;

namespace vek {

// The folders searched for qtbase_de.qm, in order: where Qt says its translations are, where Debian
// installs them (package qt6-translations-l10n), and "translations" beside the program.
QStringList Uebersetzungsordner();

// Installs the German Qt translation on the application; false when it is found nowhere (the
// standard dialogs then stay English).
bool QtUebersetzungLaden(QCoreApplication& anwendung);

}  // namespace vek
