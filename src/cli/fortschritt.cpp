#include "cli/fortschritt.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>

namespace vek {

namespace {
// The run a Ctrl+C cancels. A signal handler reaches nothing else; the pointer is atomic and
// lock-free, and so is the flag it sets.
std::atomic<Laufsteuerung*> UnterbrochenerLauf{nullptr};
static_assert(std::atomic<Laufsteuerung*>::is_always_lock_free);

extern "C" void BeiStrgC(int) {
    if (Laufsteuerung* s = UnterbrochenerLauf.load()) s->Abbrechen();
}
}  // namespace

struct StrgC::Vorher {
    struct sigaction aktion;
};

StrgC::StrgC(Laufsteuerung& steuerung) : vorher_(std::make_unique<Vorher>()) {
    UnterbrochenerLauf.store(&steuerung);
    struct sigaction aktion {};
    aktion.sa_handler = BeiStrgC;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESETHAND | SA_RESTART;  // once; then Ctrl+C ends the program
    sigaction(SIGINT, &aktion, &vorher_->aktion);
}

StrgC::~StrgC() {
    sigaction(SIGINT, &vorher_->aktion, nullptr);
    UnterbrochenerLauf.store(nullptr);
}

Fortschrittszeile::Fortschrittszeile(std::ostream& aus, const Laufsteuerung& steuerung, bool an)
    : aus_(aus), steuerung_(steuerung) {
    if (!an) return;
    faden_ = std::thread([this] {
        std::unique_lock<std::mutex> s(sperre_);
        while (!ende_.wait_for(s, std::chrono::milliseconds(Takt), [this] { return fertig_; })) Zeichnen();
    });
}

Fortschrittszeile::~Fortschrittszeile() {
    if (!faden_.joinable()) return;
    {
        std::lock_guard<std::mutex> s(sperre_);
        fertig_ = true;
    }
    ende_.notify_all();
    faden_.join();
    Loeschen();
}

std::unique_lock<std::mutex> Fortschrittszeile::Unterbrechen() {
    std::unique_lock<std::mutex> s(sperre_);
    Loeschen();
    return s;
}

void Fortschrittszeile::Zeichnen() {
    std::string zeile = "\rBerechnung läuft";
    const double anteil = steuerung_.Anteil();
    if (steuerung_.Abgebrochen())
        zeile = "\rBerechnung wird abgebrochen ...";
    else if (anteil >= 0)
        zeile +=
            ": " + std::to_string(static_cast<int>(std::floor(anteil * 100))) + " % (Abbrechen mit Strg+C)";
    else
        zeile += " (Abbrechen mit Strg+C)";
    aus_ << zeile << "\033[K" << std::flush;
    gezeigt_ = true;
}

void Fortschrittszeile::Loeschen() {
    if (!gezeigt_) return;
    aus_ << "\r\033[K" << std::flush;
    gezeigt_ = false;
}

}  // namespace vek
