#pragma once
// The shape of every procedure's computation: texts in (grids, option fields, global options, locale
// format, clock), questions through Rueckfragen, report lines and the page to show out. The GUI
// dialogs and vek-rechnen both build their windows and flags from a Verfahren description.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kern/bericht/bericht.h"
#include "kern/eingabe/eingabefehler.h"  // Seite
#include "kern/eingabe/spalte_lesen.h"
#include "kern/eingabe/tabelle.h"
#include "kern/format.h"
#include "kern/numerik/zeitlimit.h"
#include "kern/optionen.h"
#include "kern/rechnung/diagrammachsen.h"
#include "kern/rechnung/stichproben.h"
#include "kern/rueckfragen.h"
#include "kern/uhr.h"

namespace vek {

// Option fields by their names in the dialog. Edit fields hold the text as typed, radio groups the
// index of the chosen item as decimal text, check boxes "an" or "aus".
class Felder {
public:
    void Setzen(const std::string& name, std::string wert) { werte_[name] = std::move(wert); }
    const std::string& Text(const std::string& name) const;
    int Index(const std::string& name) const;  // radio group; -1 when unset or not a number
    bool An(const std::string& name) const;    // check box
    bool Hat(const std::string& name) const { return werte_.count(name) != 0; }
    const std::map<std::string, std::string>& Alle() const { return werte_; }

    // The front ends name the fields the procedure declares; from then on reading any other name is
    // a fault of the procedure and throws std::logic_error instead of giving an empty text.
    void Deklarieren(std::vector<std::string> namen);

private:
    std::map<std::string, std::string> werte_;
    std::optional<std::vector<std::string>> deklariert_;
};

struct Eingabe {
    std::vector<Tabelle> Tabellen;  // tabelle1, tabelle2, ...
    Felder Optionsfelder;
    GlobaleOptionen Optionen;
    Formateinstellungen Format;
    const Uhr* Zeit = nullptr;           // never null when a computation runs
    std::uint32_t Zufallsstartwert = 0;  // seed of the platform generator where a procedure needs one
    // The run's cancel flag and progress, owned by the front end that started it; null when nothing
    // can cancel (the computation then has a flag of its own). Reached through Rechnung::Limit().
    Laufsteuerung* Steuerung = nullptr;
};

// A chart of a result page as plain data: its titles (empty when the chart shows none), bar series
// drawn first, then line series drawn as lines through their points, then point series drawn as
// markers, each group in the order given. A series' Name is the role of the designed series it
// stands for, declared beside the procedure; copies made for further samples carry the same name.
struct Punkt {
    double x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
};
// Marker shapes of point series.
enum class Punktform { Kreis, Quadrat, Dreieck, Diamant, Sechseck };
struct Diagrammreihe {
    std::string Name;
    std::vector<Punkt> Punkte;
    int Linienstaerke = 0;              // pen width of a line series; 0: the chart's default
    Punktform Form = Punktform::Kreis;  // marker of a point series
    std::int32_t Farbe = -1;            // 0xRRGGBB; -1: the chart's default
};
// A bar at x from Von (its origin) to Bis; Von may lie above Bis.
struct Saeule {
    double x = 0, Von = 0, Bis = 0;
    bool operator==(const Saeule&) const = default;
};
struct Saeulenreihe {
    std::string Name;
    std::vector<Saeule> Saeulen;
    double Breite = 0.7;  // bar width in units of the x axis
    std::int32_t Farbe = -1;
};
struct Diagramm {
    std::string Titel, AchseX, AchseY;
    std::vector<Diagrammreihe> Punktreihen;
    std::vector<Diagrammreihe> Linienreihen;
    std::vector<Saeulenreihe> Saeulenreihen;
    std::string Seitenname;  // label of the page when a chart page shows several charts in turn
    // Bottom axis: fixed from XVon to XBis when XFest, else scaled to the data; its tick labels shown
    // when XBeschriftung, each label reading x + XVersatz.
    bool XFest = false;
    double XVon = 0, XBis = 0;
    bool XBeschriftung = true;
    double XVersatz = 0;
    // The scales as drawn, set by AchsenSetzen once the series are complete.
    Skala SkalaX, SkalaY;
};

struct Ergebnis {
    std::vector<std::string> Zeilen;        // the report, UTF-8, one entry per line
    int Seite = SeiteErgebnis;              // the page to show afterwards
    // Ended early by a box after the report had begun, or by going back from a question: the report
    // holds what was written before; vek-rechnen writes it and ends with status 1.
    bool Abgebrochen = false;
    std::vector<Tabelle> Ergebnistabellen;  // result grids of dialogs that have them
    std::vector<Diagramm> Diagramme;        // charts of the page "Grafik"; none when nothing is drawn
    // Input grids the computation rewrote, by grid number from 1 (the form of the data not used, made
    // from the form used); the front ends put them into their grids, also after a refused input.
    std::map<int, Tabelle> Eingabetabellen;
    // Option fields the computation set anew, by name, in the form Felder holds them (the index of a
    // radio group, a text, "an"/"aus"); the dialog shows them.
    std::map<std::string, std::string> Optionsfelder;
};

struct Verfahren;
struct Feldbeschreibung;

// One run of a procedure's computation: the report begun with header, title (the procedure's window
// caption) and an empty line, the option fields read by their declared names, the input checks that
// show their error box and remember the page to show, and the result. A procedure's Rechnen reads
//     Rechnung r(eingabe, rueckfragen, Beschreibung());
//     const auto x = r.Spalte(1, regel);
//     if (!x) return r.Ende();
//     const auto niveau = r.Signifikanz("option1");
//     if (!niveau) return r.Ende();
//     ... r.Index("Fragestellung") ... r.Zeile(...) ...
//     return r.Ende();
// After a refused input the report keeps its first three lines and the result names the faulty page.
// Reading a field the procedure does not declare throws std::logic_error: a fault of the procedure,
// found by its first test, never an empty text.
class Rechnung : public Bericht {
public:
    Rechnung(const Eingabe& eingabe, Rueckfragen& rueckfragen, const Verfahren& verfahren);

