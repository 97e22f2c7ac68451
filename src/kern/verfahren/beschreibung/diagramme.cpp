/*
 * Builds the two charts of the "Diagramme" dialog for one sample: a point diagram of the values by
 * position, and a histogram whose classes follow one of four rules. Rechnen reads the column and
 * the option fields named in Beschreibung, draws the point diagram, then asks KlassenBestimmen for
 * count, width, start and inner limits, and KlassenZaehlen for the count per class.
 * Nachkommastellen sets how many decimals widths and limits carry. If the classes cannot be
 * formed, the error is reported and the point diagram is still returned.
 */
#include "kern/verfahren/beschreibung/diagramme.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "kern/bericht/kopf.h"
#include "kern/eingabe/spalte_lesen.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/gleichheit.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/numerik/sortieren.h"

namespace vek {

namespace {

// Caps the classes twice: Klassenfeld rejects an entered count above it, and KlassenBestimmen
// returns ZuHoch when any rule yields more.
constexpr int kMaxKlassen = 40;
constexpr std::int32_t kGelb = 0xFFCB23;  // RGB(255, 203, 35)

const Eingabefehler ZuHoch{"Anzahl der Klassen zu hoch", SeiteOptionen};

// v rounded half up to c decimals (Runden(10^c v) / 10^c). From 2^62 on 10^c v is a whole number in
// extended precision (and beyond the 64-bit integers Runden returns): v as it is.
long double Gerundet(long double v, int c) {
    // A NaN or a magnitude of 2^62 or more fails the test and is returned unrounded, so Runden
    // never gets a product it cannot hold.
    const long double f = std::pow(10.0L, c);
    if (!(std::fabs(f * v) < 0x1p62L)) return v;
    return static_cast<long double>(Runden(f * v)) / f;
}

// k from a width: R / w truncated, plus 1 unless R / w is whole within 1e-9; at least 1.
int KlassenAusBreite(long double r, long double w) {
    // R = 10, w = 2.5 gives q = 4, which is whole, so k = 4. With w = 3, q = 3.33, so k = 3 + 1 =
    // 4. k is clamped to [1, 1e6] before the int cast.
    const long double q = r / w;
    const long double ganz = std::round(q);
    const long double k = std::fabs(q - ganz) <= 1e-9L ? ganz : std::floor(q) + 1;
    return static_cast<int>(std::clamp(k, 1.0L, 1e6L));
}

}  // namespace

// Counts the digits after the separator, then shifts by the exponent. "1,25e-2" with ',' has 2
// digits and exponent -2, so 2 + 2 = 4 (0.0125). "12e3" gives 0 - 3, which is clamped to 0.
int Nachkommastellen(const std::string& text, char trenner) {
    const auto punkt = text.find(trenner);
    int stellen = 0;
    if (punkt != std::string::npos)
        for (std::size_t i = punkt + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++stellen;
    const auto e = text.find_first_of("eE");
    if (e != std::string::npos) stellen -= std::atoi(text.c_str() + e + 1);
    return std::clamp(stellen, 0, 9);
}

std::variant<Klassen, Eingabefehler> KlassenBestimmen(int n, double kleinster, double groesster,
                                                      Klassenwahl wahl, const std::string& eingabe,
                                                      bool beginnBeiNull, const Formateinstellungen& format) {
    const long double r = static_cast<long double>(groesster) - kleinster;
    // Also catches a NaN range.
    if (!(r > 0))
        return Eingabefehler{"Alle Werte sind gleich: ein Histogramm ist nicht möglich.", SeiteDaten};
    const char t = format.Dezimaltrenner;
    const int cR = Nachkommastellen(Allgemein(r, t), t);
    const long double ln = n;
    // 5 log10 n classes for more than 100 values, else sqrt n.
    const long double g = n > 100 ? 5 * std::log10(ln) : std::sqrt(ln);
    Klassen kl;
    switch (wahl) {
        case Klassenwahl::AnzahlAutomatisch:
            // n = 25 and R = 12.3 (cR = 1) give k = 5 and w = 12.3 / 5 = 2.46, rounded to 2.5, so
            // the classes span 12.5.
            kl.k = static_cast<int>(Runden(g));
            kl.Nachkomma = cR;
            kl.w = Gerundet(r / kl.k, cR);
            break;
        case Klassenwahl::Anzahl: {
            const long double zahl = ZahlLesen(eingabe, format).value_or(0);
            kl.k = static_cast<int>(Runden(zahl));
            if (kl.k < 1) return Eingabefehler{"Anzahl der Klassen zu klein!", SeiteOptionen};
            // A non-integer count such as 2.4 passes Klassenfeld and is rounded here to 2.
            if (kl.k >= 10 * n) return ZuHoch;
            // Unlike the automatic rules, an entered count gets one decimal more than the range,
            // capped at 9.
            kl.Nachkomma = std::min(cR + 1, 9);
            kl.w = Gerundet(r / kl.k, kl.Nachkomma);
            break;
        }
        case Klassenwahl::BreiteAutomatisch:
            kl.Nachkomma = cR;
            kl.w = Gerundet(r / g, cR);
            if (kl.w > 0) kl.k = KlassenAusBreite(r, kl.w);
            break;
        case Klassenwahl::Breite:
            // The width keeps as many decimals as the user typed.
            kl.Nachkomma = Nachkommastellen(eingabe, t);
            kl.w = Gerundet(ZahlLesen(eingabe, format).value_or(0), kl.Nachkomma);
            if (kl.w > 0) kl.k = KlassenAusBreite(r, kl.w);
            break;
    }
    // A width rounded to 0 would need infinitely many classes.
    if (!(kl.w > 0) || kl.k > kMaxKlassen) return ZuHoch;
    // Centring splits the excess k·w − R equally below the minimum and above the maximum. In the
    // example, 12.5 − 12.3 = 0.2 puts Start 0.1 below the smallest value.
    kl.Start = beginnBeiNull ? 0 : kleinster - (kl.k * kl.w - r) / 2;
    // Centred classes may start half a unit of the last decimal off the grid: one decimal more then,
    // so the list states the limits the values are counted by.
    if (!Gleich(Gerundet(kl.Start, kl.Nachkomma), kl.Start, std::fmax(std::fabs(kl.Start), kl.k * kl.w)))
        kl.Nachkomma = std::min(kl.Nachkomma + 1, 10);
    // Only the k − 1 inner limits are stored. Class 1 has no lower bound and class k no upper
    // bound when counting, so values below Start or above the top still land in the end classes.
    for (int j = 1; j < kl.k; ++j) kl.Grenzen.push_back(kl.Start + j * kl.w);
    return kl;
}

std::vector<int> KlassenZaehlen(const std::vector<double>& werte, const Klassen& kl, bool eingeschlossen) {
    std::vector<int> anzahl(static_cast<std::size_t>(kl.k), 0);
    // On a limit but for rounding, relative to the values' magnitude.
    const long double rand = RelativeToleranz * Massstab(werte);
    for (const double x : werte) {
        // The class is 1 + the number of limits the value lies above (or on, when the upper limit is
        // excluded).
        std::size_t j = 0;
        // With limits {2, 4} and x = 4: included, 4 > 4 + rand fails at j = 1, so x falls in class
        // 2. Excluded, 4 >= 4 − rand holds, j reaches 2, and x falls in class 3.
        while (j < kl.Grenzen.size() &&
               (eingeschlossen ? x > kl.Grenzen[j] + rand : x >= kl.Grenzen[j] - rand))
            ++j;
        ++anzahl[j];
    }
    return anzahl;
}

// ---------------------------------------------------------------- the dialog's computation

const Verfahren& TDiagramme::Beschreibung() {
    // Built once and shared by every call. The field names are the keys Rechnen passes to r.Index,
    // r.Text and r.An, so renaming one here needs the same change there.
    static const Verfahren v{
        .Name = "Diagramme",
        .Fenstertitel = "Diagramme",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder = {{.Name = "Punktdiagramm_Reihenfolge",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Punktdiagramm: Reihenfolge der Daten",
                    .Eintraege = {"  Wie in Stichprobe", "  Aufsteigend sortiert", "  Absteigend sortiert"},
                    .Vorgabe = "0"},
                   {.Name = "Histogramm_Definition",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Histogramm: Definition",
                    .Eintraege = {"  Anzahl der Klassen: Automatisch", "  Anzahl der Klassen: Anzahl",
                                  "  Breite der Klassen: Automatisch", "  Breite der Klassen: Breite"},
                    .Vorgabe = "0"},
                   {.Name = "Klassenanzahl", .Beschriftung = "Anzahl der Klassen"},
                   {.Name = "Klassenbreite", .Beschriftung = "Breite der Klassen"},
                   {.Name = "Histogramm_Grenzwert",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Histogramm: oberer Grenzwert",
                    .Eintraege = {"  Eingeschlossen (<=)", "  Ausgeschlossen (<)"},
                    .Vorgabe = "0"},
                   {.Name = "Klassenbeginn_bei_0",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = " Beginn der Klassen bei 0",
                    .Vorgabe = "aus"}},
        .Hilfekontexte = {20, 21, 23, 24, 22},
        .Rechnen = &TDiagramme::Rechnen,
        .Grafikseiten = {"Punktdiagramm", "Histogramm"},
        .Dialog = "DiagrammeDialog",
    };
    return v;
}

namespace {

// The option check of a number of classes or a class width; nothing when it passes.
std::optional<Eingabefehler> Klassenfeld(const std::string& text, bool anzahl, const Formateinstellungen& f) {
    // Runs before any computation, so a bad entry stops the dialog with no chart. A width only has
    // to be positive, while a count must also not exceed kMaxKlassen.
    const std::string was = anzahl ? "Anzahl" : "Breite";
    if (text.empty()) return Eingabefehler{"Keine " + was + " für die Klassen eingegeben!", SeiteOptionen};
    const auto x = ZahlLesen(text, f);
    if (!x) return Eingabefehler{was + " der Klassen ist keine Zahl!", SeiteOptionen};
    if (*x <= 0) return Eingabefehler{was + " der Klassen zu klein!", SeiteOptionen};
    if (anzahl && *x > kMaxKlassen) return Eingabefehler{"Anzahl der Klassen zu groß!", SeiteOptionen};
    return std::nullopt;
}

// A whole-number axis (positions, counts): labels without decimals, a grid line at least 1 apart;
// `jedeZahl`: at every whole number while there are at most 20.
void Ganzzahlig(Skala& s, char t, bool jedeZahl = false) {
    const auto& st = s.Teilstriche;
    // Ticks closer than 1 apart, or at most 20 units with jedeZahl, rebuild the scale on whole
    // numbers. Otherwise the existing ticks keep their places and only lose their decimals.
    if ((st.size() >= 2 && st[1].Wert - st[0].Wert < 1 - 1e-9) || (jedeZahl && s.Bis - s.Von <= 20)) {
        s = GanzzahlSkala(s.Von, s.Bis, 0, t);
        return;
    }
    for (auto& strich : s.Teilstriche) strich.Text = Achsenzahl(strich.Wert, 0, t);
}

}  // namespace

Ergebnis TDiagramme::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    r.Beginnen("Klassendefinition für Histogramm", *eingabe.Zeit);
    const char t = eingabe.Format.Dezimaltrenner;
    // Sets the empty-field message and the minimum of 2 values, with its message, for reading
    // column 1.
    const auto x = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 2,
                                "Zu wenig Daten (mindestens 2 Werte erforderlich)!"});
    if (!x) return r.Ende();
    int wahlIndex = r.Index("Histogramm_Definition");
    // An index outside the four entries falls back to the automatic count.
    if (wahlIndex < 0 || wahlIndex > 3) wahlIndex = 0;
    const auto wahl = static_cast<Klassenwahl>(wahlIndex);
    std::string eingabetext;
    // The text is read only for the two user-entered rules. The automatic rules pass an empty
    // string, which KlassenBestimmen does not read for them.
    if (wahl == Klassenwahl::Anzahl || wahl == Klassenwahl::Breite) {
        const bool anzahl = wahl == Klassenwahl::Anzahl;
        eingabetext = r.Text(anzahl ? "Klassenanzahl" : "Klassenbreite");
        if (const auto f = Klassenfeld(eingabetext, anzahl, eingabe.Format)) {
            r.Fehler(*f);
            return r.Ende();
        }
    }

    // Point diagram: position i, the i-th value in the order chosen.
    std::vector<double> werte(x->begin() + 1, x->end());
    std::vector<double> sortiert = werte;
    Sortiere(std::span<double>(sortiert));
    const int n = static_cast<int>(werte.size());
    std::vector<double> folge = werte;
    const int reihenfolge = r.Index("Punktdiagramm_Reihenfolge");
    // Any index other than 1 or 2 keeps the entry order.
    if (reihenfolge == 1) folge = sortiert;
    if (reihenfolge == 2) folge.assign(sortiert.rbegin(), sortiert.rend());
    Diagramm punkte;
    Diagrammreihe reihe{DiagrammeReihe::Punkte, {}, 0, Punktform::Kreis, kGelb};
    for (int i = 0; i < n; ++i) reihe.Punkte.push_back({static_cast<double>(i + 1), folge[i]});
    punkte.Punktreihen.push_back(std::move(reihe));
    AchsenSetzen(punkte, eingabe.Format);
    // X holds the positions 1..n, so its labels need no decimals.
    Ganzzahlig(punkte.SkalaX, t);

    // The sorted ends are the minimum and maximum that the range and the centred start are taken
    // from.
    const auto einteilung = KlassenBestimmen(n, sortiert.front(), sortiert.back(), wahl, eingabetext,
                                             r.An("Klassenbeginn_bei_0"), eingabe.Format);
    if (const auto* f = std::get_if<Eingabefehler>(&einteilung)) {
        // The point diagram stands without the histogram.
        r.Fehler(*f);
        Ergebnis e = r.Ende();
        e.Diagramme.push_back(std::move(punkte));
        return e;
    }
    const Klassen& kl = std::get<Klassen>(einteilung);
    // Only entry 1 excludes the upper limit. Anything else, including the default 0, includes it.
    const bool eingeschlossen = r.Index("Histogramm_Grenzwert") != 1;

    r.Zeile(eingeschlossen ? "Der untere Grenzwert gehört jeweils nicht mehr zur Klasse, der obere schon."
                           : "Der untere Grenzwert gehört jeweils zur Klasse, der obere nicht mehr.");
    r.Leerzeile();
    // Every limit is printed fixed-width with the class list's decimals, which KlassenBestimmen
    // may have raised by one for a centred start.
    const auto zahl = [&r, &kl](long double v) { return r.Zahlen().Fest(v, 18, kl.Nachkomma); };
    const long double ende1 = kl.Start + kl.w;
    r.Zeile("Klasse 1: " + zahl(kl.Start) + " bis zu " + zahl(ende1));
    for (int j = 2; j < kl.k; ++j)
        r.Zeile("Klasse " + std::to_string(j) + ":  " + zahl(kl.Grenzen[j - 2]) + " bis " +
                zahl(kl.Grenzen[j - 1]));
    // With a single class, only the line for class 1 is written, ending at Start + w.
    if (kl.k > 1) r.Zeile("Klasse " + std::to_string(kl.k) + ":  " + zahl(kl.Grenzen.back()) + " und größer");

    // Histogram: bar j - 1 for class j, labelled j.
    const std::vector<int> anzahl = KlassenZaehlen(werte, kl, eingeschlossen);
    Diagramm histogramm;
    histogramm.AchseX = "Klasse";
    histogramm.AchseY = "Absolute Häufigkeit";
    Saeulenreihe saeulen{DiagrammeReihe::Saeulen, {}, 1.0, kGelb};
    // Bars sit at x = 0..k−1. XVon and XBis frame them half a unit on each side.
    for (int j = 0; j < kl.k; ++j) saeulen.Saeulen.push_back({static_cast<double>(j), 0, 1.0 * anzahl[j]});
    histogramm.Saeulenreihen.push_back(std::move(saeulen));
    histogramm.XFest = true;
    histogramm.XVon = -0.5;
    histogramm.XBis = kl.k - 0.5;
    histogramm.XVersatz = 1;
    AchsenSetzen(histogramm, eingabe.Format);
    // The Y axis holds counts, so it is whole-numbered, with a line at every count while the span
    // is at most 20.
    Ganzzahlig(histogramm.SkalaY, t, true);

    // The charts are appended in the order of Grafikseiten: point diagram first, then histogram.
    Ergebnis e = r.Ende();
    e.Diagramme.push_back(std::move(punkte));
    e.Diagramme.push_back(std::move(histogramm));
    return e;
}

}  // namespace vek
