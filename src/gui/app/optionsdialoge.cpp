#include "gui/app/optionsdialoge.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "gui/app/meldung.h"
#include "gui/rahmen/hilfe.h"
#include "gui/rahmen/programmzustand.h"
#include "kern/eingabe/ganzzahl_pruefen.h"
#include "kern/eingabe/zahl_lesen.h"

namespace vek {

Optionsrahmen::Optionsrahmen(const QString& titel, int hilfekontext, QWidget* eltern)
    : QDialog(eltern), hilfekontext_(hilfekontext) {
    setWindowTitle(titel);
    // Modal to the main window only, so the help window stays usable beside it.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    inhalt_ = new QVBoxLayout;
    layout->addLayout(inhalt_);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    auto* zurueck = new QPushButton("&Zurück");
    zurueck->setObjectName("CancelBtn");
    auto* hilfe = new QPushButton("&Hilfe");
    hilfe->setObjectName("HelpBtn");
    hilfe->setEnabled(hilfekontext_ != 0);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(hilfe);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (OKBtnClick()) accept();
    });
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void Optionsrahmen::HelpBtnClick() {
    if (hilfekontext_ != 0) HilfeKontext(hilfekontext_, this);
}

void Optionsrahmen::showEvent(QShowEvent* ereignis) {
    if (!ereignis->spontaneous()) FormShow();
    QDialog::showEvent(ereignis);
}

void Optionsrahmen::keyReleaseEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1) HelpBtnClick();
    QDialog::keyReleaseEvent(ereignis);
}

bool Optionsrahmen::FeldPruefen(QLineEdit* feld, long minimum, long maximum) {
    const auto meldung = GanzzahlPruefen(minimum, maximum, feld->text().toStdString(), Zustand().Format);
    if (!meldung) return true;
    WarnungZeigen(this, *meldung);
    feld->setFocus();
    feld->selectAll();
    return false;
}

// --- Zeitbeschränkung

TOptdialog::TOptdialog(QWidget* eltern) : Optionsrahmen("Zeitbeschränkung", 5, eltern) {
    auto* gruppe = new QGroupBox("Rechenzeit");
    gruppe->setObjectName("Rechenzeit");
    unbegrenzt_ = new QRadioButton("  unbegrenzt");
    unbegrenzt_->setObjectName("Rechenzeit0");
    // The edit field sits inside the second item, between "Abbruch nach" and "Minuten".
    abbruchNach_ = new QRadioButton("  Abbruch nach");
    abbruchNach_->setObjectName("Rechenzeit1");
    Abbruch_ = new QLineEdit;
    Abbruch_->setObjectName("Abbruch");
    Abbruch_->setFixedWidth(70);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(abbruchNach_);
    zeile->addWidget(Abbruch_);
    zeile->addWidget(new QLabel("Minuten"));
    zeile->addStretch();
    auto* layout = new QVBoxLayout(gruppe);
    layout->addWidget(unbegrenzt_);
    layout->addLayout(zeile);
    inhalt_->addWidget(gruppe);
}

void TOptdialog::FormShow() {
    const auto minuten = Zustand().Optionen.MaxRechenzeit;
    if (minuten < 4001) {
        abbruchNach_->setChecked(true);
        Abbruch_->setText(QString::number(minuten));
    } else {
        unbegrenzt_->setChecked(true);
        Abbruch_->setText("1");
    }
}

bool TOptdialog::OKBtnClick() {
    // The field is checked whichever item is chosen.
    if (!FeldPruefen(Abbruch_, 1, 4000)) return false;
    Zustand().Optionen.MaxRechenzeit =
        abbruchNach_->isChecked() ? static_cast<std::uint32_t>(*GanzzahlLesen(Abbruch_->text().toStdString()))
                                  : 30000;
    return true;
}

// --- Ausgabe

