#include "gui/rahmen/testdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "gui/rahmen/dateidialog.h"
#include "gui/rahmen/datendateien.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/hilfe.h"
#include "gui/rahmen/meldungen.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/rechenlauf.h"
#include "kern/fehler.h"
#include "kern/text1252.h"

namespace vek {

namespace {

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

// Keys whose release greys a stale report: Backspace, Clear, Space, Delete, digits, letters and the
// numeric keypad (the key codes 8, 12, 32, 46 and 48 to 111 of the platform the program came from).
bool GrauTaste(const QKeyEvent* t) {
    const int k = t->key();
    if (k == Qt::Key_Backspace || k == Qt::Key_Clear || k == Qt::Key_Space || k == Qt::Key_Delete)
        return true;
    const bool ziffer = k >= Qt::Key_0 && k <= Qt::Key_9;
    const bool buchstabe = k >= Qt::Key_A && k <= Qt::Key_Z;
    const bool block = (t->modifiers() & Qt::KeypadModifier) &&
                       (ziffer || k == Qt::Key_Asterisk || k == Qt::Key_Plus || k == Qt::Key_Minus ||
                        k == Qt::Key_Period || k == Qt::Key_Comma || k == Qt::Key_Slash);
    if (!ziffer && !buchstabe && !block) return false;
    const auto mod = t->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return mod != Qt::ControlModifier && mod != Qt::AltModifier;
}

}  // namespace

Testdialog::Testdialog(const Verfahren& verfahren, QWidget* eltern)
    : QDialog(eltern), verfahren_(verfahren), fragen_(std::make_unique<Meldungsfenster>(this)) {
    setObjectName(QString::fromStdString("T" + verfahren.Name));
    setWindowTitle(QString::fromStdString(verfahren.Fenstertitel));
    setAttribute(Qt::WA_DeleteOnClose);
    // Its own task-bar entry and no owner, so it can lie behind the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // The grids with their buttons: all on "Daten", or each on a page of its own with its own buttons
    // numbered after it.
    eigeneSeiten_ = std::any_of(verfahren.Tabellen.begin(), verfahren.Tabellen.end(),
                                [](const Tabellenbeschreibung& f) { return !f.Seite.empty(); });
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Daten"));
    auto* daten = new QHBoxLayout(TabSheet1);
    int nummer = 1;
    for (const auto& form : verfahren.Tabellen) {
        QWidget* seite = TabSheet1;
        QHBoxLayout* zeile = daten;
        if (eigeneSeiten_ && nummer > 1) {
            seite = new QWidget;
            seite->setObjectName(QStringLiteral("TabSheet%1").arg(nummer));
            PageControl1->addTab(seite, QString());
            zeile = new QHBoxLayout(seite);
        }
        if (eigeneSeiten_)
            PageControl1->setTabText(PageControl1->indexOf(seite),
                                     QString::fromStdString(form.Seite.empty() ? "Daten" : form.Seite));
        auto* g = new Gitter(form, seite);
        g->setObjectName(QStringLiteral("tabelle%1").arg(nummer));
        g->FragenSetzen(fragen_.get());
        // As wide as its columns (up to four shown at once), never wider: no empty white area
        // beside a one-column grid when the report page widens the window.
        const int inhalt = g->verticalHeader()->sizeHint().width() + g->horizontalHeader()->length() +
                           g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth();
        g->setMinimumSize(std::min(inhalt, 260 + 100 * std::min(form.Spalten, 4)), 380);
        g->setMaximumWidth(std::max(inhalt, g->minimumWidth()));
        if (eigeneSeiten_) {
            // A small grid on its own page (a 2 x 2 table) is as high as its rows, without empty space.
            const int hoehe = g->horizontalHeader()->sizeHint().height() + g->verticalHeader()->length() +
                              2 * g->frameWidth();
            if (hoehe < g->minimumHeight()) {
                g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                g->setMinimumWidth(g->minimumWidth() - g->verticalScrollBar()->sizeHint().width());
                g->setMaximumWidth(g->minimumWidth());
                g->setFixedHeight(hoehe);
            }
        }
        connect(g, &Gitter::Vergrauen, this, &Testdialog::Ergvergrauen);
        if (form.Spaltentitel.empty() && form.Zeilentitel.empty() && g->maximumHeight() == QWIDGETSIZE_MAX)
            zeile->addWidget(g);
        else
            zeile->addLayout(GitterMitTiteln(g, form, seite));
        tabellen_.push_back(g);
        gitterseiten_.push_back(seite);
        if (eigeneSeiten_) {
            zeile->addStretch();
            zeile->addLayout(KnoepfeAnlegen(seite, QString::number(nummer), g));
        }
        ++nummer;
    }
    aktiv_ = tabellen_.empty() ? nullptr : tabellen_.front();
    if (!eigeneSeiten_) {
        daten->addStretch();
        daten->addLayout(KnoepfeAnlegen(TabSheet1, QString(), nullptr));
    }
    const Knopfreihe& erste = reihen_.front();
    RechnenBtn = erste.Rechnen;
    FromClipboardBtn = erste.FromClipboard;
    LadenBtn = erste.Laden;
    ClearBtn = erste.Clear;
    MarkierBtn = erste.Markier;
    SpeichernBtn = erste.Speichern;
    ExportBtn = erste.Export;
    DruckenBtn = erste.Drucken;

    const int naechste = PageControl1->count() + 1;  // number of the options page
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet%1").arg(naechste));
    TabSheet3->setObjectName(QStringLiteral("TabSheet%1").arg(naechste + 1));
    PageControl1->addTab(TabSheet2, QStringLiteral("Optionen"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Ergebnis"));

    // "Optionen": the procedure's fields, then "&Rechnen".
    optionslayout_ = new QVBoxLayout(TabSheet2);
    OptionsfelderAufbauen();
    optionslayout_->addStretch();
    RechnenBtn2 = Knopf(TabSheet2, "", QStringLiteral("&Rechnen"));
    RechnenBtn2->setObjectName(QStringLiteral("RechnenBtn%1").arg(eigeneSeiten_ ? naechste : 2));
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(RechnenBtn2);
    optionslayout_->addLayout(unten);

    // "Ergebnis": the report and its buttons.
    auto* ergebnis = new QVBoxLayout(TabSheet3);
    erg = new QPlainTextEdit(TabSheet3);
    erg->setObjectName(QStringLiteral("erg"));
    erg->setLineWrapMode(QPlainTextEdit::NoWrap);
    erg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont schrift(QStringLiteral("Monospace"));
    schrift.setStyleHint(QFont::TypeWriter);
    erg->setFont(schrift);
    // Tab stops every 8 characters, as a saved report shows in a text editor: the tables of the reports
    // (analysis of variance) align their columns on them.
    erg->setTabStopDistance(8 * QFontMetricsF(erg->font()).horizontalAdvance(QLatin1Char(' ')));
    // Room for a whole report line of the usual length without scrolling sideways.
    erg->setMinimumWidth(QFontMetrics(schrift).horizontalAdvance(QString(92, QLatin1Char('0'))) +
                         erg->verticalScrollBar()->sizeHint().width() + 2 * erg->frameWidth() + 8);
    connect(erg, &QPlainTextEdit::textChanged, this, [this] {
        if (vergraut_ && erg->document()->isEmpty()) vergraut_ = false;
    });
    ergebnis->addWidget(erg);
    auto* ergKnoepfe = new QHBoxLayout;
    ErgDruckenBtn = Knopf(TabSheet3, "ErgDruckenBtn", QStringLiteral("&Drucken"));
    ErgExportBtn = Knopf(TabSheet3, "ErgExportBtn", QStringLiteral("Ins Clipboard &kopieren"));
    ErgSpeichernBtn = Knopf(TabSheet3, "ErgSpeichernBtn", QStringLiteral("&Speichern"));
    ergKnoepfe->addWidget(ErgDruckenBtn);
    ergKnoepfe->addWidget(ErgExportBtn);
    ergKnoepfe->addWidget(ErgSpeichernBtn);
    ergKnoepfe->addStretch();
    ergebnis->addLayout(ergKnoepfe);

    // The result grids the frame shows, each on a page of its own: those declared with their form
    // (Verfahren::Ergebnisformen); a dialog of its own may show its result grids itself.
    for (std::size_t i = 0; i < verfahren.Ergebnisformen.size() && i < verfahren.Ergebnistabellen.size();
         ++i) {
        const std::string name = verfahren.ErgebnisdrucktitelOderDrucktitel();
        const std::string& seitenname = verfahren.Ergebnistabellen[i];
        auto* seite = new Ergebnistabellenseite(
            verfahren.Ergebnisformen[i], QString::fromStdString(name + " (" + seitenname + ")"),
            QString::fromStdString(seitenname + " " + name), fragen_.get());
        seite->setObjectName(QStringLiteral("Ergebnistabelle%1").arg(i + 1));
        PageControl1->addTab(seite, QString::fromStdString(verfahren.Ergebnistabellen[i]));
        ergebnisseiten_.push_back(seite);
    }
    // A check box declared for a result page (Feldbeschreibung::Seite) shows it, or empties and hides it.
    for (const Feldbeschreibung& f : verfahren.Felder)
        for (std::size_t i = 0; i < ergebnisseiten_.size(); ++i)
            if (!f.Seite.empty() && f.Seite == verfahren.Ergebnistabellen[i])
                ErgebnisseiteAnHaken(QString::fromStdString(f.Name), static_cast<int>(i));

    // Below the pages.
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl1);
    auto* leiste = new QHBoxLayout;
    RetourBtn = Knopf(this, "RetourBtn", QStringLiteral("&Zurück"));
    HilfeBtn = Knopf(this, "HilfeBtn", QStringLiteral("&Hilfe"));
    lauf_ = new Rechenlauf(this);
    fortschritt_ = new Fortschrittsanzeige(lauf_, this);
    leiste->addWidget(fortschritt_);
    leiste->addStretch();
    leiste->addWidget(RetourBtn);
    leiste->addWidget(HilfeBtn);
    haupt->addLayout(leiste);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(RechnenBtn2, &QPushButton::clicked, this, &Testdialog::RechnenBtnClick);
    connect(ErgExportBtn, &QPushButton::clicked, this, &Testdialog::ErgExportBtnClick);
    connect(ErgSpeichernBtn, &QPushButton::clicked, this, &Testdialog::ErgSpeichernBtnClick);
    connect(RetourBtn, &QPushButton::clicked, this, &Testdialog::RetourBtnClick);
    connect(HilfeBtn, &QPushButton::clicked, this, &Testdialog::HilfeBtnClick);
    connect(ErgDruckenBtn, &QPushButton::clicked, this, &Testdialog::ErgDruckenBtnClick);
    connect(lauf_, &Rechenlauf::Beendet, this, &Testdialog::LaufBeendet);
    // The grid buttons and the window's keys act on the grid of the page showing.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (Gitter* g = SeitenGitter(); g && eigeneSeiten_) aktiv_ = g;
    });
    connect(lauf_, &Rechenlauf::AuswahlGezeigt, this, &Testdialog::AuswahlZeigen);
    connect(fortschritt_, &Fortschrittsanzeige::Angezeigt, this, [this](bool sichtbar) {
        // A long computation: no second one from this window, and the old report goes now.
        for (const Knopfreihe& r : reihen_) r.Rechnen->setEnabled(!sichtbar);
        RechnenBtn2->setEnabled(!sichtbar);
        if (sichtbar) ErgebnisLeeren();
    });

