#include "gui/app/begruessung.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "kern/dateien/einstellungen.h"

namespace vek {

TBegruessungs_Form::TBegruessungs_Form(const QString& pfad, QWidget* eltern) : QDialog(eltern), pfad_(pfad) {
    setWindowTitle("Willkommen bei Vek");
    setWindowModality(Qt::WindowModal);
    resize(620, 480);
    Memo1_ = new QPlainTextEdit;
    Memo1_->setObjectName("Memo1");
    Memo1_->setReadOnly(true);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OKButton_ = new QPushButton("OK");
    OKButton_->setObjectName("OKButton");
    OKButton_->setDefault(true);  // Esc closes the dialog as well
    connect(OKButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1_);
    layout->addWidget(
        new QLabel("Dieses Fenster erscheint nur beim ersten Start von Vek nach der Installation."));
    layout->addWidget(
        new QLabel("Sie können diese Informationen aber stets unter Hilfe -> Neuigkeiten aufrufen."));
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    knopfzeile->addWidget(OKButton_);
    knopfzeile->addStretch();
    layout->addLayout(knopfzeile);
}

void TBegruessungs_Form::showEvent(QShowEvent* ereignis) {
    if (!ereignis->spontaneous()) FormShow();
    QDialog::showEvent(ereignis);
}

void TBegruessungs_Form::FormShow() {
    Memo1_->clear();
    Memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (const auto text = BegruessungstextLesen(pfad_.toStdString())) {
        Memo1_->setPlainText(QString::fromStdString(*text));
    } else {
        Memo1_->appendPlainText("Gesuchtes Textfile nicht (mehr) vorhanden.");
        Memo1_->appendPlainText("Eventuell Programm neu installieren.");
    }
    Memo1_->document()->setModified(false);
    OKButton_->setFocus();
}

}  // namespace vek
