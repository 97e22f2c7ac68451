// "Test auf Ausreißer": fences and outlier lists, Dixon's r, Grubbs' T and the David-Hartley-Pearson Q
// against their formulas in R (tests/referenz/ausreisser.R); the simulation's random streams against an
// independent implementation (tests/referenz/ausreisser_zufall.R) and its p against published
// critical values; whole reports, the questions and the input errors.
#include "kern/verfahren/beschreibung/ausreisser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kern/numerik/normalzufall.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

struct Ohne : Uhr {
    Zeitpunkt Jetzt() const override { return {}; }
    std::uint32_t Tickzahl() const override { return 0; }
};

std::vector<double> Sortiert(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    return x;
}

const std::vector<double> A{10, 11, 12, 13, 14, 15, 16, 100};
const std::vector<double> B{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5};
const std::vector<double> C{4.7, 5.1, 5.0, 4.9, 5.3, 4.8, 5.2, 5.0, 4.6, 5.1, 6.9, 4.9, 5.0, 5.2, 3.1};
const std::vector<double> D{-3, 1.2, 1.5, 1.1, 1.9, 1.4, 1.6, 1.3, 1.8};
const std::vector<double> F{7, 1, 4};

TEST(Ausreisserstatistik, GegenR) {
    // ausreisser.R: dixon(x) (ratio and whether the largest is the suspect), grubbs(x), dhp(x).
    // Relative 1e-14: the statistics are a few operations on the data in extended precision.
    const struct {
        const char* name;
        const std::vector<double>* x;
        double r;
        bool groesster;
        double T, Q;
    } faelle[] = {
        {"A", &A, 0.9438202247191011, true, 2.4696586645164458, 2.919793494994813},
        {"B (r21)", &B, 0.34285714285714269, true, 1.7827625821298874, 3.1684907027373983},
        {"C (r22)", &C, 0.77272727272727271, true, 2.5770392072665467, 5.1181614917837326},
        {"D (r11, smallest)", &D, 0.85416666666666663, false, 2.6260424605427808, 3.2348735337971126},
        {"F (n = 3)", &F, 0.5, true, 1, 2},
    };
    for (const auto& f : faelle) {
        const auto x = Sortiert(*f.x);
        const auto r = AusreisserStatistik(Ausreissertest::Dixon, x);
        const auto T = AusreisserStatistik(Ausreissertest::Grubbs, x);
        const auto Q = AusreisserStatistik(Ausreissertest::DavidHartleyPearson, x);
        EXPECT_NEAR(static_cast<double>(r.Wert), f.r, 1e-14 * f.r) << f.name;
        EXPECT_EQ(r.groesster, f.groesster) << f.name;
        EXPECT_EQ(T.groesster, f.groesster) << f.name;
        EXPECT_NEAR(static_cast<double>(T.Wert), f.T, 1e-14 * f.T) << f.name;
        EXPECT_NEAR(static_cast<double>(Q.Wert), f.Q, 1e-14 * f.Q) << f.name;
    }
    // Equal distances: David-Hartley-Pearson suspects both ends.
    const auto q = AusreisserStatistik(Ausreissertest::DavidHartleyPearson, Sortiert(F));
    EXPECT_TRUE(q.groesster && q.kleinster);
    // No spread: no test.
    for (const auto test :
         {Ausreissertest::Dixon, Ausreissertest::Grubbs, Ausreissertest::DavidHartleyPearson})
        EXPECT_FALSE(AusreisserStatistik(test, std::vector<double>{2, 2, 2, 2}).berechenbar);
}

TEST(Ausreisserstatistik, GrubbsNaeherung) {
    // ausreisser.R, G = 1..199 and 600: T = 7.3754307007779563, p = n * 2 * pt(-u, n - 2) / 2 =
    // 1.6512198467955839e-13. Relative 1e-6 (the t distribution's continued fraction).
    std::vector<double> G;
    for (int i = 1; i <= 199; ++i) G.push_back(i);
    G.push_back(600);
    const auto T = AusreisserStatistik(Ausreissertest::Grubbs, G);
    EXPECT_NEAR(static_cast<double>(T.Wert), 7.3754307007779563, 1e-13);
    EXPECT_NEAR(GrubbsNaeherung(T.Wert, 200), 1.6512198467955839e-13, 1e-6 * 1.65e-13);
    EXPECT_EQ(GrubbsNaeherung(0, 200), 1.0);  // n/2 times the two-sided p of u = 0, at most 1
}

