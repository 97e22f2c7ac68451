#include "gui/grafik/grafikseite.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/rahmen/dateidialog.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/testdialog.h"

namespace vek {

Grafikseite::Grafikseite(const Grafikbeschreibung& beschreibung, Testdialog& dialog, bool blaettern)
    : beschreibung_(beschreibung), dialog_(dialog) {
    auto* spalte = new QVBoxLayout(this);
    Chart1 = new Diagrammansicht(beschreibung.Form, this);
    if (blaettern) {
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setVisible(false);
        spalte->addWidget(Label1);
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(Chart1);
        Grafiknummer = new QScrollBar(Qt::Vertical, this);
        Grafiknummer->setObjectName(QStringLiteral("Grafiknummer"));
        Grafiknummer->setRange(1, 1);
        Grafiknummer->setPageStep(1);
        zeile->addWidget(Grafiknummer);
        spalte->addLayout(zeile);
        connect(Grafiknummer, &QScrollBar::valueChanged, this, &Grafikseite::GrafiknummerChange);
    } else {
        spalte->addWidget(Chart1);
    }
    auto* knoepfe = new QHBoxLayout;
    const struct {
        QPushButton*& knopf;
        const char* name;
        const char* text;
        void (Grafikseite::*klick)();
    } knopfliste[] = {
        {GAnpassenBtn, "GAnpassenBtn", "&Grafik anpassen", &Grafikseite::GAnpassenBtnClick},
        {GExportBtn, "GExportBtn", "Ins Clipboard &kopieren", &Grafikseite::GExportBtnClick},
        {GDruckenBtn, "GDruckenBtn", "&Drucken", &Grafikseite::GDruckenBtnClick},
        {GSpeichernBtn, "GSpeichernBtn", "&Speichern", &Grafikseite::GSpeichernBtnClick},
    };
    for (const auto& k : knopfliste) {
        k.knopf = new QPushButton(QString::fromUtf8(k.text), this);
        k.knopf->setObjectName(QString::fromLatin1(k.name));
        k.knopf->setAutoDefault(false);
        connect(k.knopf, &QPushButton::clicked, this, k.klick);
        knoepfe->addWidget(k.knopf);
    }
    knoepfe->addStretch();
    spalte->addLayout(knoepfe);
    Freigeben(false);
}

void Grafikseite::Freigeben(bool an) {
    Chart1->setEnabled(an);
    if (Grafiknummer) Grafiknummer->setEnabled(an);
    GAnpassenBtn->setEnabled(an && beschreibung_.Anpassung != nullptr);
    for (QPushButton* k : {GExportBtn, GDruckenBtn, GSpeichernBtn}) k->setEnabled(an);
}

void Grafikseite::Zeichnen(const Diagramm* daten) {
    if (!daten) {
        Chart1->Leeren();
        return;
    }
    Chart1->Zeichnen(*daten);
    Freigeben(true);
}

void Grafikseite::Folge(std::vector<Diagramm> seiten) {
    seiten_ = std::move(seiten);
    if (seiten_.empty()) {
        Sperren();
        return;
    }
    if (Grafiknummer) {
        const QSignalBlocker still(Grafiknummer);
        Grafiknummer->setRange(1, static_cast<int>(seiten_.size()));
        Grafiknummer->setValue(1);
    }
    if (Label1) Label1->setVisible(true);
    GrafiknummerChange(1);
}

void Grafikseite::GrafiknummerChange(int nummer) {
    if (nummer < 1 || nummer > static_cast<int>(seiten_.size())) return;
    const Diagramm& d = seiten_[static_cast<std::size_t>(nummer - 1)];
    if (Label1) Label1->setText(QString::fromStdString(d.Seitenname));
    Zeichnen(&d);
}

void Grafikseite::Sperren() {
    seiten_.clear();
    Chart1->Leeren();
    if (Label1) Label1->setVisible(false);
    if (Grafiknummer) {
        const QSignalBlocker still(Grafiknummer);
        Grafiknummer->setRange(1, 1);
    }
    Freigeben(false);
}

void Grafikseite::GAnpassenBtnClick() {
    if (!beschreibung_.Anpassung) return;
    Grafikanpassung anpassen(*beschreibung_.Anpassung, *Chart1, &dialog_, dialog_.Optionsfelder());
    anpassen.exec();
}

void Grafikseite::GDruckenBtnClick() {
    GrafikDrucken(
        this, QStringLiteral("Grafik ") + dialog_.windowTitle(),
        [this](QPrinter& drucker) { return Chart1->DruckenAuf(drucker); }, dialog_.Fragen());
}

void Grafikseite::GExportBtnClick() {
    auto* daten = new QMimeData;
    daten->setData(QStringLiteral("image/svg+xml"), Chart1->Svg());
    daten->setImageData(Chart1->Bild());
    QApplication::clipboard()->setMimeData(daten);
}

QString Grafikseite::BildSpeichern(const QString& name, Bildformat format) {
    const QString pfad = QString::fromStdString(BilddateiName(name.toStdString(), format));
    if (Chart1->Speichern(pfad, format)) return pfad;
    dialog_.Fragen().Fehler(("Die Datei " + pfad + " kann nicht geschrieben werden.").toStdString());
    return {};
}

void Grafikseite::GSpeichernBtnClick() {
    QStringList filter;
    for (const auto& f : Bildfilterliste()) filter << QString::fromStdString(f.Text);
    Dateidialog dialog(this, Dateiart::Grafik, QFileDialog::AcceptSave, QStringLiteral("Grafik speichern"),
                       filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString datei = dialog.Waehlen();
    if (datei.isEmpty()) return;
    BildSpeichern(datei, Bildfilterliste()[static_cast<std::size_t>(dialog.Filternummer())].Format);
}

}  // namespace vek
