// Brown-Forsythe test against R, its reserved results, zero within-group spread and the report block.
#include "kern/numerik/varianzgleichheit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vek {
namespace {

using Gruppen = std::vector<std::vector<double>>;

struct Fall {
    const char* name;
    Gruppen gruppen;
    double F, df2, p;
    bool korrigiert;
};

// Data: set.seed(1); groups of round(rnorm(n, m, s), 1) (listed as drawn). Reference computed with
//   bf <- function(gr) { g <- factor(rep(seq_along(gr), lengths(gr))); x <- unlist(gr);
//     z <- abs(x - ave(x, g, FUN = median)); F <- anova(lm(z ~ g))$"F value"[1];
//     ss <- tapply(z, g, function(v) sum((v - mean(v))^2)); n <- lengths(gr); k <- length(gr);
//     korr <- sum(n < 20) >= 2; df2 <- if (korr) sum(ss)^2 / sum(ss^2 / (n - 1)) else sum(n) - k;
//     c(F, df2, pf(F, k - 1, df2, lower.tail = FALSE)) }
// (F equals oneway.test(z ~ g, var.equal = TRUE)$statistic.)
const Fall faelle[] = {
    {"zwei kleine Gruppen: Satterthwaite",
     {{4.4, 5.2, 4.2, 6.6, 5.3, 4.2, 5.5, 5.7, 5.6, 4.7}, {9.5, 6.2, 3.1, -1.6, 8.4, 4.9, 5, 7.8, 7.5, 6.8}},
     4.9271102607421273,
     9.7012840246990333,
     0.051512435465151087,
     true},
    {"25 und 10 Werte: N - k",
     {{1.8,  1.6,  0.1,  -4,   1.2,  -0.1, -0.3, -2.9, -1,   0.8, 2.7, -0.2, 0.8,
       -0.1, -2.8, -0.8, -0.8, -0.1, 2.2,  1.5,  -0.3, -0.5, 1.4, 1.1, -1.4},
      {0.3, 1.4, 1.8, 0.9, 1.9, 1.4, 0.4, 1.3, -0.1, 2.4}},
     2.9043901065580902,
     33,
     0.09773863604340835,
     false},
    {"5, 8 und 30 Werte, gerade Anzahl mit Mittel der Mitte",
     {{2, -0.4, -1, 0.6, -0.1},
      {4.8, -0.1, 1.4, 0.1, -1.5, 0.4, -3.6, 2.9},
      {0.2,  3.3, 0.7, -1.1, 0.9,  -1.4, -1.9, 0.4,  -0.7, 0,   0.1, -0.9, -0.9, -0.2, 1.8,
       -2.3, 0.9, 0.5, 1.6,  -0.5, 0.6,  0.4,  -0.8, 1.8,  1.7, 1.1, 2.4,  0.8,  -1.9, -0.9}},
     2.1507689413215441,
     23.19281660984781,
     0.13904039639683841,
     true},
    {"30, 24 und 6 Werte: nur eine kleine Gruppe",
     {{-1.2, -0.5, -0.6, 0,    -0.9, 0.2, -0.7, 1.8,  0.7, 0.9,  0.4,  1.7,  -0.6, -0.5, 1.4,
       -0.7, -0.2, -0.4, -0.3, -0.3, 0.5, -0.2, -0.5, 1.3, -0.2, -0.2, -0.1, 0.7,  -0.1, 0},
      {-0.7, -0.3, 0.1,  -0.6, 0.5,  -1.5, 0.3, -1.5, -0.3, -0.5, -0.7, -0.1,
       -1.9, 1.2,  -1.7, -0.5, -1.1, -0.8, 2.1, 0,    -1.3, -1.6, 0.5,  0},
      {-1, -2.8, -4.5, -3.2, 3, -1.9}},
     5.8167372881355943,
     57,
     0.0050252514287196437,
     false},
};

TEST(BrownForsythe, GegenR) {
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Gruppen g = f.gruppen;
        bool korrigiert = !f.korrigiert;
        BrownForsytheStatistik s;
        const long double p = BrownForsythe(g, korrigiert, &s);
        EXPECT_EQ(korrigiert, f.korrigiert);
        // F and df2 are plain sums in extended precision.
        EXPECT_NEAR(static_cast<double>(s.F), f.F, 1e-12 * f.F);
        EXPECT_NEAR(static_cast<double>(s.df2), f.df2, 1e-12 * f.df2);
        EXPECT_EQ(s.df1, static_cast<long double>(f.gruppen.size() - 1));
        // The incomplete beta continued fraction stops at a relative change of 3e-7.
        EXPECT_NEAR(static_cast<double>(p), f.p, 1e-6 * f.p);
        // The work matrix is left sorted group by group.
        for (std::size_t j = 0; j < g.size(); ++j) {
            auto sortiert = f.gruppen[j];
            std::sort(sortiert.begin(), sortiert.end());
            EXPECT_EQ(g[j], sortiert);
        }
    }
}

