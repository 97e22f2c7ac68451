#pragma once
// What the running program holds for all its windows: the global options, the locale format taken
// at start, the settings path, the custom colours of the colour dialogs, the folders and filters of
// the file dialogs. One instance, owned by the application; windows read it when they compute and
// the option dialogs change it.
#include <QColor>
#include <QLocale>
#include <QString>
#include <array>

#include "kern/format.h"
#include "kern/optionen.h"

namespace vek {

// The kinds of files the file dialogs handle: data grids (.vek, .txt), reports, chart pictures.
enum class Dateiart { Daten, Bericht, Grafik };

// Per kind of file, for this run only: the folder last used (opened or saved, shared by all dialogs;
// empty at start) and the filter last chosen in its open and in its save dialog.
struct Dateiablage {
    QString Ordner;
    QString OeffnenFilter;
    QString SpeichernFilter;
};

struct Programmzustand {
    GlobaleOptionen Optionen;
    Formateinstellungen Format;
    QString Einstellungsdatei;              // full path of Vek.ini
    QString Startdatei;                     // data file named at start, until a test dialog loads it
    std::array<QColor, 16> Benutzerfarben;  // shared by all colour dialogs for the whole run
    std::array<Dateiablage, 3> Ablagen;     // by Dateiart

    Dateiablage& Ablage(Dateiart art) { return Ablagen[static_cast<std::size_t>(art)]; }
};

Programmzustand& Zustand();

// --- the locale format taken at start

// The name of the locale that governs numbers, as the C library takes it: LC_ALL, else LC_NUMERIC,
// else LANG; empty when none is set.
QString Zahlenlocalename();

// The locale whose conventions the program follows: German (de_DE) when the locale governing numbers
// chooses none (OhneGewaehlteLocale: C, POSIX, C.UTF-8, unset), else `system`, the locale Qt made of
// the environment. At start it becomes Qt's default locale too, so numbers Qt writes itself (chart
// axes with localised numbers, spin boxes) carry the same decimal mark as the reports.
QLocale GewaehlteLocale(const QString& zahlenlocale, const QLocale& system);

// Decimal separator, short date and long time of a locale, as the core takes them.
Formateinstellungen FormatAusLocale(const QLocale& locale);

}  // namespace vek
