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

}  // namespace vek
