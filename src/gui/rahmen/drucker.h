#pragma once
// The printer of the program: setup, printer font, printing grids and reports. One QPrinter is kept
// for the whole run, so the setup chosen once holds for every later print job.
#include <QString>
#include <QStringList>

#include "kern/druck/seitenlayout.h"
#include "kern/eingabe/tabelle.h"

class QPrinter;
class QWidget;

namespace vek {

// The printer kept for the run (created on first use).
QPrinter& Drucker();

// "Drucker einrichten ...": the page setup dialog (paper, orientation); changes nothing else.
void DruckerEinrichten(QWidget* eltern);
// "Druckerschrift ...": the font dialog preset with DruckerSchrift/DruckerArt/DruckerGroesse of
// Zustand().Optionen; OK stores the chosen font there.
void DruckerschriftWaehlen(QWidget* eltern);

// The print dialog, then the grid as a table over as many pages as needed. titel is the dialog's
// title ("t-Test für eine Stichprobe"), auftrag the job name ("Daten t-Test für eine Stichprobe").
void DatenDrucken(QWidget* eltern, const QString& titel, const QString& auftrag, const Tabelle& tabelle,
                  const Gitterbeschriftung& beschriftung);
// The print dialog, then the report lines with word wrapping; auftrag is the job name
// ("Ergebnis t-Test für eine Stichprobe").
void ErgebnisDrucken(QWidget* eltern, const QString& auftrag, const QStringList& zeilen);

// The same without the print dialog, onto a printer set up by the caller (tests print to PDF).
// Return the number of pages printed, 0 when the printer could not be started.
int DatenDruckenAuf(QPrinter& drucker, const QString& titel, const QString& auftrag, const Tabelle& tabelle,
                    const Gitterbeschriftung& beschriftung);
int ErgebnisDruckenAuf(QPrinter& drucker, const QString& auftrag, const QStringList& zeilen);

}  // namespace vek