    // The window sees keys before its controls do.
    qApp->installEventFilter(this);
}

Testdialog::~Testdialog() {
    // A computation still running is cancelled; it may not outlive the boxes it asks through.
    lauf_->Beenden();
    qApp->removeEventFilter(this);
    // The grids hold a pointer to fragen_; they go first.
    for (Gitter* g : tabellen_) g->FragenSetzen(nullptr);
}

QLayout* Testdialog::GitterMitTiteln(Gitter* g, const Tabellenbeschreibung& form, QWidget* seite) {
    auto* block = new QGridLayout;
    block->addWidget(g, 1, 1);
    block->setRowStretch(2, 1);  // a grid lower than the page stays at its top
    if (!form.Spaltentitel.empty())
        block->addWidget(new QLabel(QString::fromStdString(form.Spaltentitel), seite), 0, 1,
                         Qt::AlignHCenter);
    if (!form.Zeilentitel.empty()) {
        auto* links = new QLabel(QString::fromStdString(form.Zeilentitel), seite);
        links->setWordWrap(true);
        block->addWidget(links, 1, 0, Qt::AlignVCenter);
    }
    return block;
}

QLayout* Testdialog::KnoepfeAnlegen(QWidget* seite, const QString& nummer, Gitter* gitter) {
    const auto knopf = [&](const char* name, const char* text) {
        return Knopf(seite, (QLatin1String(name) + nummer).toLatin1().constData(), QString::fromUtf8(text));
    };
    Knopfreihe r;
    r.Gitter = gitter;
    r.Rechnen = knopf("RechnenBtn", "&Rechnen");
    r.FromClipboard = knopf("FromClipboardBtn", "Von Clipboard &einfügen");
    r.Laden = knopf("LadenBtn", "Ö&ffnen");
    r.Clear = knopf("ClearBtn", "Eingabematrix &löschen");
    r.Markier = knopf("MarkierBtn", "&Alles markieren");
    r.Speichern = knopf("SpeichernBtn", "&Speichern");
    r.Export = knopf("ExportBtn", "Ins Clipboard &kopieren");
    r.Drucken = knopf("DruckenBtn", "&Drucken");
    const std::pair<QPushButton*, void (Testdialog::*)()> handler[] = {
        {r.Rechnen, &Testdialog::RechnenBtnClick}, {r.FromClipboard, &Testdialog::FromClipboardBtnClick},
        {r.Laden, &Testdialog::LadenBtnClick},     {r.Clear, &Testdialog::ClearBtnClick},
        {r.Markier, &Testdialog::MarkierBtnClick}, {r.Speichern, &Testdialog::SpeichernBtnClick},
        {r.Export, &Testdialog::ExportBtnClick},   {r.Drucken, &Testdialog::DruckenBtnClick}};
    auto* spalte = new QVBoxLayout;
    for (const auto& [k, h] : handler) {
        spalte->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, gitter, h] {
            if (gitter) aktiv_ = gitter;  // a page's own buttons act on its grid
            (this->*h)();
        });
    }
    spalte->addStretch();
    reihen_.push_back(r);
    return spalte;
}

