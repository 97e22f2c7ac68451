#pragma once
// The one exception a numerical routine throws when it cannot go on (a domain error or an iteration
// that does not converge). The frame turns it into the box "Fehler N! Berechnung abgebrochen!" and
// ends the computation, never the program.
#include <stdexcept>
#include <string>

namespace vek {

// The numbers the box shows: one per failing routine and condition. The numbers are what users
// quote, so they never change; there is no 26.
enum class Fehlernummer : int {
    ArcusSinus = 0,                             // ArcusSinus: |x| > 1; its own text (ArcsinAbbruch)
    PotenzNegativeBasis = 1,                    // Potenz: negative base with a non-integral exponent
    KubikwurzelNegativ = 2,                     // Kubikwurzel: negative argument
    ZehnerlogarithmusNichtPositiv = 3,          // Zehnerlogarithmus: argument <= 0
    GammaReiheNegativ = 4,                      // GammaReihe: x < 0
    GammaReiheKonvergiertNicht = 5,             // GammaReihe: no convergence within 100 terms
    GammaKettenbruchKonvergiertNicht = 6,       // GammaKettenbruch: no convergence within 100 iterations
    GammaPArgument = 7,                         // GammaP: x < 0 or a <= 0
    GammaQArgument = 8,                         // GammaQ: x < 0 or a <= 0
    BetaKettenbruchKonvergiertNicht = 9,        // BetaKettenbruch: no convergence within 100 iterations
    BetaIArgument = 10,                         // BetaI: x outside [0, 1]
    FisherZInterpolation = 11,                  // PolynomInterpolation for FisherZP: equal abscissae
    FisherZRomberg = 12,                        // Romberg for FisherZP: no convergence within 20 stages
    ChiQuadratPArgument = 13,                   // ChiQuadratP: x < 0 or df <= 0
    FVerteilungPArgument = 14,                  // FVerteilungP: F < 0, df1 < 1 or df2 < 1
    TVerteilungPFreiheitsgrade = 15,            // TVerteilungP: df < 1
    DunnettNormalQuantil = 16,                  // DunnettP: the normal quantile reports a fault
    FisherZPFreiheitsgrade = 17,                // FisherZP: df1 < 1 or df2 < 1
    ZufallTabellenstelle = 18,                  // ZufallGemischt: table index outside 0..96
    NormalitaetstestsInterpolation = 19,        // the integration chain of the normality tests: as 11
    NormalitaetstestsRomberg = 20,              //   and as 12
    NormalverteilungsdialogInterpolation = 21,  // the chain of the normality dialog: as 11
    NormalverteilungsdialogRomberg = 22,        //   and as 12
    BoxCoxInterpolation = 23,                   // the chain of the Box-Cox transformation: as 11
    BoxCoxRomberg = 24,                         //   and as 12
    SpannweitePArgument = 25,                   // SpannweiteP: v < 1 or r < 2
    LogGammaArgument = 27,                      // LogGamma: x <= 0
    UnvollGammaReiheArgument = 28,  // UnvollGammaReihe: y <= 0, p <= 0 or the leading factor underflows
};

class Programmabbruch : public std::runtime_error {
public:
    // nummer: the failing routine and condition; text: the message the box shows.
    explicit Programmabbruch(Fehlernummer nummer);
    Programmabbruch(Fehlernummer nummer, std::string text);

    int Nummer() const { return static_cast<int>(nummer_); }
    const std::string& Text() const { return text_; }

private:
    Fehlernummer nummer_;
    std::string text_;
};

// The arcsine of a number outside [-1, 1] has its own text and no number.
Programmabbruch ArcsinAbbruch();

}  // namespace vek
