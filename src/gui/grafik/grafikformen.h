#pragma once
// Which chart each chart page shows when it is built, and which "Grafik anpassen" dialog adjusts
// it: one entry per chart page of a procedure. A new chart is a new entry here.
#include <cstddef>
#include <string>

#include "gui/grafik/anpassen.h"
#include "gui/grafik/diagrammansicht.h"

namespace vek {

struct Grafikbeschreibung {
    Diagrammform Form;
    const Anpassungsform* Anpassung = nullptr;
};

// The chart of page `seite` (0 = the first chart page) of a procedure ("Normvert"); nullptr when
// there is none.
const Grafikbeschreibung* GrafikFuer(const std::string& verfahren, std::size_t seite);

// A colour value of the platform the program came from: 0x00BBGGRR.
QColor Farbwert(unsigned bgr);

// The adjustment dialogs.
const Anpassungsform& TNormal_G();
const Anpassungsform& TDeskript_G();
const Anpassungsform& TDiaP_G();
const Anpassungsform& TDiaH_G();
const Anpassungsform& TKorr_G();

}  // namespace vek