TEST(Ausreisserstatistik, GrubbsNaeherungAmGroesstenT) {
    // The largest possible T, (n - 1) / sqrt(n), makes (n - 1)^2 - n T^2 zero or, by rounding, slightly
    // negative: p is 0 there, never NaN.
    for (const int n : {151, 200, 997}) {
        std::vector<double> x(static_cast<std::size_t>(n - 1), 0.0);
        x.push_back(1.0);
        const auto T = AusreisserStatistik(Ausreissertest::Grubbs, x);
        EXPECT_NEAR(static_cast<double>(T.Wert), (n - 1) / std::sqrt(static_cast<double>(n)), 1e-12) << n;
        for (const long double t :
             {T.Wert, (n - 1) / std::sqrt(static_cast<long double>(n)), T.Wert * 1.0000001L})
            EXPECT_EQ(GrubbsNaeherung(t, n), 0.0) << n;
    }
}

TEST(Ausreissersimulation, Zufallsstroeme) {
    // ausreisser_zufall.R: the first draws of each uniform source started at 13, and the polar method
    // over Knuth's generator (normal values to 1e-15).
    GemischterZufall g(13);
    for (const double v : {0.73571606702171266, 0.043731680605560541, 0.028026452055200934})
        EXPECT_EQ(g(), v);
    KnuthZufall k(13);
    for (const double v : {0.94402350000000002, 0.56294325000000001, 0.66093500000000005}) EXPECT_EQ(k(), v);
    KnuthZufall k2(13);
    Polarmethode<KnuthZufall> z(k2);
    for (const double v : {0.092583364120195202, 0.65311513749962846, 1.1259899936803526})
        EXPECT_NEAR(z(), v, 1e-15);
}

TEST(Ausreissersimulation, ZaehltWieUnabhaengigeUmsetzung) {
    // ausreisser_zufall.R, zaehlen(test, n, groesster, beob, 2000): the same streams over 2000 samples,
    // both generators, every statistic; counts exact.
    const Ohne uhr;
    const struct {
        Ausreissertest test;
        int n;
        bool groesster;
        double beobachtet;
        std::int64_t treffer;
    } faelle[] = {
        {Ausreissertest::Dixon, 3, true, 0.5, 1010},
        {Ausreissertest::Dixon, 5, false, 0.4, 519},
        {Ausreissertest::Dixon, 14, true, 0.3, 934},
        {Ausreissertest::Grubbs, 13, true, 2, 390},
        {Ausreissertest::DavidHartleyPearson, 86, true, 5, 791},
    };
    for (const auto& f : faelle) {
        Zeitlimit limit(uhr, 0);
        EXPECT_EQ(SimulierteUeberschreitungen(f.test, f.n, f.groesster, f.beobachtet, limit, 2000), f.treffer)
            << f.n;
    }
}

TEST(Ausreissersimulation, JederDurchgangBeginntNeu) {
    // A pass of one sample of 3 values leaves the polar method's second value unused. The next pass
    // must not take it: every pass reseeds and drops the kept value, so it counts as a fresh start
    // does (ausreisser_zufall.R: 1010, as in ZaehltWieUnabhaengigeUmsetzung).
    const Ohne uhr;
    Zeitlimit limit(uhr, 0);
    ASSERT_TRUE(SimulierteUeberschreitungen(Ausreissertest::Dixon, 3, true, 0.5, limit, 1));
    EXPECT_EQ(SimulierteUeberschreitungen(Ausreissertest::Dixon, 3, true, 0.5, limit, 2000), 1010);
}

