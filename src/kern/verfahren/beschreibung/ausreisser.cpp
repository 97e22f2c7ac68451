#include "kern/verfahren/beschreibung/ausreisser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kern/numerik/normalzufall.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/verteilungen.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/beschreibung/deskriptiv.h"

namespace vek {

namespace {

constexpr std::int64_t Simulationen = 500000;
constexpr std::int32_t Saat = 13;

// The three smallest and three largest of a sample, kept while it is drawn.
struct Extreme {
    static constexpr double Unendlich = std::numeric_limits<double>::infinity();
    double klein[3] = {Unendlich, Unendlich, Unendlich};
    double gross[3] = {-Unendlich, -Unendlich, -Unendlich};
    void Nehmen(double x) {
        if (x < klein[2]) {
            if (x < klein[1]) {
                klein[2] = klein[1];
                if (x < klein[0]) {
                    klein[1] = klein[0];
                    klein[0] = x;
                } else {
                    klein[1] = x;
                }
            } else {
                klein[2] = x;
            }
        }
        if (x > gross[2]) {
            if (x > gross[1]) {
                gross[2] = gross[1];
                if (x > gross[0]) {
                    gross[1] = gross[0];
                    gross[0] = x;
                } else {
                    gross[1] = x;
                }
            } else {
                gross[2] = x;
            }
        }
    }
};

// One pass of the simulation over the uniform source `quelle`.
template <class Quelle>
std::optional<std::int64_t> Simulieren(Quelle& quelle, Ausreissertest test, int n, bool dixonGroesster,
                                       double beobachtet, Zeitlimit& limit, std::int64_t anzahl) {
    Polarmethode<Quelle> normal(quelle);
    std::vector<double> x(static_cast<std::size_t>(n));
    std::int64_t treffer = 0;
    constexpr std::int64_t Takt = 2000;
    for (std::int64_t k = 0; k < anzahl; ++k) {
        if (k % Takt == 0) {
            if (limit.Abgebrochen()) return std::nullopt;
            limit.Fortschritt(static_cast<double>(k) / static_cast<double>(anzahl));
        }
        double statistik;
        if (test == Ausreissertest::Dixon) {
            // Only the extremes enter Dixon's ratios: three smallest and three largest, no sort.
            Extreme e;
            for (int i = 0; i < n; ++i) e.Nehmen(normal());
            statistik = DixonVerhaeltnis(e.klein, e.gross, n, dixonGroesster);
        } else {
            double summe = 0, kleinster = 0, groesster = 0;
            for (int i = 0; i < n; ++i) {
                const double v = normal();
                x[static_cast<std::size_t>(i)] = v;
                summe += v;
                if (i == 0 || v < kleinster) kleinster = v;
                if (i == 0 || v > groesster) groesster = v;
            }
            const double m = summe / n;
            double ss = 0;
            for (const double v : x) ss += (v - m) * (v - m);
            const double s = std::sqrt(ss / (n - 1));
            statistik = test == Ausreissertest::Grubbs ? (m - kleinster) / s : (groesster - kleinster) / s;
        }
        if (statistik >= beobachtet) ++treffer;
    }
    limit.Fortschritt(1.0);
    return treffer;
}

}  // namespace

double DixonVerhaeltnis(const double klein[3], const double gross[3], int n, bool groesster) {
    // y1, y2, y3 from the suspect's end; y(n), y(n-1), y(n-2) from the other end.
    const double* vorn = groesster ? gross : klein;
    const double* hinten = groesster ? klein : gross;
    double zaehler, nenner;
    if (n <= 7) {
        zaehler = vorn[1] - vorn[0];
        nenner = hinten[0] - vorn[0];
    } else if (n <= 10) {
        zaehler = vorn[1] - vorn[0];
        nenner = hinten[1] - vorn[0];
    } else if (n <= 13) {
        zaehler = vorn[2] - vorn[0];
        nenner = hinten[1] - vorn[0];
    } else {
        zaehler = vorn[2] - vorn[0];
        nenner = hinten[2] - vorn[0];
    }
    if (nenner == 0) return std::numeric_limits<double>::quiet_NaN();
    return zaehler / nenner;
}

Ausreisserstatistik AusreisserStatistik(Ausreissertest test, std::span<const double> x) {
    Ausreisserstatistik a;
    const std::size_t n = x.size();
    const Zentralsummen z = ZentralsummenBerechnen(x);
    const long double m = z.Mittelwert;
    const long double dUnten = std::fabs(m - x[0]), dOben = std::fabs(m - x[n - 1]);
    switch (test) {
        case Ausreissertest::Dixon: {
            a.groesster = dOben >= dUnten;
            a.kleinster = !a.groesster;
            const double klein[3] = {x[0], x[1], x[std::min<std::size_t>(2, n - 1)]};
            const double gross[3] = {x[n - 1], x[n - 2], x[n >= 3 ? n - 3 : 0]};
            const double r = DixonVerhaeltnis(klein, gross, static_cast<int>(n), a.groesster);
            a.berechenbar = !std::isnan(r);
            a.Wert = r;
            break;
        }
        case Ausreissertest::Grubbs:
        case Ausreissertest::DavidHartleyPearson: {
            a.berechenbar = !z.KeineVarianz;
            const long double s = std::sqrt(z.S2 / static_cast<long double>(n - 1));
            if (test == Ausreissertest::Grubbs) {
                a.groesster = dOben >= dUnten;
                a.kleinster = !a.groesster;
                if (a.berechenbar) a.Wert = a.groesster ? (x[n - 1] - m) / s : (m - x[0]) / s;
            } else {
                a.groesster = dOben >= dUnten;
                a.kleinster = dOben <= dUnten;
                if (a.berechenbar) a.Wert = (static_cast<long double>(x[n - 1]) - x[0]) / s;
            }
            break;
        }
    }
    return a;
}

double GrubbsNaeherung(long double T, int n) {
    const long double nn = n;
    const long double nenner = (nn - 1) * (nn - 1) - nn * T * T;
    if (nenner <= 0) return 0.0;
    const long double u = std::sqrt(nn * (nn - 2) * T * T / nenner);
    const double p = n * TVerteilungP(static_cast<double>(u), n - 2) / 2;
    return std::min(p, 1.0);
}

std::optional<std::int64_t> SimulierteUeberschreitungen(Ausreissertest test, int n, bool dixonGroesster,
                                                        long double beobachtet, Zeitlimit& limit,
                                                        std::int64_t anzahl) {
    const double b = static_cast<double>(beobachtet);
    if (n == 3 || (n >= 13 && n <= 85)) {
        GemischterZufall quelle(Saat);
        return Simulieren(quelle, test, n, dixonGroesster, b, limit, anzahl);
    }
    KnuthZufall quelle(Saat);
    return Simulieren(quelle, test, n, dixonGroesster, b, limit, anzahl);
}

namespace {

const char* const Testnamen[] = {"Boxplot-Kriterien für extreme Ausreißer",
                                 "Boxplot-Kriterien für milde und extreme Ausreißer", "Dixon-Test",
                                 "Grubbs-Test", "David-Hartley-Pearson-Test"};

// The cleaned sample as the result grid, when it is asked for.
void Bereinigen(Ergebnis& e, bool bereinigt, std::span<const double> werte, const Bericht& b) {
    if (!bereinigt) return;
    Tabelle t(1, std::max<int>(1, static_cast<int>(werte.size())));
    for (std::size_t i = 0; i < werte.size(); ++i)
        t.Setzen(1, static_cast<int>(i) + 1, b.Allgemein(werte[i]));
    e.Ergebnistabellen = {std::move(t)};
}

// The box-plot rule with fences k interquartile ranges from the quartiles; true when it found any.
bool Boxplotregel(Rechnung& r, std::vector<double>& x, double k) {
    const Quartile q = QuartileBerechnen(x);
    const long double iqr = std::fabs(q.oben - q.unten);
    const long double unten = q.unten - k * iqr, oben = q.oben + k * iqr;
    r.Zeile("Unterer Grenzwert für Ausreißer: " + r.Pruef(unten));
    r.Zeile("Oberer Grenzwert für Ausreißer:  " + r.Pruef(oben));
    r.Leerzeile();
    std::vector<double> ausreisser;
    for (const double v : x)
        if (v < unten) ausreisser.push_back(v);
    for (auto it = x.rbegin(); it != x.rend(); ++it)
        if (*it > oben) ausreisser.push_back(*it);
    if (ausreisser.empty()) return false;
    r.Zeile("Folgende Werte wurden als Ausreißer identifiziert:");
    for (const double v : ausreisser) r.Zeile("     " + r.Allgemein(v));
    std::erase_if(x, [&](double v) { return v < unten || v > oben; });
    return true;
}

enum class Pass { KeinAusreisser, Ausreisser, Abgebrochen };

// One pass of a test on the sorted values x; removes the outliers it finds.
Pass Testpass(Rechnung& r, Ausreissertest test, std::vector<double>& x, const Signifikanzniveau& niveau) {
    const int n = static_cast<int>(x.size());
    const Ausreisserstatistik a = AusreisserStatistik(test, x);
    if (!a.berechenbar) {
        r.Zeile("Die Werte streuen nicht; ein Test auf Ausreißer ist nicht möglich.");
        r.Leerzeile();
        return Pass::KeinAusreisser;
    }
    const char* name = test == Ausreissertest::Dixon ? "r" : test == Ausreissertest::Grubbs ? "T" : "Q";
    r.Zeile(std::string("     Prüfgröße ") + name + " = " + r.Pruef(a.Wert));
    long double p;
    if (test == Ausreissertest::Grubbs && n >= 151) {
        p = GrubbsNaeherung(a.Wert, n);
        r.Zeile("     Einseitige Irrtumswahrscheinlichkeit p (Näherung) = " + r.Irrtum(p));
    } else {
        const auto treffer = SimulierteUeberschreitungen(test, n, a.groesster, a.Wert, r.Limit());
        if (!treffer) {
            r.Leerzeile();
            r.Zeile(r.Limit().Abbruchsatz("Berechnung"));
            return Pass::Abgebrochen;
        }
        p = static_cast<long double>(*treffer) / Simulationen;
        r.Zeile("     Einseitige Irrtumswahrscheinlichkeit p = " + r.Irrtum(p));
    }
    const bool verworfen = NullhypotheseVerwerfen(p, niveau.Wert);
    if (r.Optionen().ZeigeHypothesen) {
        r.Leerzeile();
        r.Zeile(Entscheidungszeile(verworfen, niveau));
    }
    if (!verworfen) return Pass::KeinAusreisser;
    const std::string satz = "Folgender Wert wurden als Ausreißer identifiziert: ";
    if (a.kleinster) r.Zeile(satz + r.Allgemein(x.front()));
    if (a.groesster) r.Zeile(satz + r.Allgemein(x.back()));
    r.Leerzeile();
    if (a.groesster) x.pop_back();
    if (a.kleinster) x.erase(x.begin());
    return Pass::Ausreisser;
}

}  // namespace

const Verfahren& TOutlier::Beschreibung() {
    static const Verfahren v{
        .Name = "Outlier",
        .Fenstertitel = "Test auf Ausreißer",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder = {{.Name = "Test",
                    .Typ = Feldbeschreibung::Art::Auswahl,
                    .Beschriftung = "Test",
                    .Eintraege = {"  Boxplot-Kriterien für extreme Ausreißer",
                                  "  Boxplot-Kriterien für milde und extreme Ausreißer",
                                  "  Dixon-Test   (bis n = 50)", "  Grubbs-Test",
                                  "  David-Hartley-Pearson-Test   (bis n = 150)"},
                    .Vorgabe = "0"},
                   {.Name = "option1", .Beschriftung = "Signifikanzniveau", .Vorgabe = "0.05"},
                   {.Name = "Normtest",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Normalverteilung:   Signifikanzniveau",
                    .Vorgabe = "an",
                    .Gruppe = "Voraussetzung"},
                   {.Name = "option2",
                    .Vorgabe = "0.1",
                    .Freigabe = "Normtest",
                    .Meldungsname = "Signifikanzniveau für Voraussetzung",
                    .Gruppe = "Voraussetzung"},
                   {.Name = "Wiederhol",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Wiederholte Durchführung",
                    .Vorgabe = "an",
                    .Gruppe = "Berechnung"},
                   {.Name = "Bereinigt",
                    .Typ = Feldbeschreibung::Art::Haken,
                    .Beschriftung = "  Bereinigte Daten ausgeben",
                    .Vorgabe = "an",
                    .Seite = "Bereinigte Daten",
                    .Gruppe = "Zusatzinformationen"}},
        .Hilfekontexte = {30, 31, 32, 33},
        .Rechnen = &TOutlier::Rechnen,
        .Ergebnistabellen = {"Bereinigte Daten"},
        .Dialog = "OutlierDialog",
        .Ergebnisformen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe'"}}},
    };
    return v;
}

Ergebnis TOutlier::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const auto spalte = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 3,
                                     "Zu wenig Daten (mindestens 3 Werte erforderlich)!"});
    if (!spalte) return r.Ende();
    int t = std::clamp(r.Index("Test"), 0, 4);
    // The levels are read only for the tests: the box-plot rules grey their fields, so a level the
    // user cannot reach must not stop them.
    std::optional<Signifikanzniveau> niveau, niveauNormal;
    const bool normtest = t >= 2 && r.An("Normtest");
    if (t >= 2) {
        niveau = r.Signifikanz("option1");
        if (!niveau) return r.Ende();
        if (normtest) {
            niveauNormal = r.Signifikanz("option2");
            if (!niveauNormal) return r.Ende();
        }
    }
    const std::size_t n = spalte->size() - 1;
    const std::span<const double> roh = EinsBisN(*spalte, n);

    if (normtest) {
        const Normalitaetsbefund befund = NormalitaetPruefen(roh, r.Optionen().StandardNV);
        if (VoraussetzungErfuellt(befund.p, niveauNormal->Wert)) {
            r.Zeile(NormalverteilungKopf.erfuellt);
            Normalitaetszeilen(r, befund, *niveauNormal);
            r.Leerzeile();
        } else if (rueckfragen.FrageJaNein("Voraussetzung Normalverteilung ist nicht erfüllt!\n\rSoll nach "
                                           "Boxplot-Kriterien für extreme Ausreißer vorgegangen werden?")) {
            t = 0;
        } else {
            r.Zeile(NormalverteilungKopf.nichtErfuellt);
            Normalitaetszeilen(r, befund, *niveauNormal);
            r.Leerzeile();
            return r.Ende();
        }
    }
    const std::string grubbsFrage = " zu groß!\n\rSoll der Grubbs-Test durchgeführt werden?";
    if ((t == 2 && n >= 51) || (t == 4 && n >= 151)) {
        if (!rueckfragen.FrageJaNein(std::string("Stichprobe für ") +
                                     (t == 2 ? "Dixon" : "David-Hartley-Pearson") + "-Test" + grubbsFrage)) {
            Ergebnis e = r.Ende();
            e.Seite = SeiteOptionen;
            return e;
        }
        t = 3;
    }

    r.Zeile(Testnamen[t]);
    r.Leerzeile();
    if (t >= 2 && r.Optionen().ZeigeHypothesen) {
        r.Zeile("Nullhypothese: Es existieren keine Ausreißer in der Stichprobe.");
        r.Zeile("Alternativhypothese: Beim größten, bzw. kleinsten Wert handelt es sich um einen Ausreißer.");
        r.Leerzeile();
    }

    std::vector<double> x(roh.begin(), roh.end());
    Sortiere(std::span<double>(x));
    const bool bereinigt = r.An("Bereinigt");
    const bool wiederhol = r.An("Wiederhol");
    Ergebnis zusatz;
    bool gefunden = false;
    for (;;) {
        if (r.Optionen().ZeigeStichprobengroesse) {
            r.Zeile("Betrachtete Stichprobengröße n = " + std::to_string(x.size()));
            r.Leerzeile();
        }
        Pass pass;
        if (t < 2)
            pass = Boxplotregel(r, x, t == 0 ? 3.0 : 1.5) ? Pass::Ausreisser : Pass::KeinAusreisser;
        else
            pass = Testpass(r, static_cast<Ausreissertest>(t), x, *niveau);
        if (pass == Pass::Abgebrochen) break;
        Bereinigen(zusatz, bereinigt, x, r);
        gefunden = gefunden || pass == Pass::Ausreisser;
        if (t < 2 || pass != Pass::Ausreisser || !wiederhol) break;
        if (x.size() < 4) {
            r.Zeile("Die Stichprobe ist zu klein für eine erneute Überprüfung.");
            break;
        }
    }
    if (!gefunden) r.Zeile("Es konnten keine Ausreißer identifiziert werden.");
    Ergebnis e = r.Ende();
    e.Ergebnistabellen = std::move(zusatz.Ergebnistabellen);
    return e;
}

}  // namespace vek
