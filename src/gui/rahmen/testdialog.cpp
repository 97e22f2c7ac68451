#include "gui/rahmen/testdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFontMetricsF>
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
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Daten"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Optionen"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Ergebnis"));

    // "Daten": the grid(s) and the grid buttons.
    auto* daten = new QHBoxLayout(TabSheet1);
    int nummer = 1;
    for (const auto& form : verfahren.Tabellen) {
        auto* g = new Gitter(form, TabSheet1);
        g->setObjectName(QStringLiteral("tabelle%1").arg(nummer++));
        g->FragenSetzen(fragen_.get());
        // As wide as its columns (up to four shown at once), never wider: no empty white area
        // beside a one-column grid when the report page widens the window.
        const int inhalt = g->verticalHeader()->sizeHint().width() + g->horizontalHeader()->length() +
                           g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth();
        g->setMinimumSize(std::min(inhalt, 260 + 100 * std::min(form.Spalten, 4)), 380);
        g->setMaximumWidth(std::max(inhalt, g->minimumWidth()));
        connect(g, &Gitter::Vergrauen, this, &Testdialog::Ergvergrauen);
        daten->addWidget(g);
        tabellen_.push_back(g);
    }
    aktiv_ = tabellen_.empty() ? nullptr : tabellen_.front();
    auto* knoepfe = new QVBoxLayout;
    RechnenBtn = Knopf(TabSheet1, "RechnenBtn", QStringLiteral("&Rechnen"));
    FromClipboardBtn = Knopf(TabSheet1, "FromClipboardBtn", QStringLiteral("Von Clipboard &einfügen"));
    LadenBtn = Knopf(TabSheet1, "LadenBtn", QStringLiteral("Ö&ffnen"));
    ClearBtn = Knopf(TabSheet1, "ClearBtn", QStringLiteral("Eingabematrix &löschen"));
    MarkierBtn = Knopf(TabSheet1, "MarkierBtn", QStringLiteral("&Alles markieren"));
    SpeichernBtn = Knopf(TabSheet1, "SpeichernBtn", QStringLiteral("&Speichern"));
    ExportBtn = Knopf(TabSheet1, "ExportBtn", QStringLiteral("Ins Clipboard &kopieren"));
    DruckenBtn = Knopf(TabSheet1, "DruckenBtn", QStringLiteral("&Drucken"));
    for (QPushButton* k :
         {RechnenBtn, FromClipboardBtn, LadenBtn, ClearBtn, MarkierBtn, SpeichernBtn, ExportBtn, DruckenBtn})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    daten->addStretch();
    daten->addLayout(knoepfe);

    // "Optionen": the procedure's fields, then "&Rechnen".
    optionslayout_ = new QVBoxLayout(TabSheet2);
    OptionsfelderAufbauen();
    optionslayout_->addStretch();
    RechnenBtn2 = Knopf(TabSheet2, "RechnenBtn2", QStringLiteral("&Rechnen"));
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

    connect(RechnenBtn, &QPushButton::clicked, this, &Testdialog::RechnenBtnClick);
    connect(RechnenBtn2, &QPushButton::clicked, this, &Testdialog::RechnenBtnClick);
    connect(FromClipboardBtn, &QPushButton::clicked, this, &Testdialog::FromClipboardBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &Testdialog::ClearBtnClick);
    connect(MarkierBtn, &QPushButton::clicked, this, &Testdialog::MarkierBtnClick);
    connect(ExportBtn, &QPushButton::clicked, this, &Testdialog::ExportBtnClick);
    connect(ErgExportBtn, &QPushButton::clicked, this, &Testdialog::ErgExportBtnClick);
    connect(ErgSpeichernBtn, &QPushButton::clicked, this, &Testdialog::ErgSpeichernBtnClick);
    connect(RetourBtn, &QPushButton::clicked, this, &Testdialog::RetourBtnClick);
    connect(HilfeBtn, &QPushButton::clicked, this, &Testdialog::HilfeBtnClick);
    connect(LadenBtn, &QPushButton::clicked, this, &Testdialog::LadenBtnClick);
    connect(SpeichernBtn, &QPushButton::clicked, this, &Testdialog::SpeichernBtnClick);
    connect(DruckenBtn, &QPushButton::clicked, this, &Testdialog::DruckenBtnClick);
    connect(ErgDruckenBtn, &QPushButton::clicked, this, &Testdialog::ErgDruckenBtnClick);
    connect(lauf_, &Rechenlauf::Beendet, this, &Testdialog::LaufBeendet);
    connect(lauf_, &Rechenlauf::AuswahlGezeigt, this, &Testdialog::AuswahlZeigen);
    connect(fortschritt_, &Fortschrittsanzeige::Angezeigt, this, [this](bool sichtbar) {
        // A long computation: no second one from this window, and the old report goes now.
        RechnenBtn->setEnabled(!sichtbar);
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
    for (const auto& f : verfahren_.Felder) {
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
                if (box == haken.end()) optionslayout_->addLayout(zeile);
                FeldHinzufuegen(f.Name, [feld] { return feld->text().toStdString(); });
                break;
            }
            case Feldbeschreibung::Art::Auswahl: {
                auto* gruppe = new QGroupBox(beschriftung, TabSheet2);
                gruppe->setObjectName(name);
                auto* knoepfe = new QButtonGroup(gruppe);
                auto* spalte = new QVBoxLayout(gruppe);
                const int vorgabe = std::atoi(f.Vorgabe.c_str());
                for (std::size_t i = 0; i < f.Eintraege.size(); ++i) {
                    auto* k = new QRadioButton(QString::fromStdString(f.Eintraege[i]), gruppe);
                    k->setChecked(static_cast<int>(i) == vorgabe);
                    knoepfe->addButton(k, static_cast<int>(i));
                    spalte->addWidget(k);
                }
                optionslayout_->addWidget(gruppe);
                FeldHinzufuegen(f.Name, [knoepfe] { return std::to_string(knoepfe->checkedId()); });
                break;
            }
            case Feldbeschreibung::Art::Haken: {
                auto* k = new QCheckBox(beschriftung, TabSheet2);
                k->setObjectName(name);
                k->setChecked(f.Vorgabe == "an");
                auto* zeile = new QHBoxLayout;
                zeile->addWidget(k);
                optionslayout_->addLayout(zeile);
                haken[f.Name] = {k, zeile};
                FeldHinzufuegen(f.Name, [k] { return std::string(k->isChecked() ? "an" : "aus"); });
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

void Testdialog::FeldHinzufuegen(const std::string& name, std::function<std::string()> leser) {
    felder_[name] = std::move(leser);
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
    PageControl1->setCurrentIndex(SeiteDaten);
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
    for (Gitter* g : tabellen_)
        if (!g->Daten().Leer()) {
            if (!g->DatenVerwerfenPruefen()) {
                ereignis->ignore();
                return;
            }
            break;  // one question for the whole dialog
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
    auto* gruppe = TabSheet2->findChild<QGroupBox*>(QString::fromStdString(name));
    return gruppe ? gruppe->findChild<QButtonGroup*>() : nullptr;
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
    if (ergebnis.Seite >= 0 && ergebnis.Seite < PageControl1->count())
        PageControl1->setCurrentIndex(ergebnis.Seite);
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
    for (Gitter* g : tabellen_) {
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

void Testdialog::SpeichernBtnClick() {
    if (!aktiv_) return;
    aktiv_->Auswahlmodus();
    DatenSpeichern(this, aktiv_->Daten(), *fragen_);
    activateWindow();
    raise();
}

void Testdialog::DruckenBtnClick() {
    if (!aktiv_) return;
    const Tabellenbeschreibung& form = aktiv_->Modell()->Form();
    Gitterbeschriftung beschriftung;
    beschriftung.Spalten = form.Spaltenkoepfe;
    beschriftung.Zeilen.reserve(static_cast<std::size_t>(form.Zeilen));
    for (int i = 1; i <= form.Zeilen; ++i) beschriftung.Zeilen.push_back(form.Zeilenkopf + std::to_string(i));
    const QString titel = QString::fromStdString(verfahren_.DrucktitelOderFenstertitel());
    DatenDrucken(this, titel, QStringLiteral("Daten ") + titel, aktiv_->Daten(), beschriftung);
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
    const int seite = PageControl1->currentIndex();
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
    if (seite == SeiteDaten && aktiv_ && !aktiv_->Editiert()) {
        if (t->key() == Qt::Key_Delete) {
            aktiv_->BereichLoeschen();
            return true;
        }
        if (strg && t->key() == Qt::Key_C) {
            aktiv_->AuswahlKopieren();
            return true;
        }
        if (strg && t->key() == Qt::Key_V) {
            aktiv_->Einfuegen();
            return true;
        }
        if (strg && t->key() == Qt::Key_X) {
            aktiv_->Ausschneiden();
            return true;
        }
    }
    if (seite == SeiteErgebnis && strg && t->key() == Qt::Key_C) {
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
            if (t->modifiers() == Qt::ControlModifier && PageControl1->currentIndex() == SeiteDaten &&
                (t->key() == Qt::Key_C || t->key() == Qt::Key_V || t->key() == Qt::Key_X) && aktiv_ &&
                !aktiv_->Editiert())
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
            if (PageControl1->currentIndex() == SeiteErgebnis && ziel != erg->viewport() &&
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