int Testdialog::Seitenindex(int seite) const {
    if (seite == SeiteUnveraendert) return -1;
    const int gitterseiten = eigeneSeiten_ ? std::max<int>(1, static_cast<int>(tabellen_.size())) : 1;
    if (seite == SeiteDaten) return 0;
    if (seite > 100) return eigeneSeiten_ ? std::min(seite - 101, gitterseiten - 1) : 0;  // SeiteTabelle
    return seite + gitterseiten - 1;
}

Gitter* Testdialog::SeitenGitter() const {
    QWidget* seite = PageControl1->currentWidget();
    if (!eigeneSeiten_) return seite == TabSheet1 ? aktiv_ : nullptr;
    for (std::size_t i = 0; i < tabellen_.size(); ++i)
        if (gitterseiten_[i] == seite) return tabellen_[i];
    return nullptr;
}

std::pair<QString, QString> Testdialog::Drucktitel(int i) const {
    const Tabellenbeschreibung& form = Tabelle(i)->Modell()->Form();
    const std::string name = verfahren_.DrucktitelOderFenstertitel();
    return {QString::fromStdString(form.Drucktitel.empty() ? name : form.Drucktitel),
            QString::fromStdString(form.Druckauftrag.empty() ? "Daten " + name : form.Druckauftrag)};
}

