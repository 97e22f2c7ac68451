#include "gui/rahmen/rechenlauf.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

namespace vek {

// The computation's Rueckfragen on the worker: every question is asked on the window's thread.
// A question added to Rueckfragen needs its line here too, or it would be asked on the worker.
class Rechenlauf::Bote : public Rueckfragen {
public:
    explicit Bote(Rechenlauf& lauf) : lauf_(lauf) {}

    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override {
        const Antwort nein = knoepfe == Knoepfe::JaNein        ? Antwort::Nein
                             : knoepfe == Knoepfe::OkAbbrechen ? Antwort::Abbrechen
                                                               : Antwort::Ok;
        return lauf_.ImFensterthread<Antwort>(
            [art, text, knoepfe](Rueckfragen& f) { return f.Meldung(art, text, knoepfe); }, nein,
            knoepfe == Knoepfe::Ok);
    }

    // Nothing (as "Zurück") when the run was cancelled before the question could be shown.
    std::optional<std::string> AnzahlPermutationen(const Anzahlfrage& frage) override {
        return lauf_.ImFensterthread<std::optional<std::string>>(
            [frage](Rueckfragen& f) { return f.AnzahlPermutationen(frage); }, std::nullopt, false);
    }

    // "Test abbrechen" when the run was cancelled before the question could be shown.
    Vorgehen WeiteresVorgehen(const Vorgehensfrage& frage) override {
        return lauf_.ImFensterthread<Vorgehen>([frage](Rueckfragen& f) { return f.WeiteresVorgehen(frage); },
                                               Vorgehen::Abbrechen, false);
    }
    // Nothing to wait for: handed to the window's thread, in order with the end of the run.
    void AuswahlZeigen(const std::string& feld, int index) override {
        QMetaObject::invokeMethod(
            &lauf_, [&lauf = lauf_, feld, index] { emit lauf.AuswahlGezeigt(feld, index); },
            Qt::QueuedConnection);
    }

private:
    Rechenlauf& lauf_;
};

Rechenlauf::Rechenlauf(QObject* eltern)
    : QObject(eltern), bote_(std::make_unique<Bote>(*this)), steuerung_(std::make_unique<Laufsteuerung>()) {}

Rechenlauf::~Rechenlauf() { Beenden(); }

bool Rechenlauf::Starten(Arbeit arbeit, Rueckfragen& fragen) {
    if (laeuft_) return false;
    steuerung_ = std::make_unique<Laufsteuerung>();
    fragen_ = &fragen;
    ergebnis_.reset();
    ausnahme_ = nullptr;
    aufgegeben_ = false;
    laeuft_ = true;
    arbeiter_ = std::thread([this, arbeit = std::move(arbeit)] {
        std::optional<Ergebnis> ergebnis;
        std::exception_ptr ausnahme;
        try {
            ergebnis = arbeit(*bote_, *steuerung_);
        } catch (...) {
            ausnahme = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> s(sperre_);
            ergebnis_ = std::move(ergebnis);
            ausnahme_ = ausnahme;
        }
        // Dropped when this object is destroyed first; its destructor has joined the worker then.
        QMetaObject::invokeMethod(this, &Rechenlauf::Fertig, Qt::QueuedConnection);
    });
    emit Gestartet();
    return true;
}

void Rechenlauf::Fertig() {
    if (!laeuft_) return;  // Beenden() came first
    arbeiter_.join();
    laeuft_ = false;
    emit Beendet();
}

void Rechenlauf::Abbrechen() {
    {
        std::lock_guard<std::mutex> s(sperre_);
        steuerung_->Abbrechen();
    }
    beantwortet_.notify_all();
}

void Rechenlauf::Aufgeben() {
    {
        std::lock_guard<std::mutex> s(sperre_);
        aufgegeben_ = true;
        steuerung_->Abbrechen();
    }
    beantwortet_.notify_all();
}

void Rechenlauf::Beenden() {
    if (!arbeiter_.joinable()) return;
    Aufgeben();
    arbeiter_.join();
    laeuft_ = false;
}

bool Rechenlauf::Uebergehen(bool auchNachAbbruch) const {
    return aufgegeben_ || (!auchNachAbbruch && steuerung_->Abgebrochen());
}

template <class T>
T Rechenlauf::ImFensterthread(std::function<T(Rueckfragen&)> frage, T ohne, bool auchNachAbbruch) {
    struct Anfrage {
        bool erledigt = false;
        bool verlassen = false;  // the worker went on without the answer
        T antwort{};
        std::exception_ptr ausnahme;
    };
    const auto anfrage = std::make_shared<Anfrage>();
    {
        std::lock_guard<std::mutex> s(sperre_);
        if (Uebergehen(auchNachAbbruch)) return ohne;
    }
    QMetaObject::invokeMethod(
        this,
        [this, anfrage, frage = std::move(frage)] {
            {
                std::lock_guard<std::mutex> s(sperre_);
                if (anfrage->verlassen) return;
            }
            frageOffen_ = true;
            emit FrageGezeigt(true);
            T antwort{};
            std::exception_ptr ausnahme;
            QPointer<Rechenlauf> selbst(this);
            try {
                antwort = frage(*fragen_);
            } catch (...) {
                ausnahme = std::current_exception();
            }
            if (!selbst) return;  // the window went while its box was open; the worker was released
            frageOffen_ = false;
            {
                std::lock_guard<std::mutex> s(sperre_);
                anfrage->antwort = antwort;
                anfrage->ausnahme = ausnahme;
                anfrage->erledigt = true;
            }
            beantwortet_.notify_all();
            emit FrageGezeigt(false);
        },
        Qt::QueuedConnection);

    std::unique_lock<std::mutex> s(sperre_);
    beantwortet_.wait(s, [&] { return anfrage->erledigt || Uebergehen(auchNachAbbruch); });
    if (!anfrage->erledigt) {
        anfrage->verlassen = true;
        return ohne;
    }
    if (anfrage->ausnahme) std::rethrow_exception(anfrage->ausnahme);
    return anfrage->antwort;
}

// ---------------------------------------------------------------- progress bar

Fortschrittsanzeige::Fortschrittsanzeige(Rechenlauf* lauf, QWidget* eltern)
    : QWidget(eltern), lauf_(lauf), balken_(new QProgressBar(this)), abbrechen_(new QPushButton(this)) {
    setObjectName(QStringLiteral("Fortschritt"));
    balken_->setObjectName(QStringLiteral("Fortschrittsbalken"));
    balken_->setFormat(QStringLiteral("%p %"));
    balken_->setMinimumWidth(220);
    abbrechen_->setObjectName(QStringLiteral("AbbrechenBtn"));
    abbrechen_->setText(QStringLiteral("Abbrechen"));
    abbrechen_->setAutoDefault(false);
    abbrechen_->setCursor(Qt::ArrowCursor);  // the window around it shows the busy pointer
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(balken_);
    zeile->addWidget(abbrechen_);
    QSizePolicy platz = sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    setSizePolicy(platz);
    hide();

    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(Verzoegerung);
    abfrage_.setInterval(100);
    connect(&verzoegerung_, &QTimer::timeout, this, &Fortschrittsanzeige::Zeigen);
    connect(&abfrage_, &QTimer::timeout, this, &Fortschrittsanzeige::Aktualisieren);
    connect(abbrechen_, &QPushButton::clicked, this, &Fortschrittsanzeige::Abbrechen);
    connect(lauf_, &Rechenlauf::Gestartet, this, [this] {
        abbrechen_->setEnabled(true);
        verzoegerung_.start();
    });
    connect(lauf_, &Rechenlauf::FrageGezeigt, this, [this](bool offen) {
        // The time the user takes to answer is not computing time.
        if (isHidden()) offen ? verzoegerung_.stop() : verzoegerung_.start();
    });
    connect(lauf_, &Rechenlauf::Beendet, this, &Fortschrittsanzeige::Verbergen);
}

void Fortschrittsanzeige::Abbrechen() {
    abbrechen_->setEnabled(false);
    lauf_->Abbrechen();
}

void Fortschrittsanzeige::Zeigen() {
    if (!lauf_->Laeuft() || lauf_->FrageOffen()) return;
    Aktualisieren();
    show();
    abfrage_.start();
    emit Angezeigt(true);
}

void Fortschrittsanzeige::Aktualisieren() {
    const double anteil = lauf_->Steuerung().Anteil();
    if (anteil < 0) {
        balken_->setRange(0, 0);  // no share reported: a busy bar
        return;
    }
    balken_->setRange(0, 1000);
    balken_->setValue(static_cast<int>(std::lround(anteil * 1000)));
}

void Fortschrittsanzeige::Verbergen() {
    verzoegerung_.stop();
    abfrage_.stop();
    if (isHidden()) return;
    hide();
    emit Angezeigt(false);
}

}  // namespace vek
