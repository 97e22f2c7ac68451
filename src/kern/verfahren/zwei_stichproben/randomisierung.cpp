/*
 * Runs the unpaired and paired randomization tests and writes their reports. Each entry point
 * takes the first n values and computes the descriptive values and the observed statistic. It then
 * runs either the exact enumeration or R random rearrangements under a time limit. Abschliessen
 * copies the tail counts K, L, M and the total N into the result. It then has a
 * Randomisierungsbericht write either the full report or the lines of an early stop.
 */
#include "kern/verfahren/zwei_stichproben/randomisierung.h"

#include <cmath>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "kern/bericht/entscheidung.h"
#include "kern/bericht/zahlformat.h"
#include "kern/numerik/sortieren.h"
#include "kern/numerik/zentralsummen.h"
#include "kern/verfahren/beschreibung/deskriptiv.h"
#include "kern/verfahren/zwei_stichproben/randomisierung_intern.h"

namespace vek {

using namespace randomisierung;

namespace {

// The wording of one statistic's report.
struct Texte {
    // Followed by "1 = " or "2 = " and the value on the two description lines.
    const char* beschreibung;  // "Mittelwert der Stichprobe " + "1 = " ...
    // Begins with "stest" so that the prefix reads "Exakter Permutationstest ..." or
    // "Randomisierungstest ...".
    const char* test;          // after "Exakter Permutation" or "Randomisierung"
    const char* beobachtet;
    const char* nullhypothese;
    // With artikel it forms the one-sided hypotheses, e.g. "Der Mittelwert der ersten Stichprobe
    // ist größer als der der zweiten."
    const char* subjekt;  // of the one-sided hypotheses
    // Repeated before "der zweiten" in those hypotheses.
    const char* artikel;
    bool pruefgroesse;  // the count lines speak of "Wert der Prüfgröße", not of "Unterschied"
};

// Indexed by the unpaired statistic k. Entries 3 and 4 both concern variances, the first as a
// ratio reported as a test-statistic value, the second as a difference.
constexpr Texte UngepaartTexte[6] = {
    {"Mittelwert der Stichprobe ", "stest auf Mittelwertsunterschiede:",
     "Beobachtete Differenz der Mittelwerte zwischen den Stichproben = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Mittelwerten.",
     "Der Mittelwert der ersten Stichprobe", "der", false},
    {"Median der Stichprobe ",
     "stest auf Medianunterschiede:", "Beobachtete Differenz der Mediane zwischen den Stichproben = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Medianen.",
     "Der Median der ersten Stichprobe", "der", false},
    {"Mittlere Platzierung der Stichprobe ", "stest auf Platzierungsunterschiede:",
     "Beobachtete Differenz der mittleren Platzierungen zwischen den Stichproben = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren mittleren Platzierungen.",
     "Die mittlere Platzierung der ersten Stichprobe", "die", false},
    {"Varianz der Stichprobe ", "stest auf Varianzunterschiede:", "Beobachtetes Verhältnis der Varianzen = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihrer Varianz.",
     "Die Varianz der ersten Stichprobe", "die", true},
    {"Varianz der Stichprobe ",
     "stest auf Varianzunterschiede:", "Beobachtete Differenz der Varianzen zwischen den Stichproben = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihrer Varianz.",
     "Die Varianz der ersten Stichprobe", "die", false},
    {"Interquartilbereich der Stichprobe ", "stest auf Unterschiede im Interquartilbereich:",
     "Beobachtete Differenz der Interquartilbereiche zwischen den Stichproben = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Interquartilbereichen.",
     "Der Interquartilbereich der ersten Stichprobe", "der", false},
};

// Indexed by the paired statistic k: 0 tests central location through the sum of differences, 1
// tests spread through t[R].
constexpr Texte GepaartTexte[2] = {
    {"Median der Stichprobe ", "stest auf Unterschiede in der zentralen Lage:",
     "Beobachtete Summe der Differenzen zwischen den Stichprobenwerten = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren zentralen Lagen.",
     "Die zentrale Lage der ersten Stichprobe", "die", false},
    {"Varianz der Stichprobe ", "stest auf Unterschiede in der Streuung:", "Beobachtete Prüfgröße t[R] = ",
     "Nullhypothese: Die beiden Stichproben unterscheiden sich nicht in ihren Streuungen.",
     "Die Streuung der ersten Stichprobe", "die", true},
};

// The report of either engine, by the slots of the unpaired one; the paired engine has one sample-size
// line, so its slots from 3 on are one lower.
class Randomisierungsbericht {
public:
    Randomisierungsbericht(Randomisierungsergebnis& erg, const Texte& texte, const GlobaleOptionen& optionen,
                           const Formateinstellungen& format)
        : erg_(erg),
          texte_(texte),
          optionen_(optionen),
          zahl_(optionen, format),
          trenner_(format.Dezimaltrenner) {}

