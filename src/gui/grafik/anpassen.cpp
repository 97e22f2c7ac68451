#include "gui/grafik/anpassen.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/rahmen/programmzustand.h"

namespace vek {

const std::vector<std::pair<QString, Symbol>> kSymbole = {{QStringLiteral("Diamant"), Symbol::Diamant},
                                                          {QStringLiteral("Dreieck"), Symbol::Dreieck},
                                                          {QStringLiteral("Kreis"), Symbol::Kreis},
                                                          {QStringLiteral("Quadrat"), Symbol::Quadrat},
                                                          {QStringLiteral("Sechseck"), Symbol::Sechseck}};
const std::vector<std::pair<QString, Qt::PenStyle>> kLinienarten = {{QStringLiteral("Linie"), Qt::SolidLine},
                                                                    {QStringLiteral("Striche"), Qt::DashLine},
                                                                    {QStringLiteral("Punkte"), Qt::DotLine}};

// ---------------------------------------------------------------- custom colours

// Qt's colour dialogs share one list of custom colours; the program's list is the one that counts.
void BenutzerfarbenLaden() {
    const auto& farben = Zustand().Benutzerfarben;
    for (int i = 0; i < QColorDialog::customCount() && i < static_cast<int>(farben.size()); ++i)
        QColorDialog::setCustomColor(i, farben[static_cast<std::size_t>(i)]);
}

void BenutzerfarbenSichern() {
    auto& farben = Zustand().Benutzerfarben;
    for (int i = 0; i < QColorDialog::customCount() && i < static_cast<int>(farben.size()); ++i)
        farben[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
}

std::optional<QColor> FarbeWaehlen(const QColor& farbe, QWidget* eltern) {
    BenutzerfarbenLaden();
    QColorDialog dialog(farbe, eltern);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool ok = dialog.exec() == QDialog::Accepted;
    BenutzerfarbenSichern();
    if (!ok) return std::nullopt;
    return dialog.selectedColor();
}

// ---------------------------------------------------------------- colour field

Farbfeld::Farbfeld(QWidget* eltern) : QWidget(eltern) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void Farbfeld::FarbeSetzen(const QColor& farbe) {
    farbe_ = farbe;
    update();
}

void Farbfeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(farbe_);
    maler.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

void Farbfeld::mousePressEvent(QMouseEvent* ereignis) {
    ereignis->accept();
    if (const auto neu = FarbeWaehlen(farbe_, this)) FarbeSetzen(*neu);
}

// ---------------------------------------------------------------- further controls

namespace {

// A radio group of two items for a switch of the chart.
class Schalterwahl : public Anpassungszusatz {
public:
    Schalterwahl(QString titel, QString name, QString an, QString aus,
                 std::function<bool(const Diagrammansicht&)> lesen,
                 std::function<void(Diagrammansicht&, bool)> schreiben)
        : titel_(std::move(titel)),
          name_(std::move(name)),
          texte_{std::move(an), std::move(aus)},
          lesen_(std::move(lesen)),
          schreiben_(std::move(schreiben)) {}
    void Aufbauen(QWidget* eltern, QBoxLayout* layout) override {
        auto* gruppe = new QGroupBox(titel_, eltern);
        gruppe->setObjectName(name_);
        auto* zeile = new QHBoxLayout(gruppe);
        an_ = new QRadioButton(texte_[0], gruppe);
        aus_ = new QRadioButton(texte_[1], gruppe);
        zeile->addWidget(an_);
        zeile->addWidget(aus_);
        layout->addWidget(gruppe);
    }
    void Lesen(const Diagrammansicht& chart) override { (lesen_(chart) ? an_ : aus_)->setChecked(true); }
    void Schreiben(Diagrammansicht& chart) const override { schreiben_(chart, an_->isChecked()); }

private:
    QString titel_, name_;
    QString texte_[2];
    std::function<bool(const Diagrammansicht&)> lesen_;
    std::function<void(Diagrammansicht&, bool)> schreiben_;
    QRadioButton* an_ = nullptr;
    QRadioButton* aus_ = nullptr;
};

}  // namespace

std::unique_ptr<Anpassungszusatz> LegendeAnzeigen() {
    return std::make_unique<Schalterwahl>(
        QStringLiteral("Legende"), QStringLiteral("Legende_anzeigen"), QStringLiteral("Ja"),
        QStringLiteral("Nein"), [](const Diagrammansicht& c) { return c.LegendeSichtbar(); },
        [](Diagrammansicht& c, bool an) { c.LegendeSetzen(an); });
}

std::unique_ptr<Anpassungszusatz> KlassennummernAnzeigen() {
    return std::make_unique<Schalterwahl>(
        QStringLiteral("Klassennummern"), QStringLiteral("Klassennummern"), QStringLiteral("  Anzeigen"),
        QStringLiteral("  Nicht anzeigen"),
        [](const Diagrammansicht& c) { return c.XBeschriftungSichtbar(); },
        [](Diagrammansicht& c, bool an) { c.XBeschriftungSetzen(an); });
}

Beschriftungsregel FesteBeschriftung(const QString& text) {
    return [text](const Felder&) { return text; };
}

namespace {

// Rows of a group: a caption and its controls; a row whose caption is empty is hidden.
class Zeilengruppe : public Anpassungszusatz {
protected:
    struct Zeile {
        QLabel* text;
        std::vector<QWidget*> felder;
    };
    Zeilengruppe(const QString& titel) : titel_(titel) {}
    QGridLayout* Gruppe(QWidget* eltern, QBoxLayout* layout) {
        gruppe_ = new QGroupBox(titel_, eltern);
        layout->addWidget(gruppe_);
        return new QGridLayout(gruppe_);
    }
    // A row with its caption (object name "Text_" + name) and its caption rule.
    void Zeilehinzu(QGridLayout* raster, const QString& name, Beschriftungsregel regel,
                    std::vector<QWidget*> felder) {
        auto* text = new QLabel(gruppe_);
        text->setObjectName(QStringLiteral("Text_") + name);
        const int z = static_cast<int>(zeilen_.size());
        raster->addWidget(text, z, 0);
        for (std::size_t i = 0; i < felder.size(); ++i)
            raster->addWidget(felder[i], z, 1 + static_cast<int>(i));
        zeilen_.push_back({text, std::move(felder)});
        regeln_.push_back(std::move(regel));
    }
    void Einstellen(const Felder& optionen) override {
        for (std::size_t i = 0; i < zeilen_.size(); ++i) {
            const QString text = regeln_[i] ? regeln_[i](optionen) : QString();
            zeilen_[i].text->setText(text);
            zeilen_[i].text->setVisible(!text.isEmpty());
            for (QWidget* w : zeilen_[i].felder) w->setVisible(!text.isEmpty());
        }
    }
    QString titel_;
    QGroupBox* gruppe_ = nullptr;
    std::vector<Zeile> zeilen_;
    std::vector<Beschriftungsregel> regeln_;
};

class Farbgruppe : public Zeilengruppe {
public:
    Farbgruppe(std::vector<Farbangabe> felder, const QString& titel)
        : Zeilengruppe(titel), angaben_(std::move(felder)) {}
    void Aufbauen(QWidget* eltern, QBoxLayout* layout) override {
        QGridLayout* raster = Gruppe(eltern, layout);
        for (const auto& a : angaben_) {
            auto* feld = new Farbfeld(gruppe_);
            feld->setObjectName(a.Name);
            Zeilehinzu(raster, a.Name, a.Beschriftung, {feld});
            felder_.push_back(feld);
        }
    }
    void Lesen(const Diagrammansicht& chart) override {
        for (std::size_t i = 0; i < angaben_.size(); ++i)
            if (!angaben_[i].Reihen.isEmpty())
                felder_[i]->FarbeSetzen(chart.Reihenfarbe(angaben_[i].Reihen[0]));
    }
    void Schreiben(Diagrammansicht& chart) const override {
        for (std::size_t i = 0; i < angaben_.size(); ++i)
            for (const QString& r : angaben_[i].Reihen) {
                if (angaben_[i].Fuellung && chart.Saeulenreihe(r))
                    chart.SaeulenSetzen(r, {felder_[i]->Farbe(), chart.Saeulen(r).Rand});
                else
                    chart.ReihenfarbeSetzen(r, felder_[i]->Farbe());
            }
    }

private:
    std::vector<Farbangabe> angaben_;
    std::vector<Farbfeld*> felder_;
};

class Breitengruppe : public Zeilengruppe {
public:
    explicit Breitengruppe(std::vector<Breitenangabe> breiten)
        : Zeilengruppe(QStringLiteral("Linienstärke")), angaben_(std::move(breiten)) {}
    void Aufbauen(QWidget* eltern, QBoxLayout* layout) override {
        QGridLayout* raster = Gruppe(eltern, layout);
        for (const auto& a : angaben_) {
            auto* liste = new QComboBox(gruppe_);
            liste->setObjectName(QStringLiteral("Breite_") + a.Name);
            for (int i = 1; i <= a.Bis; ++i) liste->addItem(QString::number(i));
            auto* automatisch = new QCheckBox(QStringLiteral(" Auto"), gruppe_);
            automatisch->setObjectName(QStringLiteral("Auto_") + a.Name);
            // A chosen width clears " Auto"; ticking " Auto" clears the choice.
            QObject::connect(liste, &QComboBox::activated, automatisch,
                             [automatisch] { automatisch->setChecked(false); });
            QObject::connect(automatisch, &QCheckBox::clicked, liste, [liste](bool an) {
                if (an) liste->setCurrentIndex(-1);
            });
            Zeilehinzu(raster, a.Name, a.Beschriftung, {liste, automatisch});
            listen_.push_back(liste);
            auto_.push_back(automatisch);
        }
    }
    void Lesen(const Diagrammansicht& chart) override {
        for (std::size_t i = 0; i < angaben_.size(); ++i) {
            const int b = angaben_[i].Reihen.isEmpty() ? 0 : chart.Linie(angaben_[i].Reihen[0]).Breite;
            const bool automatisch = b < 1 || b > angaben_[i].Bis;
            auto_[i]->setChecked(automatisch);
            listen_[i]->setCurrentIndex(automatisch ? -1 : b - 1);
        }
    }
    void Schreiben(Diagrammansicht& chart) const override {
        for (std::size_t i = 0; i < angaben_.size(); ++i) {
            const int wahl = listen_[i]->currentIndex();
            const int breite = auto_[i]->isChecked() || wahl < 0 ? 0 : wahl + 1;
            for (const QString& r : angaben_[i].Reihen) {
                Linienstil s = chart.Linie(r);
                s.Breite = breite;
                chart.LinieSetzen(r, s);
            }
        }
    }

private:
    std::vector<Breitenangabe> angaben_;
    std::vector<QComboBox*> listen_;
    std::vector<QCheckBox*> auto_;
};

}  // namespace

Zusatzfabrik Farbfelder(std::vector<Farbangabe> felder, QString titel) {
    return [felder, titel] { return std::make_unique<Farbgruppe>(felder, titel); };
}

Zusatzfabrik Linienbreiten(std::vector<Breitenangabe> breiten) {
    return [breiten] { return std::make_unique<Breitengruppe>(breiten); };
}

// ---------------------------------------------------------------- the dialog

namespace {

QString Beschriftung(Titelart a) {
    switch (a) {
        case Titelart::Titel:
            return QStringLiteral("Titel");
        case Titelart::AchseX:
            return QStringLiteral("x-Achse");
        case Titelart::AchseY:
            return QStringLiteral("y-Achse");
    }
    return {};
}

QString Kuerzel(Titelart a) {
    return a == Titelart::Titel    ? QStringLiteral("t")
           : a == Titelart::AchseX ? QStringLiteral("x")
                                   : QStringLiteral("y");
}

QComboBox* Liste(QWidget* eltern, const QString& name, const QStringList& eintraege) {
    auto* k = new QComboBox(eltern);
    k->setObjectName(name);
    k->addItems(eintraege);
    return k;
}

QStringList Zahlen(int bis) {
    QStringList l;
    for (int i = 1; i <= bis; ++i) l << QString::number(i);
    return l;
}

}  // namespace

Grafikanpassung::Grafikanpassung(const Anpassungsform& form, Diagrammansicht& chart, QWidget* eltern,
                                 const Felder& optionen)
    : QDialog(eltern), form_(form), chart_(chart) {
    setObjectName(form.Klasse);
    setWindowTitle(QStringLiteral("Grafik anpassen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    if (!form.Titel.empty()) {
        auto* gruppe = new QGroupBox(QStringLiteral("Beschriftung"), this);
        auto* raster = new QGridLayout(gruppe);
        int zeile = 0;
        for (Titelart a : form.Titel) {
            auto z = std::make_unique<Titelzeile>();
            z->art = a;
            z->ohne = new QCheckBox(QStringLiteral(" Ohne"), gruppe);
            z->ohne->setObjectName(QStringLiteral("CheckBox%1").arg(zeile + 1));
            z->text = new QLineEdit(gruppe);
            z->text->setObjectName(QStringLiteral("Edit%1").arg(zeile + 1));
            z->text->setMinimumWidth(260);
            z->schrift = new QPushButton(QStringLiteral("Schriftart"), gruppe);
            z->schrift->setObjectName(QStringLiteral("Schriftart_waehlen_") + Kuerzel(a));
            z->schrift->setAutoDefault(false);
            raster->addWidget(new QLabel(Beschriftung(a), gruppe), zeile, 0);
            raster->addWidget(z->ohne, zeile, 1);
            raster->addWidget(z->text, zeile, 2);
            raster->addWidget(z->schrift, zeile, 3);
            Titelzeile* p = z.get();
            connect(z->ohne, &QCheckBox::clicked, this, [this, p] { OhneClick(*p); });
            connect(z->schrift, &QPushButton::clicked, this, [this, p] { SchriftartClick(*p); });
            titel_.push_back(std::move(z));
            ++zeile;
        }
        haupt->addWidget(gruppe);
    }

    auto* gruppen = new QHBoxLayout;
    QStringList symbole, arten;
    for (const auto& [text, s] : kSymbole) symbole << text;
    for (const auto& [text, s] : kLinienarten) arten << text;
    int nummer = 1;
    for (const auto& g : form.Punktgruppen) {
        punkte_.push_back(Gruppenbox(
            g, gruppen, {QStringLiteral("Symbol"), QStringLiteral("Symbol"), symbole},
            {QStringLiteral("Symbolgröße"), QStringLiteral("Symbolgroesse"), Zahlen(10)}, nummer++));
    }
    nummer = 1;
    for (const auto& g : form.Liniengruppen) {
        linien_.push_back(Gruppenbox(
            g, gruppen, {QStringLiteral("Linienart"), QStringLiteral("Linienart"), arten},
            {QStringLiteral("Linienstärke"), QStringLiteral("Linienstaerke"), Zahlen(5)}, nummer++));
    }
    if (form.Hintergrund) {
        auto* box = new QGroupBox(QStringLiteral("Hintergrund"), this);
        auto* raster = new QGridLayout(box);
        hintergrund_ = NeuesFarbfeld(box);
        raster->addWidget(new QLabel(QStringLiteral("Farbe"), box), 0, 0);
        raster->addWidget(hintergrund_, 0, 1);
        raster->setRowStretch(1, 1);
        gruppen->addWidget(box);
    }
    haupt->addLayout(gruppen);
    for (const auto& neu : form.Zusaetze) {
        zusaetze_.push_back(neu());
        zusaetze_.back()->Aufbauen(this, haupt);
        zusaetze_.back()->Einstellen(optionen);
    }

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* zurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    zurueck->setObjectName(QStringLiteral("RetourBtn"));
    zurueck->setAutoDefault(false);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("HelpBtn"));
    hilfe->setAutoDefault(false);
    hilfe->setEnabled(form.HilfeAn);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(hilfe);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &Grafikanpassung::OKBtnClick);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, &Grafikanpassung::HelpBtnClick);
    ok->setFocus();
}

