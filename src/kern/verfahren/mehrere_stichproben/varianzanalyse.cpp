#include "kern/verfahren/mehrere_stichproben/varianzanalyse.h"

#include <cmath>

#include "kern/numerik/spannweite.h"
#include "kern/numerik/varianzgleichheit.h"
#include "kern/rechnung/voraussetzung.h"
#include "kern/verfahren/mehrere_stichproben/proben_lesen.h"

namespace vek::anova {

using namespace paarvergleich;

Feldbeschreibung Varianzfeld() {
    return {.Name = "Varianz",
            .Typ = Feldbeschreibung::Art::Haken,
            .Beschriftung = "  Varianzgleichheit:",
            .Vorgabe = "an"};
}

Feldbeschreibung Varianzniveau() {
    return {.Name = "option3",
            .Vorgabe = "0.1",
            .Freigabe = "Varianz",
            .Meldungsname = "Signifikanzniveau für Varianzvergleich"};
}

Feldbeschreibung Residuenfeld() {
    return {.Name = "Resi",
            .Typ = Feldbeschreibung::Art::Haken,
            .Beschriftung = "  Residuen",
            .Vorgabe = "an",
            .Seite = "Residuen"};
}

Feldbeschreibung Paarvergleichsfeld() {
    return {.Name = "Paarvergleiche",
            .Typ = Feldbeschreibung::Art::Auswahl,
            .Beschriftung = "Paarvergleiche",
            .Eintraege = {"  Keine Paarvergleiche", "  Tukey-Test", "  Student-Newman-Keuls-Test",
                          "  t-Tests nach Bonferroni", "  t-Tests nach Holm", "  t-Tests nach Hochberg"},
            .Vorgabe = "1"};
}

Tabellenbeschreibung Residuenform() {
    Tabellenbeschreibung form = Probentabelle();
    form.Zeilenkopf = "Residuum ";
    return form;
}

std::string Residuumtext(long double wert, const Zahlformat& zahl) {
    std::string text = zahl.Fest(wert, 12, 12);
    if (text.find(zahl.Dezimaltrenner()) != std::string::npos && text.find('E') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == zahl.Dezimaltrenner()) text.pop_back();
    }
    return text;
}

bool NormalitaetAllerProben(Rechnung& r, const Mehrstichprobenfeld& feld, double niveau,
                            const Ausweichen& ausweichen) {
    std::string nummern;
    for (int j = 1; j <= feld.k(); ++j)
        if (!VoraussetzungErfuellt(NormalitaetPruefen(feld.Probe(j), r.Optionen().StandardNV).p, niveau))
            nummern += std::to_string(j) + " ";
    if (nummern.empty()) {
        r.Zeile("Voraussetzung univariate Normalverteilung ist für alle Stichproben erfüllt.");
    } else {
        const std::string satz =
            "Voraussetzung Normalverteilung ist für Stichprobe " + nummern + "nicht erfüllt";
        r.Zeile(satz + ".");
        if (!ausweichen(satz + "!")) return false;
    }
    r.Leerzeile();
    return true;
}

bool VarianzgleichheitAllerProben(Rechnung& r, const Mehrstichprobenfeld& feld, double niveau,
                                  const std::string& zuGering, const Ausweichen& ausweichen) {
    std::vector<std::vector<double>> gruppen;
    for (int j = 1; j <= feld.k(); ++j) gruppen.emplace_back(feld.Probe(j).begin(), feld.Probe(j).end());
    bool korrigiert = false;
    const long double p = BrownForsythe(gruppen, korrigiert);
    const bool gegeben = VarianzgleichheitGegeben(p, niveau);
    r.Zeilen(VarianzgleichheitBlock(
        p, korrigiert, gegeben, r.Irrtum(p), r.Text("option3"),
        {"Voraussetzung Varianzgleichheit ist erfüllt:", "Voraussetzung Varianzgleichheit ist nicht erfüllt:",
         "Voraussetzung Varianzgleichheit kann nicht überprüft werden:", zuGering, ""}));
    if (!gegeben && !ausweichen(p == BrownForsytheNichtPruefbar
                                    ? "Voraussetzung Varianzgleichheit kann nicht überprüft werden!"
                                    : "Voraussetzung Varianzgleichheit ist nicht erfüllt!"))
        return false;
    r.Leerzeile();
    return true;
}

