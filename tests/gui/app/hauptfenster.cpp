// The main window: start state, hovering categories, Esc and free-area click, the close question,
// the menu "Test", every procedure reachable.
#include "gui/app/hauptfenster.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include "gui/dialoge/dialogfabrik.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/hilfe.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"
#include "naechster_dialog.h"

namespace vek {

// Every slot builds its own TMainForm on the stack. The Zustand() settings they touch, such as
// Startdatei, are shared by the whole program, so the slots that use Startdatei set it before
// building the window.
class HauptfensterTest : public QObject {
    Q_OBJECT

    // The test dialog `oeffnen` opens: the one top-level Testdialog that was not there before.
    static Testdialog* NeuerTestdialog(const std::function<void()>& oeffnen) {
        // Takes a snapshot of the top-level widgets before the call. Test dialogs left over from
        // earlier slots are then not mistaken for the new one. If no new Testdialog appears, the
        // result is nullptr, which every caller checks.
        QSet<QWidget*> vorher;
        for (QWidget* w : QApplication::topLevelWidgets()) vorher.insert(w);
        oeffnen();
        // If the call opens several new Testdialogs, the first one in topLevelWidgets() order is
        // returned.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<Testdialog*>(w); t && !vorher.contains(w)) return t;
        return nullptr;
    }

    // Names of the procedure buttons (and Pfeil/Image1) that are visible now.
    static QSet<QString> Sichtbar(TMainForm& f) {
        QSet<QString> namen;
        // Category buttons (BitBtn…) and headings (Label…) are left out, so the set holds only the
        // widgets that hovering shows or hides. Startzustand counts the excluded ones separately.
        for (auto* w : f.centralWidget()->findChildren<QWidget*>())
            if (w->isVisible() && !w->objectName().startsWith("BitBtn") &&
                !w->objectName().startsWith("Label"))
                namen.insert(w->objectName());
        return namen;
    }
    // Precondition: the name exists. The result is used without a null check.
    static QPushButton* Knopf(TMainForm& f, const QString& name) { return f.findChild<QPushButton*>(name); }
    static QColor Textfarbe(QPushButton* k) { return k->palette().color(QPalette::ButtonText); }

private slots:
    void Startzustand() {
        TMainForm f;
        f.show();
        // The height and position checks need the window laid out and shown, not just marked
        // visible.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(Sichtbar(f), QSet<QString>{"Image1"});
        int kategorien = 0, ueberschriften = 0;
        for (auto* w : f.centralWidget()->findChildren<QWidget*>()) {
            kategorien += w->isVisible() && w->objectName().startsWith("BitBtn");
            ueberschriften += w->isVisible() && w->objectName().startsWith("Label");
        }
        QCOMPARE(kategorien, 11);
        QCOMPARE(ueberschriften, 4);
        // The newline in the caption puts it on two lines.
        QCOMPARE(Knopf(f, "ttest_UBtn")->text(), QString("t-Test\nfür ungepaarte Stichproben"));
        QCOMPARE(Knopf(f, "RegverglBtn")->text(), QString("Vergleich von zwei\nlinearen Regressionen"));
        QVERIFY(Knopf(f, "RegverglBtn")->height() > Knopf(f, "GMRBtn")->height());
    }

    // Each step is a category to hover, "Esc" for the Escape key, or "Klick" for a click on free
    // space. The expected set is what is visible after the last step. In "dann Regression",
    // hovering BitBtn11 after BitBtn6 leaves only BitBtn11's procedures. In "zweimal dieselbe",
    // hovering twice does not switch the category off.
    void Schweben_data() {
        QTest::addColumn<QStringList>("schritte");  // category names, "Esc" or "Klick"
        QTest::addColumn<QSet<QString>>("erwartet");
        QTest::newRow("2 ungepaarte")
            << QStringList{"BitBtn6"}
            << QSet<QString>{"Pfeil",    "ExaktFisherBtn", "MehrfelderBtn", "RobRangBtn",
                             "UtestBtn", "Random_UBtn",    "ttest_UBtn"};
        QTest::newRow("dann Regression")
            << QStringList{"BitBtn6", "BitBtn11"}
            << QSet<QString>{"Pfeil", "RegressionBtn", "RegverglBtn", "GMRBtn", "MedianRegBtn"};
        QTest::newRow("zweimal dieselbe")
            << QStringList{"BitBtn1", "BitBtn1"} << QSet<QString>{"Pfeil", "KennwerteBtn", "DiagrammBtn"};
        QTest::newRow("Esc") << QStringList{"BitBtn4", "Esc"} << QSet<QString>{"Image1"};
        QTest::newRow("Klick auf freie Flaeche")
            << QStringList{"BitBtn9", "Klick"} << QSet<QString>{"Image1"};
        // After Esc has reset the window, hovering must still work. Only BitBtn5's procedure
        // shows.
        QTest::newRow("nach Esc wieder")
            << QStringList{"BitBtn4", "Esc", "BitBtn5"} << QSet<QString>{"Pfeil", "ProzentBtn"};
    }

