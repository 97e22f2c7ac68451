#pragma once
// The time limit of a long computation, and the one place where such a computation reports its
// progress and learns that it is to stop. The computation owns one Zeitlimit, notes its start with
// Startzeit() and polls Anhalten() where its procedure says to poll the time limit.
//
// Cancel flag and progress belong to the run, not to one Zeitlimit: the front end that starts the
// computation owns a Laufsteuerung (the dialog's worker with its "Abbrechen" button, vek-rechnen's
// Ctrl+C handler) and hands it in through Eingabe::Steuerung; every Zeitlimit of that run reads and
// writes it. A Zeitlimit made without one has a flag of its own.
#include <atomic>
#include <cstdint>
#include <string>

#include "kern/uhr.h"

namespace vek {

class Laufsteuerung {
public:
    // Cancelling by the user: from any thread, also from a signal handler.
    void Abbrechen() noexcept { abgebrochen_.store(true, std::memory_order_relaxed); }
    bool Abgebrochen() const noexcept { return abgebrochen_.load(std::memory_order_relaxed); }

    // Fraction done, clamped to 0..1; Anteil() is negative until the computation reports one.
    void Fortschritt(double anteil) noexcept;
    double Anteil() const noexcept { return anteil_.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "the cancel flag is set from a signal handler");
    std::atomic<bool> abgebrochen_{false};
    std::atomic<double> anteil_{-1.0};
};

// was + " wegen Zeitüberschreitung nach " + minuten + " Minuten abgebrochen." ("nach 1 Minute").
std::string Zeitueberschreitungssatz(const std::string& was, std::uint32_t minuten);

class Zeitlimit {
public:
    // maxRechenzeit in minutes (the global option MaxRechenzeit). Notes the start at once.
    // steuerung: the run's cancel flag and progress; null for a flag of this limit's own.
    Zeitlimit(const Uhr& uhr, std::uint32_t maxRechenzeit, Laufsteuerung* steuerung = nullptr);
    Zeitlimit(const Zeitlimit&) = delete;
    Zeitlimit& operator=(const Zeitlimit&) = delete;

    // Notes the current tick count as the start of the computation (or of a further phase of it, which
    // gets the full time again).
    void Startzeit();
    // True when more than MaxRechenzeit * 60000 ms have passed since Startzeit(); the elapsed time is
    // the difference of two unsigned 32-bit tick counts, so it stays right when the counter wraps.
    // A cancel is not a time-out: poll Anhalten().
    bool ZeitUeberschritten() const;
    std::uint32_t MaxRechenzeit() const { return maxRechenzeit_; }

    void Fortschritt(double anteil) { steuerung_->Fortschritt(anteil); }
    double Anteil() const { return steuerung_->Anteil(); }
    void Abbrechen() { steuerung_->Abbrechen(); }
    bool Abgebrochen() const { return steuerung_->Abgebrochen(); }

    // What a long computation polls: cancelled by the user or time exceeded. The first true answer
    // fixes the reason the report gives (Abbruchsatz), so a cancel that comes after the time ran out
    // does not change it.
    bool Anhalten();
    // Whether the stop was the user's (else the time limit's).
    bool VomBenutzer() const;
    // The early-stop sentence of the report: Zeitueberschreitungssatz(was, MaxRechenzeit) or, after
    // a cancel, was + " vom Benutzer abgebrochen.". `was` is "Berechnung", "Exakte Berechnung",
    // "Paarvergleiche" ...
    std::string Abbruchsatz(const std::string& was) const;

private:
    enum class Grund { Keiner, Zeit, Benutzer };

    const Uhr& uhr_;
    std::uint32_t maxRechenzeit_;
    std::uint32_t start_ = 0;
    Laufsteuerung eigene_;
    Laufsteuerung* steuerung_;
    Grund grund_ = Grund::Keiner;
};

}  // namespace vek
