/*
 * Compares two regression lines. Rechnen reads columns 1–2 and 3–4 as two sets of pairs, drops
 * element 0 of each and, when the option is set, merges equal x values. It then passes each set
 * through LinieRechnen, which fits, reports, checks the prerequisites and may loop after outliers
 * are removed. The two Linie structs carry each set's pairs, fit and flags on to the comparisons:
 * KorrelationenVergleichen needs the three non-outlier flags, and GeradenVergleichen needs all
 * four. Every exit after the settings goes through the ende lambda, which keeps the chart of
 * reported lines; only a common line adds the value table.
 */
#include "kern/verfahren/zusammenhang/regvergl.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "kern/bericht/zahlformat.h"
#include "kern/eingabe/paare_lesen.h"
#include "kern/numerik/normal.h"
#include "kern/numerik/verteilungen.h"
#include "kern/rechnung/optionsfelder.h"
#include "kern/verfahren/zusammenhang/regressionsgerade.h"
#include "kern/verfahren/zusammenhang/wertetabelle.h"

namespace vek {

namespace {

// Shared by the input check in Rechnen and the abort after outlier removal.
const char* const ZuWenig = "Zu wenig Daten (mindestens 4 Werte pro Gerade erforderlich)!";

// One of the two lines through its passes: its pairs (0-based), how many rows were read, whether
// equal x were merged, the fit of the last pass and the four prerequisite flags.
struct Linie {
    // 1 or 2; it picks the input columns, the codes in the "not possible" lines and the wording of
    // questions and reports.
    int Nummer = 1;
    std::vector<double> x, y;
    // The rows counted for this set; it is reported as the original sample size only after a merge
    // of equal x.
    int Gelesen = 0;
    bool Ersetzt = false;
    Geradenanpassung g;
    // Each flag stays true when its test is not selected, and an unselected outlier test never
    // clears Ausreisser.
    bool Normal = true, Unabhaengig = true, Homo = true, Ausreisser = true;
    // Read by the chart lambda in Rechnen: only lines with results get their points and fitted
    // segment drawn.
    bool Ergebnis = false;  // the line's results were given

