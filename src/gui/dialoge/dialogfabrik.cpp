#include "gui/dialoge/dialogfabrik.h"

#include <QWidget>

#include "gui/dialoge/deskriptiv.h"
#include "gui/grafik/grafikdialog.h"
#include "gui/rahmen/testdialog.h"
#include "kern/rechnung/rechnung.h"

namespace vek {

bool DialogVerfuegbar(const std::string& klassenname) { return VerfahrenNamens(klassenname) != nullptr; }

QWidget* DialogOeffnen(const std::string& klassenname, QWidget* hauptfenster) {
    const Verfahren* verfahren = VerfahrenNamens(klassenname);
    if (!verfahren) return nullptr;
    // No parent in Qt's sense (own task-bar entry); the main window still takes it with it.
    Testdialog* dialog = klassenname == "Deskriptiv"       ? new DeskriptivDialog(*verfahren)
                         : verfahren->Grafikseiten.empty() ? new Testdialog(*verfahren)
                                                           : new Grafikdialog(*verfahren);
    if (hauptfenster)
        QObject::connect(hauptfenster, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    dialog->show();
    return dialog;
}

}  // namespace vek
