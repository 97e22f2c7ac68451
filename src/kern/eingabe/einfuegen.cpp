#include "kern/eingabe/einfuegen.h"

#include <algorithm>

namespace vek {

Einfuegeplan EinfuegenPlanen(std::string_view text, Zelle start, int spalten, int zeilen) {
    Einfuegeplan plan;
    start.Spalte = std::max(start.Spalte, 1);
    start.Zeile = std::max(start.Zeile, 1);
    plan.Start = start;
    if (start.Spalte > spalten || start.Zeile > zeilen) return plan;

    int spalte = start.Spalte, zeile = start.Zeile;
    auto behalten = [&](std::string_view feld) {
        if (spalte > spalten || zeile > zeilen) {
            if (!feld.empty()) plan.Beschnitten = true;
            return;
        }
        plan.Felder.push_back({{spalte, zeile}, feld});
        plan.RechtesteSpalte = std::max(plan.RechtesteSpalte, spalte);
        plan.LetzteZeile = std::max(plan.LetzteZeile, zeile);
    };

    std::size_t feldanfang = 0, i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch != '\t' && ch != '\n' && ch != '\r') {
            ++i;
            continue;
        }
        behalten(text.substr(feldanfang, i - feldanfang));
        if (ch == '\t') {
            // Counted no further than one past the edge: all that matters there is being beyond it.
            spalte = std::min(spalte, spalten) + 1;
            ++i;
        } else {
            spalte = start.Spalte;
            zeile = std::min(zeile, zeilen) + 1;
            i += ch == '\r' ? 2 : 1;
        }
        if (zeile > zeilen && plan.Beschnitten) return plan;
        feldanfang = std::min(i, text.size());
    }
    if (feldanfang < text.size()) behalten(text.substr(feldanfang));
    return plan;
}

bool UeberschreibtWerte(const Einfuegeplan& plan, const Tabelle& tabelle) {
    for (const auto& f : plan.Felder)
        if (!tabelle.Zelle(f.Ziel.Spalte, f.Ziel.Zeile).empty()) return true;
    return false;
}

Einfuegeergebnis TextEinfuegen(const std::optional<std::string>& text, Tabelle& tabelle, Zellbereich auswahl,
                               bool ausKontextmenue, bool zeigeWarnungen, Rueckfragen& fragen) {
    if (!text) {
        fragen.Fehler("Clipboardinhalt nicht importfähig!");
        return {false, auswahl};
    }
    const Zelle start = ausKontextmenue ? auswahl.UntenRechts() : auswahl.ObenLinks();
    const Einfuegeplan plan = EinfuegenPlanen(*text, start, tabelle.Spalten(), tabelle.Zeilen());
    if (plan.Leer()) return {false, auswahl};
    if (zeigeWarnungen && UeberschreibtWerte(plan, tabelle) &&
        !fragen.FrageOkAbbrechen(Meldungsart::Warnung, "Es werden vorhandene Werte überschrieben."))
        return {false, auswahl};
    if (plan.Beschnitten) fragen.Hinweis(kEingefuegtBeschnitten);
    for (const auto& f : plan.Felder) tabelle.Setzen(f.Ziel.Spalte, f.Ziel.Zeile, std::string(f.Text));
    return {true, plan.Block()};
}

std::string BereichText(const Tabelle& tabelle, Zellbereich b) {
    std::string text;
    for (int z = b.Oben; z <= b.Unten; ++z)
        for (int s = b.Links; s <= b.Rechts; ++s) {
            text += tabelle.Zelle(s, z);
            text += s < b.Rechts ? "\t" : "\r\n";
        }
    return text;
}

std::string AlleDatenText(const Tabelle& tabelle) {
    const auto b = DatenBereich(tabelle);
    if (!b) return {};
    return BereichText(tabelle, {1, 1, b->Rechts, b->Unten});
}

}  // namespace vek