    // The declaration of option field `name`.
    const Feldbeschreibung& Feld(const std::string& name) const;
    // The option field `name` as Felder holds it: the text as typed, the index of a radio group (-1
    // when unset), a check box ticked.
    const std::string& Text(const std::string& name) const;
    int Index(const std::string& name) const;
    bool An(const std::string& name) const;

    // Column `spalte` of grid `tabelle` (both 1-based) by the column-reading rule; the sample is
    // 1-based, element 0 unused (kern/eingabe/spalte_lesen.h).
    std::optional<std::vector<double>> Spalte(int spalte, const Spaltenregel& regel, int tabelle = 1);
    // Columns `spalte1` and `spalte2` of grid `tabelle` as pairs (kern/eingabe/paare_lesen.h), in
    // Zeile1 and Zeile2.
    std::optional<Zweistichprobenfeld> Paare(int spalte1, int spalte2, int tabelle = 1);
    // Columns `spalte1` and `spalte2` of grid `tabelle` as two unpaired samples of at least
    // `mindestzahl` values each (kern/eingabe/spalte_lesen.h, ZweiSpaltenLesen), in Zeile1 and Zeile2.
    std::optional<Zweistichprobenfeld> Ungepaart(int mindestzahl, int spalte1 = 1, int spalte2 = 2,
                                                 int tabelle = 1);
    // Option field `feld` checked as a level ("Signifikanzniveau", ...). The messages name the field
    // as its declaration does (Feldbeschreibung::Meldungsname); `name`, when given, instead.
    std::optional<double> Niveau(const std::string& feld, const std::string& name = {});
    // Option field `feld` checked as a number ("Vergleichswert"); named as above.
    std::optional<double> Zahl(const std::string& feld, const std::string& name = {});
    // The level in option field `feld` with its text as typed, for the decision lines; named as above.
    std::optional<Signifikanzniveau> Signifikanz(const std::string& feld, const std::string& name = {});

    // Shows the error box and remembers the page; for a procedure's own input checks.
    void Fehler(const Eingabefehler& fehler);
    // The same for an error in grid `tabelle` (from 1): "Daten" becomes the page that holds that grid.
    void Datenfehler(const Eingabefehler& fehler, int tabelle);

    const Eingabe& Daten() const { return eingabe_; }
    Rueckfragen& Fragen() { return rueckfragen_; }
    // The time limit of this computation: the input's clock, MaxRechenzeit and the run's cancel flag
    // and progress. Long engines take it, call Startzeit() where their procedure notes the start,
    // poll Anhalten(), report Fortschritt() and write Abbruchsatz() when they stop early.
    Zeitlimit& Limit() { return zeitlimit_; }
    // Ends the computation on the page it was on (a question the user went back from).
    void SeiteBehalten() {
        seite_ = SeiteUnveraendert;
        abgebrochen_ = true;
    }
    // Shows the error box that ends a computation whose report has begun ("Zu wenig Daten ..." after
    // outliers were removed); the report stays on the page "Ergebnis".
    void Abbruchmeldung(const std::string& text) {
        rueckfragen_.Fehler(text);
        abgebrochen_ = true;
    }
    // Grid `tabelle` (from 1) rewritten with `inhalt`; it stays rewritten whatever follows.
    void TabelleUmschreiben(int tabelle, Tabelle inhalt) { umgeschrieben_[tabelle] = std::move(inhalt); }
    // Option field `name` (declared) set to `wert` in the dialog once the computation is over.
    void FeldSetzen(const std::string& name, std::string wert);

