#include "gui/rahmen/drucker.h"

namespace vek {

// Placeholders until printing exists.
void DruckerEinrichten(QWidget*) {}
void DruckerschriftWaehlen(QWidget*) {}

}  // namespace vek
