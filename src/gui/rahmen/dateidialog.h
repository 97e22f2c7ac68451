#pragma once
// The file dialogs of the program: Qt's own dialog on every desktop (so it speaks German through
// Qt's translations and behaves alike everywhere), always with a German title, starting in the
// folder last used for that kind of file with the filter last chosen there.
#include <QFileDialog>

#include "gui/rahmen/programmzustand.h"

namespace vek {

// The user's documents folder, or the home folder where there is none.
QString Dokumentenordner();

class Dateidialog : public QFileDialog {
    Q_OBJECT
public:
    // ersterOrdner is where the dialog starts while no folder was used for `art` in this run;
    // empty means the documents folder.
    Dateidialog(QWidget* eltern, Dateiart art, AcceptMode modus, const QString& titel,
                const QStringList& filter, const QString& ersterOrdner = {});

    // Shows the dialog; on OK the folder and the filter are kept for the next dialog of this kind.
    // Returns the chosen file, empty when cancelled.
    QString Waehlen();
    // The position of the chosen filter in the list given, 0 when none matches.
    int Filternummer() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QString& Filtergedaechtnis();

    Dateiart art_;
};

}  // namespace vek
