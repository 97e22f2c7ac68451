#include "gui/grafik/grafikformen.h"

#include <map>
#include <utility>

namespace vek {

QColor Farbwert(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const Anpassungsform& TNormal_G() {
    static const Anpassungsform form = [] {
        Anpassungsform f;
        f.Klasse = QStringLiteral("TNormal_G");
        f.Titel = {Titelart::Titel};
        f.Punktgruppen = {{QStringLiteral("Daten"), QStringLiteral("Series1")}};
        f.Liniengruppen = {{QStringLiteral("Gerade"), QStringLiteral("Series2")}};
        f.OhneGraut = false;
        return f;
    }();
    return form;
}

const Grafikbeschreibung* GrafikFuer(const std::string& verfahren, std::size_t seite) {
    static const std::map<std::pair<std::string, std::size_t>, Grafikbeschreibung> grafiken = [] {
        std::map<std::pair<std::string, std::size_t>, Grafikbeschreibung> g;
        // Normal quantile plot: circles of size 5, the dashed reference line of width 2.
        Grafikbeschreibung normvert;
        normvert.Form.Punktreihen = {{QStringLiteral("Series1"), {Farbwert(2345983), Symbol::Kreis, 5}}};
        normvert.Form.Linienreihen = {{QStringLiteral("Series2"), {Farbwert(16750899), Qt::DashLine, 2}}};
        normvert.Anpassung = &TNormal_G();
        g[{"Normvert", 0}] = normvert;
        return g;
    }();
    const auto it = grafiken.find({verfahren, seite});
    return it == grafiken.end() ? nullptr : &it->second;
}

}  // namespace vek
