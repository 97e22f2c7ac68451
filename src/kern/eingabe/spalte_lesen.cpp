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

namespace {

// Steps 1 and 2 of the rule: the count, and the information box when values follow a gap.
int Zaehlen(const Tabelle& tabelle, int spalte, const std::string& lueckenSatz, Rueckfragen& rueckfragen) {
    bool luecke = false;
    const int n = SpaltenLaenge(tabelle, spalte, &luecke);
    if (luecke)
        rueckfragen.Hinweis(lueckenSatz + "\n\rEs werden nur die ersten " + std::to_string(n) +
                            " Werte berücksichtigt.");
    return n;
}

// Step 4: cells 1..n converted; false at the first cell that is not a number.
bool Umwandeln(const Tabelle& tabelle, int spalte, int n, const Formateinstellungen& format,
               std::vector<double>& werte) {
    werte.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int zeile = 1; zeile <= n; ++zeile) {
        const auto wert = ZahlLesen(tabelle.Zelle(spalte, zeile), format);
        if (!wert) {
            werte.clear();
            return false;
        }
        werte[static_cast<std::size_t>(zeile)] = *wert;
    }
    return true;
}

const Eingabefehler Datenformat{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten};

}  // namespace

std::optional<Eingabefehler> SpalteLesen(const Tabelle& tabelle, int spalte, const Spaltenregel& regel,
                                         const Formateinstellungen& format, Rueckfragen& rueckfragen,
                                         std::vector<double>& werte) {
    werte.clear();
    const int n = Zaehlen(tabelle, spalte, regel.LueckenSatz, rueckfragen);
    if (n < regel.Mindestzahl) return Eingabefehler{regel.ZuWenig, SeiteDaten};
    if (!Umwandeln(tabelle, spalte, n, format, werte)) return Datenformat;
    return std::nullopt;
}

std::optional<Eingabefehler> ZweiSpaltenLesen(const Tabelle& tabelle, int spalte1, int spalte2,
                                              int mindestzahl, const Formateinstellungen& format,
                                              Rueckfragen& rueckfragen, std::vector<double>& x,
                                              std::vector<double>& y) {
    x.clear();
    y.clear();
    const int n1 =
        Zaehlen(tabelle, spalte1, "Die erste Stichprobe enthält mindestens ein leeres Feld.", rueckfragen);
    const int n2 =
        Zaehlen(tabelle, spalte2, "Die zweite Stichprobe enthält mindestens ein leeres Feld.", rueckfragen);
    if (n1 < mindestzahl || n2 < mindestzahl)
        return Eingabefehler{"Zu wenig Daten (mindestens " + std::to_string(mindestzahl) +
                                 " Werte pro Stichprobe erforderlich)!",
                             SeiteDaten};
    if (!Umwandeln(tabelle, spalte1, n1, format, x) || !Umwandeln(tabelle, spalte2, n2, format, y)) {
        x.clear();
        y.clear();
        return Datenformat;
    }
    return std::nullopt;
}

}  // namespace vek
