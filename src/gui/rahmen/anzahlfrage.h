#pragma once
// The question window "Anzahl der Permutationen": how many rearrangements a permutation test has and
// how many of them to evaluate. The computation gives the texts and the check (kern's Anzahlfrage);
// the window shows them, keeps the entry field and stays open until the entry passes or the user goes
// back.
#include <QDialog>

#include "kern/rueckfragen.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vek {

class TAnzahlFrage : public QDialog {
    Q_OBJECT
public:
    // Warnings of the check are shown through `meldungen`.
    TAnzahlFrage(const Anzahlfrage& frage, Rueckfragen& meldungen, QWidget* eltern = nullptr);

    // The entry as it stands.
    QString Eingabe() const;

public slots:
    void OKBtnClick();
    void HelpBtnClick();

protected:
    void FormShow();
    void showEvent(QShowEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;

private:
    const Anzahlfrage& frage_;
    Rueckfragen& meldungen_;
    QPlainTextEdit* erg;
    QLineEdit* pz;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

}  // namespace vek
