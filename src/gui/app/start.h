#pragma once
// The main program: settings file (created from the installed default at the first start), first-
// start welcome, options, help check, the data file named on the command line, main window, message
// loop, options written back.
#include <QStringList>
#include <string>

class QApplication;

namespace vek {

// The share folder found from the program's folder, the data files from the command line.
int Vek7(QApplication& anwendung);
// With the share folder and the command line's arguments (without the program) given.
int Vek7(QApplication& anwendung, const std::string& freigabeordner, QStringList argumente);

}  // namespace vek
