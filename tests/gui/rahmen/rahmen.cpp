// The test dialog frame with a small procedure: computing end to end, greying, the error box of a
// numerical failure, the close question, saving the report, the window keys.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"
#include "kern/fehler.h"

using namespace vek;

namespace {

// The lambda in Probe captures nothing, so it stores its last input here for tests to inspect
// options and time after a run.
Eingabe letzteEingabe;
// Lets the captureless lambda of FeldNachDerRechnung build a Rechnung. It points at that test's
// local Verfahren and is set before the dialog computes.
const Verfahren* VerfahrenZumTest = nullptr;

// One column, one level field; "abbruch" in the first cell fails numerically.
Verfahren Probe() {
    Verfahren v;
    v.Name = "Probe";
    v.Fenstertitel = "Probeverfahren";
    Tabellenbeschreibung t;
    t.Spalten = 1;
    t.Zeilen = 50;
    t.Spaltenkoepfe = {"Stichprobe"};
    v.Tabellen = {t};
    Feldbeschreibung niveau;
    niveau.Name = "option1";
    niveau.Beschriftung = "Signifikanzniveau";
    niveau.Vorgabe = "0.05";
    v.Felder = {niveau};
    v.Hilfekontexte = {80, 81, 82};
    // Each run stores its input and throws Programmabbruch when cell (1, 1) reads "abbruch".
    // Otherwise it returns four lines, plus "weiter" when the single yes/no question is answered
    // yes.
    v.Rechnen = [](const Eingabe& e, Rueckfragen& fragen) {
        letzteEingabe = e;
        if (e.Tabellen[0].Zelle(1, 1) == "abbruch") throw Programmabbruch(Fehlernummer::GammaPArgument);
        Ergebnis r;
        // The level is the option field's text, so the default "0.05" reaches the report as
        // "0,05".
        r.Zeilen = {"######   Probeverfahren   ######", "", "Niveau " + e.Optionsfelder.Text("option1"),
                    "Größe " + e.Tabellen[0].Zelle(1, 1)};
        if (fragen.FrageJaNein("Weiter?\n\rWirklich?")) r.Zeilen.push_back("weiter");
        return r;
    };
    return v;
}

}  // namespace

// Each test gets a fresh Testdialog for the Probe procedure. Checks go through child widgets found
// by object name and through the scripted answers' log.
class RahmenTest : public QObject {
    Q_OBJECT
    Verfahren verfahren = Probe();
    // The QPointer turns null when the dialog destroys itself on close, which Schliessfrage waits
    // for. cleanup's delete on that null pointer then does nothing.
    QPointer<Testdialog> d;
    // Non-owning pointer: the answer object belongs to the dialog after RueckfragenSetzen and is
    // kept here only to read its Protokoll.
    VorgegebeneAntworten* fragen = nullptr;

    // Builds a scripted answer list, keeps a raw pointer to it and hands ownership to the dialog.
    void Antworten(std::vector<std::string> a) {
        auto f = std::make_unique<VorgegebeneAntworten>(std::move(a));
        fragen = f.get();
        d->RueckfragenSetzen(std::move(f));
    }
    Gitter* G() { return d->Tabelle(0); }
    // Writes through the model at index(0, 0), which is cell (1, 1), bypassing keyboard and
    // editor.
    void Zelle11(const QString& text) { G()->model()->setData(G()->model()->index(0, 0), text); }

private slots:
    // Zustand() is process-wide, so options and format are reset to defaults before every test.
    // The dialog gets an empty answer list and is exposed before any check runs.
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
        d = new Testdialog(verfahren);
        Antworten({});
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    void cleanup() { delete d; }

    // There are three tabs, with "Ergebnis" third, and & marks each button's mnemonic. Equal
    // minimum and maximum sizes mean a fixed-size window, and no parent makes it top level.
    void AufbauUndVorgaben() {
        QCOMPARE(d->windowTitle(), QStringLiteral("Probeverfahren"));
        QCOMPARE(d->Seiten()->count(), 3);
        QCOMPARE(d->Seiten()->tabText(2), QStringLiteral("Ergebnis"));
        QCOMPARE(d->findChild<QPushButton*>("FromClipboardBtn")->text(),
                 QStringLiteral("Von Clipboard &einfügen"));
        QCOMPARE(d->findChild<QPushButton*>("ClearBtn")->text(), QStringLiteral("Eingabematrix &löschen"));
        QCOMPARE(d->Seiten()->currentIndex(), int(SeiteDaten));
        QCOMPARE(d->minimumSize(), d->maximumSize());  // fixed size
        QVERIFY(!d->parentWidget());
    }

