/*
 * Registers the paired Wilcoxon procedure. Its description names two grid columns and the
 * question, level and correction fields. Rechnen reads the pairs and the level, hands them to
 * WilcoxonGepaart and copies its report slots into the result.
 */
#include "kern/verfahren/zwei_stichproben/wilcoxon_2.h"

#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/eine_stichprobe/wilcoxon.h"

namespace vek {

const Verfahren& TWilcoxon_2::Beschreibung() {
    static const Verfahren v{
        .Name = "Wilcoxon_2",
        .Fenstertitel = "Wilcoxon-Test für gepaarte Stichproben",
        .Tabellen = {{.Spalten = 2, .Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2"}}},
        .Felder = {Fragestellungsfeld(), Signifikanzfeld(), WilcoxonKorrekturfeld()},
        .Hilfekontexte = {160, 161, 162},
        .Rechnen = &TWilcoxon_2::Rechnen,
    };
    return v;
}

Ergebnis TWilcoxon_2::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    auto stichproben = r.Paare(1, 2);
    if (!stichproben) return r.Ende();
    const auto alpha = r.Niveau("option1");
    if (!alpha) return r.Ende();

    // The vector carries a leading unused slot, so 11 elements mean n = 10 pairs.
    const int n = static_cast<int>(stichproben->Zeile1.size()) - 1;
    const auto erg = WilcoxonGepaart(*stichproben, n, EinseitigGefragt(r), r.An("Korrektur"), *alpha,
                                     r.Optionen(), r.Format());
    r.Zeilen(erg.Ergebniszeilen, 1, 27);
    return r.Ende();
}

}  // namespace vek