TEST(Ausreissersimulation, KritischeWerte) {
    // Published one-sided 5% points: Grubbs (Grubbs and Beck 1972) n = 10: 2.176, n = 20: 2.557;
    // Dixon (Dixon 1951) r10 n = 3: 0.941, n = 5: 0.642, r11 n = 10: 0.477; David, Hartley and
    // Pearson (1954) upper 5% point of range/s n = 10: 3.685. The simulated p lies within 0.003 of
    // 0.05: three standard errors of 500,000 draws (0.0003 each) and the tables' rounding to three
    // decimals (up to 0.002 in p).
    const Ohne uhr;
    const struct {
        Ausreissertest test;
        int n;
        double kritisch;
    } faelle[] = {
        {Ausreissertest::Grubbs, 10, 2.176}, {Ausreissertest::Grubbs, 20, 2.557},
        {Ausreissertest::Dixon, 3, 0.941},   {Ausreissertest::Dixon, 5, 0.642},
        {Ausreissertest::Dixon, 10, 0.477},  {Ausreissertest::DavidHartleyPearson, 10, 3.685},
    };
    for (const auto& f : faelle) {
        Zeitlimit limit(uhr, 0);
        const auto treffer = SimulierteUeberschreitungen(f.test, f.n, true, f.kritisch, limit);
        ASSERT_TRUE(treffer);
        EXPECT_NEAR(static_cast<double>(*treffer) / 500000, 0.05, 0.003) << f.n << " " << f.kritisch;
    }
}

