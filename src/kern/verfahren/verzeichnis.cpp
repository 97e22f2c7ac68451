#include "kern/verfahren/normvert.h"
#include "kern/verfahren/rechnung.h"

namespace vek {

const std::vector<const Verfahren*>& AlleVerfahren() {
    // Each procedure adds its description here.
    static const std::vector<const Verfahren*> alle = {
        &TNormvert::Beschreibung(),
    };
    return alle;
}

}  // namespace vek