TAusgdialog::TAusgdialog(QWidget* eltern) : Optionsrahmen("Ausgabe", 6, eltern) {
    AHypothesen_ = Gruppenfeld("AHypothesen", "Hypothesen und Erläuterungen");
    AStichprobengroesse_ = Gruppenfeld("AStichprobengroesse", "Stichprobengröße");
    AWarnungen_ = Gruppenfeld("AWarnungen", "Warnungen");

    auto* nachkomma = new QGroupBox("Anzahl Nachkommastellen");
    auto* raster = new QGridLayout(nachkomma);
    Nachkommpr_ = new QLineEdit;
    Nachkommpr_->setObjectName("Nachkommpr");
    Nachkommir_ = new QLineEdit;
    Nachkommir_->setObjectName("Nachkommir");
    for (auto* feld : {Nachkommpr_, Nachkommir_}) feld->setFixedWidth(50);
    raster->addWidget(new QLabel("bei Prüfgrößen"), 0, 0);
    raster->addWidget(Nachkommpr_, 0, 1);
    raster->addWidget(new QLabel("bei Irrtumswahrscheinlichkeiten"), 1, 0);
    raster->addWidget(Nachkommir_, 1, 1);
    inhalt_->addWidget(nachkomma);
}

TAusgdialog::Gruppe TAusgdialog::Gruppenfeld(const QString& name, const QString& titel) {
    auto* box = new QGroupBox(titel);
    box->setObjectName(name);
    Gruppe g{new QRadioButton("  anzeigen"), new QRadioButton("  ausblenden")};
    g.anzeigen->setObjectName(name + "0");
    g.ausblenden->setObjectName(name + "1");
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(g.anzeigen);
    layout->addWidget(g.ausblenden);
    inhalt_->addWidget(box);
    return g;
}

void TAusgdialog::FormShow() {
    const auto& o = Zustand().Optionen;
    auto setzen = [](const Gruppe& g, bool an) { (an ? g.anzeigen : g.ausblenden)->setChecked(true); };
    setzen(AHypothesen_, o.ZeigeHypothesen);
    setzen(AStichprobengroesse_, o.ZeigeStichprobengroesse);
    setzen(AWarnungen_, o.ZeigeWarnungen);
    Nachkommpr_->setText(QString::number(o.NachkommaPruef));
    Nachkommir_->setText(QString::number(o.NachkommaIrrtum));
}

bool TAusgdialog::OKBtnClick() {
    if (!FeldPruefen(Nachkommpr_, 1, 7) || !FeldPruefen(Nachkommir_, 1, 7)) return false;
    auto& o = Zustand().Optionen;
    o.ZeigeHypothesen = AHypothesen_.anzeigen->isChecked();
    o.ZeigeStichprobengroesse = AStichprobengroesse_.anzeigen->isChecked();
    o.ZeigeWarnungen = AWarnungen_.anzeigen->isChecked();
    o.NachkommaPruef = static_cast<std::int8_t>(*GanzzahlLesen(Nachkommpr_->text().toStdString()));
    o.NachkommaIrrtum = static_cast<std::int8_t>(*GanzzahlLesen(Nachkommir_->text().toStdString()));
    return true;
}

// --- Standardverfahren

TStandard_Verfahren::TStandard_Verfahren(QWidget* eltern) : Optionsrahmen("Standardverfahren", 0, eltern) {
    auto* gruppe = new QGroupBox("Test auf Normalverteilung");
    auto* layout = new QVBoxLayout(gruppe);
    layout->addWidget(
        new QLabel("Welcher Test soll standardmäßig verwendet werden um die\n"
                   "Voraussetzung der Normalverteilung zu überprüfen?"));
    SW_Test_ = new QRadioButton(" Shapiro-Wilk-Test (falls die Voraussetzungen erfüllt sind)");
    SW_Test_->setObjectName("SW_Test");
    KS_Test_ = new QRadioButton(" Kolmogorov-Smirnov-Anpassungstest mit Lilliefors Korrektur");
    KS_Test_->setObjectName("KS_Test");
    layout->addWidget(SW_Test_);
    layout->addWidget(KS_Test_);
    inhalt_->addWidget(gruppe);
}

void TStandard_Verfahren::FormShow() {
    (Zustand().Optionen.StandardNV != 0 ? KS_Test_ : SW_Test_)->setChecked(true);
}

bool TStandard_Verfahren::OKBtnClick() {
    Zustand().Optionen.StandardNV = SW_Test_->isChecked() ? 0 : 1;
    return true;
}

}  // namespace vek
