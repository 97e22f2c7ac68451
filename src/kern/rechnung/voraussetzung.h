#pragma once
// The prerequisite "normal distribution" that many procedures check before they compute: the test
// chosen by the global option StandardNV on one or two samples, the rule that the level must be
// smaller than p, and the report block.
#include <array>
#include <span>
#include <string>

#include "kern/bericht/bericht.h"
#include "kern/bericht/entscheidung.h"

namespace vek {

// The outcome of the normality test of one sample.
struct Normalitaetsbefund {
    double p = 0;
    bool kolmogorovSmirnov = false;  // the p comes from the Kolmogorov-Smirnov test
};

// Kolmogorov-Smirnov with Lilliefors' correction when standardNV = 1, else Shapiro-Wilk (which hands
// over to Kolmogorov-Smirnov where it cannot work), on the n >= 2 values.
Normalitaetsbefund NormalitaetPruefen(std::span<const double> x, int standardNV);

// Fulfilled when the level is smaller than p; p equal to the level is not enough.
inline bool VoraussetzungErfuellt(double p, double niveau) { return niveau < p; }

// The header line of the block, one for each outcome; the procedure chooses the wording.
struct Voraussetzungskopf {
    std::string erfuellt;
    std::string nichtErfuellt;
};
inline const Voraussetzungskopf NormalverteilungKopf{"Voraussetzung Normalverteilung ist erfüllt:",
                                                     "Voraussetzung Normalverteilung ist nicht erfüllt:"};
inline const Voraussetzungskopf ZweiStichprobenKopf{
    "Voraussetzung univariate Normalverteilung ist für beide Stichproben erfüllt:",
    "Voraussetzung univariate Normalverteilung ist nicht erfüllt:"};

// The test's name and its "p = " line (with the level as typed), for procedures that word the rest
// of the block themselves.
void Normalitaetszeilen(Bericht& bericht, const Normalitaetsbefund& befund, const Signifikanzniveau& niveau);

// Checks one sample, writes header, test name, "p = " line (with the level as typed) and an empty line
// into the report, and tells whether the prerequisite is fulfilled.
bool VoraussetzungNormalverteilung(Bericht& bericht, std::span<const double> x,
                                   const Signifikanzniveau& niveau,
                                   const Voraussetzungskopf& kopf = NormalverteilungKopf);

// Two samples: fulfilled when it is for both; one header, then test name and "p(1) = " / "p(2) = " per
// sample, then an empty line. `jeStichprobe`, when given, receives the outcome of each sample.
bool VoraussetzungNormalverteilung(Bericht& bericht, std::span<const double> x1, std::span<const double> x2,
                                   const Signifikanzniveau& niveau,
                                   const Voraussetzungskopf& kopf = ZweiStichprobenKopf,
                                   std::array<bool, 2>* jeStichprobe = nullptr);

}  // namespace vek