    // Leaves out the outlier flag: removal is offered only when these three hold, and the
    // correlation comparison asks only for these.
    bool OhneAusreisserFrage() const { return Normal && Unabhaengig && Homo; }
    bool Alle() const { return OhneAusreisserFrage() && Ausreisser; }
    std::string N() const { return std::to_string(Nummer); }
};

// Fisher's z of r: ln((1 + r)/(1 − r))/2.
long double FisherZ(long double r) { return std::log((1 + r) / (1 - r)) / 2; }

// The decision lines of a comparison: "... unterscheiden sich die beiden" + was + (" nicht" when p
// exceeds α by more than 1e-9) + ".".
void Unterscheiden(Rechnung& r, double p, const Signifikanzniveau& alpha, const std::string& was) {
    // Without the hypothesis option no decision line is written, but callers still decide on
    // NullhypotheseVerwerfen themselves.
    if (!r.Optionen().ZeigeHypothesen) return;
    const bool verschieden = NullhypotheseVerwerfen(p, alpha.Wert);
    r.Zeile("     Bei einem Signifikanzniveau von " + alpha.Text + " unterscheiden sich die beiden " + was +
            (verschieden ? "." : " nicht."));
}

void PZeile(Rechnung& r, double p) {
    r.Zeile("     Irrtumswahrscheinlichkeit p (zweiseitig) = " + r.Irrtum(p));
}

std::string TZeile(Rechnung& r, long double t, int df) {
    return "     Prüfgröße t = " + r.Pruef(t) + " mit " + std::to_string(df) + " Freiheitsgraden.";
}

// The passes of one line: fit, report, prerequisites and the outlier question, again after outliers
// were removed. False when the computation ends here.
bool LinieRechnen(Rechnung& r, Linie& l, const Regressionsvoraussetzungen& v, const Geradenoptionen& o,
                  bool ersetzen) {
    const std::string& nr = l.N();
    const std::string einzug = "     ";
    // Loops only after outliers were removed; every other path returns, false to abort and true
    // once the line is reported or declined.
    for (;;) {
        l.g = GeradeAnpassen(l.x, l.y);
        // Equal values have no spread, although the sums of squares may miss 0 by a rounding.
        const bool xGleich = std::all_of(l.x.begin(), l.x.end(), [&l](double v) { return v == l.x.front(); });
        if (!l.g.Berechenbar() || l.g.YKonstant() || xGleich) {
            r.Zeile(std::string("Berechnung mathematisch nicht möglich! (") + (l.Nummer == 1 ? "1" : "3") +
                    ")");
            return false;
        }
        // A separate check with its own code: SSx is the divisor of the slope, so a zero here
        // stops the line.
        if (l.g.SSx == 0) {
            r.Zeile(std::string("Berechnung mathematisch nicht möglich! (") + (l.Nummer == 1 ? "2" : "4") +
                    ")");
            return false;
        }
        // Reset on every pass so that the flags describe the pairs left after the latest removal.
        l.Normal = l.Unabhaengig = l.Homo = l.Ausreisser = true;
        r.Zeile("Lineare Regressionsgerade " + nr + ": y" + nr + " = a" + nr + " + b" + nr + " x" + nr);
        if (r.Optionen().ZeigeStichprobengroesse) {
            // Shown only when merging was chosen and GeradenAnpassen's input was merged, so the
            // report also gives the size before merging.
            if (l.Ersetzt && ersetzen) {
                r.Zeile(einzug + "Größe der Ausgangsstichprobe = " + std::to_string(l.Gelesen));
                r.Zeile(einzug + "Es traten jedoch gleichgroße Werte der unabhängigen Variablen auf.");
                r.Zeile(
                    einzug +
                    "Die entsprechenden Werte der abhängigen Variablen wurden durch den Mittelwert ersetzt.");
            }
            r.Zeile(einzug + "Stichprobengröße n" + nr + " = " + std::to_string(l.g.n));
        }
        r.Leerzeile();
        // The residuals of the current fit feed all three prerequisite tests and, when the line is
        // reported, GeradeBerichten.
        const std::vector<double> e = Residuen(l.g, l.x, l.y);
        // A test runs only when its settings are present, and its result overwrites the flag that
        // was reset above.
        if (v.Normal)
            l.Normal = NormalverteilungDerResiduen(r, e, *v.Normal, r.Optionen().StandardNV, einzug);
        if (v.Unabhaengig) l.Unabhaengig = KeineAutokorrelation(r, e, *v.Unabhaengig, einzug);
        if (v.Homo) l.Homo = Homoskedastizitaet(r, l.x, e, *v.Homo, einzug);
        bool wiederholen = false;
        if (v.Ausreisser) {
            if (OhneAusreisser(l.x, l.y)) {
                r.Zeile(einzug + "Voraussetzung keine Ausreißer ist erfüllt.");
            } else {
                r.Zeile(einzug + "Voraussetzung keine Ausreißer ist nicht erfüllt.");
                Vorgehensfrage frage;
                frage.Text = {l.Nummer == 1 ? "Daten für erste Gerade mit Ausreißern."
                                            : "Daten für zweite Gerade mit Ausreißern.",
                              "Wie soll weiter vorgegangen werden?"};
                // Removal is offered only when normality, independence and homoscedasticity hold;
                // median regression is never offered here.
                frage.Entfernen = l.OhneAusreisserFrage();
                frage.MedianRegression = false;
                // Any answer other than removal keeps the pairs and fails the outlier flag, so
                // this line is not given and GeradenVergleichen is skipped, while the correlation
                // comparison can still run.
                if (r.Fragen().WeiteresVorgehen(frage) == Vorgehen::Entfernen) {
                    // Pairs are removed from l.x and l.y in place, and the next pass refits on
                    // what remains.
                    const int k = AusreisserEntfernen(l.x, l.y);
                    r.Zeile(einzug + "Es wurden insgesamt " + std::to_string(k) + " Wertepaare entfernt.");
                    wiederholen = true;
                } else {
                    l.Ausreisser = false;
                }
            }
            r.Leerzeile();
        }
        if (wiederholen) {
            // Fisher's z divides by n − 3 and every test needs n − 2 > 1: the rule of the input holds
            // for the pairs that remain.
            if (l.x.size() < 4) {
                r.Abbruchmeldung(ZuWenig);
                return false;
            }
            continue;
        }
        // Only a line whose every prerequisite held is reported and marked; a declined line still
        // returns true, so the second line and the correlation comparison go on.
        if (l.Alle()) {
            GeradeBerichten(
                r, l.g, e, o,
                {.Einzug = einzug,
                 .Nummer = nr,
                 .Variablen = l.Nummer == 1 ? "den ersten beiden Variablen" : "den zweiten beiden Variablen",
                 .Geradenkopf = false,
                 .Standardfehlerzeile = false});
            l.Ergebnis = true;
        } else {
            r.Zeile(einzug + "Regressionsgerade " + nr + " wird nicht angegeben.");
        }
        r.Leerzeile();
        return true;
    }
}

// The comparison of the two correlation coefficients by Fisher's z.
void KorrelationenVergleichen(Rechnung& r, const Linie& l1, const Linie& l2, const Signifikanzniveau& alpha) {
    r.Zeile("Vergleich der beiden Korrelationskoeffizienten r");
    // Example: r1 = 0.8 and r2 = 0.5 with n1 = n2 = 23 give z-values 1.0986 and 0.5493, a standard
    // error of sqrt(1/20 + 1/20) = 0.3162 and z = 1.737.
    const long double z =
        std::fabs(FisherZ(l1.g.r) - FisherZ(l2.g.r)) / std::sqrt(1.0L / (l1.g.n - 3) + 1.0L / (l2.g.n - 3));
    // The two-sided p is twice the lower normal tail at −|z|; for z = 1.737 that is about 0.082.
    const double p = 2 * NormalVerteilung(static_cast<double>(-z));
    r.Zeile("     Prüfgröße z = " + r.Pruef(z));
    PZeile(r, p);
    // The same decision as in Unterscheiden, split over two report lines.
    if (r.Optionen().ZeigeHypothesen) {
        r.Zeile("     Bei einem Signifikanzniveau von " + alpha.Text + " unterscheiden sich die beiden");
        r.Zeile(NullhypotheseVerwerfen(p, alpha.Wert) ? "     Korrelationskoeffizienten."
                                                      : "     Korrelationskoeffizienten nicht.");
    }
    r.Leerzeile();
}

// The common line of both sets of pairs, when the slopes and the intercepts do not differ.
struct GemeinsameGerade {
    long double a = 0, b = 0;
};

// Slopes, intercepts and the common line. Nothing when the analysis ends before the common line.
std::optional<GemeinsameGerade> GeradenVergleichen(Rechnung& r, const Linie& l1, const Linie& l2,
                                                   const Signifikanzniveau& alpha, bool festeStellen,
                                                   bool korrelation) {
    const Geradenanpassung &g1 = l1.g, &g2 = l2.g;
    const int n1 = g1.n, n2 = g2.n;
    r.Zeile("Vergleich der beiden linearen Regressionsgleichungen");
    // Guards the divisions by each SSx below.
    if (g1.SSx == 0 || g2.SSx == 0) {
        r.Zeile("ist mathematisch nicht möglich!");
        return std::nullopt;
    }
    // Pooled residual variance from each line's centred residual sum (zero against its own SSy): on two
    // exact lines the difference of the slopes would otherwise be divided by rounding noise.
    const long double s2 = (g1.s2 * (n1 - 2) + g2.s2 * (n2 - 2)) / (n1 + n2 - 4);
    const long double v = s2 / g1.SSx + s2 / g2.SSx;
    // A zero pooled variance means both sets lie exactly on their lines; t would then be infinite,
    // so the comparison stops.
    if (s2 == 0 || v <= 0) {
        r.Zeile("ist mathematisch nicht möglich!");
        return std::nullopt;
    }
    // The slopes are taken as SPxy/SSx in long double, and t = |b1 − b2|/sqrt(s2/SSx1 + s2/SSx2)
    // has n1 + n2 − 4 degrees of freedom.
    const long double b1 = g1.SPxy / g1.SSx, b2 = g2.SPxy / g2.SSx;
    const long double t = std::fabs(b1 - b2) / std::sqrt(v);
    const double p = TVerteilungP(static_cast<double>(t), n1 + n2 - 4);
    r.Leerzeile();
    r.Zeile("Vergleich der beiden Steigungen b1 und b2");
    r.Zeile(TZeile(r, t, n1 + n2 - 4));
    PZeile(r, p);
    Unterscheiden(r, p, alpha, "Steigungen");
    r.Leerzeile();
    // The same rule as the decision line: the report cannot go on as if the slopes did not differ
    // after saying they do.
    if (NullhypotheseVerwerfen(p, alpha.Wert)) return std::nullopt;
    // The common slope pools the within-set sums, so a shift in x levels between the sets does not
    // tilt it. Example: SPxy of 20 and 30 over SSx of 10 and 15 gives b = 50/25 = 2.
    const long double ssx = g1.SSx + g2.SSx;
    if (ssx == 0) {
        r.Zeile("Die weitere Auswertung ist mathematisch nicht möglich!");
        return std::nullopt;
    }
    const int irrtum = r.Optionen().NachkommaIrrtum;
    const long double b = (g1.SPxy + g2.SPxy) / ssx;
    r.Zeile("     Die gemeinsame Steigung der beiden Geraden beträgt b = " + r.Zahlen().Fest(b, 10, irrtum));
    r.Leerzeile();

    r.Zeile("Vergleich der beiden Achsenabschnitte a1 und a2");
    const long double sp = g1.SPxy + g2.SPxy;
    // Residual variance about parallel lines of the common slope: both SSy less SP²/SSx, over n1 +
    // n2 − 3 degrees of freedom, because only one slope is fitted.
    const long double sc2 = (g1.SSy + g2.SSy - sp * sp / ssx) / (n1 + n2 - 3);
    // The difference of the x means; t compares the difference of the y means with d·b, the part
    // the common slope explains.
    const long double d = g1.Sx / n1 - g2.Sx / n2;
    const long double ta =
        std::fabs((g1.Sy / n1 - g2.Sy / n2) - d * b) / std::sqrt((d * d / ssx + 1.0L / n1 + 1.0L / n2) * sc2);
    const double pa = TVerteilungP(static_cast<double>(ta), n1 + n2 - 3);
    r.Zeile(TZeile(r, ta, n1 + n2 - 3));
    PZeile(r, pa);
    Unterscheiden(r, pa, alpha, "Achsenabschnitte");
    r.Leerzeile();
    // Differing intercepts end the comparison here: the lines are parallel, but there is no common
    // line.
    if (NullhypotheseVerwerfen(pa, alpha.Wert)) return std::nullopt;

    // The common line over all N pairs.
    std::vector<double> X(l1.x), Y(l1.y);
    X.insert(X.end(), l2.x.begin(), l2.x.end());
    Y.insert(Y.end(), l2.y.begin(), l2.y.end());
    // Fitted only for its counts, sums and correlation; its own a and b are replaced below.
    const Geradenanpassung gesamt = GeradeAnpassen(X, Y);
    const long double N = gesamt.n;
    GemeinsameGerade c;
    c.b = b;
    // Puts the common slope through the grand means of all N pairs. Example: mean x 5, mean y 12
    // and b = 2 give a = 2.
    c.a = gesamt.Sy / N - (gesamt.Sx / N) * b;
    r.Zeile("     Der gemeinsame Achsenabschnitt der beiden Geraden beträgt a = " +
            r.Zahlen().Fest(c.a, 10, irrtum));
    r.Leerzeile();
    Geradenanpassung gemeinsam = gesamt;
    gemeinsam.a = c.a;
    gemeinsam.b = c.b;
    const Geradenstellen stellen =
        StellenBestimmen(gemeinsam, Residuen(gemeinsam, X, Y), festeStellen || gesamt.SxxStrich == 0, irrtum);
    r.Zeile("Die gemeinsame Regressionsgleichung lautet y = " +
            Geradenterm(r.Zahlen(), c.a, c.b, stellen, "x"));
    if (korrelation) {
        r.Leerzeile();
        if (gesamt.SxxStrich == 0 || gesamt.SyyStrich == 0) {
            r.Zeile(
                "     Angabe des Korrelationskoeffizienten oder des Bestimmtheitsmaßes ist mathematisch "
                "nicht "
                "möglich.");
        } else {
            // The correlation comes from the pooled pairs' own fit, not from the common slope.
            const long double rk = gesamt.r, r2 = rk * rk;
            r.Zeile("     Pearson Korrelationskoeffizient r = " + r.Pruef(rk));
            r.Zeile("     Bestimmtheitsmaß R² = " + r.Pruef(r2));
            // Example: N = 20 and R² = 0.81 give (15.39 − 1)/18 = 0.799.
            r.Zeile("     Korrigiertes Bestimmtheitsmaß adj. R² = " + r.Pruef(((N - 1) * r2 - 1) / (N - 2)));
        }
    }
    return c;
}

// The line of a fit from the smallest to the largest x of its pairs.
std::vector<Punkt> Geradenstrecke(const Linie& l) {
    // Both ends are taken from the x range, so the segment spans the data; y comes from the fit's
    // a and b.
    const auto [kleinster, groesster] = std::minmax_element(l.x.begin(), l.x.end());
    return {{*kleinster, static_cast<double>(l.g.a + l.g.b * *kleinster)},
            {*groesster, static_cast<double>(l.g.a + l.g.b * *groesster)}};
}

// Significance comes first, then the prerequisite fields, then the regression extras with the
// value-table option for the common line.
std::vector<Feldbeschreibung> Optionsfelder() {
    std::vector<Feldbeschreibung> f{Signifikanzfeld()};
    for (auto&& teil :
         {Voraussetzungsfelder(), Regressionszusatzfelder("  Wertetabelle für gemeinsame Gerade")})
        f.insert(f.end(), teil.begin(), teil.end());
    return f;
}

}  // namespace

const Verfahren& TRegvergl::Beschreibung() {
    // A function-local static built on the first call; Rechnen reaches it again through the
    // Rechnung it creates.
    static const Verfahren v{
        .Name = "Regvergl",
        .Fenstertitel = "Vergleich zweier linearer Regressionsgeraden",
        .Tabellen = {{.Spalten = 4,
                      .Spaltenkoepfe = {"unabh. Var. 1", "abh. Var. 1", "unabh. Var. 2", "abh. Var. 2"},
                      .Drucktitel = "zwei lineare Regressionsgeraden"}},
        .Felder = Optionsfelder(),
        .Hilfekontexte = {260, 261, 262, 263, 264},
        .Rechnen = &TRegvergl::Rechnen,
        .Grafikseiten = {"Grafik"},
        .Ergebnistabellen = {"Wertetabelle"},
        .Berichtstitel = "Lineare Regression mit Vergleich zweier Regressionsgeraden",
        .Ergebnisformen = {Wertetabellenform("Daten für die gemeinsame lineare Regressionsgerade")},
        .Drucktitel = "lineare Regression",
    };
    return v;
}

Ergebnis TRegvergl::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& daten = eingabe.Tabellen.at(0);
    Linie l1, l2;
    l2.Nummer = 2;
    // Counts the rows of a column pair; the texts are the messages for unequal lengths and for
    // empty fields.
    const int gelesen1 =
        PaareZaehlen(daten, 1, 2,
                     {.Ungleich = "Es liegen nicht gleich viele Daten für die erste Gerade vor.",
                      .Luecke = "Die Daten für die erste Gerade enthalten mindestens ein leeres Feld."},
                     rueckfragen);
    const int gelesen2 =
        PaareZaehlen(daten, 3, 4,
                     {.Ungleich = "Es liegen nicht gleich viele Daten für die zweite Gerade vor.",
                      .Luecke = "Die Daten für die zweite Gerade enthalten mindestens ein leeres Feld."},
                     rueckfragen);
    // Fewer than four counted rows in either set stop the run before any conversion.
    if (gelesen1 <= 3 || gelesen2 <= 3) {
        r.Fehler({ZuWenig, SeiteDaten});
        return r.Ende();
    }
    // Index 1 of the "Multiple_x" option selects the merging of equal x values.
    const bool ersetzen = r.Index("Multiple_x") == 1;
    for (Linie* l : {&l1, &l2}) {
        const int spalte = l->Nummer == 1 ? 1 : 3;
        l->Gelesen = l->Nummer == 1 ? gelesen1 : gelesen2;
        if (const auto fehler =
                PaareUmwandeln(daten, spalte, spalte + 1, l->Gelesen, eingabe.Format, l->x, l->y)) {
            r.Fehler(*fehler);
            return r.Ende();
        }
        // Element 0 is dropped from both vectors, so they hold only the pairs, 0-based, as Linie
        // expects.
        l->x.erase(l->x.begin());
        l->y.erase(l->y.begin());
        if (ersetzen) {
            l->Ersetzt = GleicheXZusammenfassen(l->x, l->y);
            // Merging can shrink a set below four pairs; the check runs per set, so the second set
            // can fail after the first passed.
            if (l->x.size() < 4) {
                r.Fehler({"Zu wenig Daten nach Ersatz gleichgroßer Werte\n\rder unabhängigen Variablen " +
                              l->N() + " durch den Mittelwert.",
                          SeiteDaten});
                return r.Ende();
            }
        }
    }
    const auto einstellungen = GeradeneinstellungenLesen(r);
    // Empty when reading the settings has already ended the run.
    if (!einstellungen) return r.Ende();
    const Regressionsvoraussetzungen& voraussetzungen = einstellungen->Voraussetzungen;
    const Geradenoptionen& optionen = einstellungen->Optionen;
    const Signifikanzniveau& alpha = optionen.Alpha;

