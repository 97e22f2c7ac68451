#include "gui/grafik/grafikformen.h"

#include <map>
#include <utility>

#include "kern/verfahren/beschreibung/deskriptiv.h"
#include "kern/verfahren/beschreibung/diagramme.h"
#include "kern/verfahren/eine_stichprobe/normvert.h"
#include "kern/verfahren/zusammenhang/korrelation.h"

namespace vek {

namespace {
QString R(const char* rolle) { return QString::fromLatin1(rolle); }
}  // namespace

QColor Farbwert(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const Anpassungsform& TNormal_G() {
    static const Anpassungsform form = [] {
        Anpassungsform f;
        f.Klasse = QStringLiteral("TNormal_G");
        f.Titel = {Titelart::Titel};
        f.Punktgruppen = {{QStringLiteral("Daten"), R(NormvertReihe::Daten)}};
        f.Liniengruppen = {{QStringLiteral("Gerade"), R(NormvertReihe::Gerade)}};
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
                 {R(DeskriptivReihe::Saeulen)}},
                {QStringLiteral("Mild"),
                 nach({{}, {}, QStringLiteral("Milde Ausreißer"), {}, QStringLiteral("Milde Ausreißer")}),
                 {R(DeskriptivReihe::Mild)}},
                {QStringLiteral("Extrem"),
                 nach({{}, {}, QStringLiteral("Extreme Ausreißer"), {}, QStringLiteral("Extreme Ausreißer")}),
                 {R(DeskriptivReihe::Extrem)}},
                {QStringLiteral("Linien"),
                 FesteBeschriftung(QStringLiteral("Linien")),
                 {R(DeskriptivReihe::Median), R(DeskriptivReihe::Unten), R(DeskriptivReihe::Oben)}},
            }),
            Linienbreiten({
                {QStringLiteral("Streuung"),
                 nach({QStringLiteral("Whisker"), QStringLiteral("Whisker"), QStringLiteral("Whisker"),
                       QStringLiteral("Standardabweichung"), QStringLiteral("Streuung")}),
                 {R(DeskriptivReihe::Unten), R(DeskriptivReihe::Oben)}},
                {QStringLiteral("Median"),
                 nach({QStringLiteral("Median"),
                       QStringLiteral("Median"),
                       QStringLiteral("Median"),
                       {},
                       QStringLiteral("Median")}),
                 {R(DeskriptivReihe::Median)}},
            }),
        };
        return f;
    }();
    return form;
}

const Anpassungsform& TDiaP_G() {
    static const Anpassungsform form = [] {
        Anpassungsform f;
        f.Klasse = QStringLiteral("TDiaP_G");
        f.Titel = {Titelart::Titel, Titelart::AchseX, Titelart::AchseY};
        f.Punktgruppen = {{QStringLiteral("Daten"), R(DiagrammeReihe::Punkte)}};
        f.HilfeAn = true;
        return f;
    }();
    return form;
}

const Anpassungsform& TDiaH_G() {
    static const Anpassungsform form = [] {
        Anpassungsform f;
        f.Klasse = QStringLiteral("TDiaH_G");
        f.Titel = {Titelart::Titel, Titelart::AchseX, Titelart::AchseY};
        f.HilfeAn = true;
        f.Zusaetze = {Farbfelder({{QStringLiteral("Farbe"),
                                   FesteBeschriftung(QStringLiteral("Farbe")),
                                   {R(DiagrammeReihe::Saeulen)},
                                   true}},
                                 QStringLiteral("Daten")),
                      [] { return KlassennummernAnzeigen(); }};
        return f;
    }();
    return form;
}

const Anpassungsform& TKorr_G() {
    static const Anpassungsform form = [] {
        Anpassungsform f;
        f.Klasse = QStringLiteral("TKorr_G");
        f.Titel = {Titelart::Titel, Titelart::AchseX, Titelart::AchseY};
        f.Punktgruppen = {{QStringLiteral("Daten"), R(KorrelationReihe::Daten)}};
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
            {R(NormvertReihe::Daten), {Farbwert(2345983), Symbol::Kreis, 5, QColor()}}};
        normvert.Form.Linienreihen = {{R(NormvertReihe::Gerade), {Farbwert(16750899), Qt::DashLine, 2}}};
        normvert.Anpassung = &TNormal_G();
        g[{"Normvert", 0}] = normvert;
        // Box plots and bars: the whisker or standard-deviation lines with automatic widths, the
        // outliers in the colours and symbols the chart data give.
        Grafikbeschreibung deskriptiv;
        deskriptiv.Form.Saeulenreihen = {{R(DeskriptivReihe::Saeulen), {Farbwert(0xFFCC99), Qt::black}}};
        for (const char* n : {DeskriptivReihe::Median, DeskriptivReihe::Unten, DeskriptivReihe::Oben})
            deskriptiv.Form.Linienreihen.push_back({R(n), {Qt::black, Qt::SolidLine, 0}});
        for (const char* n : {DeskriptivReihe::Mild, DeskriptivReihe::Extrem})
            deskriptiv.Form.Punktreihen.push_back({R(n), {QColor(), Symbol::Kreis, 4, QColor()}});
        deskriptiv.Anpassung = &TDeskript_G();
        g[{"Deskriptiv", 0}] = deskriptiv;
        // Point diagram and histogram: yellow circles of size 5 and yellow bars, outlined black.
        const QColor gelb(255, 203, 35);
        Grafikbeschreibung punkte;
        punkte.Form.Punktreihen = {{R(DiagrammeReihe::Punkte), {gelb, Symbol::Kreis, 5, Qt::black}}};
        punkte.Anpassung = &TDiaP_G();
        g[{"Diagramme", 0}] = punkte;
        Grafikbeschreibung histogramm;
        histogramm.Form.Saeulenreihen = {{R(DiagrammeReihe::Saeulen), {gelb, Qt::black}}};
        histogramm.Anpassung = &TDiaH_G();
        g[{"Diagramme", 1}] = histogramm;
        // Scatter plot of one pair of variables: circles of size 5.
        Grafikbeschreibung korrelation;
        korrelation.Form.Punktreihen = {
            {R(KorrelationReihe::Daten), {Farbwert(2345983), Symbol::Kreis, 5, QColor()}}};
        korrelation.Anpassung = &TKorr_G();
        g[{"Korrelation", 0}] = korrelation;
        return g;
    }();
    const auto it = grafiken.find({verfahren, seite});
    return it == grafiken.end() ? nullptr : &it->second;
}

}  // namespace vek
