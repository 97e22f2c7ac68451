#include "gui/rahmen/hilfe.h"

namespace vek {

// Placeholder until the help window exists.
void HilfeKontext(int, QWidget*) {}
void HilfeInhalt(QWidget*) {}
void HilfeIndex(QWidget*) {}

}  // namespace vek
