#include "kern/numerik/spannweite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kern/fehler.h"

namespace vek {

TEST(SpannweiteP, WiePtukeyGitter) {
    // Means 2-20, df 2-1000 and Inf (-1 below), q up to 100 (tests/referenz/spannweite.R): the defining
    // integral by R's integrate within 1e-9, and R's ptukey within 1e-7 wherever ptukey itself is that
    // close to the integral (it is not at df 2 to 5 for large q, nor anywhere at df 2).
    struct Fall {
        int v, r;
        double q, ptukey, integral;
    };
    const Fall faelle[] = {
#include "spannweite_ptukey.inc"
    };
    int mitPtukey = 0;
    for (const auto& f : faelle) {
        const int v = f.v < 0 ? kSpannweiteUnendlich : f.v;
        const double p = SpannweiteP(v, f.r, f.q);
        EXPECT_NEAR(p, f.integral, 1e-9) << f.v << " " << f.r << " " << f.q;
        if (std::fabs(f.ptukey - f.integral) <= 5e-8) {
            EXPECT_NEAR(p, f.ptukey, 1e-7) << f.v << " " << f.r << " " << f.q;
            ++mitPtukey;
        }
    }
    EXPECT_EQ(mitPtukey, 534);
}

TEST(SpannweiteP, EinFreiheitsgradUndKleineP) {
    // ptukey refuses df = 1; for r = 2, Q / sqrt(2) is |t_v|: 2 * pt(-3 / sqrt(2), 1) = 0.280437798008.
    EXPECT_NEAR(SpannweiteP(1, 2, 3), 0.280437798008, 1e-7);
    // AS 190 used the infinite-df value above 120 df (0.0461 here):
    // ptukey(3.36, 3, 121, lower.tail = FALSE) = 0.0496379816598.
    EXPECT_NEAR(SpannweiteP(121, 3, 3.36), 0.0496379816598, 1e-7);
    // AS 190 never went below a floor of about 1e-4; the small tail keeps its digits:
    // 2 * pt(-46.8 / sqrt(2), 9) = 1.03454859091e-10 (ptukey gives 7.2e-10 here).
    EXPECT_NEAR(SpannweiteP(9, 2, 46.8), 1.03454859091e-10, 1e-16);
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
