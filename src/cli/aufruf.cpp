/*
 * Turns vek-rechnen's argument list into an Aufruf in two passes: Zerlegen sorts the raw strings
 * into a Roh record of positionals, switches and named values without judging them, then
 * AufrufLesen checks each against the named procedure's grids, fields, chart pages and result
 * grids and fills the Aufruf. Global settings go through a static table of name and setter pairs;
 * each setter throws Aufruffehler with the bare reason and EinstellungSetzen prefixes the setting.
 * The usage and list texts are built from the same procedure registry and setting table, so the
 * names they show are the ones the parser accepts.
 */
#include "cli/aufruf.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

#include "kern/eingabe/ganzzahl_pruefen.h"
#include "kern/eingabe/zahl_lesen.h"

namespace vek {
namespace {

// Wraps a value in German low and high quotation marks so that blanks and empty values stay
// visible in messages.
std::string InZeichen(std::string_view text) { return "„" + std::string(text) + "“"; }

}  // namespace

std::string Teildatei(const std::string& pfad, std::size_t nummer, std::size_t anzahl) {
    if (anzahl == 1) return pfad;
    // The extension begins at the last dot of the file name, not at a leading one (".png" has none).
    const auto ordner = pfad.rfind('/');
    const std::size_t name = ordner == std::string::npos ? 0 : ordner + 1;
    const auto punkt = pfad.rfind('.');
    const std::size_t stelle = punkt != std::string::npos && punkt > name ? punkt : pfad.size();
    return pfad.substr(0, stelle) + "-" + std::to_string(nummer) + pfad.substr(stelle);
}

std::string EineZeile(std::string text) {
    // Each pass searches again from the start; every replacement turns at least two characters
    // into one, so the loop ends. Only the order "\n\r" is joined; a lone "\n" or "\r\n" stays.
    // Example: "Wert\n\r   zu groß" becomes "Wert zu groß".
    for (std::size_t i; (i = text.find("\n\r")) != std::string::npos;) {
        std::size_t ende = i + 2;
        while (ende < text.size() && text[ende] == ' ') ++ende;
        text.replace(i, ende - i, " ");
    }
    return text;
}

namespace {

// Only blanks are stripped, not tabs; empty or all-blank text gives an empty string.
std::string OhneFuehrendeLeerzeichen(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

// Matches exactly, so "An" or "AUS" give nothing and are reported as wrong.
std::optional<bool> AnAus(std::string_view wert) {
    if (wert == "an") return true;
    if (wert == "aus") return false;
    return std::nullopt;
}

// --- global options

struct Einstellungsregel {
    // Compared exactly, case included, with the NAME part of --einstellung NAME=WERT.
    const char* name;
    // Parses the text into its member of GlobaleOptionen or throws Aufruffehler; the format is
    // passed on to the integer check.
    std::function<void(GlobaleOptionen&, const std::string& wert, const Formateinstellungen&)> setzen;
};

// The setters throw Aufruffehler with the reason only; EinstellungSetzen names the setting.

// An integer within the bounds the option dialogs check, with their message when it is not.
long Ganzzahl(const std::string& wert, long minimum, long maximum, const Formateinstellungen& format) {
    // GanzzahlPruefen yields a message when the text is no integer within [minimum, maximum]; the
    // message may span lines, so EineZeile flattens it for the command line.
    if (const auto fehler = GanzzahlPruefen(minimum, maximum, wert, format))
        throw Aufruffehler(EineZeile(*fehler));
    // Reached only after the check found no fault, so the text is read as an integer here.
    return *GanzzahlLesen(wert);
}

// One setter factory for every on/off setting, choosing the member by pointer so a new switch
// needs only a table row.
auto Schalter(bool GlobaleOptionen::*feld) {
    return [feld](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen&) {
        const auto an = AnAus(wert);
        if (!an) throw Aufruffehler("an oder aus erwartet.");
        o.*feld = *an;
    };
}

// Decimal places accepted from 1 to 7, which fits the member's int8_t.
auto Nachkomma(std::int8_t GlobaleOptionen::*feld) {
    return [feld](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen& f) {
        o.*feld = static_cast<std::int8_t>(Ganzzahl(wert, 1, 7, f));
    };
}

// Built once on first use; the row order is the order in which Einstellungsnamen lists the
// settings in help and error texts.
const std::vector<Einstellungsregel>& Einstellungsregeln() {
    static const std::vector<Einstellungsregel> regeln = {
        {"MaxRechenzeit",
         [](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen& f) {
             // 30000 is the option dialog's "unbegrenzt".
             o.MaxRechenzeit = wert == "unbegrenzt" || wert == "30000"
                                   ? 30000
                                   : static_cast<std::uint32_t>(Ganzzahl(wert, 1, 4000, f));
         }},
        {"ZeigeHypothesen", Schalter(&GlobaleOptionen::ZeigeHypothesen)},
        {"ZeigeStichprobengroesse", Schalter(&GlobaleOptionen::ZeigeStichprobengroesse)},
        {"ZeigeWarnungen", Schalter(&GlobaleOptionen::ZeigeWarnungen)},
        {"NachkommaPruef", Nachkomma(&GlobaleOptionen::NachkommaPruef)},
        {"NachkommaIrrtum", Nachkomma(&GlobaleOptionen::NachkommaIrrtum)},
        {"DruckerSchrift",
         [](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen&) {
             // Any non-empty text is taken as the font name without further check.
             if (wert.empty()) throw Aufruffehler("der Name der Schrift fehlt.");
             o.DruckerSchrift = wert;
         }},
        {"DruckerArt",
         [](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen& f) {
             // Style bits: 1 bold, 2 italic, 4 underlined, 8 struck out.
             o.DruckerArt = static_cast<std::uint8_t>(Ganzzahl(wert, 0, 15, f));
         }},
        {"DruckerGroesse",
         [](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen& f) {
             // Font size accepted from 1 to 1000.
             o.DruckerGroesse = static_cast<std::int32_t>(Ganzzahl(wert, 1, 1000, f));
         }},
        {"StandardNV",
         [](GlobaleOptionen& o, const std::string& wert, const Formateinstellungen& f) {
             // Only 0 or 1 is accepted here.
             o.StandardNV = static_cast<std::int8_t>(Ganzzahl(wert, 0, 1, f));
         }},
    };
    return regeln;
}

std::string Einstellungsnamen() {
    std::string namen;
    // Comma-separated in table order, e.g. "MaxRechenzeit, ZeigeHypothesen, ...".
    for (const auto& r : Einstellungsregeln()) namen += (namen.empty() ? "" : ", ") + std::string(r.name);
    return namen;
}

// --- option fields

std::string Feldliste(const Verfahren& v) {
    std::string namen;
    // Gives "--a, --b" for the procedure's fields, or "keine" when it has none.
    for (const auto& f : v.Felder) namen += (namen.empty() ? "--" : ", --") + f.Name;
    return namen.empty() ? "keine" : namen;
}

// The field's value in the form Felder holds it.
std::string Feldwert(const Feldbeschreibung& f, const std::string& wert) {
    // Text fields keep the value exactly as typed; checkboxes are only validated and keep their
    // "an" or "aus".
    switch (f.Typ) {
        case Feldbeschreibung::Art::Text:
            return wert;
        case Feldbeschreibung::Art::Haken:
            if (!AnAus(wert))
                throw Aufruffehler("Feld --" + f.Name + ": an oder aus erwartet, nicht " + InZeichen(wert) +
                                   ".");
            return wert;
        case Feldbeschreibung::Art::Auswahl:
            break;
    }
    std::string eintraege;
    // A choice first matches the entries' text without its leading blanks; the first match wins
    // and its index is stored, so an entry whose text is a numeral is found by text before being
    // read as a number.
    for (std::size_t i = 0; i < f.Eintraege.size(); ++i) {
        const std::string text = OhneFuehrendeLeerzeichen(f.Eintraege[i]);
        if (text == wert) return std::to_string(i);
        eintraege += (i ? ", " : "") + InZeichen(text);
    }
    // Then a number from 0 is accepted: with three entries "2" gives "2", while "3" and "-1" fail.
    const auto nummer = GanzzahlLesen(wert);
    if (nummer && *nummer >= 0 && *nummer < static_cast<long>(f.Eintraege.size()))
        return std::to_string(*nummer);
    throw Aufruffehler("Feld --" + f.Name + ": " + InZeichen(wert) + " ist keiner der Einträge " + eintraege +
                       " und keine Nummer von 0 bis " + std::to_string(f.Eintraege.size() - 1) + ".");
}

// --- the arguments

struct Roh {
    // Switches that take no value; set by --liste, --hilfe and --ohne-kopf.
    bool liste = false, hilfe = false, ohneKopf = false;
    // Non-option arguments in order, "-" included: the procedure name, then the first grid's
    // source.
    std::vector<std::string> positionen;
    // Pairs of N (2 or more) and the source named by --tabelleN, in the order given.
    std::vector<std::pair<int, std::string>> tabellen;        // --tabelleN
    // Every other --NAME, judged later against the procedure's fields.
    std::vector<std::pair<std::string, std::string>> felder;  // --NAME WERT
    std::vector<std::string> einstellungen;
    // Single-valued options; a repeated one keeps its last value because each assignment replaces
    // the last.
    std::optional<std::string> dezimal, trennzeichen;
    // Kept in command-line order, which is the order of the questions they answer.
    std::vector<std::string> antworten;
    std::optional<std::string> grafik, grafikGroesse, ergebnis;
};

// N of "tabelleN" with N >= 2; nothing for any other name.
std::optional<int> Tabellennummer(const std::string& name) {
    // Needs the prefix "tabelle" and at least one character after it.
    if (name.rfind("tabelle", 0) != 0 || name.size() == 7) return std::nullopt;
    const std::string ziffern = name.substr(7);
    // Digits only and at most four, so stoi cannot overflow; "tabelle1" and "tabelle0" give
    // nothing and fall through to the fields, while "tabelle02" gives 2.
    if (!std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        ziffern.size() > 4)
        return std::nullopt;
    const int n = std::stoi(ziffern);
    return n >= 2 ? std::optional<int>(n) : std::nullopt;
}

Roh Zerlegen(const std::vector<std::string>& argumente) {
    Roh roh;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // A lone "-", an empty string and anything not starting with '-' are positionals.
        if (a == "-" || a.empty() || a[0] != '-') {
            roh.positionen.push_back(a);
            continue;
        }
        // Single-dash forms such as "-h" and a bare "--" are rejected.
        if (a.rfind("--", 0) != 0 || a.size() == 2)
            throw Aufruffehler("Unbekannte Option " + InZeichen(a) + ".");
        std::string name = a.substr(2);
        std::optional<std::string> wert;
        // Split at the first '=', so "--titel=a=b" gives the value "a=b".
        if (const auto gleich = name.find('='); gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
        }
        bool* schalter = name == "liste"       ? &roh.liste
                         : name == "hilfe"     ? &roh.hilfe
                         : name == "ohne-kopf" ? &roh.ohneKopf
                                               : nullptr;
        // The three switches refuse an attached value such as "--liste=ja".
        if (schalter) {
            if (wert) throw Aufruffehler("--" + name + " nimmt keinen Wert.");
            *schalter = true;
            continue;
        }
        // Otherwise the next argument is the value whatever it looks like: "--alpha --liste" gives
        // alpha the value "--liste".
        if (!wert) {
            if (i + 1 >= argumente.size()) throw Aufruffehler("Zu --" + name + " fehlt der Wert.");
            wert = argumente[++i];
        }
        if (name == "dezimal")
            roh.dezimal = *wert;
        else if (name == "trennzeichen")
            roh.trennzeichen = *wert;
        else if (name == "grafik")
            roh.grafik = *wert;
        else if (name == "grafik-groesse")
            roh.grafikGroesse = *wert;
        else if (name == "ergebnis")
            roh.ergebnis = *wert;
        else if (name == "antwort")
            roh.antworten.push_back(*wert);
        else if (name == "einstellung")
            roh.einstellungen.push_back(*wert);
        else if (const auto n = Tabellennummer(name))
            roh.tabellen.emplace_back(*n, *wert);
        else
            roh.felder.emplace_back(name, *wert);
    }
    return roh;
}

void AntwortPruefen(const std::string& a) {
    // Any integer text is accepted as an answer.
    if (a == "ja" || a == "nein" || a == "ok" || a == "abbrechen" || GanzzahlLesen(a)) return;
    if (a == "entfernen" || a == "median") return;  // "Weiteres Vorgehen?"
    throw Aufruffehler(
        "--antwort erwartet ja, nein, ok, abbrechen, entfernen, median oder eine Zahl, nicht " +
        InZeichen(a) + ".");
}

// ".bmp, .png, .svg oder .pdf"
std::string Bildendungen() {
    // Example with four endings: ".bmp, .png, .svg oder .pdf"; with one ending just that ending.
    const auto& liste = Bildfilterliste();
    std::string text;
    for (std::size_t i = 0; i < liste.size(); ++i)
        text += (i == 0 ? "" : i + 1 < liste.size() ? ", " : " oder ") + liste[i].Endung;
    return text;
}

constexpr int kMinPixel = 100, kMaxPixel = 5000;

// "BxH" in pixels, both within kMinPixel..kMaxPixel.
std::pair<int, int> Bildgroesse(const std::string& text) {
    // No sign, blank or more than five digits, so stoi cannot overflow; the range check then
    // rejects e.g. 50 or 99999.
    const auto zahl = [](std::string_view t) -> std::optional<int> {
        if (t.empty() || t.size() > 5 ||
            !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const int n = std::stoi(std::string(t));
        return n >= kMinPixel && n <= kMaxPixel ? std::optional<int>(n) : std::nullopt;
    };
    // The first x or X splits width from height: "800x600" gives 800 and 600, "800X600" likewise,
    // "800x" and "800" fail.
    const auto x = text.find_first_of("xX");
    if (x != std::string::npos) {
        const auto b = zahl(std::string_view(text).substr(0, x)),
                   h = zahl(std::string_view(text).substr(x + 1));
        if (b && h) return {*b, *h};
    }
    throw Aufruffehler("--grafik-groesse erwartet BREITExHÖHE in Pixeln, je von " +
                       std::to_string(kMinPixel) + " bis " + std::to_string(kMaxPixel) + ", nicht " +
                       InZeichen(text) + ".");
}

// The procedures that have a chart page, or a result grid: "Deskriptiv, Normvert" or "keine".
std::string VerfahrenMit(bool (*hat)(const Verfahren&)) {
    // Sorted by name so the help text keeps the same order across runs.
    std::vector<std::string> namen;
    for (const Verfahren* v : AlleVerfahren())
        if (hat(*v)) namen.push_back(v->Name);
    std::sort(namen.begin(), namen.end());
    std::string text;
    for (const auto& n : namen) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? "keine" : text;
}

// An unknown name throws with a hint to --liste.
const Verfahren& VerfahrenSuchen(const std::string& name) {
    if (const Verfahren* v = VerfahrenNamens(name)) return *v;
    throw Aufruffehler("Unbekanntes Verfahren " + InZeichen(name) +
                       " (vek-rechnen --liste zeigt alle Verfahren).");
}

}  // namespace

// Linear search over the setting table; a setter's bare reason is rewrapped with "--einstellung
// NAME=WERT: " in front, and only Aufruffehler is caught.
void EinstellungSetzen(GlobaleOptionen& optionen, const std::string& name, const std::string& wert,
                       const Formateinstellungen& format) {
    for (const auto& r : Einstellungsregeln())
        if (name == r.name) {
            try {
                r.setzen(optionen, wert, format);
            } catch (const Aufruffehler& e) {
                throw Aufruffehler("--einstellung " + name + "=" + wert + ": " + e.what());
            }
            return;
        }
    throw Aufruffehler("Unbekannte Einstellung " + InZeichen(name) + "; möglich sind " + Einstellungsnamen() +
                       ".");
}

Aufruf AufrufLesen(const std::vector<std::string>& argumente) {
    const Roh roh = Zerlegen(argumente);
    Aufruf aufruf;
    // Separators are checked before --hilfe and --liste return, so a wrong --dezimal fails even
    // with those.
    if (roh.dezimal) {
        if (*roh.dezimal != "," && *roh.dezimal != ".")
            throw Aufruffehler("--dezimal erwartet „,“ oder „.“, nicht " + InZeichen(*roh.dezimal) + ".");
        aufruf.Format.Dezimaltrenner = (*roh.dezimal)[0];
    }
    if (roh.trennzeichen) {
        const std::string& t = *roh.trennzeichen;
        if (t == ";" || t == ",")
            aufruf.Trennzeichen = t[0];
        else if (t == "tab" || t == "\t")
            aufruf.Trennzeichen = '\t';
        else
            throw Aufruffehler("--trennzeichen erwartet „;“, „,“ oder tab, nicht " + InZeichen(t) + ".");
    }
    // --hilfe wins over --liste and over a procedure run; with a name it must be a known
    // procedure, other options are then left unchecked.
    if (roh.hilfe) {
        aufruf.Modus = Aufruf::Art::Hilfe;
        if (!roh.positionen.empty()) aufruf.Prozedur = &VerfahrenSuchen(roh.positionen.front());
        return aufruf;
    }
    if (roh.liste) {
        aufruf.Modus = Aufruf::Art::Liste;
        return aufruf;
    }
    // "-" is the standard input, never a procedure name.
    if (roh.positionen.empty() || roh.positionen.front() == "-")
        throw Aufruffehler("Kein Verfahren angegeben.");
    // At most the procedure and one data source may stand without an option.
    if (roh.positionen.size() > 2)
        throw Aufruffehler("Überzähliges Argument " + InZeichen(roh.positionen[2]) + ".");
    const Verfahren& v = VerfahrenSuchen(roh.positionen.front());
    aufruf.Prozedur = &v;

    // N counts from 1; a source for a grid the procedure lacks is refused, and a repeated
    // --tabelleN replaces the earlier source.
    auto tabelle = [&](std::size_t n, const std::string& quelle) {
        if (n > v.Tabellen.size())
            throw Aufruffehler("Das Verfahren " + v.Name + " hat keine Tabelle " + std::to_string(n) + ".");
        aufruf.Daten[n - 1] = quelle;
    };
    // One entry per grid, empty meaning no source for that grid.
    aufruf.Daten.assign(v.Tabellen.size(), "");
    if (roh.positionen.size() > 1) tabelle(1, roh.positionen[1]);
    for (const auto& [n, quelle] : roh.tabellen) tabelle(static_cast<std::size_t>(n), quelle);
    // Counts only exact "-" entries; two grids cannot both read standard input.
    if (std::count(aufruf.Daten.begin(), aufruf.Daten.end(), "-") > 1)
        throw Aufruffehler("Die Standardeingabe („-“) kann nur eine Tabelle füllen.");

    std::vector<std::string> namen;
    // Every field first gets the dialog's default with the chosen decimal separator, so fields not
    // named keep it.
    for (const auto& f : v.Felder) {
        aufruf.Optionsfelder.Setzen(f.Name, Feldvorgabe(f, aufruf.Format.Dezimaltrenner));
        namen.push_back(f.Name);
    }
    aufruf.Optionsfelder.Deklarieren(std::move(namen));
    for (const auto& [name, wert] : roh.felder) {
        // Looks the name up among the procedure's fields; an unknown one fails with the list of
        // valid names.
        const Feldbeschreibung* f = v.Feld(name);
        if (!f)
            throw Aufruffehler("Unbekannte Option --" + name + ": das Verfahren " + v.Name +
                               " hat die Felder " + Feldliste(v) + ".");
        aufruf.Optionsfelder.Setzen(name, Feldwert(*f, wert));
    }

    for (const auto& e : roh.einstellungen) {
        // Split at the first '=': an empty NAME is refused, an empty value is left to the setter.
        // Settings apply in order, so a later one wins.
        const auto gleich = e.find('=');
        if (gleich == std::string::npos || gleich == 0)
            throw Aufruffehler("--einstellung erwartet NAME=WERT, nicht " + InZeichen(e) + ".");
        EinstellungSetzen(aufruf.Optionen, e.substr(0, gleich), e.substr(gleich + 1), aufruf.Format);
    }
    if (roh.grafik) {
        // A chart file is refused for a procedure without chart pages; the format comes from the
        // file's extension.
        if (v.Grafikseiten.empty()) throw Aufruffehler("Das Verfahren " + v.Name + " zeichnet keine Grafik.");
        const auto format = BildformatNachEndung(*roh.grafik);
        if (!format)
            throw Aufruffehler("--grafik erwartet eine Datei mit der Endung " + Bildendungen() + ", nicht " +
                               InZeichen(*roh.grafik) + ".");
        aufruf.Grafikdatei = *roh.grafik;
        aufruf.Grafikformat = *format;
    }
    if (roh.grafikGroesse) {
        // Checked after --grafik, so the size needs it; without --grafik-groesse the Aufruf keeps
        // 800x600.
        if (!roh.grafik) throw Aufruffehler("--grafik-groesse gilt nur zusammen mit --grafik.");
        std::tie(aufruf.GrafikBreite, aufruf.GrafikHoehe) = Bildgroesse(*roh.grafikGroesse);
    }
    if (roh.ergebnis) {
        if (v.Ergebnistabellen.empty())
            throw Aufruffehler("Das Verfahren " + v.Name + " hat keine Ergebnistabelle.");
        // An empty name is refused; "-" passes as standard output.
        if (roh.ergebnis->empty()) throw Aufruffehler("--ergebnis erwartet eine Datei oder „-“.");
        aufruf.Ergebnisdatei = *roh.ergebnis;
    }

    // Every answer is checked before any is stored, so one bad answer fails the whole call.
    for (const auto& a : roh.antworten) AntwortPruefen(a);
    aufruf.Antworten = roh.antworten;
    aufruf.OhneKopf = roh.ohneKopf;
    return aufruf;
}

std::string Verfahrensliste() {
    std::size_t breite = 0;
    // Width of the longest name; each name is padded to it plus two blanks, e.g. with "T" and
    // "Normvert" the "T" gets nine blanks before its caption.
    for (const Verfahren* v : AlleVerfahren()) breite = std::max(breite, v->Name.size());
    std::vector<const Verfahren*> sortiert = AlleVerfahren();
    std::sort(sortiert.begin(), sortiert.end(), [](auto* a, auto* b) { return a->Name < b->Name; });
    std::string text;
    for (const Verfahren* v : sortiert)
        text += v->Name + std::string(breite + 2 - v->Name.size(), ' ') + v->Fenstertitel + "\n";
    return text;
}

// Built on each call, with the setting names, picture endings and procedure lists taken from the
// same sources the parser uses.
std::string Aufrufhilfe(const Verfahren* prozedur, const Formateinstellungen& format) {
    std::string text =
        "Aufruf: vek-rechnen VERFAHREN [DATEI | -] [--tabelle2 DATEI2] [--FELD WERT]...\n"
        "                    [--antwort ja|nein|ok|abbrechen|ZAHL]... [--einstellung NAME=WERT]...\n"
        "                    [--dezimal ,|.] [--trennzeichen ;|,|tab] [--ohne-kopf]\n"
        "                    [--grafik DATEI.png|.svg|.pdf [--grafik-groesse BxH]]\n"
        "                    [--ergebnis DATEI.vek|.csv|.txt|-]\n"
        "       vek-rechnen --liste\n"
        "       vek-rechnen [VERFAHREN] --hilfe\n"
        "\n"
        "  VERFAHREN               Name des Verfahrens; --liste zeigt alle mit ihrem Fenstertitel.\n"
        "  DATEI | -               Daten der ersten Tabelle: eine Vek-Datei (.vek), eine CSV- oder\n"
        "                          Textdatei (.csv, .txt, .tsv, .dat; Trennzeichen, Dezimalzeichen,\n"
        "                          Zeichensatz und eine Zeile mit Spaltennamen werden erkannt)\n"
        "                          oder, mit -, tabulatorgetrennter Text von der Standardeingabe\n"
        "                          (wie beim Einfügen).\n"
        "  --tabelleN DATEI        Daten der Tabelle N bei Verfahren mit mehreren Tabellen.\n"
        "  --trennzeichen ;|,|tab  Trennzeichen der CSV- und Textdateien, statt es zu erkennen.\n"
        "  --FELD WERT             Optionsfeld des Dialogs: Eingabefeld wie getippt, Auswahl mit\n"
        "                          dem Text des Eintrags oder seiner Nummer ab 0, Kästchen an|aus.\n"
        "                          Nicht genannte Felder behalten die Vorgabe des Dialogs.\n"
        "  --antwort A             Antwort auf die nächste Rückfrage, der Reihe nach: ja|nein,\n"
        "                          ok|abbrechen oder eine Zahl.\n"
        "  --einstellung NAME=WERT globale Option (" +
        Einstellungsnamen() +
        ");\n"
        "                          Schalter an|aus.\n"
        "  --dezimal , | .         Dezimaltrenner (Vorgabe ,).\n"
        "  --ohne-kopf             ohne die Kopfzeile mit Datum und Uhrzeit.\n"
        "  --grafik DATEI          jede Grafik der Berechnung als Bild, wie der Dialog sie zeichnet;\n"
        "                          das Format nach der Endung (" +
        Bildendungen() +
        ").\n"
        "                          Mehrere Grafiken in der Reihenfolge der Seiten als NAME-1.png,\n"
        "                          NAME-2.png, ...\n"
        "  --grafik-groesse BxH    Größe der Bilder in Pixeln (Vorgabe 800x600, je " +
        std::to_string(kMinPixel) + " bis " + std::to_string(kMaxPixel) +
        ").\n"
        "  --ergebnis DATEI        die Ergebnistabellen als Datei (mehrere als NAME-1.vek, ...):\n"
        "                          .vek als Vek-Datei, .csv als CSV (Semikolon, Dezimalkomma,\n"
        "                          UTF-8), auf txt endend als Text mit Tabulatoren; mit - als Text\n"
        "                          mit Tabulatoren nach dem Bericht, jede nach einer Leerzeile.\n"
        "\n"
        "Verfahren mit Grafik: " +
        VerfahrenMit([](const Verfahren& v) { return !v.Grafikseiten.empty(); }) +
        ".\n"
        "Verfahren mit Ergebnistabellen: " +
        VerfahrenMit([](const Verfahren& v) { return !v.Ergebnistabellen.empty(); }) +
        ".\n"
        "\n"
        "Der Bericht erscheint auf der Standardausgabe, Meldungen auf der Standardfehlerausgabe.\n"
        "Lange Berechnungen zeigen ihren Fortschritt auf der Standardfehlerausgabe, wenn sie ein\n"
        "Terminal ist; Strg+C bricht ab wie \"Abbrechen\" im Dialog (Bericht mit den Abbruchzeilen),\n"
        "ein zweites Strg+C beendet das Programm.\n"
        "Exit-Status: 0 Bericht geschrieben, 1 Berechnung durch eine Meldung beendet oder eine\n"
        "             Datei nicht geschrieben, 2 falscher Aufruf, 3 Rückfrage ohne Antwort.\n";
    // Without a procedure only the general text is returned.
    if (!prozedur) return text;
    const Verfahren& v = *prozedur;
    text += "\n" + v.Name + ": " + v.Fenstertitel + "\n";
    text += "  Tabellen: " + std::to_string(v.Tabellen.size()) + "\n";
    // Quotes each page name and prefixes "Seite", or gives "keine" for an empty list.
    const auto seiten = [](const std::vector<std::string>& namen) {
        std::string liste;
        for (const auto& n : namen) liste += (liste.empty() ? "" : ", ") + InZeichen(n);
        return liste.empty() ? std::string("keine") : "Seite " + liste;
    };
    text += "  Grafik (--grafik): " + seiten(v.Grafikseiten) +
            (v.GrafikBlaettern ? ", mehrere Grafiken nacheinander" : "") + "\n";
    text += "  Ergebnistabellen (--ergebnis): " + seiten(v.Ergebnistabellen) + "\n";
    for (const auto& f : v.Felder) {
        const std::string beschriftung = OhneFuehrendeLeerzeichen(f.Beschriftung);
        text += "  --" + f.Name + (beschriftung.empty() ? "" : " (" + beschriftung + ")") + ": ";
        // Text fields show their default formatted for the chosen decimal separator; checkboxes
        // and choices show the stored default text.
        switch (f.Typ) {
            case Feldbeschreibung::Art::Text:
                text += "Vorgabe " + Feldvorgabe(f, format.Dezimaltrenner) + "\n";
                break;
            case Feldbeschreibung::Art::Haken:
                text += "an|aus, Vorgabe " + f.Vorgabe + "\n";
                break;
            case Feldbeschreibung::Art::Auswahl:
                text += "Vorgabe " + f.Vorgabe + "\n";
                // Entries are numbered from 0, the same numbers Feldwert accepts for a choice.
                for (std::size_t i = 0; i < f.Eintraege.size(); ++i)
                    text +=
                        "      " + std::to_string(i) + "  " + OhneFuehrendeLeerzeichen(f.Eintraege[i]) + "\n";
                break;
        }
    }
    return text;
}

}  // namespace vek