Felder Testdialog::Optionsfelder() const {
    Felder f;
    for (const auto& [name, leser] : felder_) f.Setzen(name, leser());
    std::vector<std::string> namen;
    for (const auto& feld : verfahren_.Felder) namen.push_back(feld.Name);
    f.Deklarieren(std::move(namen));
    return f;
}

void Testdialog::OptionsfelderAufbauen() {
    const char trenner = Zustand().Format.Dezimaltrenner;
    std::map<std::string, std::pair<QCheckBox*, QHBoxLayout*>> haken;  // check boxes and their rows
    // Fields with a group caption go into its group box, the following fields with the same caption
    // too.
    QVBoxLayout* ziel = optionslayout_;
    std::string gruppenname;
    for (const auto& f : verfahren_.Felder) {
        if (f.Gruppe != gruppenname) {
            gruppenname = f.Gruppe;
            ziel = optionslayout_;
            if (!gruppenname.empty()) {
                auto* box = new QGroupBox(QString::fromStdString(gruppenname), TabSheet2);
                ziel = new QVBoxLayout(box);
                optionslayout_->addWidget(box);
            }
        }
        const QString name = QString::fromStdString(f.Name);
        const QString beschriftung = QString::fromStdString(f.Beschriftung);
        switch (f.Typ) {
            case Feldbeschreibung::Art::Text: {
                const auto box = haken.find(f.Freigabe);
                auto* zeile = box != haken.end() ? box->second.second : new QHBoxLayout;
                auto* feld = new QLineEdit(TabSheet2);
                feld->setObjectName(name);
                const QString vorgabe = QString::fromStdString(Feldvorgabe(f, trenner));
                feld->setText(vorgabe);
                feld->setMaximumWidth(160);
                if (box != haken.end()) {
                    // Beside its check box, usable only while the box is ticked.
                    QCheckBox* k = box->second.first;
                    const auto freigeben = [this, feld, wert = vorgabe](bool an) {
                        feld->setEnabled(an);
                        QPalette farbe;
                        if (!an) farbe.setColor(QPalette::Base, palette().color(QPalette::Dark));
                        feld->setPalette(farbe);
                        if (an && feld->text().isEmpty()) feld->setText(wert);
                    };
                    connect(k, &QCheckBox::toggled, feld, freigeben);
                    freigeben(k->isChecked());
                }
                if (!beschriftung.isEmpty()) {
                    auto* text = new QLabel(beschriftung, TabSheet2);
                    text->setBuddy(feld);
                    zeile->addWidget(text);
                }
                zeile->addWidget(feld);
                zeile->addStretch();
                if (box == haken.end()) ziel->addLayout(zeile);
                FeldHinzufuegen(
                    f.Name, [feld] { return feld->text().toStdString(); },
                    [feld](const std::string& wert) { feld->setText(QString::fromStdString(wert)); });
                break;
            }
            case Feldbeschreibung::Art::Auswahl: {
                // A radio group captioned like the group box it sits in goes into that box without a
                // box of its own.
                const bool imKasten = !f.Gruppe.empty() && f.Gruppe == f.Beschriftung;
                QWidget* gruppe = imKasten ? ziel->parentWidget() : new QGroupBox(beschriftung, TabSheet2);
                if (!imKasten) gruppe->setObjectName(name);
                auto* knoepfe = new QButtonGroup(gruppe);
                knoepfe->setObjectName(name);
                QVBoxLayout* spalte = imKasten ? ziel : new QVBoxLayout(gruppe);
                const int vorgabe = std::atoi(f.Vorgabe.c_str());
                for (std::size_t i = 0; i < f.Eintraege.size(); ++i) {
                    auto* k = new QRadioButton(QString::fromStdString(f.Eintraege[i]), gruppe);
                    k->setChecked(static_cast<int>(i) == vorgabe);
                    knoepfe->addButton(k, static_cast<int>(i));
                    spalte->addWidget(k);
                }
                if (!imKasten) ziel->addWidget(gruppe);
                FeldHinzufuegen(
                    f.Name, [knoepfe] { return std::to_string(knoepfe->checkedId()); },
                    [knoepfe](const std::string& wert) {
                        if (auto* k = knoepfe->button(std::atoi(wert.c_str()))) k->setChecked(true);
                    });
                break;
            }
            case Feldbeschreibung::Art::Haken: {
                auto* k = new QCheckBox(beschriftung, TabSheet2);
                k->setObjectName(name);
                k->setChecked(f.Vorgabe == "an");
                auto* zeile = new QHBoxLayout;
                zeile->addWidget(k);
                ziel->addLayout(zeile);
                haken[f.Name] = {k, zeile};
                FeldHinzufuegen(
                    f.Name, [k] { return std::string(k->isChecked() ? "an" : "aus"); },
                    [k](const std::string& wert) { k->setChecked(wert == "an"); });
                break;
            }
        }
    }
}

