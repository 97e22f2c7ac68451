#include "gui/dialoge/random_u.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/rahmen/programmzustand.h"
#include "kern/verfahren/zwei_stichproben/randomisierungstests.h"

namespace vek {

RandomUDialog::RandomUDialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    if (auto* gruppe = Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Test")))
        Test = gruppe->findChild<QButtonGroup*>();
    Normal = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Normal"));
    option2 = Optionsseite()->findChild<QLineEdit*>(QStringLiteral("option2"));
    for (QLabel* text : Optionsseite()->findChildren<QLabel*>())
        if (option2 && text->buddy() == option2) Label1 = text;
    if (Label1) Label1->setObjectName(QStringLiteral("Label1"));
    if (Test)
        connect(Test, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) TestClick();
        });
}

void RandomUDialog::TestClick() {
    if (!Test || !Normal || !option2) return;
    const bool frei = TRandom_U::NormalverteilungNoetig(Test->checkedId());
    Normal->setEnabled(frei);
    if (Label1) Label1->setEnabled(frei);
    // The level is usable while the box is usable and ticked; grey only when the box could be ticked.
    const bool feld = frei && Normal->isChecked();
    option2->setEnabled(feld);
    QPalette farbe;
    if (frei && !feld) farbe.setColor(QPalette::Base, palette().color(QPalette::Dark));
    option2->setPalette(farbe);
    if (feld && option2->text().isEmpty())
        for (const auto& f : Beschreibung().Felder)
            if (f.Name == "option2")
                option2->setText(QString::fromStdString(Feldvorgabe(f, Zustand().Format.Dezimaltrenner)));
}

void RandomUDialog::showEvent(QShowEvent* ereignis) {
    Testdialog::showEvent(ereignis);
    if (gezeigt_) return;
    gezeigt_ = true;
    TestClick();
}

}  // namespace vek
