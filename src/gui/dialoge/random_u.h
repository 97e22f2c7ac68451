#pragma once
// "Randomisierungstest für ungepaarte Stichproben": the frame, plus what its options page does beyond
// it: the prerequisite "Normalverteilung" and its level are usable only for the statistics that assume
// a normal distribution (mean and both variance statistics).
#include "gui/rahmen/testdialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace vek {

class RandomUDialog : public Testdialog {
    Q_OBJECT
public:
    explicit RandomUDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

public slots:
    void TestClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QButtonGroup* Test = nullptr;
    QCheckBox* Normal = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* option2 = nullptr;
    bool gezeigt_ = false;
};

}  // namespace vek
