// The two randomization dialogs opened from the main window and computed end to end (counts as
// tests/kern/verfahren/zwei_stichproben pins them against R), the options page of the unpaired one,
// and the question window "Anzahl der Permutationen".
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "dialog_oeffnen.h"
#include "gui/app/hauptfenster.h"
#include "gui/rahmen/anzahlfrage.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/meldungen.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"
#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"
#include "naechster_dialog.h"

namespace vek {

// The two samples are shared by the unpaired and paired slots, and each slot opens its own dialog
// from a fresh main window.
class RandomisierungTest : public QObject {
    Q_OBJECT

    static void Waehlen(Testdialog* d, const char* gruppe, int eintrag) {
        d->findChild<QGroupBox*>(gruppe)->findChildren<QRadioButton*>().at(eintrag)->click();
    }

    // x has 7 values and y has 8, so the exact unpaired mean test splits the 15 values into groups
    // of 7 and 8 in C(15, 7) = 6435 ways, the count the report shows.
    const QStringList x{"1,83", "0,5", "1,62", "2,48", "1,68", "1,88", "1,55"};
    const QStringList y{"0,878", "0,647", "0,598", "2,05", "1,06", "1,29", "1,06", "3,14"};

private slots:
    // The same reset as in the other test classes: defaults before every slot.
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
    }

    void UngepaartOptionenUndRechnen() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d =
            DialogOeffnen(f, "Random_UBtn", "Randomisierungstest für ungepaarte Stichproben");
        QVERIFY(d);
        auto* normal = d->findChild<QCheckBox*>("Normal");
        auto* label = d->findChild<QLabel*>("Label1");
        auto* option2 = d->findChild<QLineEdit*>("option2");
        QVERIFY(normal && label && option2);
        // Shown with the mean placement: the prerequisite ticked but unusable.
        QVERIFY(normal->isChecked());
        QVERIFY(!normal->isEnabled() && !label->isEnabled() && !option2->isEnabled());
        // The level field already holds 0,1 while it is disabled.
        QCOMPARE(option2->text(), QString("0,1"));
        // Entry 3 of "Test" enables the prerequisite box, its label and its level field together.
        Waehlen(d, "Test", 3);
        QVERIFY(normal->isEnabled() && label->isEnabled() && option2->isEnabled());
        // Unticking the prerequisite disables only the level field; clearing the field and then
        // ticking again shows that the dialog refills an empty field with 0,1.
        normal->click();
        QVERIFY(!option2->isEnabled());
        option2->clear();
        normal->click();
        QVERIFY(option2->isEnabled());
        QCOMPARE(option2->text(), QString("0,1"));
        // Entry 5 disables the prerequisite controls again.
        Waehlen(d, "Test", 5);
        QVERIFY(!normal->isEnabled() && !option2->isEnabled());

