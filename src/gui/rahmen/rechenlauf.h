#pragma once
// A procedure's computation on a worker thread, so that its window stays alive while it runs: it
// can be moved, repainted and its pages looked at, and an "Abbrechen" button stops the computation
// through the run's cancel flag (Laufsteuerung, read by the computation's Zeitlimit).
//
// Every box and question the computation asks is shown on the window's thread: the worker hands it
// over and waits for the answer. After "Abbrechen" a question with a choice is no longer shown but
// gets its negative answer (Nein, Abbrechen); a box with only OK (an error after the cancel) is still
// shown. A window that goes (Aufgeben) shows nothing more: the worker is released at once, so that
// cancelling and waiting for the end never dead-locks.
//
// Fortschrittsanzeige is the visible part: a progress bar with the share done and the "Abbrechen"
// button, shown only when a computation has run for Verzoegerung ms, so that short ones show
// nothing.
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "kern/numerik/zeitlimit.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rueckfragen.h"

class QProgressBar;
class QPushButton;

namespace vek {

class Rechenlauf : public QObject {
    Q_OBJECT
public:
    // The computation, run on the worker: asks through the Rueckfragen it is given and hands the
    // Laufsteuerung to its Eingabe.
    using Arbeit = std::function<std::optional<Ergebnis>(Rueckfragen&, Laufsteuerung&)>;

    explicit Rechenlauf(QObject* eltern = nullptr);
    ~Rechenlauf() override;  // Beenden()

    // Starts `arbeit` on a worker thread with a fresh Laufsteuerung; its questions go to `fragen` on
    // this object's thread. False, and nothing started, while a computation runs.
    bool Starten(Arbeit arbeit, Rueckfragen& fragen);
    bool Laeuft() const { return laeuft_; }
    // The current (or last) run's cancel flag and progress.
    const Laufsteuerung& Steuerung() const { return *steuerung_; }
    // "Abbrechen": sets the cancel flag; a question with a choice not yet shown gets its negative answer.
    void Abbrechen();
    // For a window that goes: cancels, and no box of this run is shown any more.
    void Aufgeben();
    // Aufgeben() and waits for the worker to end, handling no events: for a window that is destroyed.
    // Beendet is not emitted.
    void Beenden();
    bool FrageOffen() const { return frageOffen_; }

    // The result of the run that ended last: empty when it ended with an error box; Ausnahme() is
    // what escaped the computation (an unanswered question of a test), else null.
    std::optional<Ergebnis> ErgebnisNehmen() { return std::move(ergebnis_); }
    std::exception_ptr Ausnahme() const { return ausnahme_; }

signals:
    void Gestartet();
    // The worker has ended; on this object's thread.
    void Beendet();
    // A question of the computation is shown (true) or answered (false).
    void FrageGezeigt(bool offen);
    // The computation shows item `index` of the radio group `feld` (Rueckfragen::AuswahlZeigen).
    void AuswahlGezeigt(const std::string& feld, int index);

private:
    class Bote;
    // Runs `frage` on this object's thread and waits for it. Not shown, and `ohne` returned, once the
    // run was given up, or cancelled when `auchNachAbbruch` is false.
    template <class T>
    T ImFensterthread(std::function<T(Rueckfragen&)> frage, T ohne, bool auchNachAbbruch);
    bool Uebergehen(bool auchNachAbbruch) const;  // under sperre_
    void Fertig();

    std::unique_ptr<Bote> bote_;
    std::unique_ptr<Laufsteuerung> steuerung_;
    Rueckfragen* fragen_ = nullptr;
    std::thread arbeiter_;
    bool laeuft_ = false;
    bool frageOffen_ = false;
    bool aufgegeben_ = false;  // under sperre_
    // Guards the hand-over of questions and of the result between the two threads.
    std::mutex sperre_;
    std::condition_variable beantwortet_;
    std::optional<Ergebnis> ergebnis_;
    std::exception_ptr ausnahme_;
};

class Fortschrittsanzeige : public QWidget {
    Q_OBJECT
public:
    // ms a computation runs before the bar shows; shorter ones show nothing.
    static constexpr int Verzoegerung = 200;

    // Hidden until a computation of `lauf` has run for Verzoegerung ms (time spent in its questions
    // not counted); keeps its room in the layout while hidden, so the window does not change size.
    explicit Fortschrittsanzeige(Rechenlauf* lauf, QWidget* eltern = nullptr);

    QProgressBar* Balken() const { return balken_; }
    QPushButton* AbbrechenKnopf() const { return abbrechen_; }
    // "Abbrechen", also before the bar shows (Esc); the button greys until the next computation.
    void Abbrechen();

signals:
    // The bar was shown (true) or hidden at the end of the computation (false).
    void Angezeigt(bool sichtbar);

private:
    void Zeigen();
    void Aktualisieren();
    void Verbergen();

    Rechenlauf* lauf_;
    QProgressBar* balken_;
    QPushButton* abbrechen_;
    QTimer verzoegerung_;
    QTimer abfrage_;
};

}  // namespace vek
