// The registry of procedures: every procedure listed in AlleVerfahren (kern/rechnung/verzeichnis.cpp)
// is complete. A procedure that is listed but lacks a place fails here with one line per gap that
// names the procedure and what to add where: its declaration (grids, fields), its help contexts
// (share/hilfe/kontexte.txt, the pages and their anchors, the contents inhalt.txt), its button and
// "Test" menu entry in the main window, its dialog, the configuration of each chart page, and the
// option fields its computation reads (run on small data with every item and box in turn; a field
// it does not declare ends the run with "nicht deklariert").
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "gui/app/hauptfenster.h"
#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/grafikformen.h"
#include "kern/dateien/einstellungen.h"
#include "kern/dateien/hilfeverzeichnis.h"
#include "kern/rechnung/rechnung.h"

namespace vek {
namespace {

// Every help path is built by appending a file name to this directory, so it must end with a
// slash.
const std::string Hilfe = std::string(VEK_TESTDATEN) + "/../share/hilfe/";

// A file that cannot be read yields an empty string. A missing kontexte.txt then reports every
// help number as absent rather than aborting the slot.
std::string Lesen(const std::string& pfad) { return DateiLesen(pfad).value_or(""); }

// Answers every question with Yes or OK and keeps the error boxes.
class Zustimmung : public VorgegebeneAntworten {
public:
    // Error texts are stored before any answer is chosen, so Fehler records every error box of a
    // run, whatever its buttons.
    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override {
        if (art == Meldungsart::Fehler) Fehler.push_back(text);
        switch (knoepfe) {
            case Knoepfe::JaNein:
                return Antwort::Ja;
            case Knoepfe::OkAbbrechen:
            case Knoepfe::Ok:
                break;
        }
        return Antwort::Ok;
    }
    // Texts of the boxes of kind Fehler, in order. GeleseneFelderDeklariert reads them after
    // Berechnen returns or throws.
    std::vector<std::string> Fehler;
};

// Small whole numbers in every column of every grid, different per column, so a test on samples,
// pairs or counts gets past its input checks.
std::vector<Tabelle> Probedaten(const Verfahren& v) {
    // A cell gets werte[(z - 1 + s) % 10] + s. Column 1 gets 8, 3, 10, … from row 1 down, and
    // column 2 starts with werte[2] + 2 = 4. Within a column the ten rows take ten different
    // values.
    const int werte[] = {3, 7, 2, 9, 4, 6, 8, 5, 11, 1};
    std::vector<Tabelle> tabellen;
    for (const auto& t : v.Tabellen) {
        Tabelle tabelle(t.Spalten, t.Zeilen);
        // Columns and rows count from 1. Only the first ten rows are filled, and cells below keep
        // what the Tabelle constructor gave them.
        for (int s = 1; s <= t.Spalten; ++s)
            for (int z = 1; z <= std::min(10, t.Zeilen); ++z)
                tabelle.Setzen(s, z, std::to_string(werte[(z - 1 + s) % 10] + s));
        tabellen.push_back(tabelle);
    }
    return tabellen;
}

// The fields at their defaults, then each radio item and each box flipped in turn.
std::vector<Felder> Feldvarianten(const Verfahren& v) {
    // Every declared field starts at its Feldvorgabe, computed with ','. Each variant below
    // differs from these defaults in one field only.
    Felder vorgabe;
    std::vector<std::string> namen;
    for (const auto& f : v.Felder) {
        vorgabe.Setzen(f.Name, Feldvorgabe(f, ','));
        namen.push_back(f.Name);
    }
    // Only the names in v.Felder are declared. A read of any other name can then end the run with
    // "nicht deklariert".
    vorgabe.Deklarieren(namen);
    // Variant 0 holds all defaults. Then come one variant per radio item and one per box, so 1 + 3
    // + 2 = 6 variants for a choice of three items and two boxes.
    std::vector<Felder> varianten{vorgabe};
    for (const auto& f : v.Felder) {
        if (f.Typ == Feldbeschreibung::Art::Auswahl) {
            for (std::size_t i = 0; i < f.Eintraege.size(); ++i) {
                varianten.push_back(vorgabe);
                // A radio value is its item index as a string. The default index is among them, so
                // the defaults run a second time.
                varianten.back().Setzen(f.Name, std::to_string(i));
            }
        } else if (f.Typ == Feldbeschreibung::Art::Haken) {
            varianten.push_back(vorgabe);
            // Only "an" turns to "aus". Any other default, empty included, turns to "an".
            varianten.back().Setzen(f.Name, f.Vorgabe == "an" ? "aus" : "an");
        }
    }
    return varianten;
}

}  // namespace

// Each slot walks AlleVerfahren and collects every gap with Luecke before a single Pruefen. A
// failing slot therefore lists all its gaps at once instead of stopping at the first.
class VerzeichnisTest : public QObject {
    Q_OBJECT

