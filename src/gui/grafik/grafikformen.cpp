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

const Anpassungsform& TDeskript_G() {
    static const Anpassungsform form = [] {
        // Captions by the item of the radio group "Verteilung": 1, 2 box plots, 3 bars, 4 the choice
        // of either by the normality check.
        const auto nach = [](QStringList texte) -> Beschriftungsregel {
            return [texte](const Felder& f) {
                const int i = f.Index("Verteilung");
                return i >= 0 && i < texte.size() ? texte[i] : texte.value(2);
            };
        };
        Anpassungsform f;
        f.Klasse = QStringLiteral("TDeskript_G");
        f.Titel = {Titelart::Titel, Titelart::AchseY};
        f.HilfeAn = true;
        const QString box = QStringLiteral("Box");
        f.Zusaetze = {
            Farbfelder({
                {QStringLiteral("Box"),
                 nach({box, box, box, QStringLiteral("Säulen"), QStringLiteral("Box oder Säulen")}),
                 {QStringLiteral("Series1")}},
                {QStringLiteral("Mild"),
                 nach({{}, {}, QStringLiteral("Milde Ausreißer"), {}, QStringLiteral("Milde Ausreißer")}),
                 {QStringLiteral("Series5")}},
                {QStringLiteral("Extrem"),
                 nach({{}, {}, QStringLiteral("Extreme Ausreißer"), {}, QStringLiteral("Extreme Ausreißer")}),
                 {QStringLiteral("Series6")}},
                {QStringLiteral("Linien"),
                 FesteBeschriftung(QStringLiteral("Linien")),
                 {QStringLiteral("Series2"), QStringLiteral("Series3"), QStringLiteral("Series4")}},
            }),
            Linienbreiten({
                {QStringLiteral("Streuung"),
                 nach({QStringLiteral("Whisker"), QStringLiteral("Whisker"), QStringLiteral("Whisker"),
                       QStringLiteral("Standardabweichung"), QStringLiteral("Streuung")}),
                 {QStringLiteral("Series3"), QStringLiteral("Series4")}},
                {QStringLiteral("Median"),
                 nach({QStringLiteral("Median"),
                       QStringLiteral("Median"),
                       QStringLiteral("Median"),
                       {},
                       QStringLiteral("Median")}),
                 {QStringLiteral("Series2")}},
            }),
        };
        return f;
    }();
    return form;
}

const Grafikbeschreibung* GrafikFuer(const std::string& verfahren, std::size_t seite) {
    static const std::map<std::pair<std::string, std::size_t>, Grafikbeschreibung> grafiken = [] {
        std::map<std::pair<std::string, std::size_t>, Grafikbeschreibung> g;
        // Normal quantile plot: circles of size 5, the dashed reference line of width 2.
        Grafikbeschreibung normvert;
        normvert.Form.Punktreihen = {
            {QStringLiteral("Series1"), {Farbwert(2345983), Symbol::Kreis, 5, QColor()}}};
        normvert.Form.Linienreihen = {{QStringLiteral("Series2"), {Farbwert(16750899), Qt::DashLine, 2}}};
        normvert.Anpassung = &TNormal_G();
        g[{"Normvert", 0}] = normvert;
        // Box plots and bars: Series1 the boxes or bars, Series2 the median line, Series3 and
        // Series4 the whisker or standard-deviation lines with automatic widths, Series5 and
        // Series6 the outliers, whose colours and symbols the chart data give.
        Grafikbeschreibung deskriptiv;
        deskriptiv.Form.Saeulenreihen = {{QStringLiteral("Series1"), {Farbwert(0xFFCC99), Qt::black}}};
        for (const char* n : {"Series2", "Series3", "Series4"})
            deskriptiv.Form.Linienreihen.push_back({QString::fromLatin1(n), {Qt::black, Qt::SolidLine, 0}});
        for (const char* n : {"Series5", "Series6"})
            deskriptiv.Form.Punktreihen.push_back(
                {QString::fromLatin1(n), {QColor(), Symbol::Kreis, 4, QColor()}});
        deskriptiv.Anpassung = &TDeskript_G();
        g[{"Deskriptiv", 0}] = deskriptiv;
        return g;
    }();
    const auto it = grafiken.find({verfahren, seite});
    return it == grafiken.end() ? nullptr : &it->second;
}

}  // namespace vek
