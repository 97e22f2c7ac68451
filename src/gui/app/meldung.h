#pragma once
// Message boxes of the shell. Texts come from kern with the line break "\n\r"; the box shows one
// line break. Tests replace Meldungsanzeige to record the boxes instead of showing them.
#include <QString>
#include <functional>
#include <string>

#include "kern/rueckfragen.h"

class QWidget;

namespace vek {

QString Anzeigetext(const std::string& text);

// Shows a box of the given kind with the given buttons; returns true for OK (always true for boxes
// with only OK).
using MeldungsFunktion =
    std::function<bool(QWidget* eltern, Meldungsart art, const QString& text, Knoepfe knoepfe)>;
MeldungsFunktion& Meldungsanzeige();

inline void WarnungZeigen(QWidget* eltern, const std::string& text) {
    Meldungsanzeige()(eltern, Meldungsart::Warnung, Anzeigetext(text), Knoepfe::Ok);
}

}  // namespace vek
