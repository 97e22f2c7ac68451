#pragma once
// "Korrelationen": the frame with its chart page that leafs through the scatter plots of the pairs,
// plus what its options page does beyond the frame: the prerequisites (normal distribution, no
// extreme outliers) are usable only for Pearson's coefficient, and the biserial coefficient offers
// no stepwise adjustment (Holm and Hochberg blanked; a choice of either becomes Bonferroni).
#include <QStringList>

#include "gui/grafik/grafikdialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace vek {

class KorrelationDialog : public Grafikdialog {
    Q_OBJECT
public:
    explicit KorrelationDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

public slots:
    void TestClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QButtonGroup* Test = nullptr;
    QButtonGroup* Mehrfachvergleiche = nullptr;
    QCheckBox* Normal = nullptr;
    QCheckBox* Ausr = nullptr;
    QLineEdit* option2 = nullptr;
    QStringList mehrfachTexte_;
    bool gezeigt_ = false;
};

}  // namespace vek