    // The result: the report and the page to show ("Ergebnis", or the page of a refused input).
    Ergebnis Ende();

private:
    using Feldpruefung = std::optional<Eingabefehler> (*)(std::string_view, const std::string&,
                                                          const Formateinstellungen&, double&);
    std::optional<double> Feldwert(const std::string& feld, const std::string& name, Feldpruefung pruefen);

    const Eingabe& eingabe_;
    Rueckfragen& rueckfragen_;
    const Verfahren& verfahren_;
    Zeitlimit zeitlimit_;
    int seite_ = SeiteErgebnis;
    bool abgebrochen_ = false;
    std::map<int, Tabelle> umgeschrieben_;
    std::map<std::string, std::string> gesetzt_;
};

// Description of a grid of a dialog.
struct Tabellenbeschreibung {
    int Spalten = 1;
    int Zeilen = 1000;
    std::vector<std::string> Spaltenkoepfe = {};  // "Stichprobe", or "Stichprobe 1", "Stichprobe 2", ...
    std::string Zeilenkopf = "Wert ";             // row i is captioned Zeilenkopf + i
    // Row captions where they are not Zeilenkopf + i ("Merkmal 1", "Merkmal 2").
    std::vector<std::string> Zeilenkoepfe = {};
    // Labels beside the grid: above its columns and left of its rows (empty: none).
    std::string Spaltentitel = {};
    std::string Zeilentitel = {};
    // The caption of the grid's own page ("Rohdaten", "Matrix 1"). Where a procedure's grids name
    // pages, each sits on a page of its own, in grid order before "Optionen", with its own buttons
    // numbered after the grid (RechnenBtn1, FromClipboardBtn1, ..., DruckenBtn1) and the window's keys
    // acting on the grid of the page showing; the help contexts are those of the pages in their order.
    // Empty: every grid on the page "Daten".
    std::string Seite = {};
    // The print titles of this grid: the title and the job name; empty: the procedure's print name and
    // "Daten " + that name.
    std::string Drucktitel = {};
    std::string Druckauftrag = {};