    // The paired engine writes only slot 1 below slot 3, so the shift never makes two slots
    // collide.
    void Setzen(int slot, std::string zeile) {
        erg_.Ergebniszeilen.Setzen(erg_.Gepaart && slot >= 3 ? slot - 1 : slot, std::move(zeile));
    }
    // Written only when the hypotheses option is on.
    void Bedingt(int slot, std::string zeile) {
        if (optionen_.ZeigeHypothesen) Setzen(slot, std::move(zeile));
    }

    // Lines 1 to 6: sample sizes, the two descriptive values of the data as they are.
    void Anfang(int n1, int n2, long double wert1, long double wert2) {
        // With the option off, slots 1 to 3 are left untouched.
        if (optionen_.ZeigeStichprobengroesse) {
            if (erg_.Gepaart) {
                Setzen(1, Stichprobengroessezeile(n1));
            } else {
                Setzen(1, "Stichprobengröße n(1) = " + std::to_string(n1));
                Setzen(2, "Stichprobengröße n(2) = " + std::to_string(n2));
            }
            Setzen(3, "");
        }
        Setzen(4, texte_.beschreibung + std::string("1 = ") + zahl_.Pruef(wert1));
        Setzen(5, texte_.beschreibung + std::string("2 = ") + zahl_.Pruef(wert2));
        Setzen(6, "");
    }

    // Lines 7 on of a test that stopped early.
    void Abbruch(const std::vector<std::string>& zeilen) {
        for (std::size_t i = 0; i < zeilen.size(); ++i) Setzen(7 + static_cast<int>(i), zeilen[i]);
    }

    // Also reports how many rearrangements ran before the stop, against the planned count R.
    void Zeitabbruch(Halt grund, std::uint32_t minuten, std::int64_t bislang, std::int32_t R) {
        Abbruch({grund == Halt::Benutzer ? std::string("Berechnung vom Benutzer abgebrochen.")
                                         : Zeitueberschreitungssatz("Berechnung", minuten),
                 "Bislang wurden " + std::to_string(bislang) + " von " + std::to_string(R) +
                     " Permutationen durchgeführt."});
    }

