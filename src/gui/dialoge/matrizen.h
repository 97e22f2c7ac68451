#pragma once
// "Korrelation zweier Matrizen": the frame with the two matrices on pages of their own, plus what its
// options page does beyond it: the zero-row and zero-column choices matter only to the two Mantel
// tests; without either they stand at "Nein" and are disabled (Mantel_TestClick, MantelR_TestClick).
#include "gui/rahmen/testdialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;

namespace vek {

class MatrizenDialog : public Testdialog {
    Q_OBJECT
public:
    explicit MatrizenDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

public slots:
    void Mantel_TestClick();
    void MantelR_TestClick() { Mantel_TestClick(); }

private:
    QCheckBox* Mantel_Test = nullptr;
    QCheckBox* MantelR_Test = nullptr;
    QGroupBox* Nullzeilen = nullptr;
    QGroupBox* Nullspalten = nullptr;
    QLabel* Nullhinweis = nullptr;
};

}  // namespace vek