    // Fields with a group caption sit in its group box, neighbours with the same caption in the same
    // box; a radio group captioned like its box has no box of its own.
    void Feldgruppen() {
        using A = Feldbeschreibung::Art;
        // option1 has no group, and Normal and option2 share "Voraussetzungen". Anpass and Wahl
        // share "Berechnung"; Wahl, captioned like that box, puts its radio buttons straight into
        // it. Resi gets "Zusatzinformationen".
        Verfahren v = Probe();
        v.Felder = {
            {.Name = "option1", .Beschriftung = "Signifikanzniveau", .Vorgabe = "0.05"},
            {.Name = "Normal",
             .Typ = A::Haken,
             .Beschriftung = "  Normal",
             .Vorgabe = "an",
             .Gruppe = "Voraussetzungen"},
            {.Name = "option2", .Vorgabe = "0.1", .Freigabe = "Normal", .Gruppe = "Voraussetzungen"},
            {.Name = "Anpass", .Typ = A::Haken, .Beschriftung = "  Anpassen", .Gruppe = "Berechnung"},
            {.Name = "Wahl",
             .Typ = A::Auswahl,
             .Beschriftung = "Berechnung",
             .Eintraege = {"  eins", "  zwei"},
             .Vorgabe = "1",
             .Gruppe = "Berechnung"},
            {.Name = "Resi", .Typ = A::Haken, .Beschriftung = "  Residuen", .Gruppe = "Zusatzinformationen"}};
        // A local subclass that inherits the constructors and makes the protected Auswahlgruppe
        // callable. This dialog is never shown, only inspected.
        struct Offen : Testdialog {
            using Testdialog::Auswahlgruppe;
            using Testdialog::Testdialog;
        } g(v);
        QStringList titel;
        // Exactly three boxes, in the order their group names first occur in the field list.
        for (auto* box : g.Optionsseite()->findChildren<QGroupBox*>()) titel << box->title();
        QCOMPARE(titel, (QStringList{"Voraussetzungen", "Berechnung", "Zusatzinformationen"}));
        // Returns the named field's parent cast to a group box, or null when the parent is not
        // one.
        const auto box = [&](const char* feld) {
            return qobject_cast<QGroupBox*>(g.Optionsseite()->findChild<QWidget*>(feld)->parentWidget());
        };
        QCOMPARE(box("Normal")->title(), QStringLiteral("Voraussetzungen"));
        QCOMPARE(box("option2"), box("Normal"));
        QCOMPARE(box("Anpass")->title(), QStringLiteral("Berechnung"));
        QCOMPARE(box("Resi")->title(), QStringLiteral("Zusatzinformationen"));
        QVERIFY(!box("option1"));
        const auto knoepfe = box("Anpass")->findChildren<QRadioButton*>();
        QCOMPARE(knoepfe.size(), 2);
        knoepfe[0]->click();
        // A choice field's text is the 0-based index of its checked button. Clicking the first of
        // "  eins" and "  zwei" gives "0", though the default was "1".
        QCOMPARE(g.Optionsfelder().Text("Wahl"), std::string("0"));
        QCOMPARE(g.Auswahlgruppe("Wahl")->checkedId(), 0);
        QCOMPARE(g.Optionsfelder().Text("option2"), std::string("0,1"));  // shown with the locale's separator
    }