Grafikanpassung::~Grafikanpassung() = default;

// A group of a series: "Farbe" and two lists (symbol and size, or line style and width).
Grafikanpassung::Gruppe Grafikanpassung::Gruppenbox(const Reihengruppe& g, QBoxLayout* zeile,
                                                    const Listenzeile& stil, const Listenzeile& groesse,
                                                    int nummer) {
    auto* box = new QGroupBox(g.Beschriftung, this);
    auto* raster = new QGridLayout(box);
    Gruppe r{g.Reihe, NeuesFarbfeld(box), nullptr, nullptr};
    r.stil = Liste(box, stil.name + QString::number(nummer), stil.eintraege);
    r.groesse = Liste(box, groesse.name + QString::number(nummer), groesse.eintraege);
    raster->addWidget(new QLabel(QStringLiteral("Farbe"), box), 0, 0);
    raster->addWidget(r.farbe, 0, 1);
    raster->addWidget(new QLabel(stil.text, box), 1, 0);
    raster->addWidget(r.stil, 1, 1);
    raster->addWidget(new QLabel(groesse.text, box), 2, 0);
    raster->addWidget(r.groesse, 2, 1);
    zeile->addWidget(box);
    return r;
}

Farbfeld* Grafikanpassung::NeuesFarbfeld(QWidget* eltern) {
    auto* f = new Farbfeld(eltern);
    f->setObjectName(QStringLiteral("Shape%1").arg(++farbfelder_));
    return f;
}

