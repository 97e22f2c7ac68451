#include "gui/grafik/grafikdatei.h"

#include <QCoreApplication>
#include <QEvent>
#include <map>
#include <memory>

#include "gui/grafik/grafikformen.h"

namespace vek {

std::optional<std::size_t> DiagrammeSpeichern(const Verfahren& verfahren,
                                              const std::vector<Diagramm>& diagramme,
                                              const std::vector<QString>& pfade, Bildformat format,
                                              QSize groesse) {
    static const Grafikbeschreibung ohneForm;
    std::map<std::size_t, std::unique_ptr<Diagrammansicht>> ansichten;  // by chart page
    for (std::size_t i = 0; i < diagramme.size() && i < pfade.size(); ++i) {
        const std::size_t seite = verfahren.GrafikBlaettern ? 0 : i;
        auto& ansicht = ansichten[seite];
        if (!ansicht) {
            const Grafikbeschreibung* b = GrafikFuer(verfahren.Name, seite);
            ansicht = std::make_unique<Diagrammansicht>(b ? b->Form : ohneForm.Form);
            // The chart takes the view's size once the view is shown; the dialog's minimum is for
            // the page's layout, not for a picture.
            ansicht->setMinimumSize(1, 1);
            ansicht->resize(groesse);
            ansicht->show();
        }
        ansicht->Zeichnen(diagramme[i]);
        // Axes and labels are laid out by posted events, and the items of an axis the drawing
        // replaced go with a deferred delete; a dialog's event loop would run both before painting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!ansicht->Speichern(pfade[i], format)) return i;
    }
    return std::nullopt;
}

}  // namespace vek
