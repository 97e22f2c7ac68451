/*
 * Runs the binomial test dialog. Rechnen counts the cells of the first column that equal the event
 * code, after checking sample size, event and expected percentage, and passes n, k and pi to
 * BinomialtestRechnen. BinomialtestRechnen takes exact sums of binomial probabilities. For pi =
 * 0.5 it adds whole binomial coefficients and divides by 2^n once; for any other pi it adds the
 * probabilities B(i) one by one. The report gives the point probability, then either the two-sided
 * decision or both one-sided ones.
 */
#include "kern/numerik/gleichheit.h"
#include "kern/verfahren/haeufigkeiten/binomialtest.h"

#include <algorithm>
#include <cmath>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/numerik/hilfsfunktionen.h"
#include "kern/rechnung/optionsfelder.h"

namespace vek {

namespace {

// Fixes n, pi and 1 - pi for one test so that B(i) needs only the outcome i.
struct Binomialreihe {
    int n;
    long double pi, eins_minus_pi;
    // C(n, i) pi^i (1 - pi)^(n - i), the factors in this order.
    long double B(int i) const {
        return Binomialkoeffizient(n, i) * Potenz(pi, i) * Potenz(eins_minus_pi, n - i);
    }
};

// pi comes from a float, so it is compared to 0.5 within a tolerance rather than exactly.
bool IstEinhalb(float pi) { return std::fabs(static_cast<long double>(pi) - 0.5L) <= ToleranzOhneEinheit; }

}  // namespace

Binomialergebnis BinomialtestRechnen(int n, int k, float pi) {
    const Binomialreihe b{n, static_cast<long double>(pi), 1.0L - static_cast<long double>(pi)};
    const bool einhalb = IstEinhalb(pi);
    // For pi = 0.5 every B(i) equals C(n, i) / 2^n, so the coefficient sums are divided by this
    // once.
    const long double zwei_hoch_n = Potenz(2, n);
    Binomialergebnis e;
    e.Punkt = b.B(k);

    // One-sided: P(X >= k) and P(X <= k), the point probability in both.
    long double oben = 0, unten = 0;
    // oben covers i > k and unten covers i < k; the point probability is added to each afterwards.
    // Example: n = 10, k = 8, pi = 0.5 give oben = 11/1024 and P1 = (11 + 45)/1024 ≈ 0.055.
    for (int i = k + 1; i <= n; ++i) oben += einhalb ? Binomialkoeffizient(n, i) : b.B(i);
    for (int i = 0; i < k; ++i) unten += einhalb ? Binomialkoeffizient(n, i) : b.B(i);
    if (einhalb) {
        oben /= zwei_hoch_n;
        unten /= zwei_hoch_n;
    }
    e.P1 = e.Punkt + oben;
    e.P2 = e.Punkt + unten;

    if (einhalb) {
        // Mirrors k onto the lower half. Example: n = 10, k = 8 give kz = 2, s = 1 + 10 = 11 and
        // B(2) = 45/1024, so Zweiseitig = 2 * 56/1024 ≈ 0.109.
        const int kz = 2 * k > n ? n - k : k;
        const long double punkt = b.B(kz);
        long double s = 0;
        for (int i = 0; i < kz; ++i) s += Binomialkoeffizient(n, i);
        e.Zweiseitig = 2 * (s / zwei_hoch_n + punkt);
        // When k is exactly n/2, both tails contain the middle outcome, so it must be counted
        // once. Example: n = 4, k = 2 give 2 * (5 + 6)/16 - 6/16 = 1.
        if (n % 2 == 0 && 2 * kz == n) e.Zweiseitig -= punkt;
    } else {
        // Every outcome at most as likely as the observed one, ties within a relative 1e-7.
        const long double grenze = e.Punkt * (1 + 1e-7L);
        long double s = 0;
        for (int i = 0; i <= n; ++i) {
            const long double bi = b.B(i);
            if (bi <= grenze) s += bi;
        }
        // Rounding of the sum can exceed 1, hence the cap.
        e.Zweiseitig = std::min(1.0L, s);
    }
    return e;
}

const Verfahren& TBinom::Beschreibung() {
    static const Verfahren v{
        .Name = "Binom",
        .Fenstertitel = "Binomialtest",
        .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
        .Felder =
            {{.Name = "Ereignis", .Beschriftung = "Betrachtetes Ereignis codiert als:", .Gruppe = "Vorgaben"},
             {.Name = "Erwartung",
              .Beschriftung = "Erwartete Häufigkeit für betrachtetes Ereignis [in %]:",
              .Vorgabe = "50",
              .Gruppe = "Vorgaben"},
             Fragestellungsfeld(),
             Signifikanzfeld()},
        .Hilfekontexte = {60, 61, 62},
        .Rechnen = &TBinom::Rechnen,
    };
    return v;
}

Ergebnis TBinom::Rechnen(const Eingabe& eingabe, Rueckfragen& rueckfragen) {
    Rechnung r(eingabe, rueckfragen, Beschreibung());
    const Tabelle& t = eingabe.Tabellen.at(0);
    bool luecke = false;
    // A gap in the column ends the count at n, and the user is told that only these values are
    // used.
    const int n = SpaltenLaenge(t, 1, &luecke);
    if (luecke)
        rueckfragen.Hinweis(
            "Die Stichprobe enthält mindestens ein leeres Feld.\n\rEs werden nur die ersten " +
            std::to_string(n) + " Werte berücksichtigt.");
    if (n < 2) {
        r.Fehler({"Zu wenig Daten (mindestens 2 Werte erforderlich)!", SeiteDaten});
        return r.Ende();
    }
    const std::string& ereignis = r.Text("Ereignis");
    if (ereignis.empty()) {
        r.Fehler({"Betrachtetes Ereignis ist nicht definiert!", SeiteOptionen});
        return r.Ende();
    }
    const std::string& erwartung = r.Text("Erwartung");
    if (erwartung.empty()) {
        r.Fehler({"Keine erwartete Häufigkeit eingegeben!", SeiteOptionen});
        return r.Ende();
    }
    const auto prozent = ZahlLesen(erwartung, eingabe.Format);
    if (!prozent) {
        r.Fehler({"Erwartete Häufigkeit ist keine Zahl!", SeiteOptionen});
        return r.Ende();
    }
    // The percentage becomes a probability, and the two checks below keep it strictly between 0
    // and 1.
    const float pi = static_cast<float>(*prozent / 100);
    if (pi <= 0) {
        r.Fehler({"Erwartete Häufigkeit zu klein!", SeiteOptionen});
        return r.Ende();
    }
    if (pi >= 1) {
        r.Fehler({"Erwartete Häufigkeit zu groß!", SeiteOptionen});
        return r.Ende();
    }
    int k = 0;
    // k counts the cells in rows 1..n whose text equals the event code exactly.
    for (int i = 1; i <= n; ++i) k += t.Zelle(1, i) == ereignis ? 1 : 0;
    const auto niveau = r.Signifikanz("option1");
    if (!niveau) return r.Ende();

    r.Stichprobengroesse(n);
    r.Zeile("Das betrachtete Ereignis " + ereignis + " trat insgesamt " + std::to_string(k) + " Mal (" +
            r.Pruef(100.0L * k / n) + "%) in der Stichprobe auf.");
    r.Zeile("Die erwartete Häufigkeit für Ereignis beträgt " + erwartung + "%.");
    r.Leerzeile();
    const Binomialergebnis e = BinomialtestRechnen(n, k, pi);
    r.Zeile(
        "Die Wahrscheinlichkeit, den beobachteten Fall zufällig zu erhalten (Punktwahrscheinlichkeit), "
        "beträgt p' = " +
        r.Irrtum(e.Punkt));
    r.Leerzeile();

    // The two-sided case ends here, so the one-sided blocks below are reached only when a
    // one-sided question was asked.
    if (!EinseitigGefragt(r)) {
        r.Zweiseitig({"Nullhypothese: Das betrachtete Ereignis kommt so häufig wie erwartet vor.",
                      "Alternativhypothese: Das betrachtete Ereignis kommt häufiger oder seltener als "
                      "erwartet vor.",
                      {"     Zweiseitige Irrtumswahrscheinlichkeit p = " + r.Irrtum(e.Zweiseitig)},
                      e.Zweiseitig},
                     *niveau);
        return r.Ende();
    }
    if (!r.Optionen().ZeigeHypothesen) {
        r.Zeile(EinseitigeEinleitung);
        r.Leerzeile();
    }
    r.Einseitig({"Nullhypothese 1: Das betrachtete Ereignis kommt höchstens so häufig wie erwartet vor.",
                 "Alternativhypothese 1: Das betrachtete Ereignis kommt häufiger als erwartet vor.",
                 {"     Einseitige Irrtumswahrscheinlichkeit p1 = " + r.Irrtum(e.P1)},
                 e.P1},
                {"Nullhypothese 2: Das betrachtete Ereignis kommt mindestens so häufig wie erwartet vor.",
                 "Alternativhypothese 2: Das betrachtete Ereignis kommt seltener als erwartet vor.",
                 {"     Einseitige Irrtumswahrscheinlichkeit p2 = " + r.Irrtum(e.P2)},
                 e.P2},
                *niveau);
    return r.Ende();
}

}  // namespace vek
