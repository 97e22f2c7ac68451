#include "gui/dialoge/mefeld.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/rahmen/gitter.h"

namespace vek {

MeFeldDialog::MeFeldDialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    QWidget* optionen = Optionsseite();
    Test = Auswahlgruppe("Test");
    StetigkeitGruppe = optionen->findChild<QGroupBox*>(QStringLiteral("Stetigkeit"));
    Stetigkeit = Auswahlgruppe("Stetigkeit");
    Korrelation = Auswahlgruppe("Korrelation");
    Kont_Koeff = optionen->findChild<QCheckBox*>(QStringLiteral("Kont_Koeff"));
    Cram_Koeff = optionen->findChild<QCheckBox*>(QStringLiteral("Cram_Koeff"));
    // The coefficients' boxes go into the group "Korrelationsmaße" under "Auswahl:".
    if (auto* g = optionen->findChild<QGroupBox*>(QStringLiteral("Korrelation"));
        g && Kont_Koeff && Cram_Koeff) {
        auto* spalte = static_cast<QVBoxLayout*>(g->layout());
        Auswahl = new QLabel(QStringLiteral("Auswahl:"), g);
        spalte->addWidget(Auswahl);
        spalte->addWidget(Kont_Koeff);
        spalte->addWidget(Cram_Koeff);
    }

    if (Test)
        connect(Test, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) TestClick();
        });
    if (Korrelation)
        connect(Korrelation, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) KorrelationClick();
        });
    KorrelationClick();
}

void MeFeldDialog::TestClick() {
    if (!Test || !StetigkeitGruppe || !Stetigkeit) return;
    const bool g = Test->checkedId() == 1;
    if (g && StetigkeitGruppe->isEnabled()) {
        gemerkt_ = Stetigkeit->checkedId();
        Stetigkeit->setExclusive(false);
        for (QAbstractButton* k : Stetigkeit->buttons()) k->setChecked(false);
        Stetigkeit->setExclusive(true);
    } else if (!g && !StetigkeitGruppe->isEnabled()) {
        if (QAbstractButton* k = Stetigkeit->button(gemerkt_)) k->setChecked(true);
    }
    StetigkeitGruppe->setEnabled(!g);
}

void MeFeldDialog::KorrelationClick() {
    if (!Korrelation) return;
    const bool ja = Korrelation->checkedId() == 0;
    for (QWidget* w : {static_cast<QWidget*>(Auswahl), static_cast<QWidget*>(Kont_Koeff),
                       static_cast<QWidget*>(Cram_Koeff)})
        if (w) w->setEnabled(ja);
}

}  // namespace vek
