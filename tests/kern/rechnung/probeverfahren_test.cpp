// A small sign test written the way every procedure is written, driven end to end: column reading,
// option checks, header, statistic and error probability formats, hypotheses and decisions.
//
// Reference values (R 4.x):
//   x <- c(12.5, 14, 9, 15.25, 13, 11, 16, 10.5); mean(x)                        # 12.65625
//   binom.test(sum(x > 10), 8)$p.value                                           # 0.0703125
//   binom.test(sum(x > 10), 8, alternative = "greater")$p.value                  # 0.03515625
//   binom.test(sum(x > 10), 8, alternative = "less")$p.value                     # 0.99609375
#include <gtest/gtest.h>

#include <cmath>

#include "kern/rechnung/optionsfelder.h"
#include "kern/rechnung/rechnung.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

// P(X >= k) for X ~ Bin(n, 1/2).
long double ObenP(int k, int n) {
    // Sums C(n, j) over j ≥ k and divides by 2^n, updating binom from C(n, j) to C(n, j+1) as C(n,
    // j)·(n−j)/(j+1). For n = 8, k = 7: (8 + 1) / 256 = 0.03515625. At j = n the factor n−j is 0,
    // so the last update is harmless.
    long double summe = 0, binom = 1;  // binom = C(n, j)
    for (int j = 0; j <= n; ++j) {
        if (j >= k) summe += binom;
        binom = binom * (n - j) / (j + 1);
    }
    return summe / std::pow(2.0L, n);
}

// Declared ahead so that Zeichentest() can store its address in Rechnen before the definition
// below.
Ergebnis ZeichentestRechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen);

// The procedure is built once, on the first call, and the returned reference stays valid
// afterwards. Only the three listed fields are declared, so reading any other option through
// Rechnung throws.
const Verfahren& Zeichentest() {
    static const Verfahren v{
        .Name = "Zeichentest",
        .Fenstertitel = "Zeichentest",
        .Tabellen = {{.Spalten = 1, .Zeilen = 12, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder = {Fragestellungsfeld(), Signifikanzfeld(), Vergleichswertfeld()},
        .Hilfekontexte = {},
        .Rechnen = &ZeichentestRechnen,
    };
    return v;
}

// Each reader reports its own error and yields an empty value; returning r.Ende() at once leaves
// only the header in the output. Because of this order, a column error is shown before any option
// error.
Ergebnis ZeichentestRechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Zeichentest());
    const auto x = r.Spalte(1, {"Die Stichprobe enthält mindestens ein leeres Feld.", 2,
                                "Zu wenig Daten (mindestens 2 Werte erforderlich)!"});
    if (!x) return r.Ende();
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();
    const auto mu0 = r.Zahl("option2");
    if (!mu0) return r.Ende();

    // The loop reads x from index 1 to n, so the sample has one element fewer than x->size():
    // eight values give n = 8.
    const int n = static_cast<int>(x->size()) - 1;
    long double summe = 0;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        summe += (*x)[i];
        // Only values strictly above mu0 count, but values equal to mu0 still count in n. For 12,5
        // … 10,5 with mu0 = 10, only 9 is not above, so k = 7.
        if ((*x)[i] > *mu0) ++k;
    }
    r.Stichprobengroesse(n);
    r.Zeile("Vergleichswert = " + r.Text("option2"));
    // With the default three decimals, the mean 101,25 / 8 = 12,65625 prints as 12,656. With
    // NachkommaPruef = 2 it prints as 12.66.
    r.Zeile("Mittelwert der Stichprobe = " + r.Pruef(summe / n));
    r.Leerzeile();
    const std::string statistik = "     Werte über dem Vergleichswert: " + std::to_string(k);
    // oben = P(X ≥ k) and unten = P(X ≤ k) = 1 − P(X ≥ k+1). For k = 7, n = 8 these are 9/256 =
    // 0.03515625 and 255/256 = 0.99609375.
    const long double oben = ObenP(k, n), unten = 1 - ObenP(k + 1, n);
    // In these tests, Fragestellung "1" gives the two-sided report and "0" the pair of one-sided
    // ones.
    if (!EinseitigGefragt(r)) {
        // Twice the smaller tail, capped at 1: 2 · 0.03515625 = 0.0703125, shown as 0,070313. The
        // cap matters when k sits near n/2 and both tails exceed 0.5.
        const long double p = std::min(1.0L, 2 * std::min(oben, unten));
        r.Zweiseitig({"Nullhypothese: Der Median ist gleich dem Vergleichswert.",
                      "Alternativhypothese: Der Median ist vom Vergleichswert verschieden.",
                      {statistik, "     Zweiseitige Irrtumswahrscheinlichkeit p = " + r.Irrtum(p)},
                      p},
                     *niveau);
    } else {
        // Both one-sided questions are reported, each with its own tail probability and its own
        // decision against the same level.
        r.Einseitig({"Nullhypothese 1: Der Median ist höchstens gleich dem Vergleichswert.",
                     "Alternativhypothese 1: Der Median ist größer.",
                     {statistik, "     Einseitige Irrtumswahrscheinlichkeit p1 = " + r.Irrtum(oben)},
                     oben},
                    {"Nullhypothese 2: Der Median ist mindestens gleich dem Vergleichswert.",
                     "Alternativhypothese 2: Der Median ist kleiner.",
                     {statistik, "     Einseitige Irrtumswahrscheinlichkeit p2 = " + r.Irrtum(unten)},
                     unten},
                    *niveau);
    }
    return r.Ende();
}

