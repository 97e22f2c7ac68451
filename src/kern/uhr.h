#pragma once
// Clock passed into every computation: calendar time for the report header, a millisecond tick count
// for time limits. Tests pass a fixed clock; the GUI and the CLI the system clock.
#include <cstdint>

namespace vek {

struct Zeitpunkt {
    int Jahr = 2000, Monat = 1, Tag = 1, Stunde = 0, Minute = 0, Sekunde = 0;
};

class Uhr {
public:
    virtual ~Uhr() = default;
    virtual Zeitpunkt Jetzt() const = 0;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick counter.
    virtual std::uint32_t Tickzahl() const = 0;
};

// The real clock (local time, steady tick count).
class Systemuhr : public Uhr {
public:
    Zeitpunkt Jetzt() const override;
    std::uint32_t Tickzahl() const override;
};

// A clock that stands still unless a test moves it.
class FesteUhr : public Uhr {
public:
    explicit FesteUhr(Zeitpunkt zeit = {}, std::uint32_t tick = 0) : zeit_(zeit), tick_(tick) {}
    Zeitpunkt Jetzt() const override { return zeit_; }
    std::uint32_t Tickzahl() const override { return tick_; }
    void Weiter(std::uint32_t millisekunden) { tick_ += millisekunden; }

private:
    Zeitpunkt zeit_;
    std::uint32_t tick_;
};

}  // namespace vek
