#pragma once
// A slow procedure for the tests of long computations (GUI frame and vek-rechnen). Cell (1, 1) of
// its one column holds the number of steps, each about 1 ms; after every step it reports the share
// done, calls `beiSchritt` with the step's number and polls the time limit, and when that says stop
// it writes the early-stop lines the engines write. The cell "frage" asks one Yes/No question
// instead and writes the answer.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "kern/rechnung/rechnung.h"

namespace vek {

// Name, title and grid; LangsameProbe adds the computation.
inline const Verfahren& LangsameBeschreibung() {
    static const Verfahren v{.Name = "Langsam",
                             .Fenstertitel = "Langsame Probe",
                             .Tabellen = {{.Spalten = 1, .Zeilen = 20, .Spaltenkoepfe = {"Stichprobe"}}}};
    return v;
}

inline Verfahren LangsameProbe(std::function<void(int)> beiSchritt = {},
                               std::atomic<bool>* angehalten = nullptr) {
    Verfahren v = LangsameBeschreibung();
    v.Rechnen = [beiSchritt, angehalten](const Eingabe& e, Rueckfragen& fragen) {
        Rechnung r(e, fragen, LangsameBeschreibung());
        const std::string zelle = e.Tabellen[0].Zelle(1, 1);
        if (zelle == "frage") {
            r.Zeile(fragen.FrageJaNein("Weiter?") ? "ja" : "nein");
            return r.Ende();
        }
        const int n = std::stoi(zelle);
        Zeitlimit& limit = r.Limit();
        limit.Startzeit();
        if (angehalten) *angehalten = false;
        for (int i = 1; i <= n; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            limit.Fortschritt(static_cast<double>(i) / n);
            if (beiSchritt) beiSchritt(i);
            if (limit.Anhalten()) {
                if (angehalten) *angehalten = true;
                r.Zeile(limit.Abbruchsatz("Berechnung"));
                r.Zeile("Bislang wurden " + std::to_string(i) + " von " + std::to_string(n) +
                        " Schritten durchgeführt.");
                return r.Ende();
            }
        }
        r.Zeile(std::to_string(n) + " Schritte");
        return r.Ende();
    };
    return v;
}

}  // namespace vek
