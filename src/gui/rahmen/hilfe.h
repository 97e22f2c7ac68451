#pragma once
// The help window over the HTML pages in share/hilfe: contents, keyword search, context numbers.
// One window for the whole run; it stays usable beside modal dialogs.
class QWidget;
class QString;

namespace vek {

void HilfeKontext(int kontext, QWidget* ausloeser = nullptr);
void HilfeInhalt(QWidget* ausloeser = nullptr);
void HilfeIndex(QWidget* ausloeser = nullptr);

// The folder of the help pages (share/hilfe of the installed or built program).
QString Hilfeordner();
// True when the help pages are there (checked at start).
bool HilfeVorhanden();
// Closes and destroys the help window; called before the application ends.
void HilfeBeenden();

}  // namespace vek
