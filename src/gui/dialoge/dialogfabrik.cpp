#include "gui/dialoge/dialogfabrik.h"

#include <QWidget>
#include <functional>
#include <map>

#include "gui/dialoge/anpassung.h"
#include "gui/dialoge/ausreisser.h"
#include "gui/dialoge/deskriptiv.h"
#include "gui/dialoge/diagramme.h"
#include "gui/dialoge/korrelation.h"
#include "gui/dialoge/mefeld.h"
#include "gui/dialoge/random_u.h"
#include "gui/grafik/grafikdialog.h"
#include "gui/rahmen/testdialog.h"
#include "kern/rechnung/rechnung.h"

namespace vek {
namespace {

using Dialogbau = std::function<Testdialog*(const Verfahren&)>;

// The dialogs of their own, by the name a declaration gives in Verfahren::Dialog. A new one is a new
// line here.
const std::map<std::string, Dialogbau>& EigeneDialoge() {
    static const std::map<std::string, Dialogbau> dialoge = {
        {"DeskriptivDialog", [](const Verfahren& v) { return new DeskriptivDialog(v); }},
        {"RandomUDialog", [](const Verfahren& v) { return new RandomUDialog(v); }},
        {"AnpassungDialog", [](const Verfahren& v) { return new AnpassungDialog(v); }},
        {"DiagrammeDialog", [](const Verfahren& v) { return new DiagrammeDialog(v); }},
        {"MeFeldDialog", [](const Verfahren& v) { return new MeFeldDialog(v); }},
        {"OutlierDialog", [](const Verfahren& v) { return new OutlierDialog(v); }},
        {"KorrelationDialog", [](const Verfahren& v) { return new KorrelationDialog(v); }},
    };
    return dialoge;
}

}  // namespace

bool EigenerDialogBekannt(const std::string& dialog) { return EigeneDialoge().count(dialog) != 0; }

bool DialogVerfuegbar(const std::string& klassenname) {
    const Verfahren* verfahren = VerfahrenNamens(klassenname);
    return verfahren && (verfahren->Dialog.empty() || EigenerDialogBekannt(verfahren->Dialog));
}

QWidget* DialogOeffnen(const std::string& klassenname, QWidget* hauptfenster) {
    if (!DialogVerfuegbar(klassenname)) return nullptr;
    const Verfahren& verfahren = *VerfahrenNamens(klassenname);
    // No parent in Qt's sense (own task-bar entry); the main window still takes it with it.
    Testdialog* dialog = !verfahren.Dialog.empty()         ? EigeneDialoge().at(verfahren.Dialog)(verfahren)
                         : !verfahren.Grafikseiten.empty() ? new Grafikdialog(verfahren)
                                                           : new Testdialog(verfahren);
    if (hauptfenster)
        QObject::connect(hauptfenster, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    dialog->show();
    return dialog;
}

}  // namespace vek
