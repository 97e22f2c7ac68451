#pragma once
// Error numbers of the Romberg integration chains (Neville interpolation and Romberg stages), one set
// per procedure family that integrates.
#include "kern/fehler.h"

namespace vek {

// Error numbers reported by one integration chain: a zero denominator in Neville's scheme, and no
// convergence of the Romberg stages. The families other than Fisher's z treat a denominator within
// 1e-9 of 0 as zero.
struct IntegrationsFehler {
    Fehlernummer interpolation;
    Fehlernummer romberg;
    bool nennerToleranz;
};

inline constexpr IntegrationsFehler FehlerFisherZ{Fehlernummer::FisherZInterpolation,
                                                  Fehlernummer::FisherZRomberg, false};
inline constexpr IntegrationsFehler FehlerNormalitaetstests{Fehlernummer::NormalitaetstestsInterpolation,
                                                            Fehlernummer::NormalitaetstestsRomberg, true};
inline constexpr IntegrationsFehler FehlerNormalverteilungsdialog{
    Fehlernummer::NormalverteilungsdialogInterpolation, Fehlernummer::NormalverteilungsdialogRomberg, true};
inline constexpr IntegrationsFehler FehlerBoxCox{Fehlernummer::BoxCoxInterpolation,
                                                 Fehlernummer::BoxCoxRomberg, true};

}  // namespace vek
