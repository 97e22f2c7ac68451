// "Randomisierungstest für ungepaarte / gepaarte Stichproben": whole reports, the prerequisite and
// the switch to a distribution-free statistic, the question for the number of permutations (its texts,
// its checks, the full number, fewer, cancelled) and the input errors. Counts, p-values and the
// descriptive values: tests/referenz/randomisierung.R and randomisierung_zufall.py.
#include "kern/verfahren/zwei_stichproben/randomisierungstests.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kern/bericht/zahlformat.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"
#include "lauf.h"

namespace vek {
namespace {

using test::Zeilen;

// Appends the parts in the order given, so a header such as KopfU comes first and the report lines
// follow it unchanged.
Zeilen Verbunden(std::initializer_list<Zeilen> teile) {
    Zeilen z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

// Header, title and the empty line after them.
const Zeilen KopfU = test::Bericht("Randomisierungstest für ungepaarte Stichproben", "");
// The paired counterpart of KopfU; the tests index report lines from 3 on, so both headers are
// three lines long.
const Zeilen KopfA = test::Bericht("Randomisierungstest für gepaarte Stichproben", "");

// The seven values of A1 and the eight of A2 are written as entered, with a decimal comma;
// together they give 15 values and choose(15, 7) = 6435 splits.
const Zeilen A1{"1,83", "0,5", "1,62", "2,48", "1,68", "1,88", "1,55"};
const Zeilen A2{"0,878", "0,647", "0,598", "2,05", "1,06", "1,29", "1,06", "3,14"};
// With A1, S1's six values give choose(13, 7) = 1716 splits.
const Zeilen S1{"4,1", "5,3", "4,8", "5,9", "5", "4,4"};
// The pairs repeat A1 and A2 in their first rows and add more, giving ten pairs and 2^10 = 1024
// sign patterns.
const Zeilen P1{"1,83", "0,5", "1,62", "2,48", "1,68", "1,88", "1,55", "3,06", "1,3", "2,2"};
const Zeilen P2{"0,878", "0,647", "0,598", "2,05", "1,06", "1,29", "1,06", "3,14", "1,29", "1,7"};

// Builds n integer strings from start + (7 * i) % 23. For n = 5 and start = 1 that is 1, 8, 15,
// 22, 6. The fractional part of start is dropped by the cast, and the values repeat after 23
// entries.
Zeilen Zahlen(int n, double start = 1) {
    Zeilen z;
    for (int i = 0; i < n; ++i) z.push_back(std::to_string(static_cast<int>(start) + i * 7 % 23));
    return z;
}

using test::Lauf;

// Runs the unpaired procedure "Random_U" on the two columns; the answers go to the dialog
// questions in the order they come up.
Lauf U(const Zeilen& x, const Zeilen& y, std::vector<std::string> antworten = {}) {
    return Lauf("Random_U", x, y, std::move(antworten));
}
// Like U, but for the paired procedure "Random_A".
Lauf A(const Zeilen& x, const Zeilen& y, std::vector<std::string> antworten = {}) {
    return Lauf("Random_A", x, y, std::move(antworten));
}

// Matches whole lines only, so a line that merely contains zeile does not count.
bool Enthaelt(const Zeilen& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

TEST(Anzahlfrage, AufteilungenExaktGezaehlt) {
    // randomisierung.R, choose(n1 + n2, n1); -1 beyond 2147000000. 27 + 2 gives 406, not 405.
    const struct {
        int n1, n2;
        std::int32_t anzahl;
    } faelle[] = {
        {27, 2, 406},   {2, 27, 406},        {5, 6, 462},          {16, 17, 1166803110},
        {17, 17, -1},   {20, 20, -1},        {2, 998, 499500},     {3, 997, 166167000},
        {4, 996, -1},   {10, 25, 183579396}, {15, 18, 1037158320}, {1, 1, 2},
        {500, 500, -1},
    };
    // Both orders of 27 and 2 are listed because the count must not depend on which sample is
    // first. 16 + 17 gives choose(33, 16) = 1166803110, still below the limit. 17 + 17 gives
    // choose(34, 17) = 2333606220, which is above the limit and so yields -1.
    for (const auto& f : faelle) EXPECT_EQ(AnzahlAufteilungen(f.n1, f.n2), f.anzahl) << f.n1 << " + " << f.n2;
    // Paired tests count 2^n sign patterns. 2^30 = 1073741824 fits under 2147000000, while 2^31 =
    // 2147483648 does not and yields -1.
    EXPECT_EQ(AnzahlVorzeichenmuster(10), 1024);
    EXPECT_EQ(AnzahlVorzeichenmuster(30), 1073741824);
    EXPECT_EQ(AnzahlVorzeichenmuster(31), -1);
}

TEST(Anzahlfrage, TexteVorschlagUndPruefung) {
    const Formateinstellungen format;
    // The question text has three lines: the count, an empty line and the question with its range
    // 1 to the count.
    const Anzahlfrage klein = AnzahlfrageStellen(462, format);
    EXPECT_EQ(klein.Text, (Zeilen{"Insgesamt sind 462 Permutationen möglich.", "",
                                  "Wieviele Permutationen sollen durchgeführt werden (1-462)?"}));
    EXPECT_EQ(klein.Vorschlag, "462");
    // A count above the proposal ceiling, and the unknown count -1, both propose 100000. For -1
    // the range ends at 2147000000.
    EXPECT_EQ(AnzahlfrageStellen(1166803110, format).Vorschlag, "100000");
    const Anzahlfrage gross = AnzahlfrageStellen(-1, format);
    EXPECT_EQ(gross.Text, (Zeilen{"Insgesamt sind über 2147000000 Permutationen möglich.", "",
                                  "Wieviele Permutationen sollen durchgeführt werden (1-2147000000)?"}));
    EXPECT_EQ(gross.Vorschlag, "100000");

    // The boundary checks use 1024, the count of ten pairs; both ends of 1..1024 are accepted.
    const Anzahlfrage muster = AnzahlfrageStellen(1024, format);
    const struct {
        const char* eingabe;
        std::optional<std::string> warnung;
    } pruefungen[] = {
        {"1024", std::nullopt},
        {"1", std::nullopt},
        {"1025", "Die eingegebene Zahl ist zu groß!\n\r     (maximal 1024)"},
        {"0", "Die eingegebene Zahl ist zu klein!\n\r     (mindestens 1)"},
        {"", "Es muss eine Zahl eingegeben werden!"},
        {"12,5", "Es können nur ganze Zahlen eingegeben werden!"},
        {"viele", "Es können nur Zahlen eingegeben werden!"},
    };
    // std::nullopt means the input is accepted. The warnings break their line with "\n\r" and
    // indent the bound.
    for (const auto& p : pruefungen) EXPECT_EQ(muster.Pruefen(p.eingabe), p.warnung) << p.eingabe;
    // With the unknown count, 2147000000 itself is allowed and one more is refused; only the
    // presence of a warning is checked there.
    EXPECT_EQ(gross.Pruefen("2147000000"), std::nullopt);
    EXPECT_TRUE(gross.Pruefen("2147000001"));
}

// "ok" takes the proposal 1024. In the fourth case, 1025 and 0 each add a warning box to the
// question, giving 3 boxes before 500 is accepted. "abbrechen" yields no number.
TEST(Anzahlfrage, AntwortenVollFewerZurueck) {
    const Formateinstellungen format;
    const struct {
        std::vector<std::string> antworten;
        std::optional<std::int32_t> R;
        std::size_t kaesten;  // question plus warnings
    } faelle[] = {
        {{"ok"}, 1024, 1},
        {{"1024"}, 1024, 1},
        {{"500"}, 500, 1},
        {{"1025", "0", "500"}, 500, 3},
        {{"abbrechen"}, std::nullopt, 1},
    };
    for (const auto& f : faelle) {
        VorgegebeneAntworten fragen(f.antworten);
        EXPECT_EQ(AnzahlErfragen(fragen, 1024, format), f.R) << f.antworten.front();
        EXPECT_EQ(fragen.Protokoll().size(), f.kaesten) << f.antworten.front();
        // The first box logged is always the question itself.
        EXPECT_TRUE(fragen.Protokoll().front().anzahl);
    }
    VorgegebeneAntworten keine;
    // Running out of prepared answers throws rather than returning an empty result.
    EXPECT_THROW(AnzahlErfragen(keine, 1024, format), UnbeantworteteFrage);
}

TEST(TRandom_U, GanzerBerichtExaktZweiseitig) {
    // A: mean 1.64857 and 1.340375 (R), 2843 of the 6435 splits at least as far apart.
    Lauf lauf = U(A1, A2, {"ok"});
    // Test 0 with the normality check off runs the mean test directly. "ok" takes all 6435 splits,
    // so the test is exact and p = 2843 / 6435 = 0.441803.
    lauf.Feld("Test", "0").Feld("Normal", "aus");
    const Ergebnis e = lauf.Rechnen();
    EXPECT_EQ(e.Seite, SeiteErgebnis);
    EXPECT_EQ(
        e.Zeilen,
        Verbunden(
            {KopfU,
             {"Stichprobengröße n(1) = 7", "Stichprobengröße n(2) = 8", "",
              "Mittelwert der Stichprobe 1 = 1,649", "Mittelwert der Stichprobe 2 = 1,340", "",
              "Exakter Permutationstest auf Mittelwertsunterschiede:",
              "Beobachtete Differenz der Mittelwerte zwischen den Stichproben = 0,308", "",
              "Zweiseitige Fragestellung:",
              "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Mittelwerten.",
              "Alternativhypothese: Die beiden Stichproben unterscheiden sich.", "",
              "     Ein mindestens so großer Unterschied ergibt sich in 2843 von 6435 Permutationen.",
              "     Daraus ergibt sich eine zweiseitige Irrtumswahrscheinlichkeit von p = 0,441803", "",
              "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden."}}));
    // Each dialog is logged as one string; its text lines are joined with "\n\r", so the empty
    // line shows up as "\n\r\n\r".
    EXPECT_EQ(lauf.Meldungen(),
              (Zeilen{"Insgesamt sind 6435 Permutationen möglich.\n\r\n\rWieviele Permutationen "
                      "sollen durchgeführt werden (1-6435)?"}));
}

TEST(TRandom_U, EinseitigeHypothesenUndOhneHypothesen) {
    // A, mean: 1417 at least, 5023 at most as large; with hypotheses the one-sided block of each.
    Lauf lauf = U(A1, A2, {"6435"});
    // Fragestellung 0 asks for both one-sided hypotheses. Answering 6435 typed out behaves like
    // "ok". The p-values are 1417 / 6435 = 0.220202 and 5023 / 6435 = 0.780575. They sum past 6435
    // because ties count on both sides.
    lauf.Feld("Test", "0").Feld("Normal", "aus").Feld("Fragestellung", "0");
    const Zeilen mit = lauf.Rechnen().Zeilen;
    const Zeilen erwartet{
        "Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:",
        "",
        "Nullhypothese 1: Der Mittelwert der ersten Stichprobe ist höchstens so groß wie der der zweiten.",
        "Alternativhypothese 1: Der Mittelwert der ersten Stichprobe ist größer als der der zweiten.",
        "",
        "     Ein mindestens so großer Unterschied ergibt sich in 1417 von 6435 Permutationen.",
        "     Daraus ergibt sich eine rechtsseitige Irrtumswahrscheinlichkeit von p = 0,220202",
        "",
        "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 1 daher nicht verworfen werden.",
        "",
        "Nullhypothese 2: Der Mittelwert der ersten Stichprobe ist mindestens so groß wie der der zweiten.",
        "Alternativhypothese 2: Der Mittelwert der ersten Stichprobe ist kleiner als der der zweiten.",
        "",
        "     Ein mindestens so kleiner Unterschied ergibt sich in 5023 von 6435 Permutationen.",
        "     Daraus ergibt sich eine linksseitige Irrtumswahrscheinlichkeit von p = 0,780575",
        "",
        "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen werden."};
    ASSERT_GE(mit.size(), erwartet.size());
    // Only the tail is compared, since the lines before it match the two-sided report above.
    EXPECT_EQ(Zeilen(mit.end() - static_cast<std::ptrdiff_t>(erwartet.size()), mit.end()), erwartet);

    // H: 40 values, too many splits; the median by 1000 random splits (randomisierung_zufall.py);
    // medians 9.67 and 11.14 (R). Without hypotheses and sample sizes. The p of random splits counts
    // the observed one too (Phipson and Smyth 2010): (871 + 1) / 1001 and (160 + 1) / 1001.
    Zeilen h1, h2;
    // 19 and 21 values make 40, so the split count is beyond the limit and answering 1000 gives a
    // random test. Allgemein writes each value with a decimal comma.
    for (double v : {10.0, 12.97, 9.23, 7.22, 11.48, 12.4, 7.9, 8.15, 12.58, 11.19, 7.12, 9.55, 13.0, 9.67,
                     7.08, 11.08, 12.64, 8.24, 7.81})
        h1.push_back(Allgemein(v, ','));
    for (double v : {13.5,  9.33, 10.72, 13.04, 8.56, 12.21, 11.83, 8.69, 13.25, 10.31, 9.67,
                     13.47, 9.05, 11.14, 12.77, 8.5,  12.56, 11.42, 8.88, 13.4,  9.92})
        h2.push_back(Allgemein(v, ','));
    Lauf ohne = U(h1, h2, {"1000"});
    ohne.Feld("Test", "1").Feld("Fragestellung", "0");
    // With both options off, the sample sizes and the hypothesis texts are left out, and the two
    // one-sided blocks follow without headings.
    ohne.eingabe.Optionen.ZeigeHypothesen = false;
    ohne.eingabe.Optionen.ZeigeStichprobengroesse = false;
    EXPECT_EQ(
        ohne.Rechnen().Zeilen,
        Verbunden(
            {KopfU,
             {"Median der Stichprobe 1 = 9,670", "Median der Stichprobe 2 = 11,140", "",
              "Randomisierungstest auf Medianunterschiede:",
              "Beobachtete Differenz der Mediane zwischen den Stichproben = -1,470", "",
              "     Ein mindestens so großer Unterschied ergibt sich in 871 von 1000 Permutationen.",
              "     Daraus ergibt sich eine rechtsseitige Irrtumswahrscheinlichkeit von p = 0,871129", "",
              "     Ein mindestens so kleiner Unterschied ergibt sich in 160 von 1000 Permutationen.",
              "     Daraus ergibt sich eine linksseitige Irrtumswahrscheinlichkeit von p = 0,160839"}}));
    // A random test still shows the question, here with the unknown count.
    EXPECT_EQ(ohne.Meldungen(),
              (Zeilen{"Insgesamt sind über 2147000000 Permutationen möglich.\n\r\n\rWieviele "
                      "Permutationen sollen durchgeführt werden (1-2147000000)?"}));
}

TEST(TRandom_U, VoraussetzungUndVerteilungsfreiePruefgroesse) {
    // shapiro.test: A1 0.233588, A2 0.0461763 (fails at 0,1), S1 0.975075.
    const Zeilen nicht{
        "Voraussetzung univariate Normalverteilung ist nicht erfüllt:", "     Shapiro-Wilk-Test",
        "     p(1) = 0,233588 bei einem Signifikanzniveau von 0,1",     "     Shapiro-Wilk-Test",
        "     p(2) = 0,046176 bei einem Signifikanzniveau von 0,1",     ""};
    // Only A2 is below 0.1, so the question names sample 2 and the substitute statistic of the
    // chosen test.
    const std::string frage = "Voraussetzung Normalverteilung ist für Stichprobe 2 nicht erfüllt!\n\rSoll ";
    const struct {
        const char* test;
        std::vector<std::string> antworten;
        std::string ersatz;
        std::string zeile;  // a line of the test that ran; empty: none ran
    } faelle[] = {
        {"3",
         {"ja", "ok"},
         "der Interquartilbereich",
         "     Ein mindestens so großer Unterschied ergibt sich in 1657 von 6435 Permutationen."},
        {"4",
         {"ja", "ok"},
         "der Interquartilbereich",
         "     Ein mindestens so großer Unterschied ergibt sich in 1657 von 6435 Permutationen."},
        {"0",
         {"ja", "ok"},
         "die mittlere Platzierung",
         "     Ein mindestens so großer Unterschied ergibt sich in 1489 von 6435 Permutationen."},
        {"3", {"nein"}, "der Interquartilbereich", ""},
    };
    // Tests 3 and 4 fall back to the interquartile range, and test 0 falls back to the mean
    // placement. Answering "nein" ends the report after the prerequisite block.
    for (const auto& f : faelle) {
        Lauf lauf = U(A1, A2, f.antworten);
        lauf.Feld("Test", f.test);
        const Ergebnis e = lauf.Rechnen();
        EXPECT_EQ(e.Seite, SeiteErgebnis);
        EXPECT_EQ(Zeilen(e.Zeilen.begin() + 3, e.Zeilen.begin() + 9), nicht) << f.test;
        ASSERT_GE(lauf.Meldungen().size(), 1u);
        EXPECT_EQ(lauf.Meldungen()[0], frage + f.ersatz + " als Prüfgröße verwendet werden?") << f.test;
        // 9 lines means header plus block and nothing else.
        if (f.zeile.empty())
            EXPECT_EQ(e.Zeilen.size(), 9u);
        else
            EXPECT_TRUE(Enthaelt(e.Zeilen, f.zeile)) << f.test;
    }

    // Both normal: the mean test; 1 of 1716 splits as far apart (randomisierung.R, "AS").
    Lauf beide = U(A1, S1, {"ok"});
    beide.Feld("Test", "0");
    const Ergebnis e = beide.Rechnen();
    EXPECT_EQ(
        Zeilen(e.Zeilen.begin() + 3, e.Zeilen.begin() + 9),
        (Zeilen{"Voraussetzung univariate Normalverteilung ist für beide Stichproben erfüllt:",
                "     Shapiro-Wilk-Test", "     p(1) = 0,233588 bei einem Signifikanzniveau von 0,1",
                "     Shapiro-Wilk-Test", "     p(2) = 0,975075 bei einem Signifikanzniveau von 0,1", ""}));
    EXPECT_TRUE(Enthaelt(
        e.Zeilen, "     Daraus ergibt sich eine zweiseitige Irrtumswahrscheinlichkeit von p = 0,000583"));

    // The median and the placements assume no normal distribution: no block, whatever the box says.
    Lauf median = U(A1, A2, {"ok"});
    median.Feld("Test", "1");
    EXPECT_EQ(median.Rechnen().Zeilen[3], "Stichprobengröße n(1) = 7");
}

TEST(TRandom_U, FrageUndEingabefehler) {
    // 5 and 6 values: 462 splits offered, OK at once runs the exact test.
    Lauf voll = U(Zahlen(5), Zahlen(6, 3), {"ok"});
    voll.Feld("Normal", "aus");
    EXPECT_TRUE(Enthaelt(voll.Rechnen().Zeilen, "Exakter Permutationstest auf Platzierungsunterschiede:"));
    // 20 and 20: too many to count, 100000 proposed, a random test.
    Lauf viele = U(Zahlen(20), Zahlen(20, 2), {"ok"});
    const Zeilen z = viele.Rechnen().Zeilen;
    EXPECT_TRUE(Enthaelt(z, "Randomisierungstest auf Platzierungsunterschiede:"));
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const std::string& zeile) {
        return zeile.ends_with(" von 100000 Permutationen.");
    }));
    // Back from the question: the report keeps its header, the dialog its page.
    Lauf zurueck = U(A1, A2, {"abbrechen"});
    zurueck.Feld("Normal", "aus");
    // Cancelling leaves only the header and no page change.
    const Ergebnis e = zurueck.Rechnen();
    EXPECT_EQ(e.Zeilen, KopfU);
    EXPECT_EQ(e.Seite, SeiteUnveraendert);

