#pragma once
// The help window over the HTML pages in share/hilfe: contents, keyword search, context numbers.
class QWidget;

namespace vek {

void HilfeKontext(int kontext, QWidget* ausloeser = nullptr);
void HilfeInhalt(QWidget* ausloeser = nullptr);
void HilfeIndex(QWidget* ausloeser = nullptr);

}  // namespace vek
