#pragma once
// The option dialogs of the menu "Optionen": "Zeitbeschränkung", "Ausgabe", "Standardverfahren".
// Each is modal, reads Zustand().Optionen when shown and changes it only on a valid OK.
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QPushButton;
class QVBoxLayout;

namespace vek {

// The shared frame: content on top, buttons "OK" (default), "&Zurück" (cancel) and "&Hilfe";
// F1 does what the help button does. hilfekontext 0: help button disabled, F1 does nothing.
class Optionsrahmen : public QDialog {
public:
    Optionsrahmen(const QString& titel, int hilfekontext, QWidget* eltern);
    void HelpBtnClick();
    // The check of the OK button; false keeps the dialog open.
    virtual bool OKBtnClick() = 0;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    virtual void FormShow() = 0;
    // Checks an integer field; on failure shows the warning, focuses the field and returns false.
    bool FeldPruefen(QLineEdit* feld, long minimum, long maximum);

    QVBoxLayout* inhalt_;

private:
    int hilfekontext_;
};

class TOptdialog : public Optionsrahmen {
public:
    explicit TOptdialog(QWidget* eltern = nullptr);
    bool OKBtnClick() override;

protected:
    void FormShow() override;

private:
    QRadioButton* unbegrenzt_;
    QRadioButton* abbruchNach_;
    QLineEdit* Abbruch_;
};

class TAusgdialog : public Optionsrahmen {
public:
    explicit TAusgdialog(QWidget* eltern = nullptr);
    bool OKBtnClick() override;

protected:
    void FormShow() override;

private:
    struct Gruppe {
        QRadioButton* anzeigen;
        QRadioButton* ausblenden;
    };
    Gruppe Gruppenfeld(const QString& name, const QString& titel);

    Gruppe AHypothesen_, AStichprobengroesse_, AWarnungen_;
    QLineEdit* Nachkommpr_;
    QLineEdit* Nachkommir_;
};

class TStandard_Verfahren : public Optionsrahmen {
public:
    explicit TStandard_Verfahren(QWidget* eltern = nullptr);
    bool OKBtnClick() override;

protected:
    void FormShow() override;

private:
    QRadioButton* SW_Test_;
    QRadioButton* KS_Test_;
};

}  // namespace vek