TEST(BrownForsythe, ReservierteWerteUndNullnenner) {
    struct Sonderfall {
        const char* name;
        Gruppen gruppen;
        long double p;
    };
    const Sonderfall sonderfaelle[] = {
        {"keine Gruppe mit mehr als 2 Werten", {{1, 5}, {2, 9}}, 999.0L},
        {"auch ohne Streuung zuerst 999", {{3, 3}, {4, 4}}, 999.0L},
        {"keine Streuung", {{4, 4, 4}, {7, 7, 7}}, 1.0L},
        // Absolute deviations 1, 1, 1, 1 in both groups: no within-group sum, equal spreads.
        {"SSW = 0, gleiche Streuung", {{1, 1, 3, 3}, {5, 5, 7, 7}}, 1.0L},
        // Deviations 1 in one group, 0 in the other: the spreads differ without any overlap.
        {"SSW = 0, verschiedene Streuung", {{1, 1, 3, 3}, {5, 5, 5, 5}}, 0.0L},
        // Deviations of 0.1 and 0.3 whose means are not exact in binary: rounding noise only.
        {"SSW = 0 bis auf Rundung", {{0.1, 0.1, 0.3, 0.3}, {0.5, 0.5, 0.7, 0.7}, {1.1, 1.1, 1.3, 1.3}}, 1.0L},
    };
    for (const auto& f : sonderfaelle) {
        SCOPED_TRACE(f.name);
        Gruppen g = f.gruppen;
        bool korrigiert = true;
        EXPECT_EQ(BrownForsythe(g, korrigiert), f.p);
        EXPECT_FALSE(korrigiert && f.p == 999.0L);
    }
}

TEST(BrownForsythe, Berichtsblock) {
    const VarianzgleichheitTexte ttest{.folge = "     Es wird der t-Test für ungleiche Varianzen verwendet."};
    EXPECT_TRUE(VarianzgleichheitGegeben(0.2L, 0.1));
    EXPECT_FALSE(VarianzgleichheitGegeben(0.1L, 0.1));
    EXPECT_FALSE(VarianzgleichheitGegeben(999.0L, 0.1));

    using Zeilen = std::vector<std::string>;
    EXPECT_EQ(
        VarianzgleichheitBlock(0.2L, true, true, "0,2000", "0,1", ttest),
        (Zeilen{"Varianzgleichheit ist gegeben:", "     Brown-Forsythe-Test (mit Satterthwaite Korrektur)",
                "     p = 0,2000 bei einem Signifikanzniveau von 0,1"}));
    EXPECT_EQ(VarianzgleichheitBlock(0.01L, false, false, "0,0100", "0,05", ttest),
              (Zeilen{"Varianzgleichheit ist nicht gegeben:", "     Brown-Forsythe-Test",
                      "     p = 0,0100 bei einem Signifikanzniveau von 0,05"}));
    EXPECT_EQ(VarianzgleichheitBlock(999.0L, false, false, "", "0,05", ttest),
              (Zeilen{"Kriterium Varianzgleichheit kann nicht überprüft werden:",
                      "     Stichprobenumfänge für Brown-Forsythe-Test zu gering.",
                      "     Es wird der t-Test für ungleiche Varianzen verwendet."}));
}

}  // namespace
}  // namespace vek
