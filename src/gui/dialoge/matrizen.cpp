#include "gui/dialoge/matrizen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vek {

namespace {

// Names the radio buttons of a Ja/Nein group `name`_ja and `name`_nein and puts the explaining lines
// at its top; returns the label.
QLabel* Gruppe(QGroupBox* gruppe, const QString& name, const QString& text) {
    if (!gruppe) return nullptr;
    if (auto* knoepfe = gruppe->findChild<QButtonGroup*>()) {
        if (QAbstractButton* ja = knoepfe->button(0)) ja->setObjectName(name + QStringLiteral("_ja"));
        if (QAbstractButton* nein = knoepfe->button(1)) nein->setObjectName(name + QStringLiteral("_nein"));
    }
    if (text.isEmpty()) return nullptr;
    auto* hinweis = new QLabel(text, gruppe);
    if (auto* spalte = qobject_cast<QVBoxLayout*>(gruppe->layout())) spalte->insertWidget(0, hinweis);
    return hinweis;
}

}  // namespace

MatrizenDialog::MatrizenDialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    Mantel_Test = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("Mantel_Test"));
    MantelR_Test = Optionsseite()->findChild<QCheckBox*>(QStringLiteral("MantelR_Test"));
    Nullzeilen = Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Nullzeilen"));
    Nullspalten = Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Nullspalten"));
    Gruppe(Optionsseite()->findChild<QGroupBox*>(QStringLiteral("Quadrat")), QStringLiteral("Quadrat"),
           QStringLiteral("Nur bei quadratischen Matrizen:\nDieselben Objekte in Zeilen und Spalten?"));
    Nullhinweis =
        Gruppe(Nullzeilen, QStringLiteral("Nullzeilen"),
               QStringLiteral("Nullzeilen/Nullspalten vorhanden\nNur bei Mantel-Test und Mantel-Test "
                              "mit Rängen:"));
    Gruppe(Nullspalten, QStringLiteral("Nullspalten"), {});
    if (Mantel_Test) connect(Mantel_Test, &QCheckBox::clicked, this, &MatrizenDialog::Mantel_TestClick);
    if (MantelR_Test) connect(MantelR_Test, &QCheckBox::clicked, this, &MatrizenDialog::MantelR_TestClick);
}

void MatrizenDialog::Mantel_TestClick() {
    if (!Mantel_Test || !MantelR_Test) return;
    const bool mantel = Mantel_Test->isChecked() || MantelR_Test->isChecked();
    // Without a Mantel test both stand at "  Nein"; with one again at "  Ja (empfohlen)".
    for (QGroupBox* gruppe : {Nullzeilen, Nullspalten}) {
        if (!gruppe) continue;
        if (auto* knoepfe = gruppe->findChild<QButtonGroup*>())
            if (QAbstractButton* k = knoepfe->button(mantel ? 0 : 1)) k->setChecked(true);
        gruppe->setEnabled(mantel);
    }
    if (Nullhinweis) Nullhinweis->setEnabled(mantel);
}

}  // namespace vek
