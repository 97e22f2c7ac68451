/*
 * Reads the grid of paired samples as a block matrix. BloeckeZaehlen fixes the number of
 * treatments k and of complete blocks n and reports problems. BloeckeLesen converts exactly those
 * n rows of k columns into numbers, and Blockzahl prints n.
 */
#include "kern/verfahren/mehrere_stichproben/bloecke_lesen.h"

#include <string>
#include <vector>

#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"

namespace vek {

bool BloeckeZaehlen(Rechnung& r, int& k, int& n) {
    const Tabelle& tabelle = r.Daten().Tabellen.at(0);
    k = 0;
    // The inner loop stops once column j is known to hold a value, so k ends as the rightmost
    // column with any non-empty cell.
    for (int j = 1; j <= tabelle.Spalten(); ++j)
        for (int i = 1; i <= tabelle.Zeilen() && k < j; ++i)
            if (!tabelle.Zelle(j, i).empty()) k = j;
    auto voll = [&](int i) {
        for (int j = 1; j <= k; ++j)
            if (tabelle.Zelle(j, i).empty()) return false;
        return true;
    };
    n = 0;
    while (n < tabelle.Zeilen() && voll(n + 1)) ++n;
    bool spaeter = false;
    for (int i = n + 1; i <= tabelle.Zeilen() && !spaeter; ++i)
        for (int j = 1; j <= k && !spaeter; ++j) spaeter = !tabelle.Zelle(j, i).empty();
    if (spaeter)
        r.Fragen().Hinweis("Die " + std::to_string(k) +
                           " Stichproben sind nicht gleich groß.\n\rEs werden nur die ersten " +
                           std::to_string(n) + " Werte berücksichtigt.");
    // The hint above comes before these checks, so it can appear even when the run then stops.
    if (k <= 2) {
        r.Fehler({"Zu wenig Stichproben (mindestens 3 erforderlich)!", SeiteDaten});
        return false;
    }
    if (n <= 1) {
        r.Fehler({"Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!", SeiteDaten});
        return false;
    }
    return true;
}

std::optional<Mehrstichprobenfeld> BloeckeLesen(Rechnung& r) {
    int k = 0, n = 0;
    if (!BloeckeZaehlen(r, k, n)) return std::nullopt;
    Mehrstichprobenfeld feld;
    if (const auto fehler = ProbenUmwandeln(
            r.Daten().Tabellen.at(0), std::vector<int>(static_cast<std::size_t>(k), n), r.Format(), feld)) {
        r.Fehler(*fehler);
        return std::nullopt;
    }
    return feld;
}

void Blockzahl(Bericht& bericht, int n) {
    if (!bericht.Optionen().ZeigeStichprobengroesse) return;
    bericht.Zeile("Stichprobengröße n = " + std::to_string(n));
    bericht.Leerzeile();
}

}  // namespace vek