    void Schweben() {
        QFETCH(QStringList, schritte);
        QFETCH(QSet<QString>, erwartet);
        TMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The highlight colour is read from the window palette. The loop at the end expects it on
        // the marked category and black on all the others.
        const QColor markiert = f.palette().color(QPalette::Highlight);
        for (const auto& s : schritte) {
            if (s == "Esc") {
                QTest::keyClick(&f, Qt::Key_Escape);
            } else if (s == "Klick") {
                // The point (240, 430) must lie on free space in the central widget, not on any
                // button. If the layout changes, this point must stay free.
                QTest::mouseClick(f.centralWidget(), Qt::LeftButton, {}, QPoint(240, 430));
            } else {
                QTest::mouseMove(Knopf(f, s));
                // Each hover is checked at once: the hovered button becomes the marked category,
                // and the arrow sits one pixel below its top edge.
                QCOMPARE(f.MarkierteKategorie(), Knopf(f, s));
                QCOMPARE(f.findChild<QLabel*>("Pfeil")->y(), Knopf(f, s)->y() + 1);
            }
        }
        QCOMPARE(Sichtbar(f), erwartet);
        // Only the highlighted category shows the highlight colour.
        for (auto* k : f.centralWidget()->findChildren<QPushButton*>())
            if (k->objectName().startsWith("BitBtn"))
                QCOMPARE(Textfarbe(k), k == f.MarkierteKategorie() ? markiert : QColor(Qt::black));
    }

    // SchliessenFragen is replaced by a lambda that records the question text and returns
    // `antwort`, so no real box opens. `antwort` is read on each call, which lets the same lambda
    // answer no first and yes later.
    void SchliessenMitOffenenTestfenstern() {
        TMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList gefragt;
        bool antwort = false;
        f.SchliessenFragen = [&](const std::string& text) {
            gefragt << QString::fromStdString(text);
            return antwort;
        };
        // QPointer turns to null when its widget is deleted. This is how the test sees that
        // closing the main window destroyed `eins`.
        QPointer<QWidget> eins = new QWidget, zwei = new QWidget;
        eins->show();
        zwei->show();
        f.TestdialogAufnehmen(eins);
        f.TestdialogAufnehmen(zwei);
        delete zwei.data();  // closed by the user: no longer counts

        // With the answer false, close() refuses. The main window and the registered `eins` both
        // stay open.
        QVERIFY(!f.close());  // Cancel keeps everything
        QCOMPARE(gefragt, QStringList{"Es sind noch Fenster mit Testverfahren geöffnet!\n\r"
                                      "Diese werden beim Beenden des Hauptprogramms geschlossen"});
        QVERIFY(f.isVisible());
        QVERIFY(eins && eins->isVisible());

        // With the answer true, close() succeeds, deletes `eins` and emits Beendet exactly once.
        antwort = true;
        QSignalSpy beendet(&f, &TMainForm::Beendet);
        QVERIFY(f.close());
        QVERIFY(eins.isNull());
        QCOMPARE(beendet.count(), 1);

        gefragt.clear();
        // A second window with no registered dialogs shares the recording lambda. An empty
        // `gefragt` afterwards proves it closed without asking.
        TMainForm leer;
        leer.SchliessenFragen = f.SchliessenFragen;
        leer.show();
        QVERIFY(leer.close());
        QVERIFY(gefragt.isEmpty());
    }

