#include "kern/rechnung/rechnung.h"
#include "kern/verfahren/beschreibung/ausreisser.h"
#include "kern/verfahren/beschreibung/box_cox.h"
#include "kern/verfahren/beschreibung/deskriptiv.h"
#include "kern/verfahren/beschreibung/diagramme.h"
#include "kern/verfahren/eine_stichprobe/anpassung.h"
#include "kern/verfahren/eine_stichprobe/normvert.h"
#include "kern/verfahren/eine_stichprobe/t_test_1.h"
#include "kern/verfahren/eine_stichprobe/wilcoxon.h"
#include "kern/verfahren/haeufigkeiten/binomialtest.h"
#include "kern/verfahren/haeufigkeiten/exakt_fisher.h"
#include "kern/verfahren/haeufigkeiten/mehrfeldertafel.h"
#include "kern/verfahren/haeufigkeiten/prozentwerte.h"
#include "kern/verfahren/mehrere_stichproben/anova_a.h"
#include "kern/verfahren/mehrere_stichproben/anova_u.h"
#include "kern/verfahren/mehrere_stichproben/cochran.h"
#include "kern/verfahren/mehrere_stichproben/friedman.h"
#include "kern/verfahren/mehrere_stichproben/kruskal_wallis.h"
#include "kern/verfahren/zusammenhang/korrelation.h"
#include "kern/verfahren/zwei_stichproben/randomisierungstests.h"
#include "kern/verfahren/zwei_stichproben/robuster_rangtest.h"
#include "kern/verfahren/zwei_stichproben/t_test_2.h"
#include "kern/verfahren/zwei_stichproben/u_test.h"
#include "kern/verfahren/zwei_stichproben/wilcoxon_2.h"

namespace vek {

const std::vector<const Verfahren*>& AlleVerfahren() {
    // Each procedure adds its description here.
    static const std::vector<const Verfahren*> alle = {
        &TNormvert::Beschreibung(),   &TWilcoxon_1::Beschreibung(), &TWilcoxon_2::Beschreibung(),
        &TDeskriptiv::Beschreibung(), &TT_Test_1::Beschreibung(),   &TRobust_Rang::Beschreibung(),
        &TU_Test::Beschreibung(),     &TRandom_U::Beschreibung(),   &TRandom_A::Beschreibung(),
        &TAnpassung::Beschreibung(),
        &TDiagramme::Beschreibung(),
        &TBinom::Beschreibung(),
        &TProzentwerte::Beschreibung(),
        &TMeFeld::Beschreibung(),
        &TExaktFisher::Beschreibung(),
        &TT_Test_2_U::Beschreibung(),
        &TT_Test_2_A::Beschreibung(),
        &TOutlier::Beschreibung(),    &TBox_Cox::Beschreibung(),
        &TKruskal::Beschreibung(),
        &TANOVA_U::Beschreibung(),
        &TFried::Beschreibung(),
        &TANOVA_A::Beschreibung(),
        &TCochran::Beschreibung(),
        &TKorrelation::Beschreibung(),
    };
    return alle;
}

}  // namespace vek
