#pragma once
// "Tests zur Auswertung einer Mehrfeldertafel": the frame, plus the page "Erwartungswerte" with its
// read-only grid and buttons, and what the options page does beyond the frame: the G test disables
// the continuity correction (its button remembered), "Nein" disables the choice of coefficients, and
// the box "Erwartungswerte" shows or hides the page.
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

    Gitter* Erwartungsgitter() const { return tabelle2; }

public slots:
    void TestClick();
    void KorrelationClick();
    void ErwartungswerteClick();
    void DruckenBtn2Click();
    void ExportBtn2Click();
    void SpeichernBtn2Click();

protected:
    void ErgebnisZeigen(const Ergebnis& ergebnis) override;

private:
    void ErwartungswerteLeeren();

    QWidget* TabSheet4 = nullptr;
    Gitter* tabelle2 = nullptr;
    QPushButton* DruckenBtn2 = nullptr;
    QPushButton* ExportBtn2 = nullptr;
    QPushButton* SpeichernBtn2 = nullptr;
    QButtonGroup* Test = nullptr;
    QGroupBox* StetigkeitGruppe = nullptr;
    QButtonGroup* Stetigkeit = nullptr;
    QButtonGroup* Korrelation = nullptr;
    QCheckBox* Kont_Koeff = nullptr;
    QCheckBox* Cram_Koeff = nullptr;
    QCheckBox* Erwartungswerte = nullptr;
    QLabel* Auswahl = nullptr;
    int gemerkt_ = 1;  // the correction's button while the G test is chosen
};

}  // namespace vek
