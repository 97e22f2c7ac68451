#include "gui/rahmen/vorgehensfrage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek {

TRegress_Frage1::TRegress_Frage1(const Vorgehensfrage& frage, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TRegress_Frage1"));
    setWindowTitle(QStringLiteral("Weiteres Vorgehen?"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    for (const std::string& zeile : frage.Text)
        layout->addWidget(new QLabel(QString::fromStdString(zeile), this));
    auto* knoepfe = new QHBoxLayout;
    const auto knopf = [this, knoepfe](const char* name, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        k->setMinimumHeight(k->fontMetrics().lineSpacing() * 4);
        knoepfe->addWidget(k);
        return k;
    };
    Bit_Abr = knopf("Bit_Abr", QStringLiteral("Test abbrechen"));
    Bit_Entf = knopf("Bit_Entf",
                     QStringLiteral("Ausreißer entfernen\n(alle anderen Voraus-\nsetzungen sind erfüllt)"));
    Bit_MReg = knopf("Bit_MReg", QStringLiteral("Median Regression\nals Alternative"));
    Bit_Entf->setEnabled(frage.Entfernen);
    Bit_MReg->setVisible(frage.MedianRegression);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Bit_Abr, &QPushButton::clicked, this, &TRegress_Frage1::Bit_AbrClick);
    connect(Bit_Entf, &QPushButton::clicked, this, &TRegress_Frage1::Bit_EntfClick);
    connect(Bit_MReg, &QPushButton::clicked, this, &TRegress_Frage1::Bit_MRegClick);
    Bit_Abr->setDefault(true);
}

void TRegress_Frage1::Bit_AbrClick() {
    wahl_ = Vorgehen::Abbrechen;
    accept();
}

void TRegress_Frage1::Bit_EntfClick() {
    wahl_ = Vorgehen::Entfernen;
    accept();
}

void TRegress_Frage1::Bit_MRegClick() {
    wahl_ = Vorgehen::MedianRegression;
    accept();
}

}  // namespace vek
