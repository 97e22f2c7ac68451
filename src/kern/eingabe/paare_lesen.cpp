#include "kern/eingabe/paare_lesen.h"

#include <string>

#include "kern/eingabe/zahl_lesen.h"

namespace vek {

std::optional<Eingabefehler> PaareLesen(const Tabelle& tabelle, int spalte1, int spalte2,
                                        const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                        std::vector<double>& x, std::vector<double>& y) {
    return PaareLesen(tabelle, spalte1, spalte2, format, rueckfragen, x, y, Paarregel{});
}

std::optional<Eingabefehler> PaareLesen(const Tabelle& tabelle, int spalte1, int spalte2,
                                        const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                        std::vector<double>& x, std::vector<double>& y,
                                        const Paarregel& regel) {
    x.clear();
    y.clear();
    const auto gefuellt = [&](int spalte, int zeile) { return !tabelle.Zelle(spalte, zeile).empty(); };
    int n = 0;
    while (n < tabelle.Zeilen() && gefuellt(spalte1, n + 1) && gefuellt(spalte2, n + 1)) ++n;
    const std::string nurDieErsten =
        "\n\rEs werden nur die ersten " + std::to_string(n) + " Werte berücksichtigt.";
    if (n < tabelle.Zeilen() && (gefuellt(spalte1, n + 1) || gefuellt(spalte2, n + 1))) {
        rueckfragen.Hinweis(regel.Ungleich + nurDieErsten);
    } else {
        bool weiter = false;
        for (int zeile = n + 2; zeile <= tabelle.Zeilen() && !weiter; ++zeile)
            weiter = gefuellt(spalte1, zeile) || gefuellt(spalte2, zeile);
        if (weiter) rueckfragen.Hinweis(regel.Luecke + nurDieErsten);
    }
    if (n < regel.Mindestzahl) return Eingabefehler{regel.ZuWenig, SeiteDaten};
    x.assign(static_cast<std::size_t>(n) + 1, 0.0);
    y.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int zeile = 1; zeile <= n; ++zeile) {
        const auto a = ZahlLesen(tabelle.Zelle(spalte1, zeile), format);
        const auto b = ZahlLesen(tabelle.Zelle(spalte2, zeile), format);
        if (!a || !b) {
            x.clear();
            y.clear();
            return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten};
        }
        x[static_cast<std::size_t>(zeile)] = *a;
        y[static_cast<std::size_t>(zeile)] = *b;
    }
    return std::nullopt;
}

}  // namespace vek