    // Lines 7 to 26 of a test that ran to its end.
    void Ergebnis(long double beobachtet, const Zaehlung& z, bool einseitig, double alpha) {
        // Slot 7 is the test's title, slot 8 the observed value.
        Setzen(7, std::string(erg_.Exakt ? "Exakter Permutation" : "Randomisierung") + texte_.test);
        Setzen(8, texte_.beobachtet + zahl_.Pruef(beobachtet));
        Setzen(9, "");
        const std::string groesser = texte_.pruefgroesse
                                         ? "     Ein mindestens so großer Wert der Prüfgröße ergibt sich in "
                                         : "     Ein mindestens so großer Unterschied ergibt sich in ";
        const std::string kleiner = texte_.pruefgroesse
                                        ? "     Ein mindestens so kleiner Wert der Prüfgröße ergibt sich in "
                                        : "     Ein mindestens so kleiner Unterschied ergibt sich in ";
        // The level is built from alpha and the decimal separator and is used for every decision
        // line.
        const Signifikanzniveau niveau = Signifikanzniveau::Allgemein(alpha, trenner_);
        const bool hypothesen = optionen_.ZeigeHypothesen;
        // The block of one null hypothesis (its hypotheses, count line, p and decision) from slot
        // `slot` on; the paired engine's slots are one lower.
        const auto block = [&](int slot, std::vector<std::string> hypothesenzeilen, const std::string& anfang,
                               std::int64_t anzahl, const char* seite, const std::string& name, bool leer) {
            // All rearrangements enumerated: the share. Among random ones the observed arrangement
            // counts too (Phipson and Smyth 2010), so a random-permutation p is never 0.
            const long double p = erg_.Exakt ? static_cast<long double>(anzahl) / static_cast<long double>(z.N)
                                             : static_cast<long double>(anzahl + 1) / static_cast<long double>(z.N + 1);
            // BlockSetzen writes straight into Ergebniszeilen and bypasses Setzen, so the paired
            // shift is applied here. Example: 24 of 999 random rearrangements at least as extreme
            // give p = 25/1000 = 0.025; exactly, 24 of 1000 give 0.024.
            Slotblock b{std::move(hypothesenzeilen),
                        {anfang + std::to_string(anzahl) + " von " + std::to_string(z.N) + " Permutationen.",
                         std::string("     Daraus ergibt sich eine ") + seite +
                             " Irrtumswahrscheinlichkeit von p = " + zahl_.Irrtum(p)},
                        p,
                        name};
            BlockSetzen(erg_.Ergebniszeilen, erg_.Gepaart ? slot - 1 : slot, b, niveau, hypothesen, leer);
        };
        // The two-sided test uses M, the count of at least as large differences. The one-sided
        // test has two blocks: K for the right tail and L for the left, each with its own
        // hypotheses and decision.
        if (!einseitig) {
            Setzen(10, "Zweiseitige Fragestellung:");
            block(11,
                  {texte_.nullhypothese, "Alternativhypothese: Die beiden Stichproben unterscheiden sich."},
                  groesser, z.M, "zweiseitige", "Nullhypothese", true);
            return;
        }
        const std::string S = texte_.subjekt, A = texte_.artikel;
        // The one-sided introduction and its blank line appear only when hypotheses are shown.
        Bedingt(10, EinseitigeEinleitung);
        Bedingt(11, "");
        block(12,
              {"Nullhypothese 1: " + S + " ist höchstens so groß wie " + A + " der zweiten.",
               "Alternativhypothese 1: " + S + " ist größer als " + A + " der zweiten."},
              groesser, z.K, "rechtsseitige", "Nullhypothese 1", false);
        // Blank line between the two one-sided blocks, written in every case.
        Setzen(19, "");
        block(20,
              {"Nullhypothese 2: " + S + " ist mindestens so groß wie " + A + " der zweiten.",
               "Alternativhypothese 2: " + S + " ist kleiner als " + A + " der zweiten."},
              kleiner, z.L, "linksseitige", "Nullhypothese 2", false);
    }

private:
    // The caller's result is held by reference and written into, so the report must not outlive
    // it.
    Randomisierungsergebnis& erg_;
    // Points into UngepaartTexte or GepaartTexte, which live for the whole program.
    const Texte& texte_;
    const GlobaleOptionen& optionen_;
    Zahlformat zahl_;
    char trenner_;
};

long double IqrVon(std::span<const double> werte) {
    // Sorted on a copy so that the caller's data keep their order.
    std::vector<double> sortiert(werte.begin(), werte.end());
    Sortiere(std::span<double>(sortiert));
    const Quartile q = QuartileBerechnen(sortiert);
    // Upper minus lower quartile from QuartileBerechnen.
    return q.oben - q.unten;
}

// The counts into the result; the stop lines when the rearrangements stopped early.
void Abschliessen(Randomisierungsergebnis& erg, Randomisierungsbericht& bericht, Halt halt, const Zaehlung& z,
                  std::int64_t bislang, std::int32_t R, long double beobachtet, bool einseitig, double alpha,
                  const GlobaleOptionen& optionen) {
    erg.K = z.K;
    erg.L = z.L;
    erg.M = z.M;
    erg.N = z.N;
    switch (halt) {
        case Halt::Keiner:
            // Only a run that reached its end is marked complete; on any stop the counts so far
            // are still copied.
            erg.Vollstaendig = true;
            bericht.Ergebnis(beobachtet, z, einseitig, alpha);
            return;
        case Halt::Nullvarianz:
            bericht.Abbruch({"Bei einer Permutation ergibt sich eine Varianz von Null.",
                             "Berechnung der Prüfgröße mathematisch nicht möglich."});
            return;
        case Halt::Zeit:
        case Halt::Benutzer:
            bericht.Zeitabbruch(halt, optionen.MaxRechenzeit, bislang, R);
            return;
    }
}

}  // namespace

Randomisierungsergebnis RandomisierungUngepaart(const Einstichprobefeld& werte, int n1, int n2, int k,
                                                std::int32_t T, std::int32_t R, bool einseitig, double alpha,
                                                const GlobaleOptionen& optionen,
                                                const Formateinstellungen& format, Zeitlimit& zeitlimit) {
    Randomisierungsergebnis erg;
    // The enumeration is exact only when T is not -1 and the requested count R equals it;
    // otherwise R random rearrangements are drawn.
    erg.Exakt = T != -1 && R == T;
    Randomisierungsbericht bericht(erg, UngepaartTexte[k], optionen, format);
    // Both samples lie one after the other in werte; the first n1 values are sample 1.
    const std::span<const double> pool = EinsBisN(werte, static_cast<std::size_t>(n1 + n2));
    const std::span<const double> x = pool.first(static_cast<std::size_t>(n1));
    const std::span<const double> y = pool.subspan(static_cast<std::size_t>(n1));
    const UngepaarteDaten d(pool, n1, n2, k);
    std::vector<int> beobachtet(static_cast<std::size_t>(n1));
    // The observed assignment: pool positions 0 to n1−1 form sample 1.
    std::iota(beobachtet.begin(), beobachtet.end(), 0);

    // The descriptive values of the data as they are.
    long double wert1 = 0, wert2 = 0;
    bool null1 = false, null2 = false;
    switch (k) {
        case Mittelwerte:
            wert1 = ZentralsummenBerechnen(x).Mittelwert;
            wert2 = ZentralsummenBerechnen(y).Mittelwert;
            break;
        case Mediane:
            wert1 = MedianVon(x);
            wert2 = MedianVon(y);
            break;
        case Platzierungen: {
            // Sample 1's U is zweiU/2 and sample 2's is n1·n2 − U, each divided by its sample
            // size. Example: n1=2, n2=3, zweiU=8 gives U=4, wert1=2 and wert2=(6−4)/3 ≈ 0.667.
            const std::int64_t zweiU = ZweiU(d, beobachtet);
            wert1 = zweiU / 2.0L / n1;
            wert2 = (static_cast<long double>(n1) * n2 - zweiU / 2.0L) / n2;
            break;
        }
        case Interquartilbereiche:
            wert1 = IqrVon(x);
            wert2 = IqrVon(y);
            break;
        default: {
            const Varianzpaar v = Varianzen(d, beobachtet);
            // Variances are scaled back through Skala.Zurueck with exponent 2; the zero checks
            // compare the unscaled values with NullVarianz.
            wert1 = d.Skala.Zurueck(v.x, 2);
            wert2 = d.Skala.Zurueck(v.y, 2);
            null1 = v.x <= d.Skala.NullVarianz;
            null2 = v.y <= d.Skala.NullVarianz;
        }
    }
    bericht.Anfang(n1, n2, wert1, wert2);
    // Only the ratio needs both variances to be non-zero; the difference of variances goes on.
    if (k == Varianzverhaeltnis && (null1 || null2)) {
        std::vector<std::string> zeilen;
        if (null1) zeilen.push_back("Die Varianz der ersten Stichprobe beträgt Null.");
        if (null2) zeilen.push_back("Die Varianz der zweiten Stichprobe beträgt Null.");
        zeilen.push_back("Berechnung der Prüfgröße mathematisch nicht möglich.");
        bericht.Abbruch(zeilen);
        return erg;
    }

    Arbeitsfeld feld;
    const Wert w = Auswerten(d, beobachtet, feld);
    // Observed statistics are kept as 8-byte reals.
    const Beobachtet b{static_cast<double>(w.S), static_cast<double>(w.Szwei)};
    // Started after the observed statistic is computed, so the limit covers the rearrangements
    // only.
    zeitlimit.Startzeit();
    Zaehlung z;
    // Progress is measured against T for the exact run and against R otherwise.
    Fortschritt f(zeitlimit, erg.Exakt ? T : R);
    const Halt halt = erg.Exakt ? ExaktUngepaart(d, b, z, f) : ZufallUngepaart(d, b, R, z, f);
    const long double gezeigt =
        d.Skala.Zurueck(k == Varianzverhaeltnis && !einseitig ? b.Dzwei : b.D, d.Potenz());
    // z.N serves as the number of rearrangements done so far for the stop lines.
    Abschliessen(erg, bericht, halt, z, z.N, R, gezeigt, einseitig, alpha, optionen);
    return erg;
}

Randomisierungsergebnis RandomisierungGepaart(const Zweistichprobenfeld& stichproben, int n, int k,
                                              bool einseitig, std::int32_t T, std::int32_t R, double alpha,
                                              const GlobaleOptionen& optionen,
                                              const Formateinstellungen& format, Zeitlimit& zeitlimit) {
    Randomisierungsergebnis erg;
    erg.Gepaart = true;
    erg.Exakt = T != -1 && R == T;
    Randomisierungsbericht bericht(erg, GepaartTexte[k], optionen, format);
    const std::span<const double> x = EinsBisN(stichproben.Zeile1, static_cast<std::size_t>(n));
    const std::span<const double> y = EinsBisN(stichproben.Zeile2, static_cast<std::size_t>(n));
    const GepaarteDaten d(x, y, k);

    // All zeros is the observed arrangement with no pair swapped; for k=0 it is overwritten with
    // the signs below.
    std::vector<char> muster(static_cast<std::size_t>(n), 0);
    if (k == 0) {
        bericht.Anfang(n, n, MedianVon(x), MedianVon(y));
        // The data as they are: the pattern of the signs of the differences.
        for (int i = 0; i < n; ++i) muster[i] = x[i] - y[i] < 0;
    } else {
        // Computed on the unswapped pattern, which gives the variances of the data as they are.
        const randomisierung::Streuung s = GepaarteStreuung(d, muster);
        bericht.Anfang(n, n, d.Skala.Zurueck(s.Vx, 2), d.Skala.Zurueck(s.Vy, 2));
        if (!s.Berechenbar()) {
            std::vector<std::string> zeilen;
            if (s.NullX()) zeilen.push_back("Die Varianz der ersten Stichprobe beträgt Null.");
            if (s.NullY()) zeilen.push_back("Die Varianz der zweiten Stichprobe beträgt Null.");
            zeilen.push_back("Berechnung der Prüfgröße t[R] mathematisch nicht möglich.");
            bericht.Abbruch(zeilen);
            return erg;
        }
    }
    const Wert w = Auswerten(d, muster);
    const Beobachtet b{static_cast<double>(w.S), static_cast<double>(w.Szwei)};
    zeitlimit.Startzeit();
    Zaehlung z;
    Fortschritt f(zeitlimit, erg.Exakt ? T : R);
    // Exact under the same rule as the unpaired test. The reported statistic is scaled back with
    // exponent 1 for the sum of differences and 0 for t[R].
    const Halt halt = erg.Exakt ? ExaktGepaart(d, b, z, f) : ZufallGepaart(d, b, R, z, f);
    // The exact test evaluates each pattern together with its mirror image.
    Abschliessen(erg, bericht, halt, z, erg.Exakt ? z.N / 2 : z.N, R, d.Skala.Zurueck(b.D, k == 0 ? 1 : 0),
                 einseitig, alpha, optionen);
    return erg;
}

}  // namespace vek