TEST(Ausreissersimulation, Abbrechen) {
    const Ohne uhr;
    Zeitlimit limit(uhr, 0);
    limit.Abbrechen();
    EXPECT_FALSE(SimulierteUeberschreitungen(Ausreissertest::Grubbs, 10, true, 2, limit));
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

struct Lauf {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    Lauf(const std::vector<std::string>& zellen, std::vector<std::string> vorgaben = {})
        : antworten(std::move(vorgaben)) {
        Tabelle t(1, 1000);
        for (std::size_t i = 0; i < zellen.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, zellen[i]);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        for (const auto& f : TOutlier::Beschreibung().Felder)
            eingabe.Optionsfelder.Setzen(f.Name, Feldvorgabe(f, ','));
    }
    Lauf& Feld(const std::string& name, const std::string& wert) {
        eingabe.Optionsfelder.Setzen(name, wert);
        return *this;
    }
    Ergebnis Rechnen() { return TOutlier::Rechnen(eingabe, antworten); }
};

std::vector<std::string> Texte(const std::vector<double>& x) {
    std::vector<std::string> z;
    for (const double v : x) z.push_back(Allgemein(v, ','));
    return z;
}

const std::vector<std::string> Kopf{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
                                    "######   Test auf Ausreißer   ######", ""};
const std::vector<std::string> Hypothesen{
    "Nullhypothese: Es existieren keine Ausreißer in der Stichprobe.",
    "Alternativhypothese: Beim größten, bzw. kleinsten Wert handelt es sich um einen Ausreißer.", ""};

std::vector<std::string> Verbunden(std::initializer_list<std::vector<std::string>> teile) {
    std::vector<std::string> z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

TEST(TOutlier, Boxplotregeln) {
    // ausreisser.R: E with k = 3: fences -4.7 and 12.1, outliers -6 then 14.2; with k = 1.5: -1.1 and
    // 8.5, outliers -6, then 14.2 and 9 (largest first). The cleaned grid keeps the values between.
    const std::vector<double> E{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 4.9, 3.7, 4.1, 2.5, 14.2, -6, 9};
    const struct {
        const char* test;
        std::vector<std::string> zeilen;
        std::size_t bereinigt;
    } faelle[] = {
        {"0",
         {"Boxplot-Kriterien für extreme Ausreißer", "", "Betrachtete Stichprobengröße n = 14", "",
          "Unterer Grenzwert für Ausreißer: -4,700", "Oberer Grenzwert für Ausreißer:  12,100", "",
          "Folgende Werte wurden als Ausreißer identifiziert:", "     -6", "     14,2"},
         12},
        {"1",
         {"Boxplot-Kriterien für milde und extreme Ausreißer", "", "Betrachtete Stichprobengröße n = 14", "",
          "Unterer Grenzwert für Ausreißer: -1,100", "Oberer Grenzwert für Ausreißer:  8,500", "",
          "Folgende Werte wurden als Ausreißer identifiziert:", "     -6", "     14,2", "     9"},
         11},
    };
    for (const auto& f : faelle) {
        Lauf lauf(Texte(E));
        // The levels of the tests are not read by the box-plot rules.
        lauf.Feld("Test", f.test).Feld("option1", "").Feld("option2", "x");
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, Verbunden({Kopf, f.zeilen})) << f.test;
        ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
        EXPECT_EQ(e.Ergebnistabellen[0].Zeilen(), static_cast<int>(f.bereinigt));
        EXPECT_EQ(e.Ergebnistabellen[0].Zelle(1, 1), "1,9");
        EXPECT_TRUE(lauf.antworten.Protokoll().empty());
    }
    // The example of 1, 2, 3, 4, 100: fences -150 and 203.5, nothing found; no grid when not asked.
    Lauf lauf({"1", "2", "3", "4", "100"});
    lauf.Feld("Bereinigt", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(
        e.Zeilen,
        Verbunden({Kopf,
                   {"Boxplot-Kriterien für extreme Ausreißer", "", "Betrachtete Stichprobengröße n = 5", "",
                    "Unterer Grenzwert für Ausreißer: -150,000", "Oberer Grenzwert für Ausreißer:  203,500",
                    "", "Es konnten keine Ausreißer identifiziert werden."}}));
    EXPECT_TRUE(e.Ergebnistabellen.empty());
}

TEST(TOutlier, WiederholterGrubbsTest) {
    // 10 .. 16, 100: T = 2.4697 (ausreisser.R) finds 100, the second pass runs on seven values. The
    // same data give the same simulated p on every run.
    const std::vector<std::string> erwartet = Verbunden(
        {Kopf,
         {"Grubbs-Test", ""},
         Hypothesen,
         {"Betrachtete Stichprobengröße n = 8", "", "     Prüfgröße T = 2,470",
          "     Einseitige Irrtumswahrscheinlichkeit p = 0,000000", "",
          "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese verworfen werden.",
          "Folgender Wert wurden als Ausreißer identifiziert: 100", "", "Betrachtete Stichprobengröße n = 7",
          "", "     Prüfgröße T = 1,389", "     Einseitige Irrtumswahrscheinlichkeit p = 0,502310", "",
          "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden."}});
    for (int lauf = 0; lauf < 2; ++lauf) {
        Lauf l(Texte(A));
        l.Feld("Test", "3").Feld("Normtest", "aus");
        const Ergebnis e = l.Rechnen();
        EXPECT_EQ(e.Zeilen, erwartet);
        ASSERT_EQ(e.Ergebnistabellen.size(), 1u);
        EXPECT_EQ(e.Ergebnistabellen[0].Zeilen(), 7);
        EXPECT_EQ(e.Ergebnistabellen[0].Zelle(1, 7), "16");
    }
}

TEST(TOutlier, Fragen) {
    // The normality question and the two size questions: the answers, what follows, the page.
    std::vector<std::string> sechzig, gleichverteilt;
    for (int i = 1; i <= 60; ++i) sechzig.push_back(std::to_string(i));
    for (int i = 1; i <= 151; ++i) gleichverteilt.push_back(std::to_string(i % 7));
    const std::string nv =
        "Voraussetzung Normalverteilung ist nicht erfüllt!\n\rSoll nach Boxplot-Kriterien "
        "für extreme Ausreißer vorgegangen werden?";
    const struct {
        const char* name;
        std::vector<std::string> zellen;
        std::string test, normtest, antwort, frage, zeile3;
        int seite;
    } faelle[] = {
        {"Dixon, 60 Werte, nein", sechzig, "2", "aus", "nein",
         "Stichprobe für Dixon-Test zu groß!\n\rSoll der Grubbs-Test durchgeführt werden?", "",
         SeiteOptionen},
        {"Dixon, 60 Werte, ja", sechzig, "2", "aus", "ja",
         "Stichprobe für Dixon-Test zu groß!\n\rSoll der Grubbs-Test durchgeführt werden?", "Grubbs-Test",
         SeiteErgebnis},
        {"DHP, 151 Werte, ja", gleichverteilt, "4", "aus", "ja",
         "Stichprobe für David-Hartley-Pearson-Test zu groß!\n\rSoll der Grubbs-Test durchgeführt werden?",
         "Grubbs-Test", SeiteErgebnis},
        {"nicht normal, ja", sechzig, "3", "an", "ja", nv, "Boxplot-Kriterien für extreme Ausreißer",
         SeiteErgebnis},
        {"nicht normal, nein", sechzig, "3", "an", "nein", nv,
         "Voraussetzung Normalverteilung ist nicht erfüllt:", SeiteErgebnis},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.zellen, {f.antwort});
        lauf.Feld("Test", f.test).Feld("Normtest", f.normtest);
        const Ergebnis e = lauf.Rechnen();
        ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u) << f.name;
        EXPECT_EQ(lauf.antworten.Protokoll()[0].text, f.frage) << f.name;
        EXPECT_EQ(e.Seite, f.seite) << f.name;
        if (f.zeile3.empty())
            EXPECT_EQ(e.Zeilen, Kopf) << f.name;
        else
            EXPECT_EQ(e.Zeilen.at(3), f.zeile3) << f.name;
    }
}