    // The caption of row i (from 1).
    std::string Zeilenbeschriftung(int i) const;
    std::string Ueberschrift = {};  // a label above the grid of a result page
    // A label right of every cell of a column ("%" beside a percentage), by column; none past the end.
    std::vector<std::string> Einheiten = {};
};

// Description of an option field. Vorgabe is the default in the field's own form (see Felder);
// a level default such as "0.05" is written with '.' and shown with the locale's separator.
struct Feldbeschreibung {
    enum class Art { Text, Auswahl, Haken };
    std::string Name = {};
    Art Typ = Art::Text;
    std::string Beschriftung = {};
    std::vector<std::string> Eintraege = {};  // items of a radio group
    std::string Vorgabe = {};
    // Edit field of a check box (a prerequisite's level): the name of that box. The field is enabled
    // only while the box is ticked and is refilled with Vorgabe when the box is ticked while it is empty.
    std::string Freigabe = {};
    // The field's name in the messages of its checks ("Signifikanzniveau für Normalverteilung");
    // empty: the caption without its leading blanks.
    std::string Meldungsname = {};
    // A check box that shows the result-grid page of this name (Verfahren::Ergebnistabellen) while it is
    // ticked; unticking empties and hides the page.
    std::string Seite = {};
    // The caption of the group box the field sits in ("Voraussetzungen"); fields next to each other
    // with the same caption share one box. Empty: none.
    std::string Gruppe = {};
};

// A procedure is this declaration and its computation; everything else is found from it: the test
// dialog (grids, option fields, help per page, chart pages), the main window's button and "Test" menu
// entry (tables in gui/app keyed by Name), the chart configuration (gui/grafik keyed by Name and
// page), the flags and help of vek-rechnen. Written with designated initializers, in this order:
//     static const Verfahren v{
//         .Name = "Wilcoxon_1",
//         .Fenstertitel = "Wilcoxon-Test für eine Stichprobe",
//         .Tabellen = {{.Spalten = 1, .Spaltenkoepfe = {"Stichprobe"}}},
//         .Felder = {Fragestellungsfeld(), Signifikanzfeld(), Vergleichswertfeld(), WilcoxonKorrekturfeld()},
//         .Hilfekontexte = {70, 71, 72},
//         .Rechnen = &TWilcoxon_1::Rechnen,
//     };
// and listed once in verzeichnis.cpp. The registry test (tests/gui/app/verzeichnis.cpp) walks every
// listed procedure and names what is missing.
struct Verfahren {
    std::string Name = {};          // class name without the leading T: "T_Test_1", "Normvert", ...
    std::string Fenstertitel = {};  // window caption, also the report title
    std::vector<Tabellenbeschreibung> Tabellen = {};
    std::vector<Feldbeschreibung> Felder = {};
    // Context numbers of the help (share/hilfe/kontexte.txt) by page: "Daten", "Optionen",
    // "Ergebnis", then the chart pages, then the result-grid pages; the last one also serves every
    // further page.
    std::vector<int> Hilfekontexte = {};
    std::function<Ergebnis(const Eingabe&, Rueckfragen&)> Rechnen = {};
    // Further pages that each show a chart, after "Ergebnis" ("Grafik"); Ergebnis::Diagramme[i]
    // belongs to the i-th of them.
    std::vector<std::string> Grafikseiten = {};
    // Instead: the one chart page leafs through all of Ergebnis::Diagramme, chosen by its scroll bar
    // and named by each Diagramm's Seitenname.
    bool GrafikBlaettern = false;
    // The pages of result grids ("Residuen", "Wertetabelle"); Ergebnis::Ergebnistabellen[i] belongs
    // to the i-th of them.
    std::vector<std::string> Ergebnistabellen = {};
    // The dialog's own class when the frame alone does not do ("DeskriptivDialog", found in
    // gui/dialoge/dialogfabrik.cpp); empty: the frame, with chart pages when there are any.
    std::string Dialog = {};
    // The report title where it differs from the caption; empty: the caption.
    std::string Berichtstitel = {};
    // The grids of the result-grid pages, one per entry of Ergebnistabellen (their column captions,
    // "Stichprobe'"); a page without one shows the result's columns without captions.
    std::vector<Tabellenbeschreibung> Ergebnisformen = {};
    // The name in the print titles ("Daten " + name, "Ergebnis " + name) where it differs from the
    // caption; empty: the caption.
    std::string Drucktitel = {};
    // The name in the print titles of the result-grid pages (name + " (Residuen)", "Residuen " + name);
    // empty: Drucktitel.
    std::string Ergebnisdrucktitel = {};
    // The grid (from 1) whose page shows and which has the focus when the dialog opens.
    int Starttabelle = 1;
    // A question (warning, OK/Cancel) before the dialog closes while any grid holds data, asked whatever
    // ZeigeWarnungen says; empty: the grids' own question, asked only with warnings on.
    std::string Schliessfrage = {};

    // The names above with their defaults.
    std::string DrucktitelOderFenstertitel() const { return Drucktitel.empty() ? Fenstertitel : Drucktitel; }
    std::string ErgebnisdrucktitelOderDrucktitel() const {
        return Ergebnisdrucktitel.empty() ? DrucktitelOderFenstertitel() : Ergebnisdrucktitel;
    }

    // The declaration of option field `name`; nullptr when there is none.
    const Feldbeschreibung* Feld(const std::string& name) const;
};

// Every procedure the program offers, in no particular order. One line per procedure in
// verzeichnis.cpp.
const std::vector<const Verfahren*>& AlleVerfahren();
const Verfahren* VerfahrenNamens(const std::string& name);

// The name of a field in the messages of its checks: its Meldungsname, else its caption without the
// leading blanks.
std::string Meldungsname(const Feldbeschreibung& feld);

// The default of a field as the dialog shows it: a '.' in an edit field's default becomes the
// locale's decimal separator.
std::string Feldvorgabe(const Feldbeschreibung& feld, char dezimaltrenner);

// Runs a procedure's computation for a front end. A numerical error (Programmabbruch), exhausted
// memory or any other failure ends the computation with the error box, never the program; the
// result is then empty. An unanswered question (UnbeantworteteFrage) passes through.
std::optional<Ergebnis> Berechnen(const Verfahren& verfahren, const Eingabe& eingabe, Rueckfragen& fragen);

}  // namespace vek
