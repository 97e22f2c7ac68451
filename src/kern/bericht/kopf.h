#pragma once
// The first lines of every report: the header with program version, date and time, the title line
// and an empty line.
#include <string>
#include <vector>

#include "kern/format.h"
#include "kern/uhr.h"

namespace vek {

// A date or time written by a locale pattern. Letters: d dd (day), ddd dddd (German weekday),
// M MM (month), MMM MMMM (German month name), yy yyyy (year), H HH (hour 0-23), h hh (hour, 1-12 when
// the pattern holds AP or ap, else 0-23), m mm, s ss, AP ap (AM/PM), z zzz (milliseconds, always 0);
// text in single quotes and every other character are copied; "t" (time zone) is left out.
// Blanks at either end of the result are removed.
std::string ZeitText(const Zeitpunkt& zeit, const std::string& muster);

// "######   Vek  7.2c           " + short date + eleven blanks + long time + "   ######".
std::string Kopfzeile(const Zeitpunkt& zeit, const Formateinstellungen& format);

// "######   " + title + "   ######".
std::string Titelzeile(const std::string& titel);

// Header, title line and an empty line, at the clock's current time.
std::vector<std::string> Kopfzeilen(const std::string& titel, const Uhr& uhr,
                                    const Formateinstellungen& format);

}  // namespace vek
