#include "kern/eingabe/auswahl.h"

namespace vek {

std::optional<Zellbereich> DatenBereich(const Tabelle& t) {
    std::optional<Zellbereich> b;
    for (int s = 1; s <= t.Spalten(); ++s)
        for (int z = 1; z <= t.Zeilen(); ++z) {
            if (t.Zelle(s, z).empty()) continue;
            if (!b) {
                b = Zellbereich{s, z, s, z};
            } else {
                b->Links = std::min(b->Links, s);
                b->Oben = std::min(b->Oben, z);
                b->Rechts = std::max(b->Rechts, s);
                b->Unten = std::max(b->Unten, z);
            }
        }
    return b;
}

Zelle DatenEckeObenLinks(const Tabelle& t, Zelle cursor) {
    int c = cursor.Spalte, r = cursor.Zeile;
    const int bis = c;
    for (int k = 1; k <= bis; ++k)
        for (int z = 1; z <= t.Zeilen(); ++z)
            if (!t.Zelle(k, z).empty()) {
                c = std::min(c, k);
                r = std::min(r, z);
                break;
            }
    for (int k = c + 1; k <= t.Spalten(); ++k)
        for (int z = 1; z <= r; ++z)
            if (!t.Zelle(k, z).empty()) {
                r = z;
                break;
            }
    return {c, r};
}

Zelle DatenEckeUntenRechts(const Tabelle& t, Zelle cursor) {
    int c = cursor.Spalte, r = cursor.Zeile;
    const int bis = c;
    for (int k = t.Spalten(); k >= bis; --k)
        for (int z = t.Zeilen(); z >= 1; --z)
            if (!t.Zelle(k, z).empty()) {
                c = std::max(c, k);
                r = std::max(r, z);
                break;
            }
    for (int k = c - 1; k >= 1; --k)
        for (int z = t.Zeilen(); z >= r; --z)
            if (!t.Zelle(k, z).empty()) {
                r = z;
                break;
            }
    return {c, r};
}

void BereichLeeren(Tabelle& t, Zellbereich b) {
    for (int s = std::max(b.Links, 1); s <= std::min(b.Rechts, t.Spalten()); ++s)
        for (int z = std::max(b.Oben, 1); z <= std::min(b.Unten, t.Zeilen()); ++z) t.Setzen(s, z, {});
}

bool TabelleLeeren(Tabelle& t, bool zeigeWarnungen, Rueckfragen& fragen) {
    if (t.Leer()) return true;
    if (zeigeWarnungen && !fragen.FrageOkAbbrechen(Meldungsart::Warnung, "Vorhandene Daten werden gelöscht!"))
        return false;
    BereichLeeren(t, {1, 1, t.Spalten(), t.Zeilen()});
    return true;
}

bool DatenVerwerfenPruefen(const Tabelle& t, bool zeigeWarnungen, Rueckfragen& fragen) {
    if (t.Leer() || !zeigeWarnungen) return true;
    return fragen.FrageOkAbbrechen(
        Meldungsart::Warnung,
        "Vorhandene Daten werden gelöscht!\n\r(Alternative: Speichern oder Ins Clipboard kopieren)");
}

}  // namespace vek
