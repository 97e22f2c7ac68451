#include "gui/dialoge/dialogfabrik.h"

namespace vek {

// Placeholder until the test dialog frame exists.
bool DialogVerfuegbar(const std::string&) { return false; }
QWidget* DialogOeffnen(const std::string&, QWidget*) { return nullptr; }

}  // namespace vek