int Testdialog::SeiteHinzufuegen(QWidget* seite, const QString& titel) {
    return PageControl1->insertTab(PageControl1->count() - static_cast<int>(ergebnisseiten_.size()), seite,
                                   titel);
}

void Testdialog::ErgebnisseiteAnHaken(const QString& haken, int i) {
    auto* k = TabSheet2->findChild<QCheckBox*>(haken);
    Ergebnistabellenseite* seite = Ergebnisseite(i);
    if (!k) return;
    const auto zeigen = [this, seite](bool an) {
        PageControl1->setTabVisible(PageControl1->indexOf(seite), an);
        if (!an) seite->Leeren();
    };
    connect(k, &QCheckBox::toggled, this, zeigen);
    zeigen(k->isChecked());
}

void Testdialog::FeldHinzufuegen(const std::string& name, std::function<std::string()> leser,
                                 std::function<void(const std::string&)> setzer) {
    felder_[name] = std::move(leser);
    if (setzer) feldsetzer_[name] = std::move(setzer);
}

void Testdialog::RueckfragenSetzen(std::unique_ptr<Rueckfragen> fragen) {
    fragen_ = std::move(fragen);
    for (Gitter* g : tabellen_) g->FragenSetzen(fragen_.get());
    for (Ergebnistabellenseite* s : ergebnisseiten_) s->FragenSetzen(fragen_.get());
}

// ---------------------------------------------------------------- show, close

void Testdialog::FormShow() {
    ErgebnisLeeren();
    for (Gitter* g : tabellen_) g->Zuruecksetzen();
    const int start = std::clamp(verfahren_.Starttabelle, 1, std::max(1, static_cast<int>(tabellen_.size())));
    if (!tabellen_.empty()) aktiv_ = tabellen_[static_cast<std::size_t>(start - 1)];
    PageControl1->setCurrentIndex(Seitenindex(SeiteTabelle(start)));
    if (aktiv_) aktiv_->setFocus();
}

void Testdialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (gezeigt_) return;
    gezeigt_ = true;
    FormShow();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Testdialog::closeEvent(QCloseEvent* ereignis) {
    if (schliessenNachLauf_) {
        ereignis->ignore();  // already going
        return;
    }
    std::vector<std::size_t> voll;
    for (std::size_t i = 0; i < tabellen_.size(); ++i)
        if (!tabellen_[i]->Daten().Leer()) voll.push_back(i);
    if (!voll.empty()) {  // one question for the whole dialog
        // Grids on pages of their own: the page of the one grid that holds data shows first.
        if (eigeneSeiten_ && voll.size() == 1) PageControl1->setCurrentWidget(gitterseiten_[voll.front()]);
        const bool weiter = verfahren_.Schliessfrage.empty()
                                ? tabellen_[voll.front()]->DatenVerwerfenPruefen()
                                : fragen_->FrageOkAbbrechen(Meldungsart::Warnung, verfahren_.Schliessfrage);
        if (!weiter) {
            ereignis->ignore();
            return;
        }
    }
    if (lauf_->Laeuft()) {
        // Cancelled, out of sight at once, destroyed when the worker has ended (LaufBeendet).
        schliessenNachLauf_ = true;
        lauf_->Aufgeben();
        hide();
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}

void Testdialog::reject() { close(); }

void Testdialog::RetourBtnClick() { close(); }

void Testdialog::HilfeBtnClick() {
    const auto& k = verfahren_.Hilfekontexte;
    if (k.empty()) return;
    const auto seite = static_cast<std::size_t>(std::max(0, PageControl1->currentIndex()));
    HilfeKontext(seite < k.size() ? k[seite] : k.back(), this);
}

// ---------------------------------------------------------------- computation and report

void Testdialog::ErgebnisLeeren() {
    erg->clear();
    erg->setPalette(QPalette());
    vergraut_ = false;
}

bool Testdialog::Rechnet() const { return lauf_->Laeuft(); }

QProgressBar* Testdialog::Fortschrittsbalken() const { return fortschritt_->Balken(); }

QPushButton* Testdialog::AbbrechenKnopf() const { return fortschritt_->AbbrechenKnopf(); }

void Testdialog::RechnenBtnClick() {
    if (!verfahren_.Rechnen || lauf_->Laeuft() || schliessenNachLauf_) return;
    for (Gitter* g : tabellen_) g->Auswahlmodus();
    // The computation works on a copy of the grids taken now; editing them meanwhile is harmless
    // and only marks the coming report as stale.
    Eingabe eingabe;
    for (const Gitter* g : tabellen_) eingabe.Tabellen.push_back(g->Daten());
    eingabe.Optionsfelder = Optionsfelder();
    eingabe.Optionen = Zustand().Optionen;
    eingabe.Format = Zustand().Format;
    eingabe.Zeit = &uhr_;
    eingabe.Zufallsstartwert = uhr_.Tickzahl();
    geaendertImLauf_ = false;
    // The busy pointer over this window only: it stays usable, and so do the others.
    setCursor(Qt::BusyCursor);
    erg->setReadOnly(true);
    lauf_->Starten(
        [&verfahren = verfahren_, eingabe = std::move(eingabe)](Rueckfragen& fragen,
                                                                Laufsteuerung& steuerung) mutable {
            eingabe.Steuerung = &steuerung;
            return Berechnen(verfahren, eingabe, fragen);
        },
        *fragen_);

    // Wait for the end with the events handled. The report is shown by LaufBeendet, not here: while
    // another window computes in a loop of its own on top of this one, this call returns only after
    // that one.
    QPointer<Testdialog> selbst(this);
    QEventLoop warten;
    bool beendet = false;
    std::exception_ptr ausnahme;
    connect(lauf_, &Rechenlauf::Beendet, &warten, [&] {
        if (beendet) return;
        beendet = true;
        ausnahme = lauf_->Ausnahme();
        warten.quit();
    });
    connect(lauf_, &QObject::destroyed, &warten, &QEventLoop::quit);
    warten.exec();
    // What escaped the computation (a test's unanswered question) reaches the caller, as before.
    if (selbst && ausnahme) std::rethrow_exception(ausnahme);
}

QButtonGroup* Testdialog::Auswahlgruppe(const std::string& name) const {
    // By its own name: a radio group inside a group box of fields shares that box with others.
    return TabSheet2->findChild<QButtonGroup*>(QString::fromStdString(name));
}

void Testdialog::AuswahlZeigen(const std::string& feld, int index) {
    QButtonGroup* knoepfe = Auswahlgruppe(feld);
    QAbstractButton* knopf = knoepfe ? knoepfe->button(index) : nullptr;
    if (!knopf) return;
    auswahlVorher_.emplace(feld, knoepfe->checkedId());
    knopf->setChecked(true);
}

void Testdialog::LaufBeendet() {
    unsetCursor();
    for (const auto& [feld, index] : auswahlVorher_)
        if (QButtonGroup* knoepfe = Auswahlgruppe(feld))
            if (QAbstractButton* knopf = knoepfe->button(index)) knopf->setChecked(true);
    auswahlVorher_.clear();
    erg->setReadOnly(false);
    std::optional<Ergebnis> ergebnis = lauf_->ErgebnisNehmen();
    if (schliessenNachLauf_) {
        deleteLater();
        return;
    }
    ErgebnisLeeren();
    if (ergebnis) ErgebnisZeigen(*ergebnis);
    if (geaendertImLauf_) Ergvergrauen();
}

void Testdialog::ErgebnisZeigen(const Ergebnis& ergebnis) {
    // Grids the computation rewrote take their new contents, also after a refused input.
    for (const auto& [nummer, inhalt] : ergebnis.Eingabetabellen) {
        if (nummer < 1 || nummer > static_cast<int>(tabellen_.size())) continue;
        Gitter* g = tabellen_[static_cast<std::size_t>(nummer - 1)];
        if (inhalt.Spalten() != g->Spalten() || inhalt.Zeilen() != g->Zeilen()) continue;
        g->Modell()->Aendern({1, 1, g->Spalten(), g->Zeilen()}, [&](vek::Tabelle& t) { t = inhalt; });
    }
    // Option fields the computation set anew (an impossible standardisation chooses the original values).
    for (const auto& [name, wert] : ergebnis.Optionsfelder)
        if (const auto s = feldsetzer_.find(name); s != feldsetzer_.end()) s->second(wert);
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(ergebnis.Zeilen.size()));
    for (const auto& z : ergebnis.Zeilen) zeilen << QString::fromStdString(z);
    erg->setPlainText(zeilen.join(QLatin1Char('\n')));
    erg->verticalScrollBar()->setValue(0);
    for (std::size_t i = 0; i < ergebnisseiten_.size(); ++i) {
        if (i < ergebnis.Ergebnistabellen.size())
            ergebnisseiten_[i]->Fuellen(ergebnis.Ergebnistabellen[i]);
        else
            ergebnisseiten_[i]->Leeren();
    }
    const int seite = Seitenindex(ergebnis.Seite);
    if (seite >= 0 && seite < PageControl1->count()) PageControl1->setCurrentIndex(seite);
}

