#pragma once
// The printer of the program: setup, printer font, printing grids, reports and charts. One QPrinter
// is kept for the whole run, so the setup chosen once holds for every later print job; a job that
// fails or is cancelled leaves it usable.
#include <QString>
#include <QStringList>
#include <functional>

#include "kern/druck/seitenlayout.h"
#include "kern/eingabe/tabelle.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rueckfragen.h"

class QPainter;
class QPrinter;
class QWidget;

namespace vek {

// The printer kept for the run (created on first use). Should a failed job have left it active
// (Qt then refuses every later setting), a fresh printer with the same setup takes its place.
QPrinter& Drucker();

// Starts a job on drucker with maler. A PDF job without a file name is refused before it starts
// (Qt would leave such a printer active for good). False when the job did not start.
bool DruckBeginnen(QPainter& maler, QPrinter& drucker);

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

// The captions of a grid of this form as DatenDrucken prints them.
Gitterbeschriftung Druckbeschriftung(const Tabellenbeschreibung& form);

// The same without the print dialog, onto a printer set up by the caller (tests print to PDF).
// Return the number of pages printed, 0 when the printer could not be started.
int DatenDruckenAuf(QPrinter& drucker, const QString& titel, const QString& auftrag, const Tabelle& tabelle,
                    const Gitterbeschriftung& beschriftung);
int ErgebnisDruckenAuf(QPrinter& drucker, const QString& auftrag, const QStringList& zeilen);

// "&Drucken" of a chart page: onto the printer chosen last, without a dialog. Where that printer
// writes a file (or there is no printer), the print dialog asks first and proposes a file named
// after the job, so no earlier file is replaced without a question. drucken prints onto the
// printer and returns false when the job could not be started; that failure is reported through
// fragen. Returns true when the chart was printed.
bool GrafikDrucken(QWidget* eltern, const QString& auftrag, const std::function<bool(QPrinter&)>& drucken,
                   Rueckfragen& fragen);

}  // namespace vek
