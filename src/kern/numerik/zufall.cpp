#include "kern/numerik/zufall.h"

#include "kern/fehler.h"

namespace vek {

void Zufallsgenerator::Neustart(std::int32_t& startwert) {
    // -startwert in 32-bit arithmetic, so that INT32_MIN wraps as on the platform.
    saat_ = 0u - static_cast<std::uint32_t>(startwert);
    startwert = 1;
    for (int i = 0; i < 97; ++i) Plattformzufall();
    for (double& eintrag : tabelle_) eintrag = Plattformzufall();
    letzter_ = Plattformzufall();
}

void Zufallsgenerator::Tabellenfehler() { throw Programmabbruch(Fehlernummer::ZufallTabellenstelle); }

}  // namespace vek