// Runs the sign test on a 1×12 grid. The fixed clock pins the date and time in the header. The
// option fields are written as text in the default comma format, with a two-sided question.
struct Lauf {
    FesteUhr uhr{{2024, 3, 3, 14, 5, 9}};
    Eingabe eingabe;
    VorgegebeneAntworten antworten;

    explicit Lauf(std::initializer_list<const char*> zellen) {
        Tabelle t(1, 12);
        int zeile = 1;
        // Cells are filled from row 1 downwards; an empty string still sets its cell, which leaves
        // a gap in the grid.
        for (const char* z : zellen) t.Setzen(1, zeile++, z);
        eingabe.Tabellen = {t};
        eingabe.Zeit = &uhr;
        eingabe.Optionsfelder.Setzen("option1", "0,05");
        eingabe.Optionsfelder.Setzen("option2", "10,0");
        eingabe.Optionsfelder.Setzen("Fragestellung", "1");
    }
    Ergebnis Rechnen() { return ZeichentestRechnen(eingabe, antworten); }
};

// The three header lines the report always starts with, even when an input error stops the run.
const Zeilen kopf{"######   Vek  7.2c           03.03.2024           14:05:09   ######",
                  "######   Zeichentest   ######", ""};
Zeilen MitKopf(const Zeilen& rest) {
    Zeilen z = kopf;
    z.insert(z.end(), rest.begin(), rest.end());
    return z;
}

// The empty ninth cell ends the sample: the 99 after it is ignored, n = 8, and a single
// information message says that only the first 8 values are used.
TEST(Probeverfahren, ZweiseitigMitLueckeImGitter) {
    Lauf lauf{"12,5", "14", "9", "15,25", "13", "11", "16", "10,5", "", "99"};
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Seite, SeiteErgebnis);
    EXPECT_EQ(e.Zeilen,
              MitKopf({
                  "Stichprobengröße n = 8",
                  "",
                  "Vergleichswert = 10,0",
                  "Mittelwert der Stichprobe = 12,656",
                  "",
                  "Zweiseitige Fragestellung:",
                  "Nullhypothese: Der Median ist gleich dem Vergleichswert.",
                  "Alternativhypothese: Der Median ist vom Vergleichswert verschieden.",
                  "",
                  "     Werte über dem Vergleichswert: 7",
                  "     Zweiseitige Irrtumswahrscheinlichkeit p = 0,070313",
                  "",
                  "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden.",
              }));
    ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u);
    EXPECT_EQ(lauf.antworten.Protokoll()[0].art, Meldungsart::Information);
    EXPECT_EQ(lauf.antworten.Protokoll()[0].text,
              "Die Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten 8 Werte "
              "berücksichtigt.");
}

TEST(Probeverfahren, EinseitigOhneHypothesenEnglisch) {
    Lauf lauf{"12.5", "14", "9", "15.25", "13", "11", "16", "10.5"};
    lauf.eingabe.Format.Dezimaltrenner = '.';
    lauf.eingabe.Optionsfelder.Setzen("option1", "0.05");
    lauf.eingabe.Optionsfelder.Setzen("option2", "10");
    lauf.eingabe.Optionsfelder.Setzen("Fragestellung", "0");
    lauf.eingabe.Optionen.ZeigeHypothesen = false;
    lauf.eingabe.Optionen.ZeigeStichprobengroesse = false;
    lauf.eingabe.Optionen.NachkommaIrrtum = 4;
    lauf.eingabe.Optionen.NachkommaPruef = 2;
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Zeilen, MitKopf({
                            "Vergleichswert = 10",
                            "Mittelwert der Stichprobe = 12.66",
                            "",
                            "     Werte über dem Vergleichswert: 7",
                            "     Einseitige Irrtumswahrscheinlichkeit p1 = 0.0352",
                            "",
                            "     Werte über dem Vergleichswert: 7",
                            "     Einseitige Irrtumswahrscheinlichkeit p2 = 0.9961",
                        }));
    // Without a gap in the grid, no message is shown.
    EXPECT_TRUE(lauf.antworten.Protokoll().empty());
}

// 3 header lines, plus 5 lines of sample size, comparison value and mean, plus 17 lines for the
// two one-sided blocks. p1 = 0,0352 < 0,05 rejects hypothesis 1; p2 = 0,996 keeps hypothesis 2,
// whose decision ends the report.
TEST(Probeverfahren, EinseitigeEntscheidungen) {
    Lauf lauf{"12,5", "14", "9", "15,25", "13", "11", "16", "10,5"};
    lauf.eingabe.Optionsfelder.Setzen("Fragestellung", "0");
    const Zeilen z = lauf.Rechnen().Zeilen;
    ASSERT_EQ(z.size(), 3u + 5 + 17);
    EXPECT_EQ(z[3 + 5 + 8],
              "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 1 verworfen werden.");
    EXPECT_EQ(z.back(),
              "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen werden.");
}