        // The mean, exact: 2843 of 6435 splits.
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"ok"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        SpalteFuellen(d, 0, x);
        SpalteFuellen(d, 1, y);
        Waehlen(d, "Test", 0);
        normal->click();
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{1});
        QVERIFY(fragen->Protokoll()[0].anzahl);
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        // 2843 / 6435 = 0,441803, which is the p printed in the next line.
        QVERIFY(d->Berichtszeilen().contains(
            "     Ein mindestens so großer Unterschied ergibt sich in 2843 von 6435 Permutationen."));
        QVERIFY(d->Berichtszeilen().contains(
            "     Daraus ergibt sich eine zweiseitige Irrtumswahrscheinlichkeit von p = 0,441803"));
        delete d.data();
    }

    void GepaartRechnen() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d =
            DialogOeffnen(f, "Random_ABtn", "Randomisierungstest für gepaarte Stichproben");
        QVERIFY(d);
        // "abbrechen" turns down the count question of the first click, and "ok" answers the one
        // of the second click.
        auto antworten = std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"abbrechen", "ok"});
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        SpalteFuellen(d, 0, x);
        // Pairing x with the first seven y values gives 7 pairs and 2^7 = 128 sign permutations,
        // the number the question names.
        SpalteFuellen(d, 1, QStringList(y.begin(), y.begin() + 7));
        d->RechnenBtnClick();
        // Back from the question: the dialog stays on its page.
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteDaten});
        d->RechnenBtnClick();
        QCOMPARE(fragen->Protokoll().size(), std::size_t{2});
        // The logged question uses "\n\r" pairs as line breaks, whereas the count window's text
        // field checked in AnzahlFrageFenster holds plain "\n" breaks.
        QCOMPARE(fragen->Protokoll()[1].text, std::string("Insgesamt sind 128 Permutationen möglich.\n\r\n\r"
                                                          "Wieviele Permutationen sollen durchgeführt werden "
                                                          "(1-128)?"));
        QCOMPARE(d->Seiten()->currentIndex(), int{SeiteErgebnis});
        QVERIFY(
            d->Berichtszeilen().contains("Exakter Permutationstest auf Unterschiede in der zentralen Lage:"));
        delete d.data();
    }

    // A long exact run (variance at 16 + 17 values: 1.17e9 splits, seconds) cancelled by the user
    // from the progress bar: the early-stop lines, the grid intact, the window computes again.
    void LangeExakteRechnungAbbrechen() {
        TMainForm f;
        f.show();
        QPointer<Testdialog> d =
            DialogOeffnen(f, "Random_UBtn", "Randomisierungstest für ungepaarte Stichproben");
        QVERIFY(d);
        QStringList a, b;
        // The values are fixed and have one decimal: a is 3 + (37·i mod 23)/10, so i = 1 gives 37
        // mod 23 = 14 and "4,4"; b uses 41·i mod 29, so i = 1 gives "5,2". With 16 and 17 values
        // there are C(33, 16) = 1166803110 splits.
        for (int i = 0; i < 16; ++i) a << QString::number(3 + (i * 37 % 23) / 10.0, 'f', 1).replace('.', ',');
        for (int i = 0; i < 17; ++i) b << QString::number(4 + (i * 41 % 29) / 10.0, 'f', 1).replace('.', ',');
        SpalteFuellen(d, 0, a);
        SpalteFuellen(d, 1, b);
        // Entry 3 enables the prerequisite box, which is still ticked from the start, so the click
        // unticks it.
        Waehlen(d, "Test", 3);
        d->findChild<QCheckBox*>("Normal")->click();
        // 1166803110 is every one of the C(33, 16) splits, so the requested run is the full exact
        // one.
        d->RueckfragenSetzen(
            std::make_unique<VorgegebeneAntworten>(std::vector<std::string>{"1166803110", "ok"}));
        bool balken = false;
        QTimer wache;
        // The timer can fire only while RechnenBtnClick keeps the event loop running; once the
        // progress bar is visible, it records that and clicks the cancel button.
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (!d->Fortschrittsbalken()->isVisible()) return;
            balken = true;
            QTest::mouseClick(d->AbbrechenKnopf(), Qt::LeftButton);
        });
        // The timer polls every 20 ms, which is well inside the seconds the full run would take.
        wache.start(20);
        d->RechnenBtnClick();
        // The timer stops as soon as the call returns, so no later tick clicks cancel during the
        // second computation.
        wache.stop();
        // On failure, the report lines are printed to show how far the run got.
        QVERIFY2(balken, qPrintable(d->Berichtszeilen().join('\n')));
        QVERIFY(!d->Rechnet());
        const QStringList zeilen = d->Berichtszeilen();
        QVERIFY2(zeilen.contains("Berechnung vom Benutzer abgebrochen."), qPrintable(zeilen.join('\n')));
        // Exactly one progress line is expected, whatever count was reached before the cancel.
        QVERIFY(zeilen
                    .filter(QRegularExpression("^Bislang wurden [0-9]+ von 1166803110 Permutationen "
                                               "durchgeführt\\.$"))
                    .size() == 1);
        // Column 2, row 16 still holds b's last value, so the cancelled run left the grid as it
        // was filled.
        QCOMPARE(d->Tabelle(0)->Daten().Zelle(2, 16), b[15].toStdString());

        // Again, now with the mean (fast): a whole report.
        Waehlen(d, "Test", 0);
        // A single p line shows that the second run produced a full report after the cancel.
        d->RechnenBtnClick();
        QVERIFY(d->Berichtszeilen()
                    .filter("Daraus ergibt sich eine zweiseitige Irrtumswahrscheinlichkeit")
                    .size() == 1);
        delete d.data();
    }

    void AnzahlFrageFenster() {
        // A question over 1024 possible permutations with default formats, asked without any
        // dialog behind it.
        const Anzahlfrage frage = AnzahlfrageStellen(1024, Formateinstellungen{});
        VorgegebeneAntworten warnungen;
        // The window writes its warnings to the given answer log, so the too-large warning can be
        // counted afterwards.
        TAnzahlFrage fenster(frage, warnungen);
        QVERIFY(ImNaechstenDialog<TAnzahlFrage>(
            [&] { fenster.exec(); },
            [&](TAnzahlFrage* a) {
                QCOMPARE(a->windowTitle(), QString("Anzahl der Permutationen"));
                QCOMPARE(a->findChild<QPlainTextEdit*>("erg")->toPlainText(),
                         QString("Insgesamt sind 1024 Permutationen möglich.\n\n"
                                 "Wieviele Permutationen sollen durchgeführt "
                                 "werden (1-1024)?"));
                auto* pz = a->findChild<QLineEdit*>("pz");
                // The entry starts at the maximum, 1024.
                QCOMPARE(pz->text(), QString("1024"));
                // Too large: the warning, and the window stays.
                pz->setText("1025");
                // 1025 is one above the maximum, so OK gives a warning and the window stays open.
                a->OKBtnClick();
                QVERIFY(a->isVisible());
                pz->setText("500");
                a->OKBtnClick();
            }));
        // Only the second OK, with a valid entry, accepts the window, and Eingabe() returns the
        // entry as typed.
        QCOMPARE(fenster.result(), int{QDialog::Accepted});
        QCOMPARE(fenster.Eingabe(), QString("500"));
        // There is exactly one warning, from the rejected 1025, and its text names the maximum.
        QCOMPARE(warnungen.Protokoll().size(), std::size_t{1});
        QCOMPARE(warnungen.Protokoll()[0].text,
                 std::string("Die eingegebene Zahl ist zu groß!\n\r     (maximal 1024)"));

        // Through the program's message boxes: OK hands back the entry, "&Zurück" nothing.
        Meldungsfenster meldungen;
        // Reused for both calls; each call's result overwrites it, so the second call must return
        // nullopt for the last check to pass.
        std::optional<std::string> antwort;
        QVERIFY(ImNaechstenDialog<TAnzahlFrage>(
            [&] { antwort = meldungen.AnzahlPermutationen(frage); },
            [](TAnzahlFrage* a) { a->findChild<QPushButton*>("OKBtn")->click(); }));
        // OK without editing returns the prefilled maximum.
        QCOMPARE(antwort, std::optional<std::string>("1024"));
        QVERIFY(ImNaechstenDialog<TAnzahlFrage>(
            [&] { antwort = meldungen.AnzahlPermutationen(frage); },
            [](TAnzahlFrage* a) { a->findChild<QPushButton*>("CancelBtn")->click(); }));
        QCOMPARE(antwort, std::nullopt);
    }
};

}  // namespace vek

// QTEST_MAIN supplies main() and runs every private slot of RandomisierungTest.
QTEST_MAIN(vek::RandomisierungTest)
#include "randomisierung.moc"