void Grafikanpassung::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FormShow();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Grafikanpassung::FormShow() {
    for (auto& z : titel_) {
        const Titelzustand t = chart_.Titel(z->art);
        z->schriftsatz = t;
        z->ohne->setChecked(!t.Sichtbar);
        z->text->setEnabled(t.Sichtbar);
        z->text->setText(t.Sichtbar ? t.Text : QString());
        z->schrift->setEnabled(t.Sichtbar);
        if (form_.OhneGraut) {
            QPalette p = z->text->palette();
            p.setColor(QPalette::Base, t.Sichtbar ? palette().color(QPalette::Active, QPalette::Base)
                                                  : palette().color(QPalette::Active, QPalette::Dark));
            z->text->setPalette(p);
        }
    }
    for (auto& p : punkte_) {
        const Punktstil s = chart_.Punkte(p.reihe);
        p.farbe->FarbeSetzen(s.Farbe);
        p.stil->setCurrentIndex(-1);
        for (std::size_t i = 0; i < kSymbole.size(); ++i)
            if (kSymbole[i].second == s.Form) p.stil->setCurrentIndex(static_cast<int>(i));
        p.groesse->setCurrentIndex(s.Groesse - 1);
    }
    for (auto& l : linien_) {
        const Linienstil s = chart_.Linie(l.reihe);
        l.farbe->FarbeSetzen(s.Farbe);
        l.stil->setCurrentIndex(-1);
        for (std::size_t i = 0; i < kLinienarten.size(); ++i)
            if (kLinienarten[i].second == s.Art) l.stil->setCurrentIndex(static_cast<int>(i));
        l.groesse->setCurrentIndex(s.Breite - 1);
    }
    if (hintergrund_) hintergrund_->FarbeSetzen(chart_.Rueckwand());
    for (auto& z : zusaetze_) z->Lesen(chart_);
}

