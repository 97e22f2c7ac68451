#include "gui/dialoge/deskriptiv.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

DeskriptivDialog::DeskriptivDialog(const Verfahren& verfahren, QWidget* eltern)
    : Grafikdialog(verfahren, eltern) {
    auto* zeile = new QHBoxLayout;
    alle_kenn = new QPushButton(QStringLiteral("&Alle Kennwerte"), Optionsseite());
    keine_kenn = new QPushButton(QStringLiteral("&Keine Kennwerte"), Optionsseite());
    alle_kenn->setObjectName(QStringLiteral("alle_kenn"));
    keine_kenn->setObjectName(QStringLiteral("keine_kenn"));
    for (QPushButton* k : {alle_kenn, keine_kenn}) {
        k->setAutoDefault(false);
        zeile->addWidget(k);
    }
    zeile->addStretch();
    Optionslayout()->insertLayout(0, zeile);
    connect(alle_kenn, &QPushButton::clicked, this, &DeskriptivDialog::alle_kennClick);
    connect(keine_kenn, &QPushButton::clicked, this, &DeskriptivDialog::keine_kennClick);

    if (auto* gruppe = Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Verteilung")))
        Verteilung = gruppe->findChild<QButtonGroup*>();
    option1 = Optionsseite()->findChild<QLineEdit*>(QStringLiteral("option1"));
    if (Verteilung) connect(Verteilung, &QButtonGroup::idToggled, this, &DeskriptivDialog::VerteilungClick);
}

void DeskriptivDialog::Kennwerte(bool an) {
    for (const auto& f : Beschreibung().Felder)
        if (f.Typ == Feldbeschreibung::Art::Haken)
            if (auto* k = Optionsseite()->findChild<QCheckBox*>(QString::fromStdString(f.Name)))
                k->setChecked(an);
}

void DeskriptivDialog::alle_kennClick() { Kennwerte(true); }
void DeskriptivDialog::keine_kennClick() { Kennwerte(false); }

void DeskriptivDialog::VerteilungClick() {
    const int wahl = Verteilung ? Verteilung->checkedId() : -1;
    if (option1) option1->setEnabled(wahl == 4);
    const int seite = Seiten()->indexOf(Grafik());
    if (wahl == 0) Grafik()->Sperren();
    Seiten()->setTabVisible(seite, wahl != 0);
}

void DeskriptivDialog::showEvent(QShowEvent* ereignis) {
    Grafikdialog::showEvent(ereignis);
    if (vorgaben_) return;
    vorgaben_ = true;
    if (auto* n = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Stichprobengroesse")))
        n->setChecked(Zustand().Optionen.ZeigeStichprobengroesse);
    VerteilungClick();
}

}  // namespace vek
