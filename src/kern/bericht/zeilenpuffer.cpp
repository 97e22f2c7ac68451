#include "kern/bericht/zeilenpuffer.h"

namespace vek {

void Zeilenpuffer::Anhaengen(std::vector<std::string>& ziel, int von, int bis) const {
    for (int nr = von; nr <= bis; ++nr)
        if ((*this)[nr] != Unbenutzt) ziel.push_back((*this)[nr]);
}

}  // namespace vek
