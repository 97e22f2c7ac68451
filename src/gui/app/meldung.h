#pragma once
// The boxes the shell shows, through one replaceable function so tests can record them instead.
#include <QString>
#include <functional>
#include <string>

#include "kern/rueckfragen.h"

class QWidget;

namespace vek {

// Shows a box of the given kind; returns true for OK or Yes (always true for boxes with only OK).
// The default shows the program's message boxes (gui/rahmen/meldungen.h).
using MeldungsFunktion =
    std::function<bool(QWidget* eltern, Meldungsart art, const std::string& text, Knoepfe knoepfe)>;
MeldungsFunktion& Meldungsanzeige();

inline void WarnungZeigen(QWidget* eltern, const std::string& text) {
    Meldungsanzeige()(eltern, Meldungsart::Warnung, text, Knoepfe::Ok);
}

}  // namespace vek
