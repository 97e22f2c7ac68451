#include "gui/rahmen/anzahlfrage.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "gui/rahmen/hilfe.h"

namespace vek {

namespace {
constexpr int Hilfekontext = 710;
}

TAnzahlFrage::TAnzahlFrage(const Anzahlfrage& frage, Rueckfragen& meldungen, QWidget* eltern)
    : QDialog(eltern), frage_(frage), meldungen_(meldungen) {
    setObjectName(QStringLiteral("TAnzahlFrage"));
    setWindowTitle(QStringLiteral("Anzahl der Permutationen"));
    auto* layout = new QVBoxLayout(this);

    // The text reads like a label: no frame, the window's background, no tab stop.
    erg = new QPlainTextEdit(this);
    erg->setObjectName(QStringLiteral("erg"));
    erg->setReadOnly(true);
    erg->setFrameShape(QFrame::NoFrame);
    erg->setFocusPolicy(Qt::NoFocus);
    erg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    erg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette hintergrund = erg->palette();
    hintergrund.setColor(QPalette::Base, palette().color(QPalette::Window));
    erg->setPalette(hintergrund);
    const QFontMetrics masse(erg->font());
    erg->setFixedSize(
        masse.horizontalAdvance(QStringLiteral("Wieviele Permutationen sollen durchgeführt werden "
                                               "(1-2147000000)?")) +
            24,
        masse.lineSpacing() * 4);
    layout->addWidget(erg);

    pz = new QLineEdit(this);
    pz->setObjectName(QStringLiteral("pz"));
    pz->setMaximumWidth(160);
    layout->addWidget(pz);

    auto* knoepfe = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Zurück"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    knoepfe->addStretch();
    for (QPushButton* k : {OKBtn, CancelBtn, HelpBtn}) knoepfe->addWidget(k);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TAnzahlFrage::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TAnzahlFrage::HelpBtnClick);
}

QString TAnzahlFrage::Eingabe() const { return pz->text(); }

void TAnzahlFrage::FormShow() {
    QStringList zeilen;
    for (const std::string& z : frage_.Text) zeilen << QString::fromStdString(z);
    erg->setPlainText(zeilen.join(QLatin1Char('\n')));
    pz->setText(QString::fromStdString(frage_.Vorschlag));
    pz->selectAll();
    pz->setFocus();
}

void TAnzahlFrage::showEvent(QShowEvent* ereignis) {
    if (!ereignis->spontaneous()) FormShow();
    QDialog::showEvent(ereignis);
}

void TAnzahlFrage::OKBtnClick() {
    const auto warnung = frage_.Pruefen ? frage_.Pruefen(pz->text().toStdString()) : std::nullopt;
    if (!warnung) {
        accept();
        return;
    }
    meldungen_.Warnung(*warnung);
    pz->setFocus();
    pz->selectAll();
}

void TAnzahlFrage::HelpBtnClick() { HilfeKontext(Hilfekontext, this); }

void TAnzahlFrage::keyReleaseEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1) HelpBtnClick();
    QDialog::keyReleaseEvent(ereignis);
}

}  // namespace vek