void Testdialog::Ergvergrauen() {
    if (lauf_->Laeuft()) geaendertImLauf_ = true;
    if (!erg->document()->isEmpty()) {
        QPalette grau = erg->palette();
        grau.setColor(QPalette::Base, palette().color(QPalette::Dark));
        erg->setPalette(grau);
        vergraut_ = true;
    }
    for (Ergebnistabellenseite* s : ergebnisseiten_) s->Vergrauen();
    emit Vergraut();
}

void Testdialog::ErgebnisKopieren() {
    erg->selectAll();
    erg->copy();
}

void Testdialog::ErgExportBtnClick() { ErgebnisKopieren(); }

void Testdialog::ErgSpeichernBtnClick() {
    Dateidialog dialog(this, Dateiart::Bericht, QFileDialog::AcceptSave, QStringLiteral("Speichern unter"),
                       {QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const QString datei = dialog.Waehlen();
    if (!datei.isEmpty()) ErgebnisSpeichern(datei);
}

QStringList Testdialog::Berichtszeilen() const {
    if (erg->document()->isEmpty()) return {};
    return erg->toPlainText().split(QLatin1Char('\n'));
}

bool Testdialog::ErgebnisSpeichern(const QString& pfad) {
    std::string text;
    for (const QString& zeile : Berichtszeilen()) {
        text += NachWindows1252(zeile.toStdString());
        text += "\r\n";
    }
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) &&
        datei.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        datei.commit())
        return true;
    fragen_->Fehler(datei.errorString().toStdString());
    return false;
}

// ---------------------------------------------------------------- grid buttons

void Testdialog::FromClipboardBtnClick() {
    if (aktiv_) aktiv_->Einfuegen();  // greys the report through Gitter::Vergrauen
}

void Testdialog::ClearBtnClick() {
    // A grid on a page of its own is cleared alone; the grids of "Daten" together.
    const std::vector<Gitter*> ziele = eigeneSeiten_ ? std::vector<Gitter*>{aktiv_} : tabellen_;
    for (Gitter* g : ziele) {
        if (!g) return;
        if (!g->TabelleLeeren()) return;
        g->Zuruecksetzen();
    }
    Ergvergrauen();
    if (aktiv_) aktiv_->setFocus();
}

void Testdialog::MarkierBtnClick() {
    if (!aktiv_) return;
    aktiv_->AllesMarkieren();
    aktiv_->setFocus();
}

void Testdialog::ExportBtnClick() {
    if (aktiv_) aktiv_->AuswahlKopieren();
}

void Testdialog::LadenBtnClick() {
    Gitter* g = aktiv_;
    if (!g) return;
    g->Auswahlmodus();
    // Loading leaves a shown report as it is.
    g->Modell()->Aendern({1, 1, g->Spalten(), g->Zeilen()}, [&](vek::Tabelle& t) {
        DatenLaden(this, t, *fragen_, [g] { return g->DatenVerwerfenPruefen(); });
    });
    activateWindow();
    raise();
}

void Testdialog::DateiLaden(const QString& datei) {
    if (tabellen_.empty()) return;
    Gitter* g = tabellen_.front();
    g->Modell()->Aendern({1, 1, g->Spalten(), g->Zeilen()},
                         [&](vek::Tabelle& t) { DateiInTabelleLaden(datei, t, *fragen_); });
}

