#include "gui/dialoge/korrelation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/rahmen/programmzustand.h"
#include "kern/verfahren/zusammenhang/korrelation.h"

namespace vek {

namespace {
QButtonGroup* Knopfgruppe(QWidget* seite, const char* name) {
    auto* gruppe = seite->findChild<QGroupBox*>(QString::fromLatin1(name));
    return gruppe ? gruppe->findChild<QButtonGroup*>() : nullptr;
}
}  // namespace

KorrelationDialog::KorrelationDialog(const Verfahren& verfahren, QWidget* eltern)
    : Grafikdialog(verfahren, eltern) {
    Test = Knopfgruppe(Optionsseite(), "Test");
    Mehrfachvergleiche = Knopfgruppe(Optionsseite(), "Mehrfachvergleiche");
    Normal = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Normal"));
    Ausr = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Ausr"));
    option2 = Optionsseite()->findChild<QLineEdit*>(QStringLiteral("option2"));
    if (Mehrfachvergleiche)
        for (QAbstractButton* k : Mehrfachvergleiche->buttons()) mehrfachTexte_ << k->text();
    if (Test)
        connect(Test, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) TestClick();
        });
}

void KorrelationDialog::TestClick() {
    if (!Test || !Normal || !Ausr || !option2 || !Mehrfachvergleiche) return;
    const int wahl = Test->checkedId();
    const bool pearson = wahl == static_cast<int>(Korrelationsmass::Pearson);
    Normal->setEnabled(pearson);
    Ausr->setEnabled(pearson);
    const bool feld = pearson && Normal->isChecked();
    option2->setEnabled(feld);
    for (QLabel* text : Optionsseite()->findChildren<QLabel*>())
        if (text->buddy() == option2) text->setEnabled(pearson);
    QPalette farbe;
    if (!feld) farbe.setColor(QPalette::Base, palette().color(QPalette::Dark));
    option2->setPalette(farbe);
    if (pearson && option2->text().isEmpty())
        for (const auto& f : Beschreibung().Felder)
            if (f.Name == "option2")
                option2->setText(QString::fromStdString(Feldvorgabe(f, Zustand().Format.Dezimaltrenner)));

    // Holm and Hochberg are stepwise over all pairs; the biserial coefficient offers Bonferroni alone.
    const bool biserial = wahl == static_cast<int>(Korrelationsmass::Biserial);
    for (int i = 2; i <= 3; ++i)
        if (QAbstractButton* k = Mehrfachvergleiche->button(i)) {
            k->setText(biserial ? QString() : mehrfachTexte_.value(i));
            k->setEnabled(!biserial);
        }
    if (biserial && Mehrfachvergleiche->checkedId() >= 2)
        if (QAbstractButton* k = Mehrfachvergleiche->button(1)) k->setChecked(true);
}

void KorrelationDialog::showEvent(QShowEvent* ereignis) {
    Grafikdialog::showEvent(ereignis);
    if (gezeigt_) return;
    gezeigt_ = true;
    TestClick();
}

}  // namespace vek
