#include "kern/verfahren/zwei_stichproben/wilcoxon_2.h"

#include "kern/verfahren/eine_stichprobe/wilcoxon.h"

namespace vek {

const Verfahren& TWilcoxon_2::Beschreibung() {
    static const Verfahren v{
        "Wilcoxon_2",
        "Wilcoxon-Test für gepaarte Stichproben",
        {{2, 1000, {"Stichprobe 1", "Stichprobe 2"}}},
        {WilcoxonFelder().Fragestellung, WilcoxonFelder().Niveau, WilcoxonFelder().Korrektur},
        {160, 161, 162},
        &TWilcoxon_2::Rechnen};
    return v;
}

Ergebnis TWilcoxon_2::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, "Wilcoxon-Test für gepaarte Stichproben");
    auto stichproben = r.Paare(1, 2);
    if (!stichproben) return r.Ende();
    const auto alpha = r.Niveau("option1", "Signifikanzniveau");
    if (!alpha) return r.Ende();

    const int n = static_cast<int>(stichproben->Zeile1.size()) - 1;
    const auto erg = WilcoxonGepaart(*stichproben, n, eingabe.Optionsfelder.Index("Fragestellung") == 0,
                                     eingabe.Optionsfelder.An("Korrektur"), *alpha, r.Optionen(), r.Format());
    r.Zeilen(erg.Ergebniszeilen, 1, 27);
    return r.Ende();
}

}  // namespace vek
