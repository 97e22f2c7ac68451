#pragma once
// The time limit of a long computation, and the one place where such a computation reports its
// progress and learns that it is to stop. The computation owns one Zeitlimit, notes its start with
// Startzeit() and polls ZeitUeberschritten() (and Abgebrochen()) where its procedure says so. Another
// thread (a progress bar with an "Abbrechen" button) may read Anteil() and call Abbrechen() while the
// computation runs; everything else belongs to the computing thread.
#include <atomic>
#include <cstdint>

#include "kern/uhr.h"

namespace vek {

class Zeitlimit {
public:
    // maxRechenzeit in minutes (the global option MaxRechenzeit). Notes the start at once.
    Zeitlimit(const Uhr& uhr, std::uint32_t maxRechenzeit);
    Zeitlimit(const Zeitlimit&) = delete;
    Zeitlimit& operator=(const Zeitlimit&) = delete;

    // Notes the current tick count as the start of the computation.
    void Startzeit();
    // True when more than MaxRechenzeit * 60000 ms have passed since Startzeit(); the elapsed time is
    // the difference of two unsigned 32-bit tick counts, so it stays right when the counter wraps.
    bool ZeitUeberschritten() const;
    std::uint32_t MaxRechenzeit() const { return maxRechenzeit_; }

    // Fraction done, 0..1, for a progress display.
    void Fortschritt(double anteil) { anteil_.store(anteil, std::memory_order_relaxed); }
    double Anteil() const { return anteil_.load(std::memory_order_relaxed); }

    // Cancelling by the user: may be called from any thread.
    void Abbrechen() { abgebrochen_.store(true, std::memory_order_relaxed); }
    bool Abgebrochen() const { return abgebrochen_.load(std::memory_order_relaxed); }

    // What a long computation polls: time exceeded or cancelled.
    bool Anhalten() const { return Abgebrochen() || ZeitUeberschritten(); }

private:
    const Uhr& uhr_;
    std::uint32_t maxRechenzeit_;
    std::uint32_t start_ = 0;
    std::atomic<double> anteil_{0.0};
    std::atomic<bool> abgebrochen_{false};
};

}  // namespace vek
