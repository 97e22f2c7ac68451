#pragma once
// Saving and loading a grid through the file dialogs; the file formats and every box live in
// kern/dateien (datendatei.h picks the format by the file's name). The folder last used for a data
// file, opened or saved, is kept for the run and shared by all dialogs
// (Zustand().Ablage(Dateiart::Daten)); so is each dialog's filter.
#include <QString>
#include <functional>

#include "kern/dateien/textdatei.h"
#include "kern/eingabe/tabelle.h"
#include "kern/rueckfragen.h"

class QWidget;

namespace vek {

// "Keine Daten zum Speichern vorhanden!" for an empty grid, otherwise the save dialog (.vek, .txt or
// .csv, overwrite question; it starts in the folder last used for a data file, the documents folder the
// first time) and the file. Returns true when a file was written.
bool DatenSpeichern(QWidget* eltern, const Tabelle& tabelle, Rueckfragen& fragen);

// datenVerwerfenPruefen is the grid's check before its data are discarded (false: stay, nothing
// happens); an empty function means proceed. Then the open dialog, starting in the folder last used
// for a data file or, the first time, in the examples folder, with the choice of the separator of
// CSV and text files below the file type (detected unless the user names one), and the file is read
// into the grid, which keeps its size. Returns true when the grid changed (also after a format error that
// left cells read so far).
bool DatenLaden(QWidget* eltern, Tabelle& tabelle, Rueckfragen& fragen,
                const std::function<bool()>& datenVerwerfenPruefen = {});

// The file read into the grid as DatenLaden reads the chosen one, with the same boxes (a file that
// cannot be read gives "Dateifehler!"); the same return value. The separator of a CSV or text file
// is detected unless one is given.
bool DateiInTabelleLaden(const QString& datei, Tabelle& tabelle, Rueckfragen& fragen,
                         Trennzeichenwahl trennzeichen = std::nullopt);

}  // namespace vek
