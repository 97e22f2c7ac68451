#include "kern/eingabe/spalte_lesen.h"

#include "kern/eingabe/zahl_lesen.h"

namespace vek {

int SpaltenLaenge(const Tabelle& tabelle, int spalte, bool* luecke) {
    int n = 0;
    while (n < tabelle.Zeilen() && !tabelle.Zelle(spalte, n + 1).empty()) ++n;
    if (luecke) {
        *luecke = false;
        for (int zeile = n + 2; zeile <= tabelle.Zeilen() && !*luecke; ++zeile)
            *luecke = !tabelle.Zelle(spalte, zeile).empty();
    }
    return n;
}

std::optional<Eingabefehler> SpalteLesen(const Tabelle& tabelle, int spalte, const Spaltenregel& regel,
                                         const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                         std::vector<double>& werte) {
    werte.clear();
    bool luecke = false;
    const int n = SpaltenLaenge(tabelle, spalte, &luecke);
    if (luecke)
        rueckfragen.Hinweis(regel.LueckenSatz + "\n\rEs werden nur die ersten " + std::to_string(n) +
                            " Werte berücksichtigt.");
    if (n < regel.Mindestzahl) return Eingabefehler{regel.ZuWenig, SeiteDaten};
    werte.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int zeile = 1; zeile <= n; ++zeile) {
        const auto wert = ZahlLesen(tabelle.Zelle(spalte, zeile), format);
        if (!wert) {
            werte.clear();
            return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten};
        }
        werte[static_cast<std::size_t>(zeile)] = *wert;
    }
    return std::nullopt;
}

}  // namespace vek