// Each case fails at a different check, so only the header is produced, with one error message.
// The page returned points the user to either the data or the options. "1.5" fails because the
// default format reads only a comma as the decimal separator.
TEST(Probeverfahren, AbgewieseneEingaben) {
    struct Fall {
        const char* name;
        Zeilen zellen;
        const char* option1;
        const char* option2;
        const char* meldung;
        int seite;
    };
    const Fall faelle[] = {
        {"Punkt im deutschen Format",
         {"1", "1.5"},
         "0,05",
         "1",
         "Datenformat nicht zur Berechnung geeignet!",
         SeiteDaten},
        {"ein Wert", {"1"}, "0,05", "1", "Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten},
        {"Niveau 0", {"1", "2"}, "0", "1", "Signifikanzniveau zu klein!", SeiteOptionen},
        {"Niveau 1", {"1", "2"}, "1", "1", "Signifikanzniveau zu groß!", SeiteOptionen},
        {"Niveau abc", {"1", "2"}, "abc", "1", "Signifikanzniveau ist keine Zahl!", SeiteOptionen},
        {"kein Vergleichswert", {"1", "2"}, "0,05", "", "Kein Vergleichswert eingegeben!", SeiteOptionen},
    };
    for (const auto& f : faelle) {
        // An empty grid: only the case's cells are filled. Fragestellung keeps its "1", while
        // option1 and option2 are overwritten below.
        Lauf lauf{};
        for (std::size_t i = 0; i < f.zellen.size(); ++i)
            lauf.eingabe.Tabellen[0].Setzen(1, static_cast<int>(i) + 1, f.zellen[i]);
        lauf.eingabe.Optionsfelder.Setzen("option1", f.option1);
        lauf.eingabe.Optionsfelder.Setzen("option2", f.option2);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Zeilen, kopf) << f.name;
        EXPECT_EQ(e.Seite, f.seite) << f.name;
        ASSERT_EQ(lauf.antworten.Protokoll().size(), 1u) << f.name;
        EXPECT_EQ(lauf.antworten.Protokoll()[0].art, Meldungsart::Fehler) << f.name;
        EXPECT_EQ(lauf.antworten.Protokoll()[0].text, f.meldung) << f.name;
    }
}

// A field the declaration lacks is a fault of the procedure: reading it throws, through Rechnung and,
// once the front end has declared the fields, through Felder too; Berechnen turns it into the error box.
TEST(Probeverfahren, NichtDeklarierteFelderFallenAuf) {
    Lauf lauf{"1", "2"};
    // A Rechnung built directly lets the readers be called outside a procedure run. Reading an
    // undeclared name through Index, An or Niveau throws std::logic_error naming both the
    // procedure and the field.
    Rechnung r(lauf.eingabe, lauf.antworten, Zeichentest());
    EXPECT_EQ(r.Text("option2"), "10,0");
    try {
        (void)r.Index("Tests");
        ADD_FAILURE() << "kein Fehler";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "Das Verfahren Zeichentest liest das Optionsfeld „Tests“, das es nicht deklariert.");
    }
    EXPECT_THROW((void)r.An("Normal"), std::logic_error);
    EXPECT_THROW((void)r.Niveau("option3"), std::logic_error);

    // Before Deklarieren, Felder accepts any name and reads unset ones as "". After it, undeclared
    // names throw, and a declared but unset field gives Index −1.
    Felder felder;
    felder.Setzen("option1", "0,05");
    EXPECT_EQ(felder.Text("option9"), "");  // undeclared: every name reads
    felder.Deklarieren({"option1", "Fragestellung"});
    EXPECT_EQ(felder.Text("option1"), "0,05");
    EXPECT_EQ(felder.Index("Fragestellung"), -1);  // declared, not set
    EXPECT_THROW((void)felder.Text("option9"), std::logic_error);
    EXPECT_THROW((void)felder.An("option9"), std::logic_error);

    // A copy of the procedure whose Rechnen reads an undeclared field straight from Felder. The
    // declaration on the next line is what makes that read throw. Berechnen then returns false and
    // logs the message as its last entry.
    Verfahren liest = Zeichentest();
    liest.Rechnen = [](const Eingabe& e, Rueckfragen&) {
        (void)e.Optionsfelder.Text("Normal");
        return Ergebnis{};
    };
    lauf.eingabe.Optionsfelder.Deklarieren({"Fragestellung", "option1", "option2"});
    EXPECT_FALSE(Berechnen(liest, lauf.eingabe, lauf.antworten));
    EXPECT_EQ(lauf.antworten.Protokoll().back().text,
              "Optionsfeld „Normal“ ist nicht deklariert. Berechnung abgebrochen!");
}

}  // namespace
}  // namespace vek
