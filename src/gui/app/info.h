#pragma once
// The about box "Info". A click on the program picture shows the acknowledgement for a little over
// three seconds; the window keeps painting meanwhile but takes no input.
#include <QDialog>

class QLabel;

namespace vek {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* eltern = nullptr);
    void ProgramIconClick();

    int Wartezeit = 3000;  // milliseconds; the credits return when more than this has passed

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLabel* ProgramIcon_;
    QLabel* Dank1_;
    QLabel* Dank2_;
    bool wartet_ = false;
};

// The program picture (a bell curve over a histogram), also used in the main window.
QPixmap Programmbild(int breite, int hoehe);

}  // namespace vek
