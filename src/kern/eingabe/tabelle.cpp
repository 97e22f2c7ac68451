#include "kern/eingabe/tabelle.h"

namespace vek {

bool Tabelle::Leer() const {
    for (const auto& z : zellen_)
        if (!z.empty()) return false;
    return true;
}

}  // namespace vek
