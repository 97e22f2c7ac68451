/*
 * Builds a result page with a read-only Gitter on the left, under a caption when the form has one,
 * and a column of three buttons on the right. Fuellen copies a result into the grid through the
 * model's Aendern so the view repaints the whole block, then enables the buttons and the grid.
 * Leeren blanks the grid and disables them again. Vergrauen darkens the grid only while it is
 * filled, and the next Fuellen or Leeren restores the default palette. The save button does
 * nothing while no Rueckfragen is set.
 */
#include "gui/rahmen/ergebnistabelle.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/rahmen/datendateien.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/gitter.h"

namespace vek {

Ergebnistabellenseite::Ergebnistabellenseite(const Tabellenbeschreibung& form, QString titel, QString auftrag,
                                             Rueckfragen* fragen, QWidget* eltern)
    : QWidget(eltern), titel_(std::move(titel)), auftrag_(std::move(auftrag)), fragen_(fragen) {
    gitter_ = new Gitter(form, this);
    gitter_->setObjectName(QStringLiteral("tabelle2"));
    gitter_->FragenSetzen(fragen);
    // Results are read, copied and saved, not edited.
    gitter_->Modell()->NurLesen();
    gitter_->setContextMenuPolicy(Qt::NoContextMenu);
    // As wide as its columns, as the data grids are.
    const int inhalt = gitter_->verticalHeader()->sizeHint().width() + gitter_->horizontalHeader()->length() +
                       gitter_->verticalScrollBar()->sizeHint().width() + 2 * gitter_->frameWidth();
    // The minimum width is capped by the column count and the maximum never goes below the
    // minimum; with 2 columns and a content width of 300 the cap is 460, so the grid is fixed at
    // 300. With 6 columns and a content width of 800 the cap is 660, so the grid may shrink to 660
    // and scroll.
    gitter_->setMinimumSize(std::min(inhalt, 260 + 100 * std::min(form.Spalten, 4)), 380);
    gitter_->setMaximumWidth(std::max(inhalt, gitter_->minimumWidth()));
    auto* knoepfe = new QVBoxLayout;
    const auto knopf = [&](const char* name, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, a focused button does not become the dialog's default button.
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
        return k;
    };
    DruckenBtn = knopf("DruckenBtn2", QStringLiteral("&Drucken"));
    ExportBtn = knopf("ExportBtn2", QStringLiteral("Komplett ins\nClipboard &kopieren"));
    SpeichernBtn = knopf("SpeichernBtn2", QStringLiteral("&Speichern"));
    knoepfe->addStretch();
    auto* layout = new QHBoxLayout(this);
    if (form.Ueberschrift.empty()) {
        layout->addWidget(gitter_);
    } else {
        auto* links = new QVBoxLayout;
        auto* ueberschrift = new QLabel(QString::fromStdString(form.Ueberschrift), this);
        ueberschrift->setObjectName(QStringLiteral("Label1"));
        links->addWidget(ueberschrift);
        links->addWidget(gitter_);
        layout->addLayout(links);
    }
    layout->addStretch();
    layout->addLayout(knoepfe);

    connect(DruckenBtn, &QPushButton::clicked, this, [this] {
        DatenDrucken(this, titel_, auftrag_, gitter_->Daten(), Druckbeschriftung(gitter_->Modell()->Form()));
    });
    connect(ExportBtn, &QPushButton::clicked, this, [this] { gitter_->AlleDatenKopieren(); });
    connect(SpeichernBtn, &QPushButton::clicked, this, [this] {
        if (fragen_) DatenSpeichern(this, gitter_->Daten(), *fragen_);
    });
    // The page starts with the buttons and the grid disabled until a result arrives.
    Knoepfe(false);
}

void Ergebnistabellenseite::FragenSetzen(Rueckfragen* fragen) {
    fragen_ = fragen;
    gitter_->FragenSetzen(fragen);
}

void Ergebnistabellenseite::Knoepfe(bool an) {
    for (QPushButton* k : {DruckenBtn, ExportBtn, SpeichernBtn}) k->setEnabled(an);
    gitter_->setEnabled(an);
}

void Ergebnistabellenseite::Fuellen(const Tabelle& ergebnis) {
    if (ergebnis.Leer()) {
        Leeren();
        return;
    }
    // The grid keeps its own size. If the grid has 3 columns and 100 rows and the result has 2
    // columns and 150 rows, then only columns 1–2 of rows 1–100 are copied and column 3 stays
    // empty because t is rebuilt blank first.
    const int spalten = gitter_->Spalten(), zeilen = gitter_->Zeilen();
    gitter_->Modell()->Aendern({1, 1, spalten, zeilen}, [&](Tabelle& t) {
        t = Tabelle(spalten, zeilen);
        for (int s = 1; s <= std::min(spalten, ergebnis.Spalten()); ++s)
            for (int z = 1; z <= std::min(zeilen, ergebnis.Zeilen()); ++z)
                t.Setzen(s, z, ergebnis.Zelle(s, z));
    });
    // The default palette undoes an earlier Vergrauen.
    gitter_->setPalette(QPalette());
    gefuellt_ = true;
    Knoepfe(true);
}

void Ergebnistabellenseite::Leeren() {
    const int spalten = gitter_->Spalten(), zeilen = gitter_->Zeilen();
    gitter_->Modell()->Aendern({1, 1, spalten, zeilen}, [&](Tabelle& t) { t = Tabelle(spalten, zeilen); });
    gitter_->setPalette(QPalette());
    gefuellt_ = false;
    Knoepfe(false);
}

void Ergebnistabellenseite::Vergrauen() {
    // An empty page is never greyed.
    if (!gefuellt_) return;
    QPalette grau = gitter_->palette();
    grau.setColor(QPalette::Base, palette().color(QPalette::Dark));
    gitter_->setPalette(grau);
}

}  // namespace vek
