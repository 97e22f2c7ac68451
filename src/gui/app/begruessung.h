#pragma once
// The welcome window "Willkommen bei Vek": shown at the first start and by "Neuigkeiten ...".
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vek {

class TBegruessungs_Form : public QDialog {
public:
    // pfad: the welcome text file (Windows-1252).
    explicit TBegruessungs_Form(const QString& pfad, QWidget* eltern = nullptr);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormShow();

    QString pfad_;
    QPlainTextEdit* Memo1_;
    QPushButton* OKButton_;
};

}  // namespace vek
