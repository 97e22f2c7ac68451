#pragma once
// A page of a test dialog that shows a result grid (cleaned or transformed data, residuals) with its
// own "&Drucken", "Komplett ins Clipboard &kopieren" and "&Speichern" buttons, enabled only while the
// grid holds a result.
#include <QWidget>

#include "kern/rechnung/rechnung.h"

class QPushButton;

namespace vek {

class Gitter;

class Ergebnistabellenseite : public QWidget {
    Q_OBJECT
public:
    // form: the grid's shape; titel and auftrag: the printout's title and the print job's name.
    Ergebnistabellenseite(const Tabellenbeschreibung& form, QString titel, QString auftrag,
                          Rueckfragen* fragen, QWidget* eltern = nullptr);

    // Shows a result (rows beyond the grid's are left out); an empty table empties the page.
    void Fuellen(const Tabelle& tabelle);
    void Leeren();
    // A stale result: the grid greyed until the next one.
    void Vergrauen();
    void FragenSetzen(Rueckfragen* fragen);

    Gitter* Tabelle2() const { return gitter_; }
    bool Gefuellt() const { return gefuellt_; }

private:
    void Knoepfe(bool an);

    Gitter* gitter_;
    QString titel_;
    QString auftrag_;
    Rueckfragen* fragen_;
    QPushButton* DruckenBtn;
    QPushButton* ExportBtn;
    QPushButton* SpeichernBtn;
    bool gefuellt_ = false;
};

}  // namespace vek
