#pragma once
// "Tests zur Auswertung einer Mehrfeldertafel": the frame (with its result-grid page
// "Erwartungswerte"), plus what the options page does beyond it: the G test disables the continuity
// correction (its button remembered) and "Nein" disables the choice of coefficients.
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/testdialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;

namespace vek {

class MeFeldDialog : public Testdialog {
    Q_OBJECT
public:
    explicit MeFeldDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

    Gitter* Erwartungsgitter() const { return Ergebnisseite()->Tabelle2(); }

public slots:
    void TestClick();
    void KorrelationClick();

private:
    QButtonGroup* Test = nullptr;
    QGroupBox* StetigkeitGruppe = nullptr;
    QButtonGroup* Stetigkeit = nullptr;
    QButtonGroup* Korrelation = nullptr;
    QCheckBox* Kont_Koeff = nullptr;
    QCheckBox* Cram_Koeff = nullptr;
    QLabel* Auswahl = nullptr;
    int gemerkt_ = 1;  // the correction's button while the G test is chosen
};

}  // namespace vek
