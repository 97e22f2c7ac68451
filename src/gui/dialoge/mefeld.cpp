#include "gui/dialoge/mefeld.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/rahmen/datendateien.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/gitter.h"

namespace vek {

namespace {

QButtonGroup* Gruppe(QWidget* seite, const char* name) {
    auto* g = seite->findChild<QGroupBox*>(QString::fromLatin1(name));
    return g ? g->findChild<QButtonGroup*>() : nullptr;
}

}  // namespace

MeFeldDialog::MeFeldDialog(const Verfahren& verfahren, QWidget* eltern) : Testdialog(verfahren, eltern) {
    QWidget* optionen = Optionsseite();
    Test = Gruppe(optionen, "Test");
    StetigkeitGruppe = optionen->findChild<QGroupBox*>(QStringLiteral("Stetigkeit"));
    Stetigkeit = Gruppe(optionen, "Stetigkeit");
    Korrelation = Gruppe(optionen, "Korrelation");
    Kont_Koeff = optionen->findChild<QCheckBox*>(QStringLiteral("Kont_Koeff"));
    Cram_Koeff = optionen->findChild<QCheckBox*>(QStringLiteral("Cram_Koeff"));
    Erwartungswerte = optionen->findChild<QCheckBox*>(QStringLiteral("Erwartungswerte"));
    // The coefficients' boxes go into the group "Korrelationsmaße" under "Auswahl:".
    if (auto* g = optionen->findChild<QGroupBox*>(QStringLiteral("Korrelation"));
        g && Kont_Koeff && Cram_Koeff) {
        auto* spalte = static_cast<QVBoxLayout*>(g->layout());
        Auswahl = new QLabel(QStringLiteral("Auswahl:"), g);
        spalte->addWidget(Auswahl);
        spalte->addWidget(Kont_Koeff);
        spalte->addWidget(Cram_Koeff);
    }

    // "Erwartungswerte": the read-only grid of the same shape as the data grid, and its buttons.
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* zeile = new QHBoxLayout(TabSheet4);
    tabelle2 = new Gitter(verfahren.Tabellen.at(0), TabSheet4);
    tabelle2->setObjectName(QStringLiteral("tabelle2"));
    tabelle2->Modell()->NurLesen();
    tabelle2->setContextMenuPolicy(Qt::NoContextMenu);
    tabelle2->setMinimumSize(Tabelle(0)->minimumSize());
    zeile->addWidget(tabelle2);
    auto* knoepfe = new QVBoxLayout;
    const auto knopf = [&](const char* name, const QString& text) {
        auto* k = new QPushButton(text, TabSheet4);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
        return k;
    };
    DruckenBtn2 = knopf("DruckenBtn2", QStringLiteral("&Drucken"));
    ExportBtn2 = knopf("ExportBtn2", QStringLiteral("Komplett ins\nClipboard &kopieren"));
    SpeichernBtn2 = knopf("SpeichernBtn2", QStringLiteral("&Speichern"));
    knoepfe->addStretch();
    zeile->addLayout(knoepfe);
    SeiteHinzufuegen(TabSheet4, QStringLiteral("Erwartungswerte"));
    ErwartungswerteLeeren();

    connect(DruckenBtn2, &QPushButton::clicked, this, &MeFeldDialog::DruckenBtn2Click);
    connect(ExportBtn2, &QPushButton::clicked, this, &MeFeldDialog::ExportBtn2Click);
    connect(SpeichernBtn2, &QPushButton::clicked, this, &MeFeldDialog::SpeichernBtn2Click);
    if (Test)
        connect(Test, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) TestClick();
        });
    if (Korrelation)
        connect(Korrelation, &QButtonGroup::idToggled, this, [this](int, bool an) {
            if (an) KorrelationClick();
        });
    if (Erwartungswerte)
        connect(Erwartungswerte, &QCheckBox::toggled, this, &MeFeldDialog::ErwartungswerteClick);
    connect(this, &Testdialog::Vergraut, this, [this] {
        QPalette grau = tabelle2->palette();
        grau.setColor(QPalette::Base, palette().color(QPalette::Dark));
        if (tabelle2->isEnabled()) tabelle2->setPalette(grau);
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

void MeFeldDialog::ErwartungswerteClick() {
    if (!Erwartungswerte) return;
    const int seite = Seiten()->indexOf(TabSheet4);
    if (Erwartungswerte->isChecked()) {
        Seiten()->setTabVisible(seite, true);
    } else {
        ErwartungswerteLeeren();
        Seiten()->setTabVisible(seite, false);
    }
}

void MeFeldDialog::ErwartungswerteLeeren() {
    tabelle2->Modell()->Aendern({1, 1, tabelle2->Spalten(), tabelle2->Zeilen()},
                                [](vek::Tabelle& t) { t = vek::Tabelle(t.Spalten(), t.Zeilen()); });
    tabelle2->setPalette(QPalette());
    for (QWidget* w : {static_cast<QWidget*>(tabelle2), static_cast<QWidget*>(DruckenBtn2),
                       static_cast<QWidget*>(ExportBtn2), static_cast<QWidget*>(SpeichernBtn2)})
        w->setEnabled(false);
}

void MeFeldDialog::ErgebnisZeigen(const Ergebnis& ergebnis) {
    ErwartungswerteLeeren();
    if (!ergebnis.Ergebnistabellen.empty()) {
        const vek::Tabelle& neu = ergebnis.Ergebnistabellen.front();
        tabelle2->Modell()->Aendern({1, 1, tabelle2->Spalten(), tabelle2->Zeilen()}, [&](vek::Tabelle& t) {
            for (int j = 1; j <= std::min(t.Spalten(), neu.Spalten()); ++j)
                for (int i = 1; i <= std::min(t.Zeilen(), neu.Zeilen()); ++i) t.Setzen(j, i, neu.Zelle(j, i));
        });
        for (QWidget* w : {static_cast<QWidget*>(tabelle2), static_cast<QWidget*>(DruckenBtn2),
                           static_cast<QWidget*>(ExportBtn2), static_cast<QWidget*>(SpeichernBtn2)})
            w->setEnabled(true);
    }
    Testdialog::ErgebnisZeigen(ergebnis);
}

void MeFeldDialog::DruckenBtn2Click() {
    const Tabellenbeschreibung& form = tabelle2->Modell()->Form();
    Gitterbeschriftung beschriftung;
    beschriftung.Spalten = form.Spaltenkoepfe;
    for (int i = 1; i <= form.Zeilen; ++i) beschriftung.Zeilen.push_back(form.Zeilenkopf + std::to_string(i));
    DatenDrucken(this, QStringLiteral("Erwartungswerte"),
                 QStringLiteral("Erwartungswerte ") + QString::fromStdString(Beschreibung().Fenstertitel),
                 tabelle2->Daten(), beschriftung);
}

void MeFeldDialog::ExportBtn2Click() { tabelle2->AlleDatenKopieren(); }

void MeFeldDialog::SpeichernBtn2Click() { DatenSpeichern(this, tabelle2->Daten(), Fragen()); }

}  // namespace vek
