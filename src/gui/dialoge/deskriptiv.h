#pragma once
// "Kennwerte und Verteilung": the frame with its chart page, plus what its options page does beyond
// the frame: "&Alle Kennwerte" and "&Keine Kennwerte" tick or clear the eighteen statistic boxes,
// the sample-size box follows ZeigeStichprobengroesse when the window is shown, the level of the
// automatic choice is usable only for that choice, and "  Keine" hides the page "Grafik".
#include "gui/grafik/grafikdialog.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace vek {

class DeskriptivDialog : public Grafikdialog {
    Q_OBJECT
public:
    explicit DeskriptivDialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

public slots:
    void alle_kennClick();
    void keine_kennClick();
    void VerteilungClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Kennwerte(bool an);

    QPushButton* alle_kenn;
    QPushButton* keine_kenn;
    QButtonGroup* Verteilung = nullptr;
    QLineEdit* option1 = nullptr;
    bool vorgaben_ = false;
};

}  // namespace vek
