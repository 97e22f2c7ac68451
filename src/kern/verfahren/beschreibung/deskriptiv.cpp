#include "kern/verfahren/beschreibung/deskriptiv.h"

#include <cmath>
#include <string>

#include "kern/eingabe/spalte_lesen.h"
#include "kern/numerik/gleichheit.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/voraussetzung.h"

namespace vek {

namespace {

// Items of the radio group "Verteilung".
enum Verteilung { Keine = 0, BoxplotOhne = 1, BoxplotMit = 2, Saeulen = 3, Autowahl = 4 };
enum class Darstellung { Boxplot, Saeule };

const int MaxStichproben = 15;

// Check boxes of the group "Kennwerte" in the order of the report.
const char* const Kennwertfelder[][2] = {
    {"Median", "  Median"},
    {"Quartile", "  Quartile"},
    {"Interquartilbereich", "  Interquartilbereich"},
    {"Minimum", "  Minimum"},
    {"Maximum", "  Maximum"},
    {"Spannweite", "  Spannweite, Range"},
    {"Mittelwert", "  Mittelwert (arithmetischer)"},
    {"Varianz", "  Varianz"},
    {"Standardabweichung", "  Standardabweichung"},
    {"Skewness", "  Skewness, Schiefe"},
    {"Kurtosis", "  Kurtosis, Wölbung, Exzess"},
    {"Standardfehler", "  Standardfehler arithm. Mittelwert"},
    {"Mode", "  Modalwert, Mode"},
    {"Mittelwert_G", "  Mittelwert (geometrischer)"},
    {"Mittelwert_H", "  Mittelwert (harmonischer)"},
    {"Variationskoeffizient", "  Variationskoeffizient"},
    {"Summe", "  Summe"},
    {"Stichprobengroesse", "  Stichprobengröße"},
};

// Colours of the outlier marks (0xRRGGBB): mild green, extreme red.
const std::int32_t Gruen = 0x008000, Rot = 0xFF0000;

// A tick box as the user left it ("an" or "aus"); any other text keeps the dialog's default, the
// sample size following the global option ZeigeStichprobengroesse (its Vorgabe is empty for that).
bool Angehakt(const Rechnung& r, const std::string& name) {
    const std::string& text = r.Text(name);
    if (text == "an" || text == "aus") return text == "an";
    if (name == "Stichprobengroesse") return r.Optionen().ZeigeStichprobengroesse;
    return r.Feld(name).Vorgabe == "an";
}

struct Stichprobe {
    std::vector<double> sortiert;
    Kennwerte k;
    Darstellung art = Darstellung::Boxplot;
};

// ---------------------------------------------------------------- report

void Kennwertbericht(Rechnung& r, int i, const Kennwerte& k) {
    const auto an = [&r](const char* name) { return Angehakt(r, name); };
    const auto zeile = [&r](const std::string& text, long double wert) {
        r.Zeile("     " + text + r.Pruef(wert));
    };
    const long double varianzN = k.SS / k.n;
    const bool varianz = an("Varianz"), sd = an("Standardabweichung");

    r.Zeile("Kennwerte für Stichprobe " + std::to_string(i));
    if (an("Median")) zeile("Median = ", k.Median);
    if (an("Quartile")) {
        zeile("Unteres Quartil = ", k.Q1);
        zeile("Oberes Quartil = ", k.Q3);
    }
    if (an("Interquartilbereich")) zeile("Interquartilbereich = ", k.IQR);
    if (an("Minimum")) zeile("Minimum = ", k.Minimum);
    if (an("Maximum")) zeile("Maximum = ", k.Maximum);
    if (an("Spannweite")) zeile("Spannweite = ", k.Maximum - k.Minimum);
    if (an("Mittelwert")) zeile("Mittelwert (arithmetischer) = ", k.Mittelwert);
    if (varianz) zeile("Varianz (falls alle Daten der Gesamtpopulation) = ", varianzN);
    if (sd) zeile("Standardabweichung (falls alle Daten der Gesamtpopulation) = ", std::sqrt(varianzN));
    if (varianz) zeile("Varianz (falls Stichprobe aus Gesamtpopulation) = ", k.s * k.s);
    if (sd) zeile("Standardabweichung (falls Stichprobe aus Gesamtpopulation) = ", k.s);
    if (an("Skewness")) {
        if (k.Varianz)
            zeile("Skewness = ", k.Skewness);
        else
            r.Zeile("     Skewness kann nicht angegeben werden (keine Varianz in den Daten).");
    }
    if (an("Kurtosis")) {
        if (k.n < 4) {
            r.Zeile(
                "     Kurtosis und Exzess können nicht angegeben werden (mindestens 4 Werte erforderlich).");
        } else if (!k.Varianz) {
            r.Zeile("     Kurtosis und Exzess können nicht angegeben werden (keine Varianz in den Daten).");
        } else {
            zeile("Exzess = ", k.Exzess);
            zeile("Kurtosis = ", k.Kurtosis);
        }
    }
    if (an("Standardfehler"))
        zeile("Standardfehler des arithmetischen Mittelwerts = ",
              k.s / std::sqrt(static_cast<long double>(k.n)));
    if (an("Mode")) {
        if (k.Modalwerte.empty()) {
            r.Zeile("     Jeder Wert kommt nur einmal in der Stichprobe vor;");
            r.Zeile("       es wird daher kein Modalwert berechnet.");
        }
        for (std::size_t j = 0; j < k.Modalwerte.size(); ++j)
            zeile("Modalwert " + std::to_string(j + 1) + " = ", k.Modalwerte[j]);
    }
    if (an("Mittelwert_G")) {
        if (k.Geometrisch)
            zeile("Mittelwert (geometrischer) = ", *k.Geometrisch);
        else
            r.Zeile(
                "     Geometrischer Mittelwert kann nicht berechnet werden (nur für Werte > 0 definiert).");
    }
    if (an("Mittelwert_H")) {
        if (k.Harmonisch)
            zeile("Mittelwert (harmonischer) = ", *k.Harmonisch);
        else
            r.Zeile("     Harmonischer Mittelwert kann nicht berechnet werden (Division durch Null).");
    }
    if (an("Variationskoeffizient")) {
        if (k.Variationskoeffizient)
            zeile("Variationskoeffizient = ", *k.Variationskoeffizient);
        else
            r.Zeile("     Variationskoeffizient kann nicht berechnet werden (Division durch Null).");
        if (k.Quartilsdispersion)
            zeile("Quartilsdispersionskoeffizient = ", *k.Quartilsdispersion);
        else
            r.Zeile("     Quartilsdispersionskoeffizient kann nicht berechnet werden (Division durch Null).");
    }
    if (an("Summe")) zeile("Summe = ", k.Summe);
    if (an("Stichprobengroesse")) r.Zeile("     " + Stichprobengroessezeile(k.n));
    r.Leerzeile();
}

// ---------------------------------------------------------------- chart

// A page with the six designed series (DeskriptivReihe): the bars, the median, the lower and upper
// whisker or standard-deviation lines, mild and extreme outliers.
Diagramm LeereSeite(double saeulenbreite) {
    Diagramm d;
    d.Saeulenreihen.push_back({DeskriptivReihe::Saeulen, {}, saeulenbreite});
    d.Punktreihen.push_back({DeskriptivReihe::Mild, {}, 0, Punktform::Kreis, Gruen});
    d.Punktreihen.push_back({DeskriptivReihe::Extrem, {}, 0, Punktform::Quadrat, Rot});
    return d;
}

// How far the lines of a figure reach to either side of its x: the median line and the caps of the
// whisker or standard-deviation lines. A single figure's lines stand out of its 1.5 wide box; side by
// side, 1 apart in 0.9 wide boxes, the median line spans the box and the caps half of it, so no line
// reaches into a neighbour.
struct Halbbreiten {
    double median, kappe;
};
constexpr Halbbreiten kEinzeln{0.75, 0.5}, kNebeneinander{0.45, 0.225};

// The T of a whisker or standard-deviation line at height y, its stem rising to `bis`.
std::vector<Punkt> Querstrich(double x, double y, double bis, double kappe) {
    return {{x - kappe, y}, {x, y}, {x, bis}, {x, y}, {x + kappe, y}};
}

// One sample's figure at x: its bar, its median line and its two whisker or standard-deviation lines
// (the designed series for the first figure of a page, copies of them for the others), its outliers.
void Figur(Diagramm& d, const Stichprobe& p, double x, Darstellung art, bool markieren, Halbbreiten h,
           int medianBreite, int linienBreite) {
    const Kennwerte& k = p.k;
    const auto w = [](long double v) { return static_cast<double>(v); };
    Diagrammreihe median{DeskriptivReihe::Median, {}, medianBreite};
    Diagrammreihe unten{DeskriptivReihe::Unten, {}, linienBreite},
        oben{DeskriptivReihe::Oben, {}, linienBreite};
    if (art == Darstellung::Boxplot) {
        d.Saeulenreihen[0].Saeulen.push_back({x, w(k.Q1), w(k.Q3)});
        median.Punkte = {{x - h.median, w(k.Median)}, {x + h.median, w(k.Median)}};
        unten.Punkte = Querstrich(x, w(k.WhiskerUnten), w(k.Q1), h.kappe);
        oben.Punkte = Querstrich(x, w(k.WhiskerOben), w(k.Q3), h.kappe);
        if (markieren)
            for (const double v : p.sortiert) {
                const Ausreisser a = Ausreisserklasse(v, k);
                if (a != Ausreisser::Keiner)
                    d.Punktreihen[a == Ausreisser::Extrem ? 1 : 0].Punkte.push_back({x, v});
            }
    } else {
        d.Saeulenreihen[0].Saeulen.push_back({x, 0, w(k.Mittelwert)});
        unten.Punkte = Querstrich(x, w(k.Mittelwert - k.s), w(k.Mittelwert), h.kappe);
        oben.Punkte = Querstrich(x, w(k.Mittelwert + k.s), w(k.Mittelwert), h.kappe);
    }
    d.Linienreihen.push_back(std::move(median));
    d.Linienreihen.push_back(std::move(unten));
    d.Linienreihen.push_back(std::move(oben));
}

// The pages in the order of the page scroll bar: with more than one sample the overview first, then
// sample 1, 2, ...; with one sample that sample alone. Drawn from the values of this computation.
std::vector<Diagramm> Grafikseiten(const std::vector<Stichprobe>& proben, Darstellung uebersicht,
                                   bool markieren, const Formateinstellungen& format) {
    std::vector<Diagramm> seiten;
    const int k = static_cast<int>(proben.size());
    if (k > 1) {
        Diagramm d = LeereSeite(0.9);
        d.Seitenname = "Stichprobe 1 bis " + std::to_string(k);
        d.XFest = true;
        d.XVon = -0.5;
        d.XBis = k - 0.5;
        d.XVersatz = 1;
        const int breite = static_cast<int>(Runden(10.0L / k));
        for (int j = 0; j < k; ++j)
            Figur(d, proben[j], j, uebersicht, markieren, kNebeneinander, breite + 2, breite);
        AchsenSetzen(d, format);
        seiten.push_back(std::move(d));
    }
    for (int j = 0; j < k; ++j) {
        const Darstellung art = proben[j].art;
        Diagramm d = LeereSeite(1.5);
        d.Seitenname = "Stichprobe " + std::to_string(j + 1);
        d.XFest = true;
        d.XVon = -1;
        d.XBis = 1;
        d.XBeschriftung = false;
        Figur(d, proben[j], 0, art, markieren, kEinzeln, 6, art == Darstellung::Boxplot ? 4 : 5);
        AchsenSetzen(d, format);
        seiten.push_back(std::move(d));
    }
    return seiten;
}

}  // namespace

// ---------------------------------------------------------------- statistics

Quartilstellen QuartilstellenBerechnen(std::size_t n) {
    switch (n % 4) {
        case 0:
            return {n / 4, n / 4 + 1, 3 * n / 4, 3 * n / 4 + 1};
        case 1:
            if (n == 1) return {1, 1, 1, 1};
            return {(n - 1) / 4, (n + 3) / 4, (3 * n + 1) / 4, (3 * n + 5) / 4};
        case 2:
            return {(n + 2) / 4, (n + 2) / 4, (3 * n + 2) / 4, (3 * n + 2) / 4};
        default:
            return {(n + 1) / 4, (n + 1) / 4, (3 * n + 3) / 4, (3 * n + 3) / 4};
    }
}

Quartile QuartileBerechnen(std::span<const double> s) {
    // The mean of a value with itself is that value.
    return QuartileNachStellen(s.size(), [&s](std::size_t i) { return s[i - 1]; });
}

Kennwerte KennwerteBerechnen(std::span<const double> x) {
    Kennwerte k;
    const std::size_t n = x.size();
    k.n = static_cast<int>(n);
    const long double ln = n;

    k.Median = n % 2 == 1 ? static_cast<long double>(x[n / 2]) : Mitte(x[n / 2 - 1], x[n / 2]);
    const Quartile q = QuartileBerechnen(x);
    k.Q1 = q.unten;
    k.Q3 = q.oben;
    k.IQR = std::fabs(k.Q3 - k.Q1);
    std::size_t u = 0;
    while (x[u] < k.Q1 - 1.5L * k.IQR) ++u;
    std::size_t o = n - 1;
    while (x[o] > k.Q3 + 1.5L * k.IQR) --o;
    k.WhiskerUnten = x[u];
    k.WhiskerOben = x[o];
    k.Minimum = x[0];
    k.Maximum = x[n - 1];

    const Zentralsummen z = ZentralsummenBerechnen(x);
    k.Summe = z.Summe;
    k.Mittelwert = z.Mittelwert;
    k.SS = z.S2;
    const long double m3 = z.S3, m4 = z.S4;
    k.s = std::sqrt(k.SS / (ln - 1));
    k.Varianz = !z.KeineVarianz;
    if (k.Varianz) {
        const long double s = k.s, s2 = s * s;
        // n S3 - 3 S1 S2 + 2 S1^3 / n = n m3, and the excess numerator over central sums.
        k.Skewness = ln * m3 / ((ln - 1) * (ln - 2) * s2 * s);
        if (n >= 4) {
            k.Exzess = (ln * ln * (ln + 1) * m4 - 3 * ln * (ln - 1) * k.SS * k.SS) /
                       (ln * (ln - 1) * (ln - 2) * (ln - 3) * s2 * s2);
            k.Kurtosis = (ln - 2) * (ln - 3) * k.Exzess / ((ln + 1) * (ln - 1)) + 3 * (ln - 1) / (ln + 1);
        }
    }

    // Mode: the longest runs of exactly equal neighbours.
    std::size_t laengste = 1;
    for (std::size_t i = 0, j = 0; i < n; i = j) {
        for (j = i + 1; j < n && x[j] == x[i];) ++j;
        if (j - i > laengste) {
            laengste = j - i;
            k.Modalwerte.clear();
        }
        if (j - i == laengste && laengste > 1) k.Modalwerte.push_back(x[i]);
    }

    // A value, and the mean, count as 0 relative to the data (NullGegenueber), so the means are defined
    // or not whatever unit the data were measured in.
    bool positiv = true, null = false;
    long double kehrwerte = 0;
    for (const double v : x) {
        const bool v0 = NullGegenueber(v, z);
        positiv = positiv && v > 0 && !v0;
        null = null || v0;
    }
    if (positiv) {
        // Not Potenz, which takes a basis within 1e-9 of 0 as 0.
        long double produkt = 1;
        for (const double v : x) produkt *= std::exp(1 / ln * std::log(static_cast<long double>(v)));
        k.Geometrisch = produkt;
    }
    if (!null) {
        for (const double v : x) kehrwerte += 1 / static_cast<long double>(v);
        if (kehrwerte != 0) k.Harmonisch = ln / kehrwerte;
    }
    if (!NullGegenueber(k.Mittelwert, z)) k.Variationskoeffizient = k.s / k.Mittelwert;
    if (k.Median != 0) k.Quartilsdispersion = k.IQR / k.Median;
    return k;
}

Ausreisser Ausreisserklasse(double x, const Kennwerte& k) {
    // Within the whiskers (values of the data) but for rounding, relative to the values' magnitude.
    const long double rand = RelativeToleranz * std::fmax(std::fabs(x), std::fmax(std::fabs(k.WhiskerUnten),
                                                                                  std::fabs(k.WhiskerOben)));
    if (x >= k.WhiskerUnten - rand && x <= k.WhiskerOben + rand) return Ausreisser::Keiner;
    return x < k.Q1 - 3 * k.IQR || x > k.Q3 + 3 * k.IQR ? Ausreisser::Extrem : Ausreisser::Mild;
}

// ---------------------------------------------------------------- the dialog's computation

namespace {

// One grid of MaxStichproben columns "Stichprobe 1", "Stichprobe 2", ...
Tabellenbeschreibung Stichprobentabelle() {
    Tabellenbeschreibung t{.Spalten = MaxStichproben};
    for (int i = 1; i <= MaxStichproben; ++i) t.Spaltenkoepfe.push_back("Stichprobe " + std::to_string(i));
    return t;
}

// The statistic boxes (median, quartiles, minimum and maximum ticked at first; the sample size follows
// ZeigeStichprobengroesse, hence no default), the radio group "Verteilung" and the level of its
// automatic choice.
std::vector<Feldbeschreibung> Deskriptivfelder() {
    std::vector<Feldbeschreibung> felder;
    for (const auto& [name, text] : Kennwertfelder) {
        const std::string n = name;
        const bool vorgabe = n == "Median" || n == "Quartile" || n == "Minimum" || n == "Maximum";
        felder.push_back({.Name = n,
                          .Typ = Feldbeschreibung::Art::Haken,
                          .Beschriftung = text,
                          .Vorgabe = n == "Stichprobengroesse" ? ""
                                     : vorgabe                 ? "an"
                                                               : "aus"});
    }
    felder.push_back(
        {.Name = "Verteilung",
         .Typ = Feldbeschreibung::Art::Auswahl,
         .Beschriftung = "Verteilung darstellen",
         .Eintraege = {"  Keine", "  Boxplot ohne Ausreißerkennzeichnung",
                       "  Boxplot mit Ausreißerkennzeichnung", "  Säulendiagramm mit Standardabweichung",
                       "  Autowahl:  Signifikanzniveau für Normalverteilung"},
         .Vorgabe = "2"});
    felder.push_back(Signifikanzfeld("0.1"));
    return felder;
}

}  // namespace

const Verfahren& TDeskriptiv::Beschreibung() {
    static const Verfahren v{
        .Name = "Deskriptiv",
        .Fenstertitel = "Kennwerte und Verteilung",
        .Tabellen = {Stichprobentabelle()},
        .Felder = Deskriptivfelder(),
        .Hilfekontexte = {10, 11, 12, 13},
        .Rechnen = &TDeskriptiv::Rechnen,
        .Grafikseiten = {"Grafik"},
        .GrafikBlaettern = true,
        .Dialog = "DeskriptivDialog",
    };
    return v;
}

Ergebnis TDeskriptiv::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& t = eingabe.Tabellen.at(0);
    int verteilung = r.Index("Verteilung");
    if (verteilung < Keine || verteilung > Autowahl) verteilung = BoxplotMit;

