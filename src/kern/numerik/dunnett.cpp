#include "kern/numerik/dunnett.h"

#include <cmath>
#include <numbers>

#include "kern/fehler.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/normal_quantil.h"

namespace vek {

namespace {

using Lang = long double;

constexpr Lang klein = 1e-10L;         // a Simpson difference below this is accepted
constexpr Lang kleinProdukt = 1e-13L;  // products of probabilities below this count as 0
constexpr Lang breiteMin = 1e-7L;      // no bisection below this half width
constexpr int stufenMax = 21;          // ... nor beyond this level
constexpr Lang intervall = 0.24L;
constexpr int auswertungenMax = 800;

// The integrand of AS 251 for k identical variates with coefficient b = sqrt(0.5) and limits -a, a:
// with u = z*sqrt(2) (z scaled so that the weight is exp(-z^2)/sqrt(pi)), each variate contributes
// Phi(a/sqrt(1-b^2) - b*sqrt(2)/sqrt(1-b^2)*z) + Phi(a/sqrt(1-b^2) + b*sqrt(2)/sqrt(1-b^2)*z) - 1, the
// same at z and -z; the product over the k variates is formed step by step, dropping to 0 below 1e-13.
class Produktintegrand {
public:
    Produktintegrand(int k, Lang a) : k_(k), a_(a / std::sqrt(0.5L)) {}

    // The integrand at z; funktion receives the product part (before the weight).
    Lang operator()(Lang z, Lang& funktion) {
        ++auswertungen_;
        const Lang bz = std::numbers::sqrt2_v<Lang> * z;
        const Lang einzeln = static_cast<Lang>(NormalVerteilung(static_cast<double>(a_ - bz))) +
                             NormalVerteilung(static_cast<double>(a_ + bz)) - 1.0L;
        Lang produkt = 1.0L;
        for (int i = 0; i < k_; ++i) {
            produkt *= einzeln;
            if (produkt <= kleinProdukt) produkt = 0.0L;
        }
        funktion = produkt + produkt;  // at z and at -z
        return funktion * std::exp(-z * z) / std::sqrt(std::numbers::pi_v<Lang>);
    }
    Lang operator()(Lang z) {
        Lang funktion;
        return (*this)(z, funktion);
    }
    int Auswertungen() const { return auswertungen_; }

private:
    int k_;
    Lang a_;
    int auswertungen_ = 0;
};

// Adaptive Simpson on [start, start + breite] at level stufe, given the integrand at both ends and the
// middle and the Simpson value over the whole interval. Accepted pieces add their error estimate to
// fehler. Once the evaluation budget is spent or the interval becomes too narrow, halt is set and every
// later piece is accepted as it is (the fault of AS 251 stays set).
struct Simpson {
    Produktintegrand& f;
    Lang el;  // error allowance of the current interval of width 0.24
    bool halt = false;

    Lang Teile(Lang start, Lang breite, int stufe, Lang fLinks, Lang fMitte, Lang fRechts, Lang ganz,
               Lang& fehler) {
        const Lang dx = breite / 2.0L;
        const Lang gewicht = dx / 6.0L;
        const Lang f2 = f(start + dx / 2.0L);
        const Lang links = gewicht * (fLinks + 4.0L * f2 + fMitte);
        const Lang f4 = f(start + 1.5L * dx);
        const Lang rechts = gewicht * (fMitte + 4.0L * f4 + fRechts);
        const Lang summe = links + rechts;
        const Lang abweichung = std::fabs(ganz - summe);
        const Lang erlaubt = el / std::ldexp(1.0L, stufe - 1);
        bool annehmen = abweichung <= erlaubt || abweichung < klein;
        if (!annehmen) {
            if (f.Auswertungen() >= auswertungenMax || std::fabs(dx) <= breiteMin || stufe > stufenMax)
                halt = true;
            annehmen = halt;
        }
        if (annehmen) {
            fehler += abweichung;
            return summe;
        }
        const Lang l = Teile(start, dx, stufe + 1, fLinks, f2, fMitte, links, fehler);
        const Lang r = Teile(start + dx, dx, stufe + 1, fMitte, f4, fRechts, rechts, fehler);
        return r + l;
    }
};

}  // namespace

double DunnettP(int k, double d, double fehlerschranke) {
    const Lang a = std::fabs(static_cast<Lang>(d));
    // Equal limits: AS 251 reports a fault with probability 0.
    if (a == 0.0L || k < 1) return 1.0;

    const Lang eps = fehlerschranke;
    const Lang eps2 = eps * 0.1L * 0.5L;  // share of the error bound for the cut tail
    int fehlercode = 0;
    const Lang zOben = -static_cast<Lang>(NormalQuantil7(static_cast<double>(eps2), fehlercode)) /
                       std::numbers::sqrt2_v<Lang>;
    if (fehlercode != 0) throw Programmabbruch(Fehlernummer::DunnettNormalQuantil);

    Produktintegrand f(k, a);
    Lang funktion0;
    Lang teil0 = f(0.0L, funktion0);
    const int intervalle = static_cast<int>(zOben / intervall) + 1;
    const Lang el1 = (eps - eps2) / intervalle;
    Simpson simpson{f, el1};

    Lang wahrscheinlichkeit = 0.0L, schranke = 0.0L;
    Lang z = 0.0L;
    for (;;) {
        const Lang fMitte = f(z + 0.5L * intervall);
        const Lang z5 = z + intervall;
        Lang funktion2;
        const Lang teil2 = f(z5, funktion2);
        const Lang ganz = intervall / 6.0L * (teil0 + 4.0L * fMitte + teil2);
        Lang fehler = 0.0L;
        wahrscheinlichkeit += simpson.Teile(z, intervall, 1, teil0, fMitte, teil2, ganz, fehler);
        schranke += fehler;
        // What an interval does not use of its allowance goes to the next one.
        const Lang rest = simpson.el - fehler;
        simpson.el = rest > 0 ? el1 + rest : el1;
        if ((funktion0 > 0 && funktion2 <= funktion0) || (funktion0 < 0 && funktion2 >= funktion0)) {
            const Lang restschwanz =
                std::fabs(funktion2) *
                    NormalVerteilung(static_cast<double>(-std::numbers::sqrt2_v<Lang> * z5)) +
                schranke;
            if (restschwanz <= eps || f.Auswertungen() >= auswertungenMax || z5 >= zOben) break;
        }
        z = z5;
        teil0 = teil2;
        funktion0 = funktion2;
        if (!(z < zOben && f.Auswertungen() < auswertungenMax)) break;
    }
    return static_cast<double>(1.0L - wahrscheinlichkeit);
}

}  // namespace vek
