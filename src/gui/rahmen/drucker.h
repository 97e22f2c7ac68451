#pragma once
// The printer of the program: setup, printer font, printing grids and reports.
class QWidget;

namespace vek {

void DruckerEinrichten(QWidget* eltern);
void DruckerschriftWaehlen(QWidget* eltern);  // changes DruckerSchrift/Art/Groesse of Zustand()

}  // namespace vek
