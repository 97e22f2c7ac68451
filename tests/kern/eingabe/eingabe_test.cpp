#include <gtest/gtest.h>

#include <initializer_list>

#include "kern/eingabe/optionsfeld.h"
#include "kern/eingabe/spalte_lesen.h"

namespace vek {
namespace {

const Spaltenregel eineStichprobe{"Die Stichprobe enthält mindestens ein leeres Feld.", 2,
                                  "Zu wenig Daten (mindestens 2 Werte erforderlich)!"};

Tabelle Spalte(int zeilen, std::initializer_list<const char*> zellen) {
    Tabelle t(1, zeilen);
    int zeile = 1;
    for (const char* z : zellen) t.Setzen(1, zeile++, z);
    return t;
}

TEST(SpalteLesen, Faelle) {
    Formateinstellungen englisch;
    englisch.Dezimaltrenner = '.';
    const Formateinstellungen deutsch;
    struct Fall {
        const char* name;
        Tabelle tabelle;
        Formateinstellungen format;
        std::vector<double> werte;  // element 0 unused
        std::vector<std::string> hinweise;
        std::optional<Eingabefehler> fehler;
    };
    const std::string nurZwei =
        "Die Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten 2 Werte "
        "berücksichtigt.";
    const Fall faelle[] = {
        {"Lücke nach zwei Werten", Spalte(6, {"3", "4", "", "5"}), deutsch, {0, 3, 4}, {nurZwei}, {}},
        {"bis zur letzten Zeile voll", Spalte(3, {"1,5", "-2", "3e1"}), deutsch, {0, 1.5, -2, 30}, {}, {}},
        {"leere Zellen nur am Ende", Spalte(5, {"7", "8"}), deutsch, {0, 7, 8}, {}, {}},
        {"Lücke in der letzten Zeile", Spalte(4, {"1", "2", "", "9"}), deutsch, {0, 1, 2}, {nurZwei}, {}},
        {"Punkt im deutschen Format",
         Spalte(3, {"1", "1.5"}),
         deutsch,
         {},
         {},
         Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten}},
        {"Punkt im englischen Format", Spalte(3, {"1", "1.5"}), englisch, {0, 1, 1.5}, {}, {}},
        {"nur Leerzeichen",
         Spalte(3, {"1", " "}),
         deutsch,
         {},
         {},
         Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteDaten}},
        {"ein Wert",
         Spalte(3, {"1"}),
         deutsch,
         {},
         {},
         Eingabefehler{"Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten}},
        // the count is checked before the cells are converted
        {"ein ungültiger Wert",
         Spalte(3, {"x"}),
         deutsch,
         {},
         {},
         Eingabefehler{"Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten}},
        {"erste Zelle leer",
         Spalte(3, {"", "4", "5"}),
         deutsch,
         {},
         {"Die Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten 0 Werte "
          "berücksichtigt."},
         Eingabefehler{"Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten}},
    };
    for (const auto& f : faelle) {
        VorgegebeneAntworten antworten;
        std::vector<double> werte{99};
        EXPECT_EQ(SpalteLesen(f.tabelle, 1, eineStichprobe, f.format, antworten, werte), f.fehler) << f.name;
        EXPECT_EQ(werte, f.werte) << f.name;
        std::vector<std::string> hinweise;
        for (const auto& e : antworten.Protokoll()) {
            EXPECT_EQ(e.art, Meldungsart::Information) << f.name;
            hinweise.push_back(e.text);
        }
        EXPECT_EQ(hinweise, f.hinweise) << f.name;
    }
}

TEST(SpalteLesen, ZweiteSpalteEinerTabelle) {
    Tabelle t(2, 4);
    t.Setzen(1, 1, "1");
    for (int z = 1; z <= 4; ++z) t.Setzen(2, z, std::to_string(z * 10));
    bool luecke = true;
    EXPECT_EQ(SpaltenLaenge(t, 2, &luecke), 4);
    EXPECT_FALSE(luecke);
    EXPECT_EQ(SpaltenLaenge(t, 1, &luecke), 1);
    EXPECT_FALSE(luecke);
}

TEST(Optionsfeld, Signifikanzniveau) {
    const Formateinstellungen deutsch;
    struct Fall {
        const char* text;
        std::optional<std::string> meldung;
        double wert;
    };
    const Fall faelle[] = {
        {"0,05", {}, 0.05},
        {"", "Kein Signifikanzniveau eingegeben!", 0},
        {"abc", "Signifikanzniveau ist keine Zahl!", 0},
        {"0.05", "Signifikanzniveau ist keine Zahl!", 0},
        {" ", "Signifikanzniveau ist keine Zahl!", 0},
        {"0", "Signifikanzniveau zu klein!", 0},
        {"-0,1", "Signifikanzniveau zu klein!", 0},
        {"1", "Signifikanzniveau zu groß!", 0},
        {"1,5", "Signifikanzniveau zu groß!", 0},
        {"0,999", {}, 0.999},
        {"1e-3", {}, 0.001},
    };
    for (const auto& f : faelle) {
        double wert = -1;
        const auto fehler = NiveauPruefen(f.text, "Signifikanzniveau", deutsch, wert);
        if (f.meldung) {
            ASSERT_TRUE(fehler) << f.text;
            EXPECT_EQ(*fehler, (Eingabefehler{*f.meldung, SeiteOptionen})) << f.text;
            EXPECT_EQ(wert, -1) << f.text;
        } else {
            EXPECT_FALSE(fehler) << f.text;
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
        }
    }
    double wert = 0;
    EXPECT_EQ(NiveauPruefen("1", "Signifikanzniveau für Normalverteilung", deutsch, wert)->Meldung,
              "Signifikanzniveau für Normalverteilung zu groß!");
}

TEST(Optionsfeld, Vergleichswert) {
    const Formateinstellungen deutsch;
    double wert = 0;
    EXPECT_EQ(ZahlPruefen("", "Vergleichswert", deutsch, wert),
              (Eingabefehler{"Kein Vergleichswert eingegeben!", SeiteOptionen}));
    EXPECT_EQ(ZahlPruefen("zehn", "Vergleichswert", deutsch, wert),
              (Eingabefehler{"Vergleichswert ist keine Zahl!", SeiteOptionen}));
    EXPECT_FALSE(ZahlPruefen("-12,5", "Vergleichswert", deutsch, wert));  // no bounds
    EXPECT_EQ(wert, -12.5);
}

}  // namespace
}  // namespace vek
