#include "kern/numerik/zufall.h"

#include <cmath>

#include "kern/fehler.h"

namespace vek {

double Zufallsgenerator::ZufallGemischt(std::int32_t& startwert) {
    if (startwert < 0) {
        // -startwert in 32-bit arithmetic, so that INT32_MIN wraps as on the platform.
        saat_ = 0u - static_cast<std::uint32_t>(startwert);
        startwert = 1;
        for (int i = 0; i < 97; ++i) Plattformzufall();
        for (double& eintrag : tabelle_) eintrag = Plattformzufall();
        letzter_ = Plattformzufall();
    }
    const double stelle = std::trunc(97.0 * letzter_);
    if (stelle < 0.0 || stelle > 96.0) throw Programmabbruch(Fehlernummer::ZufallTabellenstelle);
    const auto j = static_cast<std::size_t>(stelle);
    letzter_ = tabelle_[j];
    tabelle_[j] = Plattformzufall();
    return letzter_;
}

}  // namespace vek
