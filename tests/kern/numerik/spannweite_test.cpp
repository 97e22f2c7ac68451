#include "kern/numerik/spannweite.h"

#include <gtest/gtest.h>

#include "kern/fehler.h"

namespace vek {

TEST(SpannweiteP, WiePtukey) {
    // R 4.x: ptukey(q, nmeans = r, df = v, lower.tail = FALSE); AS 190 treats v > 120 as infinite, so
    // those rows use df = Inf. For r = 2 (and v = 1, which ptukey refuses) Q / sqrt(2) is |t_v|:
    // 2 * pt(-q / sqrt(2), v). AS 190 drops nodes below 3e-5 and rows below 1e-4, which leaves its lower
    // tail short by up to about 2.5e-4 (most for small v): tolerance 3e-4 absolute.
    struct Fall {
        int v, r;
        double q, p;
    };
    const Fall faelle[] = {
        {1, 2, 3, 0.280437798},        {4, 2, 1, 0.5185185185},       {30, 2, 2.888, 0.05001557989},
        {2, 3, 5, 0.1274234027},       {5, 3, 3.5, 0.1192729424},     {10, 4, 4.33, 0.04980829124},
        {20, 5, 2, 0.6260775124},      {60, 10, 4.65, 0.04966004753}, {120, 3, 3.36, 0.0496679049},
        {121, 3, 3.36, 0.04606495021}, {1000, 6, 4, 0.0530761157},    {3, 20, 8, 0.1234424495},
        {10, 3, 0.5, 0.9338641722},    {15, 8, 6, 0.01240324573},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(SpannweiteP(f.v, f.r, f.q), f.p, 3e-4) << f.v << " " << f.r << " " << f.q;
}

TEST(SpannweiteP, NichtpositivesQUndFehler25) {
    EXPECT_EQ(SpannweiteP(0, 1, 0), 1.0);  // q <= 0: 1 before any check
    EXPECT_EQ(SpannweiteP(5, 3, -2), 1.0);
    struct Fall {
        int v, r;
    };
    for (const Fall f : {Fall{0, 3}, Fall{5, 1}}) {
        try {
            SpannweiteP(f.v, f.r, 1.0);
            ADD_FAILURE() << f.v << " " << f.r;
        } catch (const Programmabbruch& e) {
            EXPECT_EQ(e.Nummer(), 25);
        }
    }
}

}  // namespace vek