    Diagramm d;
    const auto zeichnen = [&d, &eingabe](const Linie& l, const char* punkte, const char* gerade) {
        if (!l.Ergebnis) return;
        Diagrammreihe p{punkte, {}};
        for (std::size_t i = 0; i < l.x.size(); ++i) p.Punkte.push_back({l.x[i], l.y[i]});
        d.Punktreihen.push_back(std::move(p));
        d.Linienreihen.push_back({gerade, Geradenstrecke(l)});
        (void)eingabe;
    };
    // The table is attached only when one is passed and the "Wertetabelle" option is on.
    const auto ende = [&](std::optional<Tabelle> tabelle = std::nullopt) {
        Ergebnis e = r.Ende();
        if (tabelle && r.An("Wertetabelle")) e.Ergebnistabellen.push_back(std::move(*tabelle));
        // Axes are set only when at least one line was drawn; a run with no reported line returns
        // no chart.
        if (!d.Punktreihen.empty()) {
            AchsenSetzen(d, eingabe.Format);
            e.Diagramme.push_back(std::move(d));
        }
        return e;
    };

    if (!LinieRechnen(r, l1, voraussetzungen, optionen, ersetzen)) return ende();
    zeichnen(l1, RegverglReihe::Daten1, RegverglReihe::Gerade1);
    if (!LinieRechnen(r, l2, voraussetzungen, optionen, ersetzen)) return ende();
    zeichnen(l2, RegverglReihe::Daten2, RegverglReihe::Gerade2);

