#include "gui/app/meldung.h"

#include "gui/rahmen/meldungen.h"

namespace vek {

MeldungsFunktion& Meldungsanzeige() {
    static MeldungsFunktion anzeige = [](QWidget* eltern, Meldungsart art, const std::string& text,
                                         Knoepfe knoepfe) {
        const Antwort antwort = Meldungsfenster(eltern).Meldung(art, text, knoepfe);
        return antwort == Antwort::Ok || antwort == Antwort::Ja;
    };
    return anzeige;
}

}  // namespace vek
