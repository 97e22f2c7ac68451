/*
 * Converts between the McNemar test's two data grids and the McNemarTafel counts. TafelLesen and
 * RohdatenZaehlen check a grid and fill the counts, returning the first input error together with
 * the dialog page to show. TafelSchreiben and RohdatenSchreiben write one grid from the counts.
 * Cells are addressed as (column, row), both counted from 1.
 */
#include "kern/verfahren/zwei_stichproben/mcnemar_tafel.h"

#include <cmath>
#include <limits>

#include "kern/eingabe/zahl_lesen.h"

namespace vek {

namespace {

// Upper bound of one count; it is exactly representable as a double, so the comparison against the
// parsed value is exact.
constexpr std::int64_t Hoechstanzahl = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::optional<Eingabefehler> TafelLesen(const Tabelle& tafel, const Formateinstellungen& format,
                                        McNemarTafel& t) {
    // The cell order matches TafelSchreiben: row 1 holds a and b, row 2 holds c and d. Cells
    // before a failing one are already stored in t.
    std::int64_t* ziel[] = {&t.a, &t.b, &t.c, &t.d};
    const int spalte[] = {1, 2, 1, 2}, zeile[] = {1, 1, 2, 2};
    for (int z = 0; z < 4; ++z) {
        const std::string& text = tafel.Zelle(spalte[z], zeile[z]);
        if (text.empty()) return Eingabefehler{"Eingabe enthält leere Felder!", SeiteZusammengefasst};
        const auto wert = ZahlLesen(text, format);
        if (!wert) return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteZusammengefasst};
        if (*wert != std::floor(*wert))
            return Eingabefehler{"Es können nur ganze Zahlen eingegeben werden!", SeiteZusammengefasst};
        if (*wert < 0)
            return Eingabefehler{"Es können nur positive Zahlen eingegeben werden!", SeiteZusammengefasst};
        const std::size_t start = text[0] == '+' ? 1 : 0;
        // Beyond the numeric checks, the text itself must be digits after an optional leading '+'.
        // Any other spelling is refused even when it parsed to a whole number.
        if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos)
            return Eingabefehler{"Datenformat nicht zur Berechnung geeignet!", SeiteZusammengefasst};
        if (*wert > static_cast<double>(Hoechstanzahl))
            return Eingabefehler{"Die Anzahlen dürfen höchstens 2147483647 betragen!", SeiteZusammengefasst};
        *ziel[z] = static_cast<std::int64_t>(*wert);
    }
    return std::nullopt;
}

std::optional<Eingabefehler> RohdatenZaehlen(const Tabelle& roh, Rueckfragen& rueckfragen, McNemarTafel& t) {
    // t is reset so that counts from an earlier call never carry over, even when an error is
    // returned.
    t = {};
    int n = 0;
    bool hinweis = false;
    // Stops at the first row with any empty cell, so n is the number of complete pairs above it.
    while (n < roh.Zeilen()) {
        const bool leer1 = roh.Zelle(1, n + 1).empty(), leer2 = roh.Zelle(2, n + 1).empty();
        if (leer1 != leer2) {
            rueckfragen.Hinweis(
                "Die beiden Stichproben sind nicht gleich groß.\n\rEs werden nur die ersten " +
                std::to_string(n) + " Werte berücksichtigt.");
            hinweis = true;
        }
        if (leer1 || leer2) break;
        ++n;
    }
    if (!hinweis) {
        bool spaeter = false;
        // Row n+1 is empty in both cells here, so this finds values further down; when every row
        // was complete the loop does not run.
        for (int i = n + 1; i <= roh.Zeilen() && !spaeter; ++i)
            spaeter = !roh.Zelle(1, i).empty() || !roh.Zelle(2, i).empty();
        if (spaeter)
            rueckfragen.Hinweis(
                "Die beiden Stichproben enthalten mindestens ein leeres Feld.\n\rEs werden nur die ersten " +
                std::to_string(n) + " Werte berücksichtigt.");
    }
    if (n < 2)
        return Eingabefehler{"Zu wenig Daten (mindestens 2 Werte pro Stichprobe erforderlich)!",
                             SeiteRohdaten};
    // Texts are compared exactly and scanned row by row, column 1 before column 2.
    std::optional<std::string> merkmal1, merkmal2;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 2; ++j) {
            const std::string& x = roh.Zelle(j, i);
            if (!merkmal1)
                merkmal1 = x;
            else if (x != *merkmal1 && !merkmal2)
                merkmal2 = x;
            else if (x != *merkmal1 && x != *merkmal2)
                return Eingabefehler{"Eingabematrix enthält mehr als zwei unterschiedliche Einträge!",
                                     SeiteRohdaten};
        }
    // If all texts are equal, merkmal2 stays empty and every pair counts toward a. Pairs (x,y),
    // (x,x), (y,x) give Merkmal 1 = x and a=1, b=1, c=1, d=0.
    for (int i = 1; i <= n; ++i) {
        const bool eins1 = roh.Zelle(1, i) == *merkmal1, eins2 = roh.Zelle(2, i) == *merkmal1;
        (eins1 ? (eins2 ? t.a : t.b) : (eins2 ? t.c : t.d)) += 1;
    }
    return std::nullopt;
}

void TafelSchreiben(const McNemarTafel& t, Tabelle& tafel) {
    tafel.Setzen(1, 1, std::to_string(t.a));
    tafel.Setzen(2, 1, std::to_string(t.b));
    tafel.Setzen(1, 2, std::to_string(t.c));
    tafel.Setzen(2, 2, std::to_string(t.d));
}

bool RohdatenSchreiben(const McNemarTafel& t, Tabelle& roh, Rueckfragen& rueckfragen) {
    // Checked before any cell is written, so a grid that is too small keeps its contents.
    if (t.n() > roh.Zeilen()) {
        rueckfragen.Hinweis("Die Rohdaten passen nicht in die Tabelle (höchstens " +
                            std::to_string(roh.Zeilen()) +
                            " Paare).\n\rDie Berechnung erfolgt mit den zusammengefassten Daten.");
        return false;
    }
    int i = 1;
    const std::pair<std::int64_t, const char*> teile[] = {{t.a, "11"}, {t.b, "10"}, {t.c, "01"}, {t.d, "00"}};
    for (const auto& [anzahl, werte] : teile)
        for (std::int64_t r = 0; r < anzahl; ++r, ++i) {
            roh.Setzen(1, i, std::string(1, werte[0]));
            roh.Setzen(2, i, std::string(1, werte[1]));
        }
    // Clears rows left from longer data. Example: a=2, b=1, c=0, d=1 fills rows 1–2 with 1/1, row
    // 3 with 1/0 and row 4 with 0/0, then empties row 5 onward.
    for (; i <= roh.Zeilen(); ++i) {
        roh.Setzen(1, i, "");
        roh.Setzen(2, i, "");
    }
    return true;
}

}  // namespace vek
