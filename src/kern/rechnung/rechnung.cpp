/*
 * Implements option-field lookup and the run object through which a procedure reads its input and
 * builds its result. Felder holds the raw texts; Rechnung first resolves each name through the
 * procedure's declaration, so an undeclared read throws before any value is looked at. The input
 * readers call the kern/eingabe functions and, on failure, show the error box through Rueckfragen
 * and record the page, after which the procedure returns Ende(). Berechnen wraps a procedure's
 * Rechnen so that failures end in an error box and an empty result.
 */
#include "kern/rechnung/rechnung.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "kern/eingabe/optionsfeld.h"
#include "kern/eingabe/paare_lesen.h"
#include "kern/eingabe/zahl_lesen.h"
#include "kern/fehler.h"

namespace vek {

void Felder::Deklarieren(std::vector<std::string> namen) { deklariert_ = std::move(namen); }

const std::string& Felder::Text(const std::string& name) const {
    static const std::string leer;
    // The check applies only after Deklarieren has run; before that, any name is accepted.
    if (deklariert_ && std::find(deklariert_->begin(), deklariert_->end(), name) == deklariert_->end())
        throw std::logic_error("Optionsfeld „" + name + "“ ist nicht deklariert.");
    const auto it = werte_.find(name);
    // An absent name yields a reference to a function-static empty string, which stays valid after
    // the call.
    return it == werte_.end() ? leer : it->second;
}

int Felder::Index(const std::string& name) const {
    const auto wert = GanzzahlLesen(Text(name));
    return wert ? static_cast<int>(*wert) : -1;
}

// Any text other than exactly "an", including an unset field, counts as unticked.
bool Felder::An(const std::string& name) const { return Text(name) == "an"; }

const Verfahren* VerfahrenNamens(const std::string& name) {
    // Linear search over the registry; if names repeat, the first match wins.
    for (const Verfahren* v : AlleVerfahren())
        if (v->Name == name) return v;
    return nullptr;
}

const Feldbeschreibung* Verfahren::Feld(const std::string& name) const {
    for (const auto& f : Felder)
        if (f.Name == name) return &f;
    return nullptr;
}

namespace {
const Uhr& UhrDer(const Eingabe& eingabe) {
    // This runs while zeitlimit_ is initialized, before the body's Beginnen dereferences the
    // clock, so a missing clock throws invalid_argument instead.
    if (!eingabe.Zeit) throw std::invalid_argument("Rechnung ohne Uhr");
    return *eingabe.Zeit;
}
}  // namespace

Rechnung::Rechnung(const Eingabe& eingabe, Rueckfragen& rueckfragen, const Verfahren& verfahren)
    : Bericht(eingabe.Optionen, eingabe.Format),
      eingabe_(eingabe),
      rueckfragen_(rueckfragen),
      verfahren_(verfahren),
      zeitlimit_(UhrDer(eingabe), eingabe.Optionen.MaxRechenzeit, eingabe.Steuerung) {
    // The report opens with Berichtstitel, or with the window caption when Berichtstitel is empty.
    Beginnen(verfahren.Berichtstitel.empty() ? verfahren.Fenstertitel : verfahren.Berichtstitel,
             *eingabe.Zeit);
}

const Feldbeschreibung& Rechnung::Feld(const std::string& name) const {
    // Every named read passes through here, so a field missing from the declaration throws
    // logic_error naming both the procedure and the field.
    if (const Feldbeschreibung* f = verfahren_.Feld(name)) return *f;
    throw std::logic_error("Das Verfahren " + verfahren_.Name + " liest das Optionsfeld „" + name +
                           "“, das es nicht deklariert.");
}

const std::string& Rechnung::Text(const std::string& name) const {
    return eingabe_.Optionsfelder.Text(Feld(name).Name);
}

int Rechnung::Index(const std::string& name) const { return eingabe_.Optionsfelder.Index(Feld(name).Name); }

bool Rechnung::An(const std::string& name) const { return eingabe_.Optionsfelder.An(Feld(name).Name); }

void Rechnung::Fehler(const Eingabefehler& fehler) {
    rueckfragen_.Fehler(fehler.Meldung);
    // Ende hands this page to the front end, which shows the page holding the faulty input.
    seite_ = fehler.Seite;
}

void Rechnung::Datenfehler(const Eingabefehler& fehler, int tabelle) {
    // Only the general data page is redirected: with tabelle 2, an error on SeiteDaten becomes
    // SeiteTabelle(2); errors on other pages pass through unchanged.
    Fehler(fehler.Seite == SeiteDaten ? Eingabefehler{fehler.Meldung, SeiteTabelle(tabelle)} : fehler);
}

std::optional<std::vector<double>> Rechnung::Spalte(int spalte, const Spaltenregel& regel, int tabelle) {
    std::vector<double> werte;
    // Grids are numbered from 1. A number past the input's grids makes at() throw
    // std::out_of_range, which Berechnen turns into an error box.
    const Tabelle& t = eingabe_.Tabellen.at(static_cast<std::size_t>(tabelle - 1));
    // The reader reports failure by returning an error rather than throwing, and the empty
    // optional tells the procedure to return Ende().
    if (const auto fehler = SpalteLesen(t, spalte, regel, eingabe_.Format, rueckfragen_, werte)) {
        Datenfehler(*fehler, tabelle);
        return std::nullopt;
    }
    return werte;
}

std::optional<Zweistichprobenfeld> Rechnung::Paare(int spalte1, int spalte2, int tabelle) {
    Zweistichprobenfeld paare;
    const Tabelle& t = eingabe_.Tabellen.at(static_cast<std::size_t>(tabelle - 1));
    if (const auto fehler =
            PaareLesen(t, spalte1, spalte2, eingabe_.Format, rueckfragen_, paare.Zeile1, paare.Zeile2)) {
        Datenfehler(*fehler, tabelle);
        return std::nullopt;
    }
    return paare;
}

std::optional<Zweistichprobenfeld> Rechnung::Ungepaart(int mindestzahl, int spalte1, int spalte2,
                                                       int tabelle) {
    Zweistichprobenfeld proben;
    const Tabelle& t = eingabe_.Tabellen.at(static_cast<std::size_t>(tabelle - 1));
    if (const auto fehler = ZweiSpaltenLesen(t, spalte1, spalte2, mindestzahl, eingabe_.Format, rueckfragen_,
                                             proben.Zeile1, proben.Zeile2)) {
        Datenfehler(*fehler, tabelle);
        return std::nullopt;
    }
    return proben;
}

std::optional<double> Rechnung::Feldwert(const std::string& feld, const std::string& name,
                                         Feldpruefung pruefen) {
    double wert = 0;
    // An empty name falls back to the declaration. For Normalverteilungsfeld's caption "
    // Normalverteilung:   Signifikanzniveau", the name becomes "Normalverteilung:
    // Signifikanzniveau".
    const std::string genannt = name.empty() ? Meldungsname(Feld(feld)) : name;
    // The check parses the text in the locale's format into wert and signals a bad entry by
    // returning an error.
    if (const auto fehler = pruefen(Text(feld), genannt, eingabe_.Format, wert)) {
        Fehler(*fehler);
        return std::nullopt;
    }
    return wert;
}

std::optional<double> Rechnung::Niveau(const std::string& feld, const std::string& name) {
    return Feldwert(feld, name, &NiveauPruefen);
}

std::optional<double> Rechnung::Zahl(const std::string& feld, const std::string& name) {
    return Feldwert(feld, name, &ZahlPruefen);
}

std::optional<Signifikanzniveau> Rechnung::Signifikanz(const std::string& feld, const std::string& name) {
    const auto wert = Niveau(feld, name);
    if (!wert) return std::nullopt;
    // The text is read again after a successful check, so it is the same text the value was parsed
    // from.
    return Signifikanzniveau{*wert, Text(feld)};
}

Ergebnis Rechnung::Ende() {
    Ergebnis ergebnis;
    ergebnis.Zeilen = Abgeben();
    ergebnis.Seite = seite_;
    ergebnis.Abgebrochen = abgebrochen_;
    // The rewritten grids and set fields are moved out, so Ende belongs at the very end of a
    // computation.
    ergebnis.Eingabetabellen = std::move(umgeschrieben_);
    ergebnis.Optionsfelder = std::move(gesetzt_);
    return ergebnis;
}

void Rechnung::FeldSetzen(const std::string& name, std::string wert) {
    // The result is discarded; the call serves only to throw logic_error for an undeclared name
    // before anything is stored.
    Feld(name);  // a field the procedure does not declare is its fault
    // Setting the same name twice keeps only the last value.
    gesetzt_[name] = std::move(wert);
}

std::string Tabellenbeschreibung::Zeilenbeschriftung(int i) const {
    // Explicit captions cover rows 1 up to their count; past them, or for i < 1, the caption is
    // Zeilenkopf + i. With two captions and the default head, row 3 reads "Wert 3".
    if (i >= 1 && i <= static_cast<int>(Zeilenkoepfe.size()))
        return Zeilenkoepfe[static_cast<std::size_t>(i - 1)];
    return Zeilenkopf + std::to_string(i);
}

std::string Meldungsname(const Feldbeschreibung& feld) {
    if (!feld.Meldungsname.empty()) return feld.Meldungsname;
    const auto anfang = feld.Beschriftung.find_first_not_of(' ');
    // An empty caption, or one of blanks only, gives an empty name.
    return anfang == std::string::npos ? std::string() : feld.Beschriftung.substr(anfang);
}

std::string Feldvorgabe(const Feldbeschreibung& feld, char dezimaltrenner) {
    std::string vorgabe = feld.Vorgabe;
    // Only edit fields are localised; radio indices and "an"/"aus" stay as stored. With ',' as
    // separator, "0.05" becomes "0,05".
    if (feld.Typ == Feldbeschreibung::Art::Text)
        std::replace(vorgabe.begin(), vorgabe.end(), '.', dezimaltrenner);
    return vorgabe;
}

std::optional<Ergebnis> Berechnen(const Verfahren& verfahren, const Eingabe& eingabe, Rueckfragen& fragen) {
    try {
        return verfahren.Rechnen(eingabe, fragen);
    } catch (const UnbeantworteteFrage&) {
        throw;
    } catch (const Programmabbruch& p) {
        fragen.Fehler(p.Text());
    } catch (const std::bad_alloc&) {
        fragen.Fehler("Nicht genügend Speicher! Berechnung abgebrochen!");
    } catch (const std::exception& e) {
        fragen.Fehler(std::string(e.what()) + " Berechnung abgebrochen!");
    }
    // Reached only after an error box. A refused input still returns an Ergebnis through Ende, not
    // nullopt.
    return std::nullopt;
}

}  // namespace vek
