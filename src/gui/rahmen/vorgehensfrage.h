#pragma once
// The question window "Weiteres Vorgehen?" of the regressions after outliers were found: its labels,
// "Test abbrechen" (1), "Ausreißer entfernen" (2, enabled as the computation says) and, where the
// computation offers it, "Median Regression als Alternative" (3). No title-bar buttons: a button is
// the only way out.
#include <QDialog>

#include "kern/rueckfragen.h"

class QLabel;
class QPushButton;

namespace vek {

class TRegress_Frage1 : public QDialog {
    Q_OBJECT
public:
    explicit TRegress_Frage1(const Vorgehensfrage& frage, QWidget* eltern = nullptr);

    // The button pressed; Abbrechen until one was.
    Vorgehen Wahl() const { return wahl_; }

public slots:
    void Bit_AbrClick();
    void Bit_EntfClick();
    void Bit_MRegClick();

protected:
    void reject() override {}  // Esc does not close it

private:
    Vorgehen wahl_ = Vorgehen::Abbrechen;
    QPushButton* Bit_Abr;
    QPushButton* Bit_Entf;
    QPushButton* Bit_MReg;
};

}  // namespace vek
