#pragma once
// Opens a new test dialog of a procedure by its class name ("T_Test_1", "Normvert", ...).
#include <string>

class QWidget;

namespace vek {

bool DialogVerfuegbar(const std::string& klassenname);
// A new, shown, non-modal dialog that is destroyed when it closes; nullptr when not available.
QWidget* DialogOeffnen(const std::string& klassenname, QWidget* hauptfenster);

}  // namespace vek
