#include "kern/numerik/zeitlimit.h"

#include <algorithm>

namespace vek {

void Laufsteuerung::Fortschritt(double anteil) noexcept {
    anteil_.store(std::clamp(anteil, 0.0, 1.0), std::memory_order_relaxed);
}

Zeitlimit::Zeitlimit(const Uhr& uhr, std::uint32_t maxRechenzeit, Laufsteuerung* steuerung)
    : uhr_(uhr), maxRechenzeit_(maxRechenzeit), steuerung_(steuerung ? steuerung : &eigene_) {
    Startzeit();
}

void Zeitlimit::Startzeit() {
    start_ = uhr_.Tickzahl();
    if (grund_ == Grund::Zeit) grund_ = Grund::Keiner;  // a new phase gets its own minutes; a cancel stays
}

bool Zeitlimit::ZeitUeberschritten() const {
    const std::uint32_t vergangen = uhr_.Tickzahl() - start_;  // modulo 2^32
    // The limit in 64 bits: 30000 minutes are 1.8e9 ms, larger values would not fit 32 bits.
    return static_cast<std::uint64_t>(vergangen) > static_cast<std::uint64_t>(maxRechenzeit_) * 60000u;
}

bool Zeitlimit::Anhalten() {
    if (grund_ != Grund::Keiner) return true;
    // The flag first: one relaxed load, where the clock is a system call on some machines.
    if (Abgebrochen())
        grund_ = Grund::Benutzer;
    else if (ZeitUeberschritten())
        grund_ = Grund::Zeit;
    return grund_ != Grund::Keiner;
}

bool Zeitlimit::VomBenutzer() const {
    return grund_ == Grund::Benutzer || (grund_ == Grund::Keiner && Abgebrochen());
}

std::string Zeitueberschreitungssatz(const std::string& was, std::uint32_t minuten) {
    return was + " wegen Zeitüberschreitung nach " + std::to_string(minuten) +
           (minuten == 1 ? " Minute abgebrochen." : " Minuten abgebrochen.");
}

std::string Zeitlimit::Abbruchsatz(const std::string& was) const {
    if (VomBenutzer()) return was + " vom Benutzer abgebrochen.";
    return Zeitueberschreitungssatz(was, maxRechenzeit_);
}

}  // namespace vek