void Hypothesenzeilen(Bericht& bericht) {
    if (!bericht.Optionen().ZeigeHypothesen) return;
    bericht.Zeilen(
        {"Nullhypothese: Die Mittelwerte der Stichproben unterscheiden sich nicht.",
         "Alternativhypothese: Mindestens zwei Stichproben unterscheiden sich in ihren Mittelwerten.", "",
         "     FG: Anzahl der Freiheitsgrade", "     SS: Sum of Squares, Summe der quadrierten Abweichungen",
         "     MS: Mean Square, mittlere quadratische Abweichung", ""});
}

namespace {

// `zeile` gets tabs (at least one) until it reaches column `spalte`, tab stops every 8 characters.
std::string Tabulieren(std::string zeile, std::size_t spalte) {
    std::size_t breite = 0;
    for (const unsigned char c : zeile) {
        if (c == '\t')
            breite = (breite / 8 + 1) * 8;
        else
            breite += (c & 0xC0) != 0x80;  // UTF-8 characters
    }
    do {
        zeile += '\t';
        breite = (breite / 8 + 1) * 8;
    } while (breite < spalte);
    return zeile;
}

std::string Spalten(const std::string& quelle, const std::string& fg, const std::string& ss,
                    const std::string& ms, std::size_t spalte) {
    const std::string zeile =
        Tabulieren(Tabulieren(Tabulieren(quelle, spalte) + fg, spalte + 8) + ss, spalte + 24);
    return ms.empty() ? zeile.substr(0, zeile.find_last_not_of('\t') + 1) : zeile + ms;
}

}  // namespace

std::string Tafelkopf(std::size_t spalte) {
    return Spalten("     Abweichungsquelle", "FG", "  SS", "  MS", spalte);
}

std::string Tafelzeile(const std::string& quelle, long fg, const std::string& ss, const std::string& ms,
                       std::size_t spalte) {
    return Spalten(quelle, std::to_string(fg), ss, ms, spalte);
}

void Paarvergleiche(Rechnung& r, const Signifikanzniveau& niveau, const Paarangaben& a) {
    if (a.verfahren <= Keine) return;
    r.Leerzeile();
    if (!a.verworfen) {
        r.Zeile("Einzelvergleiche nicht erforderlich, da das Ergebnis nicht signifikant ist.");
        return;
    }
    const int k = static_cast<int>(a.mittel.size());
    const double alpha = niveau.Wert;
    static const char* const namen[] = {"",
                                        "     Tukey-Test",
                                        "     Student-Newman-Keuls-Test",
                                        "     t-Tests nach Bonferroni",
                                        "     t-Tests nach Holm",
                                        "     t-Tests nach Hochberg"};
    r.Zeile("Alle " + std::to_string(k * (k - 1) / 2) + " möglichen Paarvergleiche:");
    r.Zeile(namen[a.verfahren]);
    r.Zeile("     Signifikanzniveau = " + niveau.Text);
    r.Leerzeile();
    if (a.verfahren >= TBonferroni) {
        const Anpassung anpassung = a.verfahren == TBonferroni ? Anpassung::Bonferroni
                                    : a.verfahren == THolm     ? Anpassung::Holm
                                                               : Anpassung::Hochberg;
        // No time limit on these quick t-tests: the clock started before the questions, and the
        // time a user took over them would stop the pairs after one (the progress goes on).
        r.Zeilen(AngepassteVergleiche(k, anpassung, alpha, a.tTest, r.Zahlen(), &r.Limit(),
                                      Zeitpruefung::Keine));
        return;
    }
    const bool snk = a.verfahren == SNK;
    const std::vector<long double> lage(a.mittel.begin(), a.mittel.end());
    r.Zeilen(Stufenverfahren(lage, Gleichheit::Toleranz, [&](int i, int j, int spanne) {
        const long double q =
            (lage[static_cast<std::size_t>(i - 1)] - lage[static_cast<std::size_t>(j - 1)]) /
            a.standardfehler(i, j);
        const int mittel = snk ? spanne : k;
        const double p = q == 0 ? 1.0 : SpannweiteP(a.fg, mittel, static_cast<double>(q));
        const std::string inhalt = (snk ? "r = " + std::to_string(spanne) + "   " : std::string()) +
                                   "q = " + r.Pruef(q) + "   p' = " + r.Irrtum(p);
        return Stufenvergleich{inhalt, q != 0 && p <= alpha, q != 0};
    }));
}

}  // namespace vek::anova
