#pragma once
// "Test auf Ausreißer": the frame, plus what its options page does beyond it: the level, the
// normality check and the repetition greyed for the two box-plot rules.
#include "gui/rahmen/testdialog.h"

class QButtonGroup;

namespace vek {

class OutlierDialog : public Testdialog {
    Q_OBJECT
public:
    explicit OutlierDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

public slots:
    void TestClick();
    void NormtestClick();

private:
    QButtonGroup* Test = nullptr;
};

}  // namespace vek
