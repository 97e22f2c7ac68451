/*
 * Helpers shared by the regression procedures. PaareEinlesen reads columns 1 and 2 and drops
 * element 0. WertetabelleFuellen turns a and b into the value table and its two-point line, and
 * Geradendiagramm builds the chart from pairs and line. The table and the line come from one pass
 * over the same sorted x values, so the drawn line spans exactly the tabled range.
 */
#include "kern/verfahren/zusammenhang/wertetabelle.h"

#include <algorithm>
#include <set>

#include "kern/bericht/zahlformat.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/verfahren/beschreibung/diagramme.h"

namespace vek {

bool PaareEinlesen(Rechnung& r, const Paarregel& regel, std::vector<double>& x, std::vector<double>& y) {
    const Eingabe& e = r.Daten();
    if (const auto f = PaareLesen(e.Tabellen.at(0), 1, 2, e.Format, r.Fragen(), x, y, regel)) {
        r.Fehler(*f);
        return false;
    }
    // Element 0 is removed from both vectors so that they start with the first pair.
    x.erase(x.begin());
    y.erase(y.begin());
    return true;
}

Tabellenbeschreibung Wertetabellenform(std::string ueberschrift) {
    return {.Spalten = 2, .Spaltenkoepfe = {"x-Werte", "y-Werte"}, .Ueberschrift = std::move(ueberschrift)};
}

std::vector<std::string> TexteDerSpalte(const Tabelle& daten, int spalte, int n) {
    std::vector<std::string> t;
    for (int i = 1; i <= n; ++i) t.push_back(daten.Zelle(spalte, i));
    return t;
}

int YNachkommastellen(const Tabelle& daten, int spalte, int n, const Formateinstellungen& format) {
    int stellen = 0;
    for (int i = 1; i <= n; ++i)
        stellen = std::max(stellen, Nachkommastellen(daten.Zelle(spalte, i), format.Dezimaltrenner));
    // A column of whole numbers gives 0.
    return std::min(stellen, 9);
}

Wertetabelle WertetabelleFuellen(const std::vector<std::string>& xTexte, long double a, long double b,
                                 int stellen, const Formateinstellungen& format) {
    std::vector<std::pair<double, std::string>> werte;
    std::set<std::string> gesehen;
    for (const auto& t : xTexte)
        if (gesehen.insert(t).second) werte.emplace_back(ZahlLesen(t, format).value_or(0), t);
    // A stable sort, so texts of equal value keep the order in which they came.
    std::stable_sort(werte.begin(), werte.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    Wertetabelle w;
    w.Tafel = Tabelle(2, static_cast<int>(werte.size()));
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const std::string y = Festkomma(a + b * werte[i].first, 10, stellen, format.Dezimaltrenner);
        w.Tafel.Setzen(1, static_cast<int>(i) + 1, werte[i].second);
        w.Tafel.Setzen(2, static_cast<int>(i) + 1, y);
        // Only the first and last sorted x give line points; with a single x value the line has
        // one point.
        if (i == 0 || i + 1 == werte.size())
            w.Linie.push_back({werte[i].first, static_cast<double>(a + b * werte[i].first)});
    }
    return w;
}

Diagramm Geradendiagramm(std::span<const double> x, std::span<const double> y, const char* punkte,
                         const std::vector<Punkt>& linie, const char* gerade,
                         const Formateinstellungen& format) {
    Diagramm d;
    Diagrammreihe p{punkte, {}, 0, Punktform::Kreis, -1};
    for (std::size_t i = 0; i < x.size(); ++i) p.Punkte.push_back({x[i], y[i]});
    d.Punktreihen.push_back(std::move(p));
    // An empty line leaves the chart with points only.
    if (!linie.empty()) d.Linienreihen.push_back({gerade, linie, 2, Punktform::Kreis, -1});
    AchsenSetzen(d, format);
    return d;
}

}  // namespace vek