    // F1 and the menu items reach the help window at the page of their context number.
    void Hilfe() {
        TMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Returns the source of the first visible help window's browser, or an empty string when
        // no help window is visible.
        auto seite = [] {
            for (auto* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Hilfefenster" && w->isVisible())
                    return w->findChild<QTextBrowser*>("Seite")->source().toString();
            return QString();
        };
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(seite(), QString("hauptfenster.html"));
        for (auto* a : f.menuBar()->findChild<QMenu*>("Hilfe")->actions())
            if (a->text() == "Glossar") a->trigger();
        QCOMPARE(seite(), QString("glossar.html"));
        HilfeKontext(12345);  // unknown numbers show the contents page
        QCOMPARE(seite(), QString("index.html"));

        // "Hilfe Index" also after the window was closed (Esc closes it): it opens on the index.
        QWidget* hilfe = nullptr;
        // Keeps the last top-level widget named Hilfefenster. The window stays alive after Esc, so
        // it can be found here and checked again.
        for (auto* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Hilfefenster") hilfe = w;
        QVERIFY(hilfe);
        // Context 43 shows a page before Esc hides the window. The contents check below expects
        // that page, normalverteilung.html#grafik, to be marked after "Hilfe Index" reopens the
        // window.
        HilfeKontext(43);
        QTest::keyClick(hilfe, Qt::Key_Escape);
        QVERIFY(!hilfe->isVisible());
        for (auto* a : f.menuBar()->findChild<QMenu*>("Hilfe")->actions())
            if (a->text() == "Hilfe Index") a->trigger();
        QVERIFY(hilfe->isVisible());
        // After "Hilfe Index", the tab widget must be on its second tab (index 1).
        QCOMPARE(hilfe->findChild<QTabWidget*>("Reiter")->currentIndex(), 1);
        // The contents mark the page shown, also when the index or a context number showed it.
        auto* inhalt = hilfe->findChild<QTreeWidget*>("Inhalt");
        QCOMPARE(inhalt->currentItem()->data(0, Qt::UserRole).toString(),
                 QString("normalverteilung.html#grafik"));
        // Context 3 must select exactly one contents entry, "Das Hauptfenster".
        HilfeKontext(3);
        QCOMPARE(inhalt->selectedItems().size(), 1);
        QCOMPARE(inhalt->selectedItems()[0]->text(0), QString("Das Hauptfenster"));
        // A keyword of several pages is listed once, its pages beneath it.
        auto* stichwoerter = hilfe->findChild<QTreeWidget*>("Stichwoerter");
        // Exactly one top-level entry for "Schiefe", with its two pages as children.
        const auto schiefe = stichwoerter->findItems("Schiefe", Qt::MatchExactly);
        QCOMPARE(schiefe.size(), 1);
        QCOMPARE(schiefe[0]->childCount(), 2);
        HilfeBeenden();
    }

    void MenueTest() {
        // The window is never shown, because only the menu structure is read.
        TMainForm f;
        auto* test = f.menuBar()->findChild<QMenu*>("Test");
        QVERIFY(test);
        QStringList texte, klassen;
        int trenner = 0;
        // There must be exactly one separator, and it must come after 16 entries. With 31 entries
        // this gives columns of 16 and 15, so texte[16] is the first entry of the second column.
        for (auto* a : test->actions()) {
            if (a->isSeparator()) {
                ++trenner;
                QCOMPARE(texte.size(), 16);  // the second column starts after "Lineare Regression"
                continue;
            }
            texte << a->text();
            // The action data holds the procedure class name that DialogVerfuegbar checks. Similar
            // texts map to different classes, e.g. Wilcoxon_2 and Wilcoxon_1.
            klassen << a->data().toString();
        }
        QCOMPARE(trenner, 1);
        QCOMPARE(texte.size(), 31);
        QCOMPARE(texte.first(), QString("ANOVA für gepaarte Stichproben"));
        QCOMPARE(texte[16], QString("Lineare Regression: Vergleich"));
        QCOMPARE(klassen[texte.indexOf("Wilcoxon-Test")], QString("Wilcoxon_2"));
        QCOMPARE(klassen[texte.indexOf("Wilcoxon-Test für eine Stichprobe")], QString("Wilcoxon_1"));
        QCOMPARE(klassen[texte.indexOf("Mehrfeldertafel")], QString("MeFeld"));
    }

    // Every procedure is reachable: each button and each "Test" entry is enabled and has its dialog.
    void AlleVerfahrenVerfuegbar() {
        TMainForm f;
        int knoepfe = 0;
        // Only buttons with a "verfahren" property count as procedure buttons; 32 are expected.
        // The failure message names the class that failed.
        for (auto* k : f.findChildren<QPushButton*>()) {
            const QString klasse = k->property("verfahren").toString();
            if (klasse.isEmpty()) continue;
            ++knoepfe;
            QVERIFY2(k->isEnabled() && DialogVerfuegbar(klasse.toStdString()), qPrintable(klasse));
        }
        QCOMPARE(knoepfe, 32);
        // Menu entries are checked the same way, using the class in their action data.
        for (auto* a : f.menuBar()->findChild<QMenu*>("Test")->actions()) {
            if (a->isSeparator()) continue;
            QVERIFY2(a->isEnabled() && DialogVerfuegbar(a->data().toString().toStdString()),
                     qPrintable(a->text()));
        }
    }

    // `vek DATEI.vek`: the status bar names the file until the next test dialog loads it into its
    // first grid; the dialog after that starts empty.
    void StartdateiInsNaechsteTestfenster() {
        // Set before the window is built, which is when the status line is expected to name the
        // file.
        Zustand().Startdatei = QString(VEK_SHARE_DIR) + "/beispiele/Lichtgeschwindigkeit.vek";
        TMainForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* zeile = f.findChild<QLabel*>("Startdatei");
        QVERIFY(zeile && zeile->isVisible());
        QCOMPARE(zeile->text(), QString("Datei „Lichtgeschwindigkeit.vek“ wird in das nächste Testfenster geladen."));

        // The first dialog takes the file into its first grid (cell (1,1) = 850, cell (1,20) =
        // 960). After that, Startdatei is cleared and the status line hidden.
        auto* erster = NeuerTestdialog([&] { f.Oeffnen("T_Test_1"); });
        QVERIFY(erster);
        QCOMPARE(QString::fromStdString(erster->Tabelle(0)->Daten().Zelle(1, 1)), QString("850"));
        QCOMPARE(QString::fromStdString(erster->Tabelle(0)->Daten().Zelle(1, 20)), QString("960"));
        QVERIFY(Zustand().Startdatei.isEmpty());
        QVERIFY(!zeile->isVisible());

        auto* zweiter = NeuerTestdialog([&] { f.Oeffnen("T_Test_1"); });
        QVERIFY(zweiter && zweiter != erster);
        QVERIFY(zweiter->Tabelle(0)->Daten().Leer());
        // The test dialogs are top-level windows with no parent here, so the test deletes them
        // itself.
        delete erster;
        delete zweiter;
    }

    // A file that cannot be read: the box of "Daten laden", the grid stays empty.
    void StartdateiNichtLesbar() {
        // A file that does not exist. Zustand().Startdatei is shared, so it is set before the
        // window is built.
        Zustand().Startdatei = QString(VEK_SHARE_DIR) + "/beispiele/fehlt.vek";
        TMainForm f;
        f.show();
        Testdialog* dialog = nullptr;
        QString text;
        // The first lambda opens the dialog. The second handles the next QMessageBox that appears:
        // it records the text and accepts the box so the modal loop returns.
        QVERIFY(ImNaechstenDialog<QMessageBox>([&] { dialog = NeuerTestdialog([&] { f.Oeffnen("Normvert"); }); },
                                               [&](QMessageBox* box) {
                                                   text = box->text();
                                                   box->accept();
                                               }));
        QCOMPARE(text, QString("Dateifehler!"));
        QVERIFY(dialog && dialog->Tabelle(0)->Daten().Leer());
        delete dialog;
    }

};

}  // namespace vek

QTEST_MAIN(vek::HauptfensterTest)
#include "hauptfenster.moc"
