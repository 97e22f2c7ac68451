#pragma once
// "Test auf Ausreißer" and "Box-Cox-Transformation": the frame, plus what their options pages do
// beyond it. The outlier dialog greys the level, the normality check and the repetition for the two
// box-plot rules; both show their result-grid page only while its check box is ticked.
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

class BoxCoxDialog : public Testdialog {
    Q_OBJECT
public:
    explicit BoxCoxDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);
};

}  // namespace vek
