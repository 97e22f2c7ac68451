#pragma once
// vek-rechnen during a long computation: a progress line on standard error while it is a terminal,
// and Ctrl+C as the "Abbrechen" of the dialogs (the computation stops with its early-stop lines and
// the report is written); a second Ctrl+C ends the program as usual.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "kern/numerik/zeitlimit.h"

namespace vek {

// While it lives, SIGINT sets the cancel flag of `steuerung` once; the handler then reverts to the
// default, so the next Ctrl+C ends the program. The previous handler comes back at the end.
class StrgC {
public:
    explicit StrgC(Laufsteuerung& steuerung);
    ~StrgC();
    StrgC(const StrgC&) = delete;
    StrgC& operator=(const StrgC&) = delete;

private:
    struct Vorher;
    std::unique_ptr<Vorher> vorher_;
};

// The share done of `steuerung`, redrawn on one line of `aus` every Takt ms once the computation has
// run Takt ms, and erased at the end; does nothing when `an` is false (not a terminal).
class Fortschrittszeile {
public:
    static constexpr int Takt = 200;

    Fortschrittszeile(std::ostream& aus, const Laufsteuerung& steuerung, bool an);
    ~Fortschrittszeile();
    Fortschrittszeile(const Fortschrittszeile&) = delete;
    Fortschrittszeile& operator=(const Fortschrittszeile&) = delete;

    // For other output on the same stream: the line is erased and stays away while the lock is held.
    std::unique_lock<std::mutex> Unterbrechen();

private:
    void Zeichnen();
    void Loeschen();

    std::ostream& aus_;
    const Laufsteuerung& steuerung_;
    std::mutex sperre_;
    std::condition_variable ende_;
    bool fertig_ = false;
    bool gezeigt_ = false;
    std::thread faden_;
};

}  // namespace vek
