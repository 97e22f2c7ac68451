#include <gtest/gtest.h>

#include <thread>

#include "kern/rechnung/rechnung.h"

namespace vek {

// A computation reaches the front end's cancel flag and progress through Rechnung::Limit(), which
// takes its clock and MaxRechenzeit from the input; without a Laufsteuerung it has a flag of its own.
TEST(Rechnung, LimitTeiltDieLaufsteuerungDesAufrufers) {
    FesteUhr uhr({}, 100u);
    Laufsteuerung steuerung;
    Eingabe eingabe;
    eingabe.Zeit = &uhr;
    eingabe.Optionen.MaxRechenzeit = 2;
    eingabe.Steuerung = &steuerung;
    VorgegebeneAntworten fragen;
    const Verfahren probe{.Name = "Probe", .Fenstertitel = "Probe"};
    Rechnung r(eingabe, fragen, probe);
    Zeitlimit& limit = r.Limit();
    EXPECT_EQ(limit.MaxRechenzeit(), 2u);

    EXPECT_LT(steuerung.Anteil(), 0.0);  // nothing reported yet
    limit.Fortschritt(0.5);
    EXPECT_EQ(steuerung.Anteil(), 0.5);
    limit.Fortschritt(1.5);
    EXPECT_EQ(steuerung.Anteil(), 1.0);

    uhr.Weiter(120000u);
    EXPECT_FALSE(limit.Anhalten());
    std::thread([&steuerung] { steuerung.Abbrechen(); }).join();
    EXPECT_TRUE(limit.Anhalten());
    EXPECT_EQ(limit.Abbruchsatz("Berechnung"), "Berechnung vom Benutzer abgebrochen.");

    eingabe.Steuerung = nullptr;
    Rechnung ohne(eingabe, fragen, probe);
    EXPECT_FALSE(ohne.Limit().Anhalten());  // the cancelled run above is not this one
    ohne.Limit().Abbrechen();
    EXPECT_TRUE(ohne.Limit().Anhalten());
}

}  // namespace vek
