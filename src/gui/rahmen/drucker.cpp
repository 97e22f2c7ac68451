#include "gui/rahmen/drucker.h"

#include <QPrinter>

namespace vek {

QPrinter& Drucker() {
    static QPrinter* drucker = new QPrinter(QPrinter::HighResolution);
    return *drucker;
}

void DruckerEinrichten(QWidget*) {}
void DruckerschriftWaehlen(QWidget*) {}
void DatenDrucken(QWidget*, const QString&, const QString&, const Tabelle&, const Gitterbeschriftung&) {}
void ErgebnisDrucken(QWidget*, const QString&, const QStringList&) {}
int DatenDruckenAuf(QPrinter&, const QString&, const QString&, const Tabelle&, const Gitterbeschriftung&) {
    return 0;
}
int ErgebnisDruckenAuf(QPrinter&, const QString&, const QStringList&) { return 0; }

}  // namespace vek