    QStringList luecken_;
    // An empty name is shown as "(ohne Name)" so the line still says which entry is meant.
    void Luecke(const Verfahren& v, const std::string& was) {
        luecken_ << QString::fromStdString((v.Name.empty() ? "(ohne Name)" : v.Name) + ": " + was);
    }
    void Pruefen() {
        // The list is emptied before QVERIFY2 can leave Pruefen. The next slot thus starts with no
        // gaps even after a failure.
        const QStringList luecken = std::exchange(luecken_, {});
        // The leading newline puts every gap on a line of its own below the failure header.
        QVERIFY2(luecken.isEmpty(), qPrintable("\n" + luecken.join("\n")));
    }

private slots:
    void Deklaration() {
        std::set<std::string> namen;
        for (const Verfahren* v : AlleVerfahren()) {
            // insert returns false for a name already seen. Only the second and later entries are
            // reported, and two empty names count as a duplicate too.
            if (!namen.insert(v->Name).second) Luecke(*v, "Name doppelt in AlleVerfahren");
            if (v->Fenstertitel.empty()) Luecke(*v, ".Fenstertitel fehlt");
            if (!v->Rechnen) Luecke(*v, ".Rechnen fehlt");
            if (v->Tabellen.empty()) Luecke(*v, ".Tabellen fehlt");
            // A grid of 3 columns with 2 headers gives "Tabelle mit 3 Spalten, aber 2
            // Spaltenköpfen".
            for (const auto& t : v->Tabellen)
                if (static_cast<int>(t.Spaltenkoepfe.size()) != t.Spalten)
                    Luecke(*v, "Tabelle mit " + std::to_string(t.Spalten) + " Spalten, aber " +
                                   std::to_string(t.Spaltenkoepfe.size()) + " Spaltenköpfen");
            std::set<std::string> felder;
            for (const auto& f : v->Felder) {
                if (!felder.insert(f.Name).second) Luecke(*v, "Feld " + f.Name + " doppelt deklariert");
                // Freigabe must name a field of the same procedure that exists and is a Haken.
                if (!f.Freigabe.empty() &&
                    (!v->Feld(f.Freigabe) || v->Feld(f.Freigabe)->Typ != Feldbeschreibung::Art::Haken))
                    Luecke(*v, "Feld " + f.Name + ": .Freigabe " + f.Freigabe +
                                   " ist kein deklariertes Kästchen");
                // atoi turns a non-numeric default into 0. With three items, Vorgabe "2" passes
                // and "3" or "-1" is a gap, as is any choice with no items.
                if (f.Typ == Feldbeschreibung::Art::Auswahl &&
                    (f.Eintraege.empty() || std::atoi(f.Vorgabe.c_str()) < 0 ||
                     std::atoi(f.Vorgabe.c_str()) >= static_cast<int>(f.Eintraege.size())))
                    Luecke(*v, "Auswahl " + f.Name + ": .Vorgabe ist keiner ihrer .Eintraege");
            }
            // HauptfensterUndDialog checks only chart page 0 when GrafikBlaettern is set, so
            // exactly one page name is required.
            if (v->GrafikBlaettern && v->Grafikseiten.size() != 1)
                Luecke(*v, ".GrafikBlaettern braucht genau eine Seite in .Grafikseiten");
        }
        Pruefen();
    }

    void Hilfekontexte() {
        const auto kontexte = HilfekontexteLesen(Lesen(Hilfe + "kontexte.txt"));
        std::set<std::string> inhalt;
        for (const auto& e : HilfeverzeichnisLesen(Lesen(Hilfe + "inhalt.txt")))
            inhalt.insert(e.Seite.substr(0, e.Seite.find('#')));
        for (const Verfahren* v : AlleVerfahren()) {
            // Grids on pages of their own take the place of "Daten", one page each.
            const bool eigene = std::any_of(v->Tabellen.begin(), v->Tabellen.end(),
                                            [](const Tabellenbeschreibung& t) { return !t.Seite.empty(); });
            // Upper bound of contexts. Two grids with pages of their own, one chart page and no
            // result tables allow 2 + 2 + 1 + 0 = 5; without own pages, 1 + 2 + 1 + 0 = 4. The 2
            // covers Optionen and Ergebnis.
            const std::size_t seiten =
                (eigene ? v->Tabellen.size() : 1) + 2 + v->Grafikseiten.size() + v->Ergebnistabellen.size();
            // Fewer numbers than pages pass; none, or more than pages, is a gap.
            if (v->Hilfekontexte.empty() || v->Hilfekontexte.size() > seiten)
                Luecke(*v,
                       ".Hilfekontexte: eine Nummer je Seite (Daten oder Tabellenseiten, Optionen, Ergebnis, "
                       "Grafikseiten, "
                       "Ergebnistabellen)");
            for (int nummer : v->Hilfekontexte) {
                const auto k = kontexte.find(nummer);
                if (k == kontexte.end()) {
                    Luecke(*v,
                           "Hilfekontext " + std::to_string(nummer) + " fehlt in share/hilfe/kontexte.txt");
                    continue;
                }
                // The file is the text before the first '#', or the whole entry when there is
                // none. The anchor after it stays empty then.
                const std::string datei = k->second.substr(0, k->second.find('#'));
                const std::string anker =
                    k->second.find('#') == std::string::npos ? "" : k->second.substr(k->second.find('#') + 1);
                // A missing page skips its anchor and contents checks, which would only repeat the
                // gap.
                if (!std::filesystem::exists(Hilfe + datei)) {
                    Luecke(*v, "Hilfekontext " + std::to_string(nummer) + ": Seite share/hilfe/" + datei +
                                   " fehlt");
                    continue;
                }
                // The anchor is found by plain text search for id="…" with double quotes.
                if (!anker.empty() && Lesen(Hilfe + datei).find("id=\"" + anker + "\"") == std::string::npos)
                    Luecke(*v, "Hilfekontext " + std::to_string(nummer) + ": " + datei + " hat kein id=\"" +
                                   anker + "\"");
                if (!inhalt.count(datei))
                    Luecke(*v, "Hilfeseite " + datei + " fehlt im Inhalt share/hilfe/inhalt.txt");
            }
        }
        Pruefen();
    }

