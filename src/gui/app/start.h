#pragma once
// The main program: settings file check, first-start welcome, options, help check, main window,
// message loop, options written back.
class QApplication;

namespace vek {

int Vek7(QApplication& anwendung);

}  // namespace vek
