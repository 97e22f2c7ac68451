#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"

#include <string>

#include "kern/eingabe/spalte_lesen.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/sortieren.h"

namespace vek {

std::optional<Eingabefehler> ProbenZaehlen(const Tabelle& tabelle, Rueckfragen& rueckfragen,
                                           std::vector<int>& groessen) {
    groessen.clear();
    int k = 0;
    for (int j = 1; j <= tabelle.Spalten(); ++j)
        for (int i = 1; i <= tabelle.Zeilen() && k < j; ++i)
            if (!tabelle.Zelle(j, i).empty()) k = j;
    for (int j = 1; j <= k; ++j) {
        const std::string nummer = "Die " + std::to_string(j) + ". Stichprobe enthält ";
        bool luecke = false;
        const int n = SpaltenLaenge(tabelle, j, &luecke);
        if (n == 0) {
            groessen.clear();
            return Eingabefehler{nummer + "keine Daten!", SeiteDaten};
        }
        if (luecke)
            rueckfragen.Hinweis(nummer + "mindestens ein leeres Feld.\n\rEs werden nur die ersten " +
                                std::to_string(n) + " Werte berücksichtigt.");
        groessen.push_back(n);
    }
    return std::nullopt;
}

std::optional<Eingabefehler> ProbenUmwandeln(const Tabelle& tabelle, const std::vector<int>& groessen,
                                             const Formateinstellungen& format, Mehrstichprobenfeld& feld) {
    feld.Spalten.clear();
    for (std::size_t j = 0; j < groessen.size(); ++j) {
        std::vector<double> werte(static_cast<std::size_t>(groessen[j]) + 1, 0.0);
        for (int i = 1; i <= groessen[j]; ++i) {
            const auto wert = ZahlLesen(tabelle.Zelle(static_cast<int>(j) + 1, i), format);
            if (!wert) {
                feld.Spalten.clear();
                return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten};
            }
            werte[static_cast<std::size_t>(i)] = *wert;
        }
        feld.Spalten.push_back(std::move(werte));
    }
    return std::nullopt;
}

Tabellenbeschreibung Probentabelle() {
    Tabellenbeschreibung t{.Spalten = 15, .Zeilen = 300};
    for (int j = 1; j <= t.Spalten; ++j) t.Spaltenkoepfe.push_back("Stichprobe " + std::to_string(j));
    return t;
}

std::optional<Mehrstichprobenfeld> ProbenLesen(Rechnung& r, int mindestzahl) {
    const Tabelle& tabelle = r.Daten().Tabellen.at(0);
    std::vector<int> groessen;
    if (const auto fehler = ProbenZaehlen(tabelle, r.Fragen(), groessen)) {
        r.Fehler(*fehler);
        return std::nullopt;
    }
    for (std::size_t j = 0; j < groessen.size(); ++j) {
        if (groessen[j] >= mindestzahl) continue;
        r.Fragen().Hinweis("Die " + std::to_string(j + 1) +
                           ". Stichprobe enthält zu wenig Daten (mindestens " + std::to_string(mindestzahl) +
                           " Werte erforderlich).\n\rEs werden nur die Stichproben davor berücksichtigt.");
        groessen.resize(j);
    }
    if (groessen.size() < 3) {
        r.Fehler({"Zu wenig Stichproben (mindestens 3 erforderlich)!", SeiteDaten});
        return std::nullopt;
    }
    Mehrstichprobenfeld feld;
    if (const auto fehler = ProbenUmwandeln(tabelle, groessen, r.Format(), feld)) {
        r.Fehler(*fehler);
        return std::nullopt;
    }
    return feld;
}

void Stichprobengroessen(Bericht& bericht, const Mehrstichprobenfeld& feld) {
    if (!bericht.Optionen().ZeigeStichprobengroesse) return;
    for (int j = 1; j <= feld.k(); ++j)
        bericht.Zeile("Stichprobengröße n(" + std::to_string(j) + ") = " + std::to_string(feld.n(j)));
    bericht.Leerzeile();
}

void Medianzeilen(Bericht& bericht, const Mehrstichprobenfeld& feld) {
    for (int j = 1; j <= feld.k(); ++j)
        bericht.Zeile("Median der Stichprobe " + std::to_string(j) + " = " +
                      bericht.Pruef(MedianVon(feld.Probe(j))));
    bericht.Leerzeile();
}

}  // namespace vek
