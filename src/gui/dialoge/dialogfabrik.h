#pragma once
// Opens a new test dialog of a procedure by its class name ("T_Test_1", "Normvert", ...): the
// procedure's own dialog class when its declaration names one (Verfahren::Dialog), else the frame,
// with chart pages when the procedure has any.
#include <string>

class QWidget;

namespace vek {

// The procedure is registered and, if it names a dialog class of its own, that class is known here.
bool DialogVerfuegbar(const std::string& klassenname);
// The dialog classes of their own that procedures may name in Verfahren::Dialog.
bool EigenerDialogBekannt(const std::string& dialog);
// A new, shown, non-modal dialog that is destroyed when it closes; nullptr when not available.
QWidget* DialogOeffnen(const std::string& klassenname, QWidget* hauptfenster);

}  // namespace vek
