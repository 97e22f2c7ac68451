// Results that do not depend on the units of the data: every numerical procedure on a few data sets as
// given, in millionths, millions and 1e-10 of their unit, and (where the test does not depend on location)
// shifted by 1e7 and by 1,7e9 (time stamps in seconds), must print the same error probabilities and
// the same decisions. The data are typed with at most two decimals, as the transformed values are
// typed again (15 significant digits). A tolerance that is absolute anywhere in a computation shows
// here as a changed p or a changed decision.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kern/bericht/zahlformat.h"
#include "zwei_stichproben/lauf.h"

namespace vek {
namespace {

using Spalten = std::vector<std::vector<double>>;

struct Fall {
    const char* name;  // a label for the failure message
    const char* verfahren;
    Spalten daten;
    std::vector<std::pair<std::string, std::string>> felder;
    std::vector<std::string> antworten;
    bool lagefrei;                  // the p-values do not depend on a common shift
    const char* einheit = nullptr;  // a field in the data's unit, transformed with them
    double einheitWert = 0;
};

// The report's error probabilities and decisions: the lines that must not depend on the unit.
std::vector<std::string> Befunde(const std::vector<std::string>& zeilen) {
    std::vector<std::string> b;
    for (const std::string& z : zeilen)
        if (z.find("p = ") != std::string::npos || z.find("p' = ") != std::string::npos ||
            z.find("Irrtumswahrscheinlichkeit") != std::string::npos ||
            z.find("verworfen") != std::string::npos || z.find("signifikant") != std::string::npos ||
            z.find("Nulldifferenz") != std::string::npos || z.find("nicht möglich") != std::string::npos ||
            z.find("Bei einem Signifikanzniveau") == 0 || z.find("Bislang") != std::string::npos ||
            z.find(" von ") != std::string::npos)
            b.push_back(z);
    return b;
}

// The answers given, then No to every further question, OK to every box and the proposed number of
// permutations: a question that comes up in one unit only shows as a changed report.
class Antworten : public VorgegebeneAntworten {
public:
    using VorgegebeneAntworten::VorgegebeneAntworten;
    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override {
        if (Verbraucht() < anzahl_) return VorgegebeneAntworten::Meldung(art, text, knoepfe);
        fragen.push_back(text);
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    }
    std::optional<std::string> AnzahlPermutationen(const Anzahlfrage& frage) override {
        if (Verbraucht() < anzahl_) return VorgegebeneAntworten::AnzahlPermutationen(frage);
        return frage.Vorschlag;
    }
    void Anzahl(std::size_t n) { anzahl_ = n; }
    std::vector<std::string> fragen;

private:
    std::size_t anzahl_ = 0;
};

std::vector<std::string> Rechnen(const Fall& f, double faktor, double versatz) {
    const auto text = [&](double x) { return Allgemein(x * faktor + versatz, ','); };
    Tabelle t(static_cast<int>(f.daten.size()), 998);
    for (std::size_t j = 0; j < f.daten.size(); ++j)
        for (std::size_t i = 0; i < f.daten[j].size(); ++i)
            t.Setzen(static_cast<int>(j) + 1, static_cast<int>(i) + 1, text(f.daten[j][i]));
    test::Lauf lauf(f.verfahren, t);
    Eingabe& e = lauf.eingabe;
    for (const auto& [feld, wert] : f.felder) e.Optionsfelder.Setzen(feld, wert);
    if (f.einheit) e.Optionsfelder.Setzen(f.einheit, text(f.einheitWert));
    Antworten antworten(f.antworten);
    antworten.Anzahl(f.antworten.size());
    std::vector<std::string> b = Befunde(lauf.verfahren.Rechnen(e, antworten).Zeilen);
    b.insert(b.end(), antworten.fragen.begin(), antworten.fragen.end());
    return b;
}

const std::vector<double> Messreihe = {12.4, 13.1, 11.8, 12.9, 14.2, 13.5,
                                       12.2, 11.9, 13.8, 12.6, 13.0, 12.7};
const std::vector<double> Zweite = {11.9, 12.5, 12.0, 12.1, 13.4, 12.8, 12.3, 11.2, 13.1, 12.0, 12.4, 12.9};
const std::vector<double> Dritte = {13.2, 13.6, 12.9, 13.8, 14.6, 14.1, 13.0, 12.8, 14.4, 13.3, 13.9, 13.5};
const std::vector<double> Klein1 = {0.2, 1.1, 2.0, 1.1, 0.7, 1.6};
const std::vector<double> Klein2 = {3.1, 5.2, 7.4, 9.9, 1.1, 4.4};

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> f = {
        {"t-Test 1", "T_Test_1", {Messreihe}, {}, {"nein"}, true, "option2", 12.5},
        {"Wilcoxon 1", "Wilcoxon_1", {Messreihe}, {}, {}, true, "option2", 12.5},
        {"Normalverteilung", "Normvert", {Messreihe}, {}, {}, true},
        {"Grubbs",
         "Outlier",
         {{10, 11, 12, 13, 14, 15, 16, 100}},
         {{"Normtest", "aus"}, {"Test", "3"}},
         {},
         true},
        {"Dixon",
         "Outlier",
         {{10, 11, 12, 13, 14, 15, 16, 100}},
         {{"Normtest", "aus"}, {"Test", "2"}},
         {},
         true},
        {"t-Test ungepaart", "T_Test_2_U", {Klein1, Klein2}, {{"Normal", "aus"}}, {}, true},
        {"t-Test gepaart", "T_Test_2_A", {Messreihe, Zweite}, {{"Normal", "aus"}}, {}, true},
        {"U-Test", "U_Test", {Klein1, Klein2}, {}, {}, true},
        {"Robuster Rangtest", "Robust_Rang", {Klein1, Klein2}, {}, {}, true},
        {"Wilcoxon 2", "Wilcoxon_2", {Messreihe, Zweite}, {}, {}, true},
        {"Randomisierung Mittelwerte",
         "Random_U",
         {Klein1, Klein2},
         {{"Normal", "aus"}, {"Test", "0"}},
         {"ok"},
         true},
        {"Randomisierung Mediane",
         "Random_U",
         {Klein1, Klein2},
         {{"Normal", "aus"}, {"Test", "1"}},
         {"ok"},
         true},
        {"Randomisierung Platzierungen",
         "Random_U",
         {Klein1, Klein2},
         {{"Normal", "aus"}, {"Test", "2"}},
         {"ok"},
         true},
        {"Randomisierung Varianzverhältnis",
         "Random_U",
         {Klein1, Klein2},
         {{"Normal", "aus"}, {"Test", "3"}},
         {"ok"},
         true},
        {"Randomisierung Varianzdifferenz",
         "Random_U",
         {Klein1, Klein2},
         {{"Normal", "aus"}, {"Test", "4"}},
         {"ok"},
         true},
        {"Randomisierung Interquartilbereiche",
         "Random_U",
         {Klein1, Klein2},
         {{"Normal", "aus"}, {"Test", "5"}},
         {"ok"},
         true},
        {"Randomisierung gepaart Lage", "Random_A", {Messreihe, Zweite}, {{"Test", "0"}}, {"ok"}, true},
        {"Randomisierung gepaart Streuung", "Random_A", {Messreihe, Zweite}, {{"Test", "1"}}, {"ok"}, true},
        {"ANOVA ungepaart Tukey",
         "ANOVA_U",
         {Messreihe, Zweite, Dritte},
         {{"Paarvergleiche", "0"}},
         {},
         true},
        {"ANOVA ungepaart SNK", "ANOVA_U", {Messreihe, Zweite, Dritte}, {{"Paarvergleiche", "1"}}, {}, true},
        {"Kruskal-Wallis", "Kruskal", {Messreihe, Zweite, Dritte}, {}, {}, true},
        {"ANOVA gepaart", "ANOVA_A", {Messreihe, Zweite, Dritte}, {}, {}, true},
        {"Friedman", "Fried", {Messreihe, Zweite, Dritte}, {}, {"ja"}, true},
        {"Korrelation Pearson", "Korrelation", {Messreihe, Zweite}, {{"Test", "0"}}, {}, true},
        {"Korrelation Spearman", "Korrelation", {Messreihe, Zweite}, {{"Test", "1"}}, {}, true},
        {"Korrelation Kendall", "Korrelation", {Messreihe, Zweite}, {{"Test", "2"}}, {}, true},
        // The intercept's test depends on the origin: these only in other units.
        {"Lineare Regression", "Lin_Reg", {Messreihe, Zweite}, {{"ANOVA", "an"}}, {}, false},
        {"GMR", "Gmr", {Messreihe, Zweite}, {}, {}, false},
        {"Regressionsvergleich",
         "Regvergl",
         {{1, 2, 3, 4, 5, 6, 7, 8},
          {2.1, 3.9, 6.2, 7.8, 10.1, 11.7, 14.2, 15.8},
          {1, 2, 3, 4, 5, 6, 7, 8},
          {3.0, 4.1, 5.2, 5.8, 7.1, 8.2, 8.8, 10.1}},
         {},
         {},
         false},
    };
    return f;
}

TEST(Invarianz, GleicheIrrtumswahrscheinlichkeitenInJederEinheit) {
    struct Umrechnung {
        double faktor, versatz;
        bool lage;
    };
    const Umrechnung umrechnungen[] = {
        {1e-6, 0, false}, {1e6, 0, false}, {1e-10, 0, false}, {1, 1e7, true}, {1, 1.7e9, true}};
    for (const Fall& f : Faelle()) {
        const std::vector<std::string> soll = Rechnen(f, 1, 0);
        EXPECT_FALSE(soll.empty()) << f.name;
        for (const auto& u : umrechnungen) {
            if (u.lage && !f.lagefrei) continue;
            EXPECT_EQ(Rechnen(f, u.faktor, u.versatz), soll)
                << f.name << " mit Faktor " << u.faktor << " und Versatz " << u.versatz;
        }
    }
}

}  // namespace
}  // namespace vek
