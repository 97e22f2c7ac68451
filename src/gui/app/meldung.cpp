#include "gui/app/meldung.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace vek {
namespace {

bool BoxZeigen(QWidget* eltern, Meldungsart art, const QString& text, Knoepfe knoepfe) {
    QMessageBox box(eltern);
    switch (art) {
        case Meldungsart::Information:
            box.setIcon(QMessageBox::Information), box.setWindowTitle("Information");
            break;
        case Meldungsart::Warnung:
            box.setIcon(QMessageBox::Warning), box.setWindowTitle("Warnung");
            break;
        case Meldungsart::Fehler:
            box.setIcon(QMessageBox::Critical), box.setWindowTitle("Fehler");
            break;
        case Meldungsart::Bestaetigung:
            box.setIcon(QMessageBox::Question), box.setWindowTitle("Bestätigen");
            break;
    }
    box.setText(text);
    if (knoepfe == Knoepfe::OkAbbrechen) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText("Abbrechen");
    } else if (knoepfe == Knoepfe::JaNein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText("&Ja");
        box.button(QMessageBox::No)->setText("&Nein");
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int antwort = box.exec();
    return antwort == QMessageBox::Ok || antwort == QMessageBox::Yes;
}

}  // namespace

QString Anzeigetext(const std::string& text) {
    return QString::fromStdString(text).replace("\n\r", "\n").replace("\r\n", "\n");
}

MeldungsFunktion& Meldungsanzeige() {
    static MeldungsFunktion anzeige = BoxZeigen;
    return anzeige;
}

}  // namespace vek
