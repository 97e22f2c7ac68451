#include "cli/lauf.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>

#include "cli/aufruf.h"
#include "cli/fortschritt.h"
#include "kern/dateien/datendatei.h"
#include "kern/eingabe/auswahl.h"
#include "kern/eingabe/einfuegen.h"
#include "kern/fehler.h"
#include "kern/rechnung/rechnung.h"

namespace vek {
namespace {

const char* const Kurzaufruf =
    "Aufruf: vek-rechnen VERFAHREN [DATEI | -] [--FELD WERT]... (mehr mit vek-rechnen --hilfe)\n";

const char* Vorsatz(Meldungsart art) {
    switch (art) {
        case Meldungsart::Fehler:
            return "Fehler: ";
        case Meldungsart::Warnung:
            return "Warnung: ";
        case Meldungsart::Information:
            return "Hinweis: ";
        case Meldungsart::Bestaetigung:
            break;
    }
    return "Frage: ";
}

// A grid that could not be filled ends the run with this status.
struct Ladeabbruch {
    int status;
};

// Tab-separated text pasted into the empty grid at its first cell, as the paste button does.
void AusStandardeingabe(std::istream& ein, Tabelle& tabelle, const GlobaleOptionen& optionen,
                        Rueckfragen& fragen) {
    std::string text{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte order mark
    TextEinfuegen(text, tabelle, Zellbereich{}, false, optionen.ZeigeWarnungen, fragen);
}

void AusDatei(const std::string& pfad, Tabelle& tabelle, const Aufruf& aufruf, Rueckfragen& fragen) {
    std::ifstream datei;
    if (!ZumLesenOeffnen(pfad, datei))
        throw Aufruffehler("Die Datei „" + pfad + "“ kann nicht geöffnet werden.");
    switch (DatendateiLesen(datei, pfad, tabelle, aufruf.Format, fragen, aufruf.Trennzeichen)) {
        case Ladeergebnis::Geladen:
            return;
        case Ladeergebnis::Abgebrochen:
            throw Ladeabbruch{DurchMeldungBeendet};
        case Ladeergebnis::Abgelehnt:
            throw Aufruffehler("Die Datei „" + pfad + "“ kann nicht als Tabelle gelesen werden.");
        case Ladeergebnis::Dateifehler:
        case Ladeergebnis::Formatfehler:
            break;
    }
    throw Aufruffehler("Die Datei „" + pfad + "“ ist keine Vek-Datei.");
}

// What the unanswered question wanted: a box records itself before it takes its answer.
std::string Antwortvorschlag(const VorgegebeneAntworten& fragen, const std::string& frage) {
    const auto& protokoll = fragen.Protokoll();
    if (protokoll.empty() || frage.rfind(protokoll.back().text, 0) != 0) return "--antwort fehlt";
    if (protokoll.back().anzahl) return "--antwort mit der Anzahl, ok oder abbrechen erwartet";
    switch (protokoll.back().knoepfe) {
        case Knoepfe::JaNein:
            return "--antwort ja oder nein erwartet";
        case Knoepfe::OkAbbrechen:
            return "--antwort ok oder abbrechen erwartet";
        case Knoepfe::Ok:
            break;
    }
    return "--antwort fehlt";
}

// The result grids after the report: each into a file by the save button's rule (.vek, .csv, or text
// when the name ends in "txt"), or with "-" as tab-separated text on standard output, each after an empty
// line. False after the error box when a file could not be written.
bool ErgebnistabellenSchreiben(const std::vector<Tabelle>& tabellen, const std::string& ziel,
                               const Formateinstellungen& format, std::ostream& aus, Rueckfragen& fragen) {
    if (std::all_of(tabellen.begin(), tabellen.end(), [](const Tabelle& t) { return t.Leer(); })) {
        fragen.Hinweis(
            std::string("Die Berechnung hat keine Ergebnistabelle gefüllt; ") +
            (ziel == "-" ? "es wird keine Tabelle ausgegeben." : "es wird keine Datei geschrieben."));
        return true;
    }
    if (ziel == "-") {
        for (const Tabelle& t : tabellen) {
            std::string text = AlleDatenText(t);
            for (std::size_t i; (i = text.find("\r\n")) != std::string::npos;) text.erase(i, 1);
            aus << '\n' << text;
        }
        aus << std::flush;
        return true;
    }
    for (std::size_t i = 0; i < tabellen.size(); ++i)
        if (!DatenSchreiben(tabellen[i], Teildatei(ziel, i + 1, tabellen.size()), format, fragen))
            return false;
    return true;
}

// The charts the dialog would show, as pictures: a leafing page shows every chart of the result, other
// dialogs one per chart page. False after the error box when a file could not be written.
bool GrafikenSchreiben(const Aufruf& aufruf, const std::vector<Diagramm>& diagramme,
                       const Grafikzeichner& zeichner, Rueckfragen& fragen) {
    const Verfahren& v = *aufruf.Prozedur;
    const std::size_t n =
        v.GrafikBlaettern ? diagramme.size() : std::min(diagramme.size(), v.Grafikseiten.size());
    if (n == 0) {
        fragen.Hinweis("Die Berechnung hat keine Grafik gezeichnet; es wird keine Bilddatei geschrieben.");
        return true;
    }
    std::vector<std::string> pfade;
    for (std::size_t i = 0; i < n; ++i) pfade.push_back(Teildatei(aufruf.Grafikdatei, i + 1, n));
    const auto fehlt = zeichner(v, diagramme, pfade, aufruf.Grafikformat, aufruf.GrafikBreite,
                                aufruf.GrafikHoehe, aufruf.Format.Dezimaltrenner);
    if (!fehlt) return true;
    fragen.Fehler("Die Datei " + pfade[std::min(*fehlt, n - 1)] + " kann nicht geschrieben werden.");
    return false;
}

}  // namespace

std::string MitZeilenumbruechen(std::string text) {
    for (std::size_t i; (i = text.find("\n\r")) != std::string::npos;) text.erase(i + 1, 1);
    return text;
}

Antwort Konsolenfragen::Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) {
    std::unique_lock<std::mutex> frei;
    if (zeile_) frei = zeile_->Unterbrechen();
    aus_ << Vorsatz(art) << MitZeilenumbruechen(text) << '\n' << std::flush;
    return VorgegebeneAntworten::Meldung(art, text, knoepfe);
}

std::optional<std::string> Konsolenfragen::AnzahlPermutationen(const Anzahlfrage& frage) {
    {
        // Released before the answer is checked: a refused answer's warning takes the line again.
        std::unique_lock<std::mutex> frei;
        if (zeile_) frei = zeile_->Unterbrechen();
        aus_ << Vorsatz(Meldungsart::Bestaetigung);
        for (std::size_t i = 0; i < frage.Text.size(); ++i) aus_ << (i ? "\n" : "") << frage.Text[i];
        aus_ << '\n' << std::flush;
    }
    return VorgegebeneAntworten::AnzahlPermutationen(frage);
}

Vorgehen Konsolenfragen::WeiteresVorgehen(const Vorgehensfrage& frage) {
    {
        std::unique_lock<std::mutex> frei;
        if (zeile_) frei = zeile_->Unterbrechen();
        aus_ << Vorsatz(Meldungsart::Bestaetigung);
        for (std::size_t i = 0; i < frage.Text.size(); ++i) aus_ << (i ? "\n" : "") << frage.Text[i];
        aus_ << "\n(abbrechen" << (frage.Entfernen ? ", entfernen" : "")
             << (frage.MedianRegression ? ", median" : "") << ")\n"
             << std::flush;
    }
    return VorgegebeneAntworten::WeiteresVorgehen(frage);
}

int VekRechnen(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus,
               std::ostream& fehler, const Uhr* uhr, bool fortschritt, const Grafikzeichner& zeichner) {
    Aufruf aufruf;
    try {
        aufruf = AufrufLesen(argumente);
    } catch (const Aufruffehler& e) {
        fehler << "vek-rechnen: " << e.what() << '\n' << Kurzaufruf;
        return FalscherAufruf;
    }
    switch (aufruf.Modus) {
        case Aufruf::Art::Hilfe:
            aus << Aufrufhilfe(aufruf.Prozedur, aufruf.Format);
            return BerichtGeschrieben;
        case Aufruf::Art::Liste:
            aus << Verfahrensliste();
            return BerichtGeschrieben;
        case Aufruf::Art::Rechnen:
            break;
    }
    return AufrufAusfuehren(aufruf, ein, aus, fehler, uhr, fortschritt, zeichner);
}

int AufrufAusfuehren(const Aufruf& aufruf, std::istream& ein, std::ostream& aus, std::ostream& fehler,
                     const Uhr* uhr, bool fortschritt, const Grafikzeichner& zeichner) {
    const Verfahren& v = *aufruf.Prozedur;
    if (!aufruf.Grafikdatei.empty() && !zeichner) {
        fehler << "vek-rechnen: Für --grafik fehlt das Programm " << kGrafikprogramm
               << " (mit Qt gebaut) im Ordner von vek-rechnen.\n";
        return FalscherAufruf;
    }
    const Systemuhr systemuhr;
    Konsolenfragen fragen(aufruf.Antworten, fehler);
    Eingabe eingabe;
    eingabe.Optionsfelder = aufruf.Optionsfelder;
    eingabe.Optionen = aufruf.Optionen;
    eingabe.Format = aufruf.Format;
    eingabe.Zeit = uhr ? uhr : &systemuhr;
    eingabe.Zufallsstartwert = eingabe.Zeit->Tickzahl();
    Laufsteuerung steuerung;
    eingabe.Steuerung = &steuerung;

    std::optional<Ergebnis> ergebnis;
    try {
        for (std::size_t i = 0; i < v.Tabellen.size(); ++i) {
            Tabelle t(v.Tabellen[i].Spalten, v.Tabellen[i].Zeilen);
            const std::string quelle = i < aufruf.Daten.size() ? aufruf.Daten[i] : std::string();
            if (quelle == "-")
                AusStandardeingabe(ein, t, eingabe.Optionen, fragen);
            else if (!quelle.empty())
                AusDatei(quelle, t, aufruf, fragen);
            eingabe.Tabellen.push_back(std::move(t));
        }
        {
            const StrgC strgC(steuerung);
            Fortschrittszeile zeile(fehler, steuerung, fortschritt);
            fragen.FortschrittSetzen(&zeile);
            struct Ende {
                Konsolenfragen& f;
                ~Ende() { f.FortschrittSetzen(nullptr); }
            } ende{fragen};
            ergebnis = Berechnen(v, eingabe, fragen);
        }
        if (!ergebnis) return DurchMeldungBeendet;
    } catch (const Aufruffehler& e) {
        fehler << "vek-rechnen: " << e.what() << '\n' << Kurzaufruf;
        return FalscherAufruf;
    } catch (const Ladeabbruch& a) {
        return a.status;
    } catch (const UnbeantworteteFrage& f) {
        fehler << "vek-rechnen: Die Frage „" << EineZeile(f.what()) << "“ ist nicht beantwortet ("
               << Antwortvorschlag(fragen, f.what()) << ").\n";
        return FrageOhneAntwort;
    }

    // After a refused input the report holds its opening lines only; the box said why.
    if (ergebnis->Seite != SeiteErgebnis && !ergebnis->Abgebrochen) return DurchMeldungBeendet;
    const auto& zeilen = ergebnis->Zeilen;
    for (std::size_t i = aufruf.OhneKopf ? 1 : 0; i < zeilen.size(); ++i) aus << zeilen[i] << '\n';
    aus << std::flush;
    // Ended by a box or by going back from a question: the lines written before it, no files.
    if (ergebnis->Abgebrochen) return DurchMeldungBeendet;
    bool geschrieben = true;
    if (!aufruf.Ergebnisdatei.empty())
        geschrieben = ErgebnistabellenSchreiben(ergebnis->Ergebnistabellen, aufruf.Ergebnisdatei,
                                                aufruf.Format, aus, fragen);
    if (!aufruf.Grafikdatei.empty())
        geschrieben = GrafikenSchreiben(aufruf, ergebnis->Diagramme, zeichner, fragen) && geschrieben;
    return geschrieben ? BerichtGeschrieben : DurchMeldungBeendet;
}

}  // namespace vek
