#pragma once
// The one exception a numerical routine throws when it cannot go on (a domain error or an iteration
// that does not converge). The frame turns it into the box "Fehler N! Berechnung abgebrochen!" and
// ends the computation, never the program.
#include <stdexcept>
#include <string>

namespace vek {

class Programmabbruch : public std::runtime_error {
public:
    // nummer: the number of the failing routine; text: the message the box shows.
    explicit Programmabbruch(int nummer);
    Programmabbruch(int nummer, std::string text);

    int Nummer() const { return nummer_; }
    const std::string& Text() const { return text_; }

private:
    int nummer_;
    std::string text_;
};

// The arcsine of a number outside [-1, 1] has its own text and no number.
Programmabbruch ArcsinAbbruch();

}  // namespace vek
