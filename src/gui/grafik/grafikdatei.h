#pragma once
// Chart pictures without a window: the charts of a result drawn as the procedure's chart pages draw
// them and saved as files, for vek-rechnen. Needs a QApplication (the offscreen platform will do).
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "kern/dateien/bilddatei.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

// Draws Ergebnis::Diagramme of a computation of `verfahren` on views of `groesse` pixels, each with
// the look of its chart page, and saves chart i under pfade[i] (as many charts as paths are given).
// A page that leafs through its charts draws them in turn on its one view, as its scroll bar would.
// Returns the index of the first chart whose file could not be written.
std::optional<std::size_t> DiagrammeSpeichern(const Verfahren& verfahren,
                                              const std::vector<Diagramm>& diagramme,
                                              const std::vector<QString>& pfade, Bildformat format,
                                              QSize groesse);

}  // namespace vek
