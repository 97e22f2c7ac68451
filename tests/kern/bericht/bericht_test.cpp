#include "kern/bericht/bericht.h"

#include <gtest/gtest.h>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/kopf.h"
#include "kern/bericht/zeilenpuffer.h"

namespace vek {
namespace {

using Zeilen = std::vector<std::string>;

TEST(Kopf, MusterDesGebietsschemas) {
    // 3 March 2024 was a Sunday, 5 Feb 2024 a Monday (R: weekdays(as.Date(c("2024-03-03", "2024-02-05")))).
    const Zeitpunkt nachmittag{2024, 3, 3, 14, 5, 9};
    const Zeitpunkt frueh{2024, 2, 5, 0, 7, 30};
    struct Fall {
        Zeitpunkt zeit;
        const char* muster;
        const char* text;
    };
    const Fall faelle[] = {
        {nachmittag, "dd.MM.yyyy", "03.03.2024"},
        {nachmittag, "d.M.yy", "3.3.24"},
        {nachmittag, "HH:mm:ss", "14:05:09"},
        {nachmittag, "h:mm:ss AP", "2:05:09 PM"},
        {frueh, "hh:mm ap", "12:07 am"},
        {frueh, "H:m:s", "0:7:30"},
        {nachmittag, "HH:mm:ss t", "14:05:09"},  // no time zone in the report
        {nachmittag, "dddd, d. MMMM yyyy", "Sonntag, 3. März 2024"},
        {frueh, "ddd dd. MMM", "Mo 05. Feb"},
        {nachmittag, "yyyy-MM-dd'T'HH", "2024-03-03T14"},
        {nachmittag, "HH 'Uhr'", "14 Uhr"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZeitText(f.zeit, f.muster), f.text) << f.muster;
}

TEST(Kopf, DreiZeilen) {
    const FesteUhr uhr({2024, 3, 3, 14, 5, 9});
    EXPECT_EQ(Kopfzeilen("t-Test für eine Stichprobe", uhr, Formateinstellungen{}),
              (Zeilen{"######   Vek  7.2c           03.03.2024           14:05:09   ######",
                      "######   t-Test für eine Stichprobe   ######", ""}));
}

TEST(Entscheidung, Toleranz) {
    struct Fall {
        long double p;
        bool verworfen;
    };
    const double alpha = 0.05;
    const Fall faelle[] = {
        {0.05, true}, {0.05 + 0.5e-9, true}, {0.05 + 2e-9, false},
        {0.01, true}, {0.05 - 2e-9, true},   {0.5, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NullhypotheseVerwerfen(f.p, alpha), f.verworfen) << static_cast<double>(f.p);
}

TEST(Entscheidung, Zeilen) {
    const Signifikanzniveau getippt{0.05, "0,050"};
    EXPECT_EQ(Entscheidungszeile(true, getippt),
              "Bei einem Signifikanzniveau von 0,050 kann damit die Nullhypothese verworfen werden.");
    EXPECT_EQ(Entscheidungszeile(false, getippt, "Nullhypothese 2"),
              "Bei einem Signifikanzniveau von 0,050 kann die Nullhypothese 2 daher nicht verworfen werden.");
    const auto allgemein = Signifikanzniveau::Allgemein(0.05, ',');
    EXPECT_EQ(allgemein.Text, "0,05");
    EXPECT_EQ(Signifikanzniveau::Allgemein(0.1, '.').Text, "0.1");
}

const Hypothesenpaar zweiseitig{"N: gleich", "A: verschieden", {"     t = 1", "     p = 0,2"}, 0.2};
const Hypothesenpaar eins{"N1: klein", "A1: groß", {"     t = 1", "     p1 = 0,01"}, 0.01};
const Hypothesenpaar zwei{"N2: groß", "A2: klein", {"     t = 1", "     p2 = 0,99"}, 0.99};
const Signifikanzniveau fuenfProzent{0.05, "0,05"};

TEST(Entscheidung, ZweiseitigerBlock) {
    EXPECT_EQ(
        ZweiseitigeEntscheidung(zweiseitig, fuenfProzent, true),
        (Zeilen{
            "Zweiseitige Fragestellung:", "N: gleich", "A: verschieden", "", "     t = 1", "     p = 0,2", "",
            "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese daher nicht verworfen werden."}));
    EXPECT_EQ(ZweiseitigeEntscheidung(zweiseitig, fuenfProzent, false),
              (Zeilen{"     t = 1", "     p = 0,2"}));
}

TEST(Entscheidung, EinseitigerBlock) {
    EXPECT_EQ(
        EinseitigeEntscheidung(eins, zwei, fuenfProzent, true),
        (Zeilen{
            "Bei einer einseitigen Fragestellung existieren zwei verschiedene Alternativhypothesen:", "",
            "N1: klein", "A1: groß", "", "     t = 1", "     p1 = 0,01", "",
            "Bei einem Signifikanzniveau von 0,05 kann damit die Nullhypothese 1 verworfen werden.", "",
            "N2: groß", "A2: klein", "", "     t = 1", "     p2 = 0,99", "",
            "Bei einem Signifikanzniveau von 0,05 kann die Nullhypothese 2 daher nicht verworfen werden."}));
    EXPECT_EQ(EinseitigeEntscheidung(eins, zwei, fuenfProzent, false),
              (Zeilen{"     t = 1", "     p1 = 0,01", "", "     t = 1", "     p2 = 0,99"}));
}

TEST(Zeilenpuffer, BereichOhneRauten) {
    Zeilenpuffer puffer;
    puffer.Setzen(1, "erste");
    puffer.Setzen(2, "#");
    puffer.Setzen(4, "");
    puffer.Setzen(5, "fünfte");
    puffer.Setzen(Zeilenpuffer::Groesse, "letzte");
    Zeilen ziel{"vorher"};
    puffer.Anhaengen(ziel, 1, 5);  // slot 3 never written
    EXPECT_EQ(ziel, (Zeilen{"vorher", "erste", "", "fünfte"}));
    EXPECT_EQ(puffer[Zeilenpuffer::Groesse], "letzte");
    EXPECT_THROW(puffer.Setzen(0, "x"), std::out_of_range);
    EXPECT_THROW(puffer.Setzen(Zeilenpuffer::Groesse + 1, "x"), std::out_of_range);
}

TEST(Bericht, StichprobengroesseNachOption) {
    GlobaleOptionen optionen;
    Bericht mit(optionen, Formateinstellungen{});
    mit.Stichprobengroesse(12);
    EXPECT_EQ(mit.Zeilen(), (Zeilen{"Stichprobengröße n = 12", ""}));
    optionen.ZeigeStichprobengroesse = false;
    Bericht ohne(optionen, Formateinstellungen{});
    ohne.Stichprobengroesse(12);
    EXPECT_TRUE(ohne.Zeilen().empty());
}

}  // namespace
}  // namespace vek
