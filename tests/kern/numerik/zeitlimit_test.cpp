#include "kern/numerik/zeitlimit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vek {

TEST(Zeitlimit, GrenzeUndUeberlaufDerTickzahl) {
    struct Fall {
        std::uint32_t start;
        std::uint32_t minuten;
        std::uint32_t weiter;
        bool ueber;
    };
    const Fall faelle[] = {
        {1000u, 1u, 60000u, false},  // exactly the limit is not more than it
        {1000u, 1u, 60001u, true},
        {4294967000u, 1u, 60000u, false},  // the tick counter wraps during the run
        {4294967000u, 1u, 60001u, true},
        {4294967295u, 2u, 120001u, true},
        {0u, 30000u, 1800000000u, false},  // "unbegrenzt" is 30000 minutes, not special
        {0u, 30000u, 1800000001u, true},
        {5u, 100000u, 4294967295u, false},  // a limit beyond 32 bits of milliseconds never passes
    };
    for (const auto& f : faelle) {
        FesteUhr uhr({}, f.start);
        Zeitlimit limit(uhr, f.minuten);
        uhr.Weiter(f.weiter);
        EXPECT_EQ(limit.ZeitUeberschritten(), f.ueber) << f.start << " +" << f.weiter;
        EXPECT_EQ(limit.Anhalten(), f.ueber);
    }
}

TEST(Zeitlimit, StartzeitSetztNeuUndAbbruchHaeltAn) {
    FesteUhr uhr({}, 0u);
    Zeitlimit limit(uhr, 1u);
    uhr.Weiter(90000u);
    EXPECT_TRUE(limit.ZeitUeberschritten());
    limit.Startzeit();
    EXPECT_FALSE(limit.ZeitUeberschritten());
    EXPECT_FALSE(limit.Anhalten());
    limit.Fortschritt(0.25);
    EXPECT_EQ(limit.Anteil(), 0.25);
    limit.Abbrechen();
    EXPECT_TRUE(limit.Abgebrochen());
    EXPECT_TRUE(limit.Anhalten());
    EXPECT_FALSE(limit.ZeitUeberschritten());  // a cancel is not reported as a time-out
}

// The early-stop sentence names the reason of the first stop that Anhalten() reported; a new phase
// (Startzeit) forgets a time-out but never a cancel.
TEST(Zeitlimit, AbbruchsatzNachDemErstenGrund) {
    struct Fall {
        const char* name;
        bool zeitVorher, abbrechen, zeitNachher, neuePhase;
        bool vomBenutzer;
    };
    const Fall faelle[] = {
        {"Zeit", true, false, false, false, false},
        {"Benutzer", false, true, false, false, true},
        {"Zeit, dann Abbrechen", true, true, false, false, false},
        {"Abbrechen, dann Zeit", false, true, true, false, true},
        {"Zeit, neue Phase, Abbrechen", true, true, false, true, true},
    };
    for (const auto& f : faelle) {
        FesteUhr uhr({}, 7u);
        Zeitlimit limit(uhr, 3u);
        if (f.zeitVorher) uhr.Weiter(180001u);
        if (f.abbrechen && !f.zeitVorher) limit.Abbrechen();
        EXPECT_TRUE(limit.Anhalten()) << f.name;
        if (f.neuePhase) {
            limit.Startzeit();
            EXPECT_FALSE(limit.Anhalten()) << f.name;
        }
        if (f.abbrechen && f.zeitVorher) limit.Abbrechen();
        if (f.zeitNachher) uhr.Weiter(180001u);
        EXPECT_TRUE(limit.Anhalten()) << f.name;
        EXPECT_EQ(limit.VomBenutzer(), f.vomBenutzer) << f.name;
        EXPECT_EQ(limit.Abbruchsatz("Exakte Berechnung"),
                  f.vomBenutzer ? "Exakte Berechnung vom Benutzer abgebrochen."
                                : "Exakte Berechnung wegen Zeitüberschreitung nach 3 Minuten abgebrochen.")
            << f.name;
    }
}

}  // namespace vek
