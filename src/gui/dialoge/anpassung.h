#pragma once
// "Anpassungstests": the frame, and the expected frequencies of the uniform and the Poisson
// distribution written into the column "Erwartung" after a computation (the cells below the last
// category cleared). Given expectations and Benford data stay as the user typed them.
#include "gui/rahmen/testdialog.h"

namespace vek {

class AnpassungDialog : public Testdialog {
    Q_OBJECT
public:
    explicit AnpassungDialog(const Verfahren& verfahren, QWidget* eltern = nullptr)
        : Testdialog(verfahren, eltern) {}

protected:
    void ErgebnisZeigen(const Ergebnis& ergebnis) override;
};

}  // namespace vek