    // A sample with one value sends the user to the data page. 600 + 401 = 1001 values exceed 1000
    // and keep the current page. In both cases the report is only the header.
    const struct {
        Zeilen x, y;
        std::string meldung;
        int seite;
    } fehler[] = {
        {{"1"}, A2, "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!", SeiteDaten},
        {A1, {"3"}, "Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!", SeiteDaten},
        {Zahlen(600), Zahlen(401), "Zu viele Daten (insgesamt höchstens 1000 Werte)!", SeiteUnveraendert},
    };
    for (const auto& f : fehler) {
        Lauf lauf = U(f.x, f.y);
        const Ergebnis r = lauf.Rechnen();
        EXPECT_EQ(r.Seite, f.seite) << f.meldung;
        EXPECT_EQ(r.Zeilen, KopfU);
        EXPECT_EQ(lauf.Meldungen(), Zeilen{f.meldung});
    }
    Lauf niveau = U(A1, A2);
    // An empty option2 sends the run to the options page.
    niveau.Feld("option2", "");
    EXPECT_EQ(niveau.Rechnen().Seite, SeiteOptionen);
}

TEST(TRandom_A, GanzerBerichtStreuungExakt) {
    // P: variances 0.473956 and 0.585551, t[R] -0.571212, 332 of 1024 patterns (randomisierung.R).
    Lauf lauf = A(P1, P2, {"ok"});
    // Test 1 in the paired procedure compares spread through t[R]. "ok" takes all 1024 patterns,
    // giving p = 332 / 1024 = 0.324219.
    lauf.Feld("Test", "1");
    EXPECT_EQ(
        lauf.Rechnen().Zeilen,
        Verbunden({KopfA,
                   {"Stichprobengröße n = 10", "", "Varianz der Stichprobe 1 = 0,474",
                    "Varianz der Stichprobe 2 = 0,586", "",
                    "Exakter Permutationstest auf Unterschiede in der Streuung:",
                    "Beobachtete Prüfgröße t[R] = -0,571", "", "Zweiseitige Fragestellung:",
                    "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Streuungen.",
                    "Alternativhypothese: Die beiden Stichproben unterscheiden sich.", "",
                    "     Ein mindestens so großer Wert der Prüfgröße ergibt sich in 332 von 1024 "
                    "Permutationen.",
                    "     Daraus ergibt sich eine zweiseitige Irrtumswahrscheinlichkeit von p = 0,324219", "",
                    "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen "
                    "werden."}}));
}

TEST(TRandom_A, FrageUndPaare) {
    // 10 pairs: 1024 patterns; 1025 is refused, 500 runs a random test (randomisierung_zufall.py:
    // 7 of 500 at least as extreme).
    Lauf lauf = A(P1, P2, {"1025", "500"});
    const Zeilen z = lauf.Rechnen().Zeilen;
    EXPECT_TRUE(Enthaelt(z, "Randomisierungstest auf Unterschiede in der zentralen Lage:"));
    EXPECT_TRUE(
        Enthaelt(z, "     Ein mindestens so großer Unterschied ergibt sich in 7 von 500 Permutationen."));
    ASSERT_EQ(lauf.Meldungen().size(), 2u);
    EXPECT_EQ(lauf.Meldungen()[1], "Die eingegebene Zahl ist zu groß!\n\r     (maximal 1024)");

    // 31 pairs: too many to count.
    Lauf viele = A(Zahlen(31), Zahlen(31, 4), {"abbrechen"});
    viele.Rechnen();
    EXPECT_EQ(viele.Meldungen()[0].rfind("Insgesamt sind über 2147000000 Permutationen möglich.", 0), 0u);

    // Row 4 holds a first value only: the first three pairs.
    Lauf kurz = A({"1", "2", "3", "4"}, {"2", "2", "5"}, {"ok"});
    const Zeilen k = kurz.Rechnen().Zeilen;
    EXPECT_EQ(kurz.Meldungen()[0],
              "Die beiden Stichproben sind nicht gleich groß.\n\rEs werden nur die ersten 3 "
              "Werte berücksichtigt.");
    EXPECT_EQ(k[3], "Stichprobengröße n = 3");
    EXPECT_TRUE(Enthaelt(k, "Exakter Permutationstest auf Unterschiede in der zentralen Lage:"));
}

TEST(Randomisierungstests, Beschreibungen) {
    // Both procedures must be registered by name before their titles, help contexts and first
    // table sizes are checked.
    const Verfahren* u = VerfahrenNamens("Random_U");
    const Verfahren* a = VerfahrenNamens("Random_A");
    ASSERT_TRUE(u && a);
    EXPECT_EQ(u->Fenstertitel, "Randomisierungstest für ungepaarte Stichproben");
    EXPECT_EQ(a->Fenstertitel, "Randomisierungstest für gepaarte Stichproben");
    EXPECT_EQ(u->Hilfekontexte, (std::vector<int>{140, 141, 142}));
    EXPECT_EQ(a->Hilfekontexte, (std::vector<int>{170, 171, 172}));
    // The first tables of the two procedures differ in row count: 998 for the unpaired one and
    // 1000 for the paired one.
    EXPECT_EQ(u->Tabellen.front().Zeilen, 998);
    EXPECT_EQ(a->Tabellen.front().Zeilen, 1000);
}

}  // namespace
}  // namespace vek
