#include "gui/rahmen/tabellendialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/rahmen/datendateien.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/gitter.h"
#include "kern/eingabe/einfuegen.h"

namespace vek {

namespace {

// The result grids have the shape of the first data grid, their rows captioned "Residuum i".
Tabellenbeschreibung Form(const Verfahren& v, const std::string& seite) {
    Tabellenbeschreibung form = v.Tabellen.empty() ? Tabellenbeschreibung{} : v.Tabellen.front();
    if (seite == "Residuen") form.Zeilenkopf = "Residuum ";
    return form;
}

}  // namespace

Tabellendialog::Tabellendialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    int nummer = 2;
    for (const std::string& name : verfahren.Ergebnistabellen) {
        Seite s;
        s.name = name;
        auto* blatt = new QWidget;
        blatt->setObjectName(QStringLiteral("TabSheet%1").arg(nummer + 2));
        auto* layout = new QHBoxLayout(blatt);
        s.modell = new GitterModell(Form(verfahren, name), blatt);
        s.gitter = new QTableView(blatt);
        s.gitter->setObjectName(QStringLiteral("tabelle%1").arg(nummer));
        s.gitter->setModel(s.modell);
        s.gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
        layout->addWidget(s.gitter, 1);
        auto* knoepfe = new QVBoxLayout;
        s.drucken = new QPushButton(QStringLiteral("&Drucken"), blatt);
        s.drucken->setObjectName(QStringLiteral("DruckenBtn%1").arg(nummer));
        s.kopieren = new QPushButton(QStringLiteral("Komplett ins\nClipboard &kopieren"), blatt);
        s.kopieren->setObjectName(QStringLiteral("ExportBtn%1").arg(nummer));
        s.speichern = new QPushButton(QStringLiteral("&Speichern"), blatt);
        s.speichern->setObjectName(QStringLiteral("SpeichernBtn%1").arg(nummer));
        for (QPushButton* k : {s.drucken, s.kopieren, s.speichern}) knoepfe->addWidget(k);
        knoepfe->addStretch();
        layout->addLayout(knoepfe);
        const std::size_t i = seiten_.size();
        connect(s.drucken, &QPushButton::clicked, this, [this, i] {
            const Seite& seite = seiten_[i];
            const Tabellenbeschreibung& form = seite.modell->Form();
            Gitterbeschriftung beschriftung;
            beschriftung.Spalten = form.Spaltenkoepfe;
            for (int z = 1; z <= form.Zeilen; ++z)
                beschriftung.Zeilen.push_back(form.Zeilenkopf + std::to_string(z));
            const QString titel =
                QString::fromStdString(Beschreibung().Fenstertitel + " (" + seite.name + ")");
            DatenDrucken(this, titel, QString::fromStdString(seite.name + " ") + titel, seite.modell->Daten(),
                         beschriftung);
        });
        connect(s.kopieren, &QPushButton::clicked, this, [this, i] {
            const std::string text = AlleDatenText(seiten_[i].modell->Daten());
            if (!text.empty()) QApplication::clipboard()->setText(QString::fromStdString(text));
        });
        connect(s.speichern, &QPushButton::clicked, this,
                [this, i] { DatenSpeichern(this, seiten_[i].modell->Daten(), Fragen()); });
        const int index = SeiteHinzufuegen(blatt, QString::fromStdString(name));
        seiten_.push_back(s);
        Fuellen(seiten_.back(), nullptr);
        for (const Feldbeschreibung& f : verfahren.Felder) {
            if (f.Seite != name) continue;
            if (auto* haken = findChild<QCheckBox*>(QString::fromStdString(f.Name))) {
                Seiten()->setTabVisible(index, haken->isChecked());
                connect(haken, &QCheckBox::toggled, this, [this, i, index](bool an) {
                    if (!an) Fuellen(seiten_[i], nullptr);
                    Seiten()->setTabVisible(index, an);
                });
            }
        }
        ++nummer;
    }
}

const vek::Tabelle& Tabellendialog::Ergebnisdaten(int i) const {
    return seiten_.at(static_cast<std::size_t>(i)).modell->Daten();
}

void Tabellendialog::Fuellen(Seite& seite, const vek::Tabelle* tabelle) {
    const vek::Tabelle leer(seite.modell->Form().Spalten, seite.modell->Form().Zeilen);
    seite.modell->Aendern({1, 1, leer.Spalten(), leer.Zeilen()},
                          [&](vek::Tabelle& t) { t = tabelle ? *tabelle : leer; });
    const bool da = tabelle != nullptr;
    for (QWidget* w :
         std::initializer_list<QWidget*>{seite.gitter, seite.drucken, seite.kopieren, seite.speichern})
        w->setEnabled(da);
    seite.gitter->setPalette(QPalette());
}

void Tabellendialog::ErgebnisZeigen(const Ergebnis& ergebnis) {
    for (std::size_t i = 0; i < seiten_.size(); ++i)
        Fuellen(seiten_[i], i < ergebnis.Ergebnistabellen.size() ? &ergebnis.Ergebnistabellen[i] : nullptr);
    Testdialog::ErgebnisZeigen(ergebnis);
}

void Tabellendialog::Ergvergrauen() {
    for (Seite& s : seiten_) {
        if (s.modell->Daten().Zelle(1, 1).empty()) continue;
        QPalette grau = s.gitter->palette();
        grau.setColor(QPalette::Base, palette().color(QPalette::Dark));
        s.gitter->setPalette(grau);
    }
    Testdialog::Ergvergrauen();
}

}  // namespace vek