void Testdialog::SpeichernBtnClick() {
    if (!aktiv_) return;
    aktiv_->Auswahlmodus();
    DatenSpeichern(this, aktiv_->Daten(), *fragen_);
    activateWindow();
    raise();
}

void Testdialog::DruckenBtnClick() {
    if (!aktiv_) return;
    const auto i = std::find(tabellen_.begin(), tabellen_.end(), aktiv_) - tabellen_.begin();
    const auto [titel, auftrag] = Drucktitel(static_cast<int>(i));
    DatenDrucken(this, titel, auftrag, aktiv_->Daten(), Druckbeschriftung(aktiv_->Modell()->Form()));
}

void Testdialog::ErgDruckenBtnClick() {
    ErgebnisDrucken(
        this, QStringLiteral("Ergebnis ") + QString::fromStdString(verfahren_.DrucktitelOderFenstertitel()),
        Berichtszeilen());
}

// ---------------------------------------------------------------- keys of the window

bool Testdialog::FensterTaste(QWidget* ziel, QKeyEvent* t) {
    const auto mod = t->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool strg = mod == Qt::ControlModifier;
    QWidget* seite = PageControl1->currentWidget();
    if (t->key() == Qt::Key_Escape) {
        // The open cell editor takes its own Esc (it drops the typed text).
        if (aktiv_ && aktiv_->Editiert() && aktiv_->isAncestorOf(ziel)) return false;
        // While computing, Esc is "Abbrechen"; the window stays.
        if (lauf_->Laeuft()) {
            fortschritt_->Abbrechen();
            return true;
        }
        // In the report field only a plain Esc closes.
        if ((ziel == erg || erg->isAncestorOf(ziel)) && mod != Qt::NoModifier) return true;
        close();
        return true;
    }
    if (Gitter* g = SeitenGitter(); g && !g->Editiert()) {
        if (t->key() == Qt::Key_Delete) {
            g->BereichLoeschen();
            return true;
        }
        if (strg && t->key() == Qt::Key_C) {
            g->AuswahlKopieren();
            return true;
        }
        if (strg && t->key() == Qt::Key_V) {
            g->Einfuegen();
            return true;
        }
        if (strg && t->key() == Qt::Key_X) {
            g->Ausschneiden();
            return true;
        }
    }
    if (seite == TabSheet3 && strg && t->key() == Qt::Key_C) {
        ErgebnisKopieren();
        return true;
    }
    return false;
}

bool Testdialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::Wheel &&
        typ != QEvent::FocusIn && typ != QEvent::ShortcutOverride)
        return false;
    if (!objekt->isWidgetType()) return false;
    auto* ziel = static_cast<QWidget*>(objekt);
    if (ziel->window() != this) return false;

    switch (typ) {
        case QEvent::FocusIn:
            for (Gitter* g : tabellen_)
                if (g == ziel || g->isAncestorOf(ziel)) aktiv_ = g;
            return false;
        case QEvent::ShortcutOverride: {
            // Let the window's keys reach it as key presses even where a control has a shortcut.
            auto* t = static_cast<QKeyEvent*>(ereignis);
            const Gitter* g = SeitenGitter();
            if (t->modifiers() == Qt::ControlModifier &&
                (t->key() == Qt::Key_C || t->key() == Qt::Key_V || t->key() == Qt::Key_X) && g &&
                !g->Editiert())
                ereignis->accept();
            return false;
        }
        case QEvent::KeyPress:
            return FensterTaste(ziel, static_cast<QKeyEvent*>(ereignis));
        case QEvent::KeyRelease: {
            auto* t = static_cast<QKeyEvent*>(ereignis);
            if (t->isAutoRepeat()) return false;
            if (t->key() == Qt::Key_F1) {
                HilfeBtnClick();
                return true;
            }
            const bool imGitter = std::any_of(tabellen_.begin(), tabellen_.end(), [ziel](Gitter* g) {
                return g == ziel || g->isAncestorOf(ziel);
            });
            // While computing the report is read-only: only the grid's keys mark the coming one stale.
            const bool imBericht = (ziel == erg || erg->isAncestorOf(ziel)) && !lauf_->Laeuft();
            if ((imGitter || imBericht) && GrauTaste(t)) Ergvergrauen();
            return false;
        }
        case QEvent::Wheel:
            // While the report shows, the wheel scrolls it wherever the pointer is.
            if (PageControl1->currentWidget() == TabSheet3 && ziel != erg->viewport() &&
                ziel != erg->verticalScrollBar() && !erg->isAncestorOf(ziel)) {
                QApplication::sendEvent(erg->viewport(), ereignis);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace vek