void Grafikanpassung::OhneClick(Titelzeile& z) {
    const bool ohne = z.ohne->isChecked();
    if (ohne)
        z.text->clear();
    else
        z.text->setText(chart_.Titel(z.art).Text);
    z.text->setEnabled(!ohne);
    z.schrift->setEnabled(!ohne);
    if (form_.OhneGraut) {
        QPalette p = z.text->palette();
        p.setColor(QPalette::Base, ohne ? palette().color(QPalette::Active, QPalette::Dark)
                                        : palette().color(QPalette::Active, QPalette::Base));
        z.text->setPalette(p);
    }
    if (!ohne) z.text->setFocus();
}

void Grafikanpassung::SchriftartClick(Titelzeile& z) {
    QFontDialog dialog(z.schriftsatz.Schrift, this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted) z.schriftsatz.Schrift = dialog.selectedFont();
}

void Grafikanpassung::OKBtnClick() {
    for (const auto& z : titel_) {
        Titelzustand t = chart_.Titel(z->art);
        if (!z->ohne->isChecked() && !z->text->text().isEmpty()) {
            t.Schrift = z->schriftsatz.Schrift;
            t.Farbe = z->schriftsatz.Farbe;
            t.Text = z->text->text();
            t.Sichtbar = true;
        } else {
            t.Sichtbar = false;
        }
        chart_.TitelSetzen(z->art, t);
    }
    for (const auto& p : punkte_) {
        Punktstil s = chart_.Punkte(p.reihe);
        s.Farbe = p.farbe->Farbe();
        if (p.stil->currentIndex() >= 0)
            s.Form = kSymbole[static_cast<std::size_t>(p.stil->currentIndex())].second;
        if (p.groesse->currentIndex() >= 0) s.Groesse = p.groesse->currentIndex() + 1;
        chart_.PunkteSetzen(p.reihe, s);
    }
    for (const auto& l : linien_) {
        Linienstil s = chart_.Linie(l.reihe);
        s.Farbe = l.farbe->Farbe();
        if (l.stil->currentIndex() >= 0)
            s.Art = kLinienarten[static_cast<std::size_t>(l.stil->currentIndex())].second;
        if (l.groesse->currentIndex() >= 0) s.Breite = l.groesse->currentIndex() + 1;
        chart_.LinieSetzen(l.reihe, s);
    }
    if (hintergrund_) chart_.RueckwandSetzen(hintergrund_->Farbe());
    for (const auto& z : zusaetze_) z->Schreiben(chart_);
    accept();
}

}  // namespace vek
