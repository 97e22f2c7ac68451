#pragma once
// Error numbers of the Romberg integration chains (Neville interpolation and Romberg stages), one set
// per procedure family that integrates.

namespace vek {

// Error numbers reported by one integration chain: a zero denominator in Neville's scheme, and no
// convergence of the Romberg stages. The families other than Fisher's z treat a denominator within
// 1e-9 of 0 as zero.
struct IntegrationsFehler {
    int interpolation;
    int romberg;
    bool nennerToleranz;
};

inline constexpr IntegrationsFehler FehlerFisherZ{11, 12, false};
inline constexpr IntegrationsFehler FehlerNormalitaetstests{19, 20, true};
inline constexpr IntegrationsFehler FehlerNormalverteilungsdialog{21, 22, true};
inline constexpr IntegrationsFehler FehlerBoxCox{23, 24, true};

}  // namespace vek
