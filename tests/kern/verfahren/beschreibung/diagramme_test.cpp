// "Diagramme": the class rules as a table, the counting against R's cut(), the chart data of a point
// diagram and a histogram, the refused class definitions, and the class list.
#include "kern/verfahren/beschreibung/diagramme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

struct Lauf {
    FesteUhr uhr{{2024, 5, 6, 9, 30, 0}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    // Fills column 1 from row 1 down with the given texts. When definition is 1 the text goes into
    // the class-count field; for any other definition, including the default 0, it goes into the
    // class-width field, so a default run sets an empty width.
    explicit Lauf(const Zeilen& werte, int definition = 0, const std::string& text = "") {
        Tabelle t(1, 1000);
        for (std::size_t i = 0; i < werte.size(); ++i) t.Setzen(1, static_cast<int>(i) + 1, werte[i]);
        eingabe.Tabellen = {t};
        // The input holds a pointer to this run's own clock, so a copied Lauf would still point at
        // the original's uhr.
        eingabe.Zeit = &uhr;
        eingabe.Optionsfelder.Setzen("Histogramm_Definition", std::to_string(definition));
        eingabe.Optionsfelder.Setzen(definition == 1 ? "Klassenanzahl" : "Klassenbreite", text);
    }
    Ergebnis Rechnen() { return TDiagramme::Rechnen(eingabe, antworten); }
    // Returns only the last logged message, or "" when the run logged nothing, so a clean run and
    // a refused one can be told apart.
    std::string Meldung() const {
        return antworten.Protokoll().empty() ? "" : antworten.Protokoll().back().text;
    }
};

// Nine values with n = 9, smallest 1, largest 9 and range 8; most class examples below are traced
// from these numbers.
Zeilen EinsBisNeun() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9"}; }

// Each row gives the inputs of KlassenBestimmen and the expected count k, width w, start, decimal
// places and inner limits.
TEST(Diagramme, Klassenregeln) {
    struct Fall {
        const char* name;
        int n;
        double kleinster, groesster;
        Klassenwahl wahl;
        const char* eingabe;
        bool beiNull;
        int k;
        double w, start;
        std::vector<double> grenzen;
        int nachkomma;
    };
    // Short aliases keep each row of the table on one line.
    const auto A = Klassenwahl::AnzahlAutomatisch, N = Klassenwahl::Anzahl,
               BA = Klassenwahl::BreiteAutomatisch, B = Klassenwahl::Breite;
    const Fall faelle[] = {
        // k = Runden(sqrt 9) = 3, w = 8/3 to 0 decimals = 3, s = 1 - (9 - 8)/2; the half needs a decimal.
        {"1..9 automatisch", 9, 1, 9, A, "", false, 3, 3, 0.5, {3.5, 6.5}, 1},
        // k = Runden(5 log10 150) = Runden(10.88) = 11, w = 149/11 = 13.5 to 0 decimals = 14.
        {"150 Werte", 150, 1, 150, A, "", false, 11, 14, 1 - (154 - 149) / 2.0, {}, 1},
        {"alle negativ", 9, -9, -1, A, "", false, 3, 3, -9.5, {-6.5, -3.5}, 1},
        // w = 8/4 to c(R) + 1 = 1 decimal.
        {"Anzahl 4", 9, 1, 9, N, "4", false, 4, 2, 1, {3, 5, 7}, 1},
        {"Anzahl 1", 9, 1, 9, N, "1", false, 1, 8, 1, {}, 1},
        // g = 3, w = 8/3 to 0 decimals = 3, k = 8/3 truncated + 1 = 3.
        {"Breite automatisch", 9, 1, 9, BA, "", false, 3, 3, 0.5, {3.5, 6.5}, 1},
        // R / w = 8 / 2 = 4 whole: k = 4, the classes end on the largest value.
        {"Breite 2", 9, 1, 9, B, "2", false, 4, 2, 1, {3, 5, 7}, 0},
        {"Breite 2,5", 9, 1, 9, B, "2,5", false, 4, 2.5, 0, {2.5, 5, 7.5}, 1},
        {"Breite 2 ab 0", 9, 1, 9, B, "2", true, 4, 2, 0, {2, 4, 6}, 0},
        {"Breite 0,25 ab 0", 5, 0.1, 0.9, B, "0,25", true, 4, 0.25, 0, {0.25, 0.5, 0.75}, 2},
    };
    for (const auto& f : faelle) {
        // The last argument is passed empty in every row here.
        const auto e = KlassenBestimmen(f.n, f.kleinster, f.groesster, f.wahl, f.eingabe, f.beiNull, {});
        // ASSERT stops this case before std::get would throw on an error result.
        ASSERT_TRUE(std::holds_alternative<Klassen>(e)) << f.name;
        const Klassen& kl = std::get<Klassen>(e);
        EXPECT_EQ(kl.k, f.k) << f.name;
        EXPECT_NEAR(kl.w, f.w, 1e-12) << f.name;
        EXPECT_NEAR(kl.Start, f.start, 1e-12) << f.name;
        EXPECT_EQ(kl.Nachkomma, f.nachkomma) << f.name;
        // The number of inner limits must always be k - 1, even in rows like "150 Werte" that list
        // no limit values, so 11 classes there must give 10 limits.
        EXPECT_EQ(kl.Grenzen.size(), static_cast<std::size_t>(f.k - 1)) << f.name;
        // Only the limits a row lists are compared; an empty list checks the count alone.
        for (std::size_t j = 0; j < f.grenzen.size(); ++j)
            EXPECT_NEAR(kl.Grenzen[j], f.grenzen[j], 1e-12) << f.name;
    }
}

// Each refused definition must come back as an input error that sends the user to the options
// page, not as classes.
TEST(Diagramme, UnmoeglicheKlassenWerdenAbgelehnt) {
    // Regressions: a width rounded to 0 and a count rounded to 0 divided by zero; constant data gave 0/0.
    struct Fall {
        const char* name;
        int n;
        double kleinster, groesster;
        Klassenwahl wahl;
        const char* eingabe;
        const char* meldung;
    } faelle[] = {
        // R = 0.04, c(R) = 2, g = 10: w = 0.004 to 2 decimals = 0.
        {"Breite rundet zu 0", 100, 0.1, 0.14, Klassenwahl::BreiteAutomatisch, "",
         "Anzahl der Klassen zu hoch"},
        {"Anzahl 0,3", 9, 1, 9, Klassenwahl::Anzahl, "0,3", "Anzahl der Klassen zu klein!"},
        {"Anzahl 40 bei 3 Werten", 3, 1, 3, Klassenwahl::Anzahl, "40", "Anzahl der Klassen zu hoch"},
        {"Breite 0,1 gibt 80 Klassen", 9, 1, 9, Klassenwahl::Breite, "0,1", "Anzahl der Klassen zu hoch"},
        {"Breite 1E-12", 9, 1, 9, Klassenwahl::Breite, "1E-12", "Anzahl der Klassen zu hoch"},
    };
    // Counts of 40 for 3 values, or widths of 0,1 and 1E-12 over a range of 8, give too many
    // classes and are refused.
    for (const auto& f : faelle) {
        const auto e = KlassenBestimmen(f.n, f.kleinster, f.groesster, f.wahl, f.eingabe, false, {});
        ASSERT_TRUE(std::holds_alternative<Eingabefehler>(e)) << f.name;
        EXPECT_EQ(std::get<Eingabefehler>(e).Meldung, f.meldung) << f.name;
        EXPECT_EQ(std::get<Eingabefehler>(e).Seite, SeiteOptionen) << f.name;
    }
    // Equal smallest and largest values (range 0) are refused for automatic count, automatic width
    // and a given count alike.
    for (const auto wahl :
         {Klassenwahl::AnzahlAutomatisch, Klassenwahl::BreiteAutomatisch, Klassenwahl::Anzahl}) {
        const auto e = KlassenBestimmen(4, 5, 5, wahl, "3", false, {});
        ASSERT_TRUE(std::holds_alternative<Eingabefehler>(e));
        EXPECT_EQ(std::get<Eingabefehler>(e).Meldung,
                  "Alle Werte sind gleich: ein Histogramm ist nicht möglich.");
    }
    // The point diagram is still drawn.
    Lauf konstant({"5", "5", "5"});
    // Three equal values refuse the histogram but keep the point diagram, which still holds all
    // three points.
    const Ergebnis e = konstant.Rechnen();
    EXPECT_EQ(konstant.Meldung(), "Alle Werte sind gleich: ein Histogramm ist nicht möglich.");
    ASSERT_EQ(e.Diagramme.size(), 1u);
    EXPECT_EQ(e.Diagramme[0].Punktreihen[0].Punkte.size(), 3u);
}

// The third argument picks which side of a limit a value on it joins. With true, 3.5 and 6.5 fall
// in the lower class: 1, 2, 2.5, 3, 3.5 | 4, 5, 6.5 | 7, 9 gives 5 3 2. With false they join the
// upper class: 4 3 3.
TEST(Diagramme, ZaehlungWieRsCut) {
    // R: x <- c(1, 2, 2.5, 3, 3.5, 4, 5, 6.5, 7, 9)
    //   table(cut(x, c(-Inf, 3.5, 6.5, Inf), right = TRUE))   5 3 2
    //   table(cut(x, c(-Inf, 3.5, 6.5, Inf), right = FALSE))  4 3 3
    const std::vector<double> x{1, 2, 2.5, 3, 3.5, 4, 5, 6.5, 7, 9};
    Klassen kl{.k = 3, .w = 3, .Start = 0.5, .Grenzen = {3.5, 6.5}};
    EXPECT_EQ(KlassenZaehlen(x, kl, true), (std::vector<int>{5, 3, 2}));
    EXPECT_EQ(KlassenZaehlen(x, kl, false), (std::vector<int>{4, 3, 3}));
    // Limits summed from 0.1 steps miss 0.3 by 5.6e-17: it still counts as on the limit.
    Klassen zehntel{.k = 3, .w = 0.1, .Start = 0.1, .Grenzen = {0.1 + 0.1, 0.1 + 0.1 + 0.1}};
    EXPECT_EQ(KlassenZaehlen({0.2, 0.3, 0.35}, zehntel, true), (std::vector<int>{1, 1, 1}));
    // With one class and no limits every value is counted in it: all ten.
    Klassen eine{.k = 1, .w = 8, .Start = 1, .Grenzen = {}};
    EXPECT_EQ(KlassenZaehlen(x, eine, true), (std::vector<int>{10}));
}

TEST(Diagramme, Diagrammdaten) {
    // The values 3, 1, 2 with order option "2" are drawn sorted from largest down, as (position,
    // value) pairs (1,3), (2,2), (3,1).
    Lauf absteigend({"3", "1", "2"});
    absteigend.eingabe.Optionsfelder.Setzen("Punktdiagramm_Reihenfolge", "2");
    const Ergebnis a = absteigend.Rechnen();
    ASSERT_EQ(a.Diagramme.size(), 2u);
    const Diagramm& p = a.Diagramme[0];
    ASSERT_EQ(p.Punktreihen.size(), 1u);
    EXPECT_EQ(p.Punktreihen[0].Name, DiagrammeReihe::Punkte);
    EXPECT_EQ(p.Punktreihen[0].Punkte, (std::vector<Punkt>{{1, 3}, {2, 2}, {3, 1}}));
    // With whole positions 1..3, no x tick label may carry a decimal comma.
    for (const auto& t : p.SkalaX.Teilstriche) EXPECT_EQ(t.Text.find(','), std::string::npos) << t.Text;

    // The histogram is the second diagram; the classes 0,5–3,5, 3,5–6,5 and 6,5 up hold 1–3, 4–6
    // and 7–9, so each bar runs from 0 up to 3.
    Lauf neun(EinsBisNeun());
    const Ergebnis h = neun.Rechnen();
    ASSERT_EQ(h.Diagramme.size(), 2u);
    const Diagramm& d = h.Diagramme[1];
    EXPECT_EQ(d.AchseX, "Klasse");
    EXPECT_EQ(d.AchseY, "Absolute Häufigkeit");
    ASSERT_EQ(d.Saeulenreihen.size(), 1u);
    EXPECT_EQ(d.Saeulenreihen[0].Name, DiagrammeReihe::Saeulen);
    // Width 1 matches the unit step between the bar positions 0, 1, 2.
    EXPECT_EQ(d.Saeulenreihen[0].Breite, 1.0);
    EXPECT_EQ(d.Saeulenreihen[0].Saeulen, (std::vector<Saeule>{{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}));
    // The bars carry the class numbers 1..k; the count axis steps by whole numbers.
    EXPECT_EQ(d.SkalaX.Teilstriche, (std::vector<Teilstrich>{{0, "1"}, {1, "2"}, {2, "3"}}));
    // The count axis starts at 0 and tick i is labelled with the whole number i.
    EXPECT_EQ(d.SkalaY.Von, 0);
    for (std::size_t i = 0; i < d.SkalaY.Teilstriche.size(); ++i)
        EXPECT_EQ(d.SkalaY.Teilstriche[i].Text, std::to_string(i));
}

TEST(Diagramme, Klassenliste) {
    // The default run prints the fixed-clock header, the title, the rule that a value on a limit
    // joins the lower class, and then the classes, where the first reads "bis zu" and the last
    // "und größer".
    Lauf neun(EinsBisNeun());
    EXPECT_EQ(neun.Rechnen().Zeilen,
              (Zeilen{"######   Vek  7.2c           06.05.2024           09:30:00   ######",
                      "######   Klassendefinition für Histogramm   ######", "",
                      "Der untere Grenzwert gehört jeweils nicht mehr zur Klasse, der obere schon.", "",
                      "Klasse 1: 0,5 bis zu 3,5", "Klasse 2:  3,5 bis 6,5", "Klasse 3:  6,5 und größer"}));
    // Width 2 with definition 3, with "Grenzwert" set to 1 so a value on a limit joins the upper
    // class, and classes starting at 0: 0–2, 2–4, 4–6 and 6 up.
    Lauf breite(EinsBisNeun(), 3, "2");
    breite.eingabe.Optionsfelder.Setzen("Histogramm_Grenzwert", "1");
    breite.eingabe.Optionsfelder.Setzen("Klassenbeginn_bei_0", "an");
    const Ergebnis b = breite.Rechnen();
    // Skips the header, title and blank line to compare only the rule and the class list.
    EXPECT_EQ(Zeilen(b.Zeilen.begin() + 3, b.Zeilen.end()),
              (Zeilen{"Der untere Grenzwert gehört jeweils zur Klasse, der obere nicht mehr.", "",
                      "Klasse 1: 0 bis zu 2", "Klasse 2:  2 bis 4", "Klasse 3:  4 bis 6",
                      "Klasse 4:  6 und größer"}));
    EXPECT_EQ(b.Diagramme[1].Saeulenreihen[0].Saeulen.back().Bis, 4);  // 6, 7, 8, 9

    // Each bad count (definition 1) or width (definition 3) must log its message, return to the
    // options page and produce no diagrams.
    struct Fall {
        int definition;
        const char* text;
        const char* meldung;
    } fehler[] = {{1, "", "Keine Anzahl für die Klassen eingegeben!"},
                  {1, "x", "Anzahl der Klassen ist keine Zahl!"},
                  {1, "0", "Anzahl der Klassen zu klein!"},
                  {1, "41", "Anzahl der Klassen zu groß!"},
                  {3, "", "Keine Breite für die Klassen eingegeben!"},
                  {3, "x", "Breite der Klassen ist keine Zahl!"},
                  {3, "-1", "Breite der Klassen zu klein!"}};
    for (const auto& f : fehler) {
        Lauf lauf(EinsBisNeun(), f.definition, f.text);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(lauf.Meldung(), f.meldung);
        EXPECT_EQ(e.Seite, SeiteOptionen);
        EXPECT_TRUE(e.Diagramme.empty()) << f.meldung;
    }
    // A single value is refused before any class is formed and sends the user back to the data
    // page.
    Lauf eins({"4"});
    EXPECT_EQ(eins.Rechnen().Seite, SeiteDaten);
    EXPECT_EQ(eins.Meldung(), "Zu wenig Daten (mindestens 2 Werte erforderlich)!");
}

}  // namespace
}  // namespace vek
