#include "gui/rahmen/meldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "gui/rahmen/anzahlfrage.h"
#include "gui/rahmen/vorgehensfrage.h"

namespace vek {

QString Meldungstext(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

namespace {

// A window asked during a computation shows the normal pointer, not the hourglass.
class NormalerZeiger {
public:
    NormalerZeiger() : sanduhr_(QApplication::overrideCursor() != nullptr) {
        if (sanduhr_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalerZeiger() {
        if (sanduhr_) QApplication::restoreOverrideCursor();
    }
    NormalerZeiger(const NormalerZeiger&) = delete;
    NormalerZeiger& operator=(const NormalerZeiger&) = delete;

private:
    bool sanduhr_;
};

}  // namespace

std::optional<std::string> Meldungsfenster::AnzahlPermutationen(const Anzahlfrage& frage) {
    TAnzahlFrage fenster(frage, *this, eltern_);
    NormalerZeiger zeiger;
    if (fenster.exec() != QDialog::Accepted) return std::nullopt;
    return fenster.Eingabe().toStdString();
}

Vorgehen Meldungsfenster::WeiteresVorgehen(const Vorgehensfrage& frage) {
    TRegress_Frage1 fenster(frage, eltern_);
    NormalerZeiger zeiger;
    fenster.exec();
    return fenster.Wahl();
}

Antwort Meldungsfenster::Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) {
    QMessageBox box(eltern_);
    switch (art) {
        case Meldungsart::Information:
            box.setIcon(QMessageBox::Information);
            box.setWindowTitle(QStringLiteral("Information"));
            break;
        case Meldungsart::Warnung:
            box.setIcon(QMessageBox::Warning);
            box.setWindowTitle(QStringLiteral("Warnung"));
            break;
        case Meldungsart::Fehler:
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle(QStringLiteral("Fehler"));
            break;
        case Meldungsart::Bestaetigung:
            box.setIcon(QMessageBox::Question);
            box.setWindowTitle(QStringLiteral("Bestätigen"));
            break;
    }
    box.setText(Meldungstext(text));

    QPushButton* ja = nullptr;
    QPushButton* nein = nullptr;
    switch (knoepfe) {
        case Knoepfe::Ok:
            ja = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setEscapeButton(ja);
            break;
        case Knoepfe::OkAbbrechen:
            ja = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            nein = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
            box.setEscapeButton(nein);
            break;
        case Knoepfe::JaNein:
            ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
            nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
            box.setEscapeButton(nein);
            break;
    }
    box.setDefaultButton(ja);

    {
        NormalerZeiger zeiger;
        box.exec();
    }

    const bool bejaht = box.clickedButton() == ja;
    switch (knoepfe) {
        case Knoepfe::Ok:
            return Antwort::Ok;
        case Knoepfe::OkAbbrechen:
            return bejaht ? Antwort::Ok : Antwort::Abbrechen;
        case Knoepfe::JaNein:
            break;
    }
    return bejaht ? Antwort::Ja : Antwort::Nein;
}

}  // namespace vek