    // A computation that sets an option field anew: the dialog shows the new value.
    void FeldNachDerRechnung() {
        Verfahren v = Probe();
        v.Felder.push_back({.Name = "Wahl",
                            .Typ = Feldbeschreibung::Art::Auswahl,
                            .Beschriftung = "Wahl",
                            .Eintraege = {"  eins", "  zwei"},
                            .Vorgabe = "1"});
        // The lambda captures nothing; it reaches v through VerfahrenZumTest, which is set just
        // below, before the click.
        v.Rechnen = [](const Eingabe& e, Rueckfragen& fragen) {
            Rechnung r(e, fragen, *VerfahrenZumTest);
            r.FeldSetzen("Wahl", "0");
            r.FeldSetzen("option1", "0,1");
            return r.Ende();
        };
        VerfahrenZumTest = &v;
        Testdialog g(v);
        g.RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{}));
        g.Tabelle(0)->model()->setData(g.Tabelle(0)->model()->index(0, 0), QStringLiteral("3"));
        g.findChild<QPushButton*>("RechnenBtn")->click();
        // QTRY_COMPARE keeps processing events until the value matches or its timeout expires, so
        // the check also holds if the dialog applies the fields later.
        QTRY_COMPARE(g.Optionsfelder().Text("Wahl"), std::string("0"));
        QCOMPARE(g.Optionsfelder().Text("option1"), std::string("0,1"));
    }

    // With "3" in the cell and "ja" for the one question, the report has five lines: the title, an
    // empty line, "Niveau 0,05", "Größe 3" and "weiter". The dialog then switches to the result
    // page.
    void RechnenEndeZuEnde() {
        Zelle11(QStringLiteral("3"));
        Antworten({"ja", "nein"});
        QTest::mouseClick(d->findChild<QPushButton*>("RechnenBtn"), Qt::LeftButton);
        QCOMPARE(d->Bericht()->toPlainText(),
                 QStringLiteral("######   Probeverfahren   ######\n\nNiveau 0,05\nGröße 3\nweiter"));
        QCOMPARE(d->Seiten()->currentIndex(), int(SeiteErgebnis));
        // The input carries the current global options and a non-null Zeit.
        QCOMPARE(letzteEingabe.Optionen, Zustand().Optionen);
        QVERIFY(letzteEingabe.Zeit != nullptr);
        QCOMPARE(fragen->Protokoll().size(), std::size_t(1));
        QCOMPARE(fragen->Protokoll()[0].knoepfe, Knoepfe::JaNein);
        QVERIFY(!d->ErgebnisVergraut());

        // Typing in the report greys it; Ctrl alone with a letter does not.
        QTest::keyClick(d->Bericht(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!d->ErgebnisVergraut());
        QTest::keyClick(d->Bericht(), Qt::Key_X);
        QVERIFY(d->ErgebnisVergraut());
        // Greyed means the report's Base color equals the dialog's Dark color.
        QCOMPARE(d->Bericht()->palette().color(QPalette::Base), d->palette().color(QPalette::Dark));
        // Computing again through RechnenBtn2 removes the grey and restores the base color.
        QTest::mouseClick(d->findChild<QPushButton*>("RechnenBtn2"), Qt::LeftButton);
        QVERIFY(!d->ErgebnisVergraut());
        QVERIFY(d->Bericht()->palette().color(QPalette::Base) != d->palette().color(QPalette::Dark));

        // Emptying cells of the grid greys the report too.
        d->Seiten()->setCurrentIndex(SeiteDaten);
        G()->setFocus();
        // Delete empties the current cell (1, 1), which still held "3".
        QTest::keyClick(G(), Qt::Key_Delete);
        QVERIFY(d->ErgebnisVergraut());
        QCOMPARE(G()->Daten().Zelle(1, 1), std::string());
    }

    // The thrown Programmabbruch becomes one logged error message. The dialog stays open, and no
    // override cursor is left set.
    void ProgrammabbruchBeendetNurDieRechnung() {
        Zelle11(QStringLiteral("abbruch"));
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t(1));
        QCOMPARE(fragen->Protokoll()[0].art, Meldungsart::Fehler);
        QCOMPARE(fragen->Protokoll()[0].text, std::string("Fehler 7! Berechnung abgebrochen!"));
        QVERIFY(d->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);  // hourglass restored
        // The next computation runs normally.
        Zelle11(QStringLiteral("1"));
        // With "1" and the answer "nein", the report has four lines, because "weiter" is added
        // only on yes.
        Antworten({"nein"});
        d->RechnenBtnClick();
        QCOMPARE(d->Bericht()->document()->blockCount(), 4);
    }

    // With warnings on and data present, the dialog asks once and closes only on "ok". With
    // warnings off, or with an empty grid, it closes without asking.
    void Schliessfrage_data() {
        QTest::addColumn<bool>("warnungen");
        QTest::addColumn<QString>("daten");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<int>("fragen");
        QTest::newRow("Daten, OK") << true << "1"
                                   << "ok" << true << 1;
        QTest::newRow("Daten, Abbrechen") << true << "1"
                                          << "abbrechen" << false << 1;
        QTest::newRow("Warnungen aus") << false << "1"
                                       << "" << true << 0;
        QTest::newRow("leer") << true << ""
                              << "" << true << 0;
    }
    void Schliessfrage() {
        QFETCH(bool, warnungen);
        QFETCH(QString, daten);
        QFETCH(QString, antwort);
        Zustand().Optionen.ZeigeWarnungen = warnungen;
        Zelle11(daten);
        Antworten(antwort.isEmpty() ? std::vector<std::string>{}
                                    : std::vector<std::string>{antwort.toStdString()});
        auto* f = fragen;
        QTest::keyClick(G(), Qt::Key_Escape);  // Esc presses "&Zurück"
        QTEST(int(f->Protokoll().size()), "fragen");
        QFETCH(bool, geschlossen);
        QCOMPARE(d->isVisible(), !geschlossen);
        // Destruction is deferred, so QTRY_VERIFY processes events until the QPointer turns null.
        if (geschlossen) QTRY_VERIFY(d.isNull());  // destroyed when it closes
    }

    // The old, longer file must be replaced completely, so the expected bytes contain none of its
    // content. Each non-ASCII character becomes one byte, and every line, including the empty one
    // and the last, ends in CRLF.
    void BerichtSpeichernWindows1252CrLf() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("bericht.txt"));
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alter, längerer Inhalt, der ersetzt wird");
        alt.close();
        d->Bericht()->setPlainText(QStringLiteral("Größe µ\n\nEnde"));
        QVERIFY(d->ErgebnisSpeichern(pfad));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Gr\xf6\xdf"
                                         "e \xb5\r\n\r\nEnde\r\n"));
        // An unwritable place: an error box, no success.
        QVERIFY(!d->ErgebnisSpeichern(ordner.filePath(QStringLiteral("fehlt/bericht.txt"))));
        // The missing folder makes saving fail, and the failure is reported through the scripted
        // answers as an error message.
        QCOMPARE(fragen->Protokoll().back().art, Meldungsart::Fehler);
    }

    // Ctrl+V on the grid pastes "1" and "2" into column 1 and selects them. After the clipboard is
    // cleared, Ctrl+C puts the same CRLF text back.
    void FenstertastenUndLeeren() {
        QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n"));
        G()->setFocus();
        QTest::keyClick(G(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(G()->Daten().Zelle(1, 2), std::string("2"));
        QCOMPARE(G()->Auswahl(), (Zellbereich{1, 1, 1, 2}));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(G(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\r\n2\r\n"));
        // Clearing asks with warnings on; OK empties and resets the grid.
        Antworten({"ok"});
        G()->AuswahlSetzen({1, 2, 1, 2}, {1, 2});
        // The defaults set in init leave warnings on, so clearing asks once. The answer "ok"
        // empties the grid and returns the selection and anchor to (1, 1), though the cursor was
        // on (1, 2).
        QTest::mouseClick(d->findChild<QPushButton*>("ClearBtn"), Qt::LeftButton);
        QCOMPARE(fragen->Protokoll().size(), std::size_t(1));
        QVERIFY(G()->Daten().Leer());
        QCOMPARE(G()->Auswahl(), (Zellbereich{1, 1, 1, 1}));
        QCOMPARE(G()->Anker(), (Zelle{1, 1}));
        // Ctrl+C on "Ergebnis" copies the whole report.
        d->Bericht()->setPlainText(QStringLiteral("a\nb"));
        d->Seiten()->setCurrentIndex(SeiteErgebnis);
        d->Bericht()->setFocus();
        QTest::keyClick(d->Bericht(), Qt::Key_C, Qt::ControlModifier);
        // The report is copied as plain text with its bare "\n", unlike the grid's CRLF rows.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\nb"));
        // In the report only a plain Esc closes the window.
        QTest::keyClick(d->Bericht(), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(d->isVisible());
        QTest::keyClick(d->Bericht(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }
};

// Supplies main, which creates the application and runs each private slot with init and cleanup
// around it.
QTEST_MAIN(RahmenTest)
#include "rahmen.moc"