    // r = −1 leaves Fisher's z undefined as r = 1 does.
    if (l1.OhneAusreisserFrage() && l2.OhneAusreisserFrage() && optionen.Korrelation &&
        std::fabs(l1.g.r) < 1 && std::fabs(l2.g.r) < 1)
        KorrelationenVergleichen(r, l1, l2, alpha);
    // Comparing the lines needs every prerequisite, outliers included, on both lines.
    if (!l1.Alle() || !l2.Alle()) return ende();
    const auto gemeinsam = GeradenVergleichen(r, l1, l2, alpha, optionen.FesteStellen, optionen.Korrelation);
    if (!gemeinsam) return ende();

    // The value table over the x of both lines in general notation; the y decimals from the y texts
    // of the rows read.
    std::vector<std::string> xTexte;
    for (const Linie* l : {&l1, &l2})
        for (const double x : l->x) xTexte.push_back(Allgemein(x, eingabe.Format.Dezimaltrenner));
    // Without fixed decimals, the larger of the two y columns' decimal counts is used, each capped
    // at 9.
    const int stellen = optionen.FesteStellen
                            ? r.Optionen().NachkommaIrrtum
                            : std::max(YNachkommastellen(daten, 2, gelesen1, eingabe.Format),
                                       YNachkommastellen(daten, 4, gelesen2, eingabe.Format));
    Wertetabelle tabelle = WertetabelleFuellen(xTexte, gemeinsam->a, gemeinsam->b, stellen, eingabe.Format);
    // The common line is drawn from the smallest to the largest x of both sets, as
    // WertetabelleFuellen computed it.
    d.Linienreihen.push_back({RegverglReihe::Gemeinsam, tabelle.Linie});
    return ende(std::move(tabelle.Tafel));
}

}  // namespace vek
