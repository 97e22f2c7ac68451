#pragma once
// What the running program holds for all its windows: the global options, the locale format taken
// at start, the settings path, the custom colours of the colour dialogs. One instance, owned by the
// application; windows read it when they compute and the option dialogs change it.
#include <QColor>
#include <QString>
#include <array>

#include "kern/format.h"
#include "kern/optionen.h"

namespace vek {

struct Programmzustand {
    GlobaleOptionen Optionen;
    Formateinstellungen Format;
    QString Einstellungsdatei;            // full path of Vek.ini
    std::array<QColor, 16> Benutzerfarben;  // shared by all colour dialogs for the whole run
    QString LetzterOrdner;  // folder of the last data file opened in this run; empty at start
};

Programmzustand& Zustand();

}  // namespace vek
