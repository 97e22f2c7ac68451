#pragma once
// For Qt tests of a procedure's dialog: open it by its main-window button and fill grid columns.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include "gui/app/hauptfenster.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

// Clicks the main window's button `knopfname` and returns the dialog with caption `titel` it opened;
// nullptr when the button is missing or disabled or no such dialog opened.
inline Testdialog* DialogOeffnen(TMainForm& f, const char* knopfname, const QString& titel) {
    auto* knopf = f.findChild<QPushButton*>(knopfname);
    if (!knopf || !knopf->isEnabled()) return nullptr;
    knopf->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Testdialog*>(w); d && d->windowTitle() == titel) return d;
    return nullptr;
}

// Writes `werte` into column `spalte` (0-based) of the dialog's first grid from its first row on.
inline void SpalteFuellen(Testdialog* d, int spalte, const QStringList& werte) {
    auto* modell = d->Tabelle(0)->model();
    for (int i = 0; i < werte.size(); ++i) modell->setData(modell->index(i, spalte), werte[i]);
}

// Empties the dialog's grid (so no question about unsaved data comes up), closes it and waits until
// it is gone.
inline void DialogSchliessen(Testdialog* d) {
    QPointer<Testdialog> p(d);
    const int spalten = d->Tabelle(0)->Spalten(), zeilen = d->Tabelle(0)->Zeilen();
    d->Tabelle(0)->Modell()->Aendern({1, 1, spalten, zeilen},
                                     [&](vek::Tabelle& t) { t = vek::Tabelle(spalten, zeilen); });
    d->close();
    QTRY_VERIFY(p.isNull());
}

}  // namespace vek
