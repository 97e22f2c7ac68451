#include "kern/numerik/zeitlimit.h"

namespace vek {

Zeitlimit::Zeitlimit(const Uhr& uhr, std::uint32_t maxRechenzeit) : uhr_(uhr), maxRechenzeit_(maxRechenzeit) {
    Startzeit();
}

void Zeitlimit::Startzeit() { start_ = uhr_.Tickzahl(); }

bool Zeitlimit::ZeitUeberschritten() const {
    const std::uint32_t vergangen = uhr_.Tickzahl() - start_;  // modulo 2^32
    // The limit in 64 bits: 30000 minutes are 1.8e9 ms, larger values would not fit 32 bits.
    return static_cast<std::uint64_t>(vergangen) > static_cast<std::uint64_t>(maxRechenzeit_) * 60000u;
}

}  // namespace vek