    int k = 0;
    for (int spalte = 1; spalte <= t.Spalten(); ++spalte)
        for (int zeile = 1; zeile <= t.Zeilen() && k < spalte; ++zeile)
            if (!t.Zelle(spalte, zeile).empty()) k = spalte;
    if (k == 0) {
        r.Fehler({"Keine Daten vorhanden!", SeiteDaten});
        return r.Ende();
    }

    // Every sample's values, or the format error its conversion met; reported only for the samples
    // that remain after the cut below.
    std::vector<std::vector<double>> werte(k + 1);
    std::vector<std::optional<Eingabefehler>> formatfehler(k + 1);
    for (int i = 1; i <= k; ++i) {
        if (t.Zelle(i, 1).empty()) {
            r.Fehler({"Das erste Feld der " + std::to_string(i) + ". Stichprobe ist leer!", SeiteDaten});
            return r.Ende();
        }
        const Spaltenregel regel{
            "Die " + std::to_string(i) + ". Stichprobe enthält mindestens ein leeres Feld.", 0, ""};
        formatfehler[i] = SpalteLesen(t, i, regel, eingabe.Format, rueckfragen, werte[i]);
    }
    for (int i = 1; i <= k; ++i) {
        if (SpaltenLaenge(t, i) >= 3) continue;
        if (i == 1) {
            r.Fehler({"Zu wenig Daten (mindestens 3 Werte pro Stichprobe erforderlich)!", SeiteDaten});
            return r.Ende();
        }
        rueckfragen.Hinweis("Die " + std::to_string(i) +
                            ". Stichprobe enthält zu wenig Daten (mindestens 3 Werte erforderlich).\n\r"
                            "Es werden nur die Stichproben davor berücksichtigt.");
        k = i - 1;
        break;
    }
    for (int i = 1; i <= k; ++i)
        if (formatfehler[i]) {
            r.Fehler(*formatfehler[i]);
            return r.Ende();
        }
    double niveau = 0;
    if (verteilung == Autowahl) {
        const auto n = r.Niveau("option1");
        if (!n) return r.Ende();
        niveau = *n;
    }

    std::vector<Stichprobe> proben(k);
    bool einBoxplot = false;
    for (int i = 1; i <= k; ++i) {
        Stichprobe& p = proben[i - 1];
        p.sortiert.assign(werte[i].begin() + 1, werte[i].end());
        Sortiere(std::span<double>(p.sortiert));
        p.k = KennwerteBerechnen(p.sortiert);
        Kennwertbericht(r, i, p.k);
        if (verteilung == Saeulen)
            p.art = Darstellung::Saeule;
        else if (verteilung == Autowahl)
            p.art =
                VoraussetzungErfuellt(NormalitaetPruefen(p.sortiert, eingabe.Optionen.StandardNV).p, niveau)
                    ? Darstellung::Saeule
                    : Darstellung::Boxplot;
        einBoxplot = einBoxplot || p.art == Darstellung::Boxplot;
    }

    Ergebnis ergebnis = r.Ende();
    if (verteilung != Keine)
        ergebnis.Diagramme = Grafikseiten(proben, einBoxplot ? Darstellung::Boxplot : Darstellung::Saeule,
                                          verteilung != BoxplotOhne, eingabe.Format);
    return ergebnis;
}

}  // namespace vek