TEST(TOutlier, Eingabefehler) {
    const struct {
        std::vector<std::string> zellen;
        std::vector<std::pair<std::string, std::string>> felder;
        std::string meldung;
        int seite;
    } faelle[] = {
        {{"1", "2"}, {}, "Zu wenig Daten (mindestens 3 Werte erforderlich)!", SeiteDaten},
        {{"1", "2", "x"}, {}, "Datenformat nicht zur Berechnung geeignet!", SeiteDaten},
        {{"1", "2", "3"},
         {{"Test", "2"}, {"option1", ""}},
         "Kein Signifikanzniveau eingegeben!",
         SeiteOptionen},
        {{"1", "2", "3"}, {{"Test", "3"}, {"option1", "1"}}, "Signifikanzniveau zu groß!", SeiteOptionen},
        {{"1", "2", "3"},
         {{"Test", "4"}, {"option2", "0"}},
         "Signifikanzniveau für Voraussetzung zu klein!",
         SeiteOptionen},
        {{"1", "2", "3"},
         {{"Test", "4"}, {"option2", "a"}},
         "Signifikanzniveau für Voraussetzung ist keine Zahl!",
         SeiteOptionen},
    };
    for (const auto& f : faelle) {
        Lauf lauf(f.zellen);
        for (const auto& [name, wert] : f.felder) lauf.Feld(name, wert);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, Kopf) << f.meldung;
        EXPECT_EQ(e.Seite, f.seite) << f.meldung;
        ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u) << f.meldung;
        EXPECT_EQ(lauf.antworten.Protokoll()[0].text, f.meldung);
    }
}

TEST(TOutlier, OhneStreuungUndZuKlein) {
    // Equal values: no test; four values of which one is removed: too small for another pass.
    Lauf gleich({"3", "3", "3", "3"});
    gleich.Feld("Test", "3").Feld("Normtest", "aus");
    const Ergebnis e = gleich.Rechnen();
    EXPECT_EQ(e.Zeilen.at(e.Zeilen.size() - 3),
              "Die Werte streuen nicht; ein Test auf Ausreißer ist nicht möglich.");
    EXPECT_EQ(e.Zeilen.back(), "Es konnten keine Ausreißer identifiziert werden.");

    Lauf klein({"1", "1,1", "1,05", "9"});
    klein.Feld("Test", "2").Feld("Normtest", "aus").Feld("option1", "0,2");
    const Ergebnis k = klein.Rechnen();
    EXPECT_EQ(k.Zeilen.back(), "Die Stichprobe ist zu klein für eine erneute Überprüfung.");
}

}  // namespace
}  // namespace vek
