#include "kern/verfahren/deskriptiv.h"
#include "kern/verfahren/normvert.h"
#include "kern/verfahren/rechnung.h"
#include "kern/verfahren/t_test_1.h"
#include "kern/verfahren/wilcoxon.h"

namespace vek {

const std::vector<const Verfahren*>& AlleVerfahren() {
    // Each procedure adds its description here.
    static const std::vector<const Verfahren*> alle = {
        &TNormvert::Beschreibung(),
        &TWilcoxon_1::Beschreibung(),
        &TWilcoxon_2::Beschreibung(),
        &TDeskriptiv::Beschreibung(),
        &TT_Test_1::Beschreibung(),
    };
    return alle;
}

}  // namespace vek