    void HauptfensterUndDialog() {
        // The window is not shown. Buttons and menu entries are found among its children.
        TMainForm f;
        auto* test = f.menuBar()->findChild<QMenu*>("Test");
        QVERIFY(test);
        for (const Verfahren* v : AlleVerfahren()) {
            const QString name = QString::fromStdString(v->Name);
            QPushButton* knopf = nullptr;
            QAction* eintrag = nullptr;
            // A button counts when its property "verfahren" equals Name, and a menu entry when its
            // data does. With several matches the last one is kept.
            for (auto* k : f.findChildren<QPushButton*>())
                if (k->property("verfahren").toString() == name) knopf = k;
            for (auto* a : test->actions())
                if (a->data().toString() == name) eintrag = a;
            if (!knopf)
                Luecke(*v,
                       "kein Knopf im Hauptfenster (kVerfahren in gui/app/hauptfenster.cpp, Name wie .Name)");
            if (!eintrag)
                Luecke(*v, "kein Eintrag im Menü \"Test\" (kTestmenue in gui/app/hauptfenster.cpp)");
            if ((knopf && !knopf->isEnabled()) || (eintrag && !eintrag->isEnabled()))
                Luecke(*v, "Knopf oder Menüeintrag gesperrt: der Dialog ist nicht verfügbar");
            // An empty Dialog skips the factory check.
            if (!v->Dialog.empty() && !EigenerDialogBekannt(v->Dialog))
                Luecke(*v, ".Dialog " + v->Dialog + " fehlt in gui/dialoge/dialogfabrik.cpp");
            // With GrafikBlaettern only page 0 needs a configuration, otherwise each index of
            // Grafikseiten. The guard below keeps the name empty if index 0 has no entry.
            const std::size_t seiten = v->GrafikBlaettern ? 1 : v->Grafikseiten.size();
            for (std::size_t i = 0; i < seiten; ++i)
                if (!GrafikFuer(v->Name, i))
                    Luecke(*v, "Grafikseite " + std::to_string(i) + " (" +
                                   (i < v->Grafikseiten.size() ? v->Grafikseiten[i] : "") +
                                   ") ohne Konfiguration in gui/grafik/grafikformen.cpp (GrafikFuer)");
        }
        Pruefen();
    }

    void GeleseneFelderDeklariert() {
        // One fixed clock, handed to every run through eingabe.Zeit.
        FesteUhr uhr{{2024, 1, 2, 3, 4, 5}};
        for (const Verfahren* v : AlleVerfahren()) {
            // Procedures without Rechnen are skipped here; Deklaration reports them.
            if (!v->Rechnen) continue;
            // A set, so the same message from several variants becomes one gap.
            std::set<std::string> meldungen;
            for (const Felder& felder : Feldvarianten(*v)) {
                Eingabe eingabe;
                eingabe.Tabellen = Probedaten(*v);
                eingabe.Optionsfelder = felder;
                eingabe.Zeit = &uhr;
                // A fresh Zustimmung per variant, so Fehler holds only this run's boxes.
                Zustimmung fragen;
                try {
                    Berechnen(*v, eingabe, fragen);
                } catch (const UnbeantworteteFrage&) {
                    // a question for a number: the run stops there
                }
                // Other error boxes, caused by the sample data or the options, are ignored. Only
                // undeclared reads count here.
                for (const auto& m : fragen.Fehler)
                    if (m.find("nicht deklariert") != std::string::npos) meldungen.insert(m);
            }
            for (const auto& m : meldungen) Luecke(*v, "liest ein Feld, das es nicht deklariert: " + m);
        }
        Pruefen();
    }
};

}  // namespace vek

// Creates the application and runs the private slots in declaration order.
QTEST_MAIN(vek::VerzeichnisTest)
#include "verzeichnis.moc"
