#include "kern/verfahren/rechnung.h"

namespace vek {

const std::vector<const Verfahren*>& AlleVerfahren() {
    // Each procedure adds its description here.
    static const std::vector<const Verfahren*> alle = {};
    return alle;
}

}  // namespace vek
