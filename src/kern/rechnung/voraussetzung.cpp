#include "kern/rechnung/voraussetzung.h"

#include "kern/numerik/lilliefors.h"
#include "kern/numerik/shapiro_wilk.h"

namespace vek {

Normalitaetsbefund NormalitaetPruefen(std::span<const double> x, int standardNV) {
    Normalitaetsbefund befund;
    long double statistik = 0;
    if (standardNV == 1) {
        befund.p = KolmogorovSmirnovLilliefors(x, statistik);
        befund.kolmogorovSmirnov = true;
    } else {
        befund.p = ShapiroWilk(x, statistik, befund.kolmogorovSmirnov);
    }
    return befund;
}

namespace {

std::string Testname(const Normalitaetsbefund& befund) {
    return befund.kolmogorovSmirnov ? "     Kolmogorov-Smirnov-Anpassungstest (mit Lilliefors Korrektur)"
                                    : "     Shapiro-Wilk-Test";
}

std::string PZeile(const Bericht& bericht, const std::string& name, const Normalitaetsbefund& befund,
                   const Signifikanzniveau& niveau) {
    return "     " + name + " = " + bericht.Irrtum(befund.p) + " bei einem Signifikanzniveau von " +
           niveau.Text;
}

}  // namespace

void Normalitaetszeilen(Bericht& bericht, const Normalitaetsbefund& befund, const Signifikanzniveau& niveau) {
    bericht.Zeile(Testname(befund));
    bericht.Zeile(PZeile(bericht, "p", befund, niveau));
}

bool VoraussetzungNormalverteilung(Bericht& bericht, std::span<const double> x,
                                   const Signifikanzniveau& niveau, const Voraussetzungskopf& kopf) {
    const Normalitaetsbefund befund = NormalitaetPruefen(x, bericht.Optionen().StandardNV);
    const bool erfuellt = VoraussetzungErfuellt(befund.p, niveau.Wert);
    bericht.Zeile(erfuellt ? kopf.erfuellt : kopf.nichtErfuellt);
    Normalitaetszeilen(bericht, befund, niveau);
    bericht.Leerzeile();
    return erfuellt;
}

bool VoraussetzungNormalverteilung(Bericht& bericht, std::span<const double> x1, std::span<const double> x2,
                                   const Signifikanzniveau& niveau, const Voraussetzungskopf& kopf,
                                   std::array<bool, 2>* jeStichprobe) {
    const int standardNV = bericht.Optionen().StandardNV;
    const Normalitaetsbefund befund[2] = {NormalitaetPruefen(x1, standardNV),
                                          NormalitaetPruefen(x2, standardNV)};
    const std::array<bool, 2> je = {VoraussetzungErfuellt(befund[0].p, niveau.Wert),
                                    VoraussetzungErfuellt(befund[1].p, niveau.Wert)};
    if (jeStichprobe) *jeStichprobe = je;
    const bool erfuellt = je[0] && je[1];
    bericht.Zeile(erfuellt ? kopf.erfuellt : kopf.nichtErfuellt);
    for (int s = 0; s < 2; ++s) {
        bericht.Zeile(Testname(befund[s]));
        bericht.Zeile(PZeile(bericht, "p(" + std::to_string(s + 1) + ")", befund[s], niveau));
    }
    bericht.Leerzeile();
    return erfuellt;
}

}  // namespace vek
