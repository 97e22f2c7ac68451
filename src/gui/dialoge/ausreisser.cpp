#include "gui/dialoge/ausreisser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "gui/rahmen/programmzustand.h"

namespace vek {

namespace {

// Enables an edit field, greyed while disabled, refilled with its default when enabled empty.
void Freigeben(QLineEdit* feld, bool an, const Verfahren& v, const QColor& grau) {
    if (!feld) return;
    feld->setEnabled(an);
    QPalette farbe;
    if (!an) farbe.setColor(QPalette::Base, grau);
    feld->setPalette(farbe);
    if (const Feldbeschreibung* f = v.Feld(feld->objectName().toStdString());
        an && f && feld->text().isEmpty())
        feld->setText(QString::fromStdString(Feldvorgabe(*f, Zustand().Format.Dezimaltrenner)));
}

}  // namespace

OutlierDialog::OutlierDialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    if (auto* gruppe = Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Test")))
        Test = gruppe->findChild<QButtonGroup*>();
    if (Test)
        connect(Test, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) TestClick();
        });
    if (auto* normtest = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Normtest")))
        connect(normtest, &QCheckBox::toggled, this, &OutlierDialog::NormtestClick);
    TestClick();
}

void OutlierDialog::TestClick() {
    const bool test = Test && Test->checkedId() >= 2;
    Freigeben(Optionsseite()->findChild<QLineEdit*>(QStringLiteral("option1")), test, Beschreibung(),
              palette().color(QPalette::Dark));
    for (const char* haken : {"Normtest", "Wiederhol"})
        if (auto* k = Optionsseite()->findChild<QCheckBox*>(QString::fromLatin1(haken))) k->setEnabled(test);
    NormtestClick();
}

void OutlierDialog::NormtestClick() {
    auto* normtest = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Normtest"));
    Freigeben(Optionsseite()->findChild<QLineEdit*>(QStringLiteral("option2")),
              normtest && normtest->isEnabled() && normtest->isChecked(), Beschreibung(),
              palette().color(QPalette::Dark));
}

}  // namespace vek
