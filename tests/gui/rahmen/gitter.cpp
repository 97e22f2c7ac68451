// The data grid: anchor and mode rules for key sequences and the mouse, clipboard round trips.
#include "gui/rahmen/gitter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "gui/rahmen/programmzustand.h"
#include "kern/eingabe/einfuegen.h"
#include "naechster_dialog.h"

using namespace vek;

// Registers Zelle and Zellbereich with Qt's meta-type system so they can serve as columns of the
// data-driven tests and be compared by QTEST.
Q_DECLARE_METATYPE(Zelle)
Q_DECLARE_METATYPE(Zellbereich)

namespace {

// One key press of a sequence. mod defaults to no modifier, so {Qt::Key_Down} is a plain press and
// {Qt::Key_Down, S} a Shift press.
struct Taste {
    Qt::Key key;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
};

// Three columns by 20 rows. The 20 is why a plain End lands on Zelle{3, 20} and why the second
// page step is capped at row 20.
Tabellenbeschreibung Form() {
    Tabellenbeschreibung f;
    f.Spalten = 3;
    f.Zeilen = 20;
    f.Spaltenkoepfe = {"Stichprobe 1", "Stichprobe 2", "Stichprobe 3"};
    return f;
}

}  // namespace
// This must sit at global scope, outside the anonymous namespace, because the macro specializes a
// Qt template. It makes vector<Taste> usable as the "tasten" column.
Q_DECLARE_METATYPE(std::vector<Taste>)

class GitterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Gitter> g;
    // Scripted answer source handed to the grid in init. It starts with no answers, and its
    // Protokoll records each message the grid raises, which is read back after a failed paste.
    VorgegebeneAntworten fragen;

    // Replaces the system clipboard text, then pastes it at the grid's current selection, so every
    // call overwrites whatever the clipboard held.
    void Fuellen(const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        g->Einfuegen();
    }

    // Typing as the user does: the first key opens the cell editor, the rest go to it.
    void Tippen(const char* text) {
        // The first key goes to the grid and opens the editor. Every later key goes to whichever
        // widget now has focus, which is that editor.
        QTest::keyClick(g.get(), text[0]);
        for (const char* c = text + 1; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    }

private slots:
    // Runs before every test and builds a fresh grid each time. The grid is shown and exposed so
    // that visualRect and key clicks hit a real window, and focused so keys reach it.
    void init() {
        Zustand().Optionen.ZeigeWarnungen = false;
        g = std::make_unique<Gitter>(Form());
        g->FragenSetzen(&fragen);
        g->resize(400, 300);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->setFocus();
    }
    void cleanup() { g.reset(); }

    // The row header is "Wert" plus a 1-based number, so model row 0 is "Wert 1". Column headers
    // come from Spaltenkoepfe. The context menu pads each name to one width before a tab and the
    // shortcut.
    void Beschriftungen() {
        QCOMPARE(g->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("Wert 1"));
        QCOMPARE(g->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Stichprobe 3"));
        QStringList texte;
        for (QAction* a : g->Kontextmenue()->actions()) texte << a->text();
        QCOMPARE(texte, (QStringList{
                            QStringLiteral("Einfügen    \tStrg+V"), QStringLiteral("Löschen     \tEntf"),
                            QStringLiteral("Kopieren    \tStrg+C"), QStringLiteral("Ausschneiden\tStrg+X")}));
    }

    // Cells are Zelle{column, row} and ranges are Zellbereich{left, top, right, bottom}, all
    // 1-based. Every sequence starts from (1, 1).
    void Tastenfolgen_data() {
        QTest::addColumn<std::vector<Taste>>("tasten");
        QTest::addColumn<Zelle>("anker");
        QTest::addColumn<bool>("markiermodus");
        QTest::addColumn<Zellbereich>("auswahl");
        QTest::addColumn<Zelle>("cursor");
        const auto S = Qt::ShiftModifier;
        // Data in (2,2)-(3,4) for the data corners.
        QTest::newRow("ab ab") << std::vector<Taste>{{Qt::Key_Down}, {Qt::Key_Down}} << Zelle{1, 3} << false
                               << Zellbereich{1, 3, 1, 3} << Zelle{1, 3};
        // With Shift the anchor stays at (1, 1) and only the cursor moves, so the selection grows
        // to (1,1)-(1,3).
        QTest::newRow("Shift+ab zweimal") << std::vector<Taste>{{Qt::Key_Down, S}, {Qt::Key_Down, S}}
                                          << Zelle{1, 1} << true << Zellbereich{1, 1, 1, 3} << Zelle{1, 3};
        // A plain arrow after a Shift selection drops marking mode. The cursor goes from (1, 2) to
        // (1, 3), and the anchor follows it.
        QTest::newRow("Shift+ab, ab verlässt Markiermodus")
            << std::vector<Taste>{{Qt::Key_Down, S}, {Qt::Key_Down}} << Zelle{1, 3} << false
            << Zellbereich{1, 3, 1, 3} << Zelle{1, 3};
        QTest::newRow("Shift+rechts, links")
            << std::vector<Taste>{{Qt::Key_Right, S}, {Qt::Key_Right, S}, {Qt::Key_Left}} << Zelle{2, 1}
            << false << Zellbereich{2, 1, 2, 1} << Zelle{2, 1};
        // Four Downs and two Rights reach (3, 5). Shift+Home then jumps the cursor to the data's
        // top-left corner (2, 2) while the anchor stays, selecting (2,2)-(3,5).
        QTest::newRow("Shift+Pos1 zur Datenecke")
            << std::vector<Taste>{{Qt::Key_Down},  {Qt::Key_Down},  {Qt::Key_Down},   {Qt::Key_Down},
                                  {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Home, S}}
            << Zelle{3, 5} << true << Zellbereich{2, 2, 3, 5} << Zelle{2, 2};
        // Shift+End jumps to the data's bottom-right corner (3, 4), not to the table's last cell.
        QTest::newRow("Shift+Ende zur Datenecke") << std::vector<Taste>{{Qt::Key_End, S}} << Zelle{1, 1}
                                                  << true << Zellbereich{1, 1, 3, 4} << Zelle{3, 4};
        // A plain Home after a selection goes to (1, 1), not to a data corner, and ends marking
        // mode.
        QTest::newRow("Pos1 nach Markierung")
            << std::vector<Taste>{{Qt::Key_End, S}, {Qt::Key_Home}} << Zelle{1, 1} << false
            << Zellbereich{1, 1, 1, 1} << Zelle{1, 1};
        // A plain End, by contrast, goes to the table's last cell (3, 20) whatever the data.
        QTest::newRow("Ende") << std::vector<Taste>{{Qt::Key_End}} << Zelle{3, 20} << false
                              << Zellbereich{3, 20, 3, 20} << Zelle{3, 20};
        QTest::newRow("auf in Zeile 1 bleibt") << std::vector<Taste>{{Qt::Key_Up}} << Zelle{1, 1} << false
                                               << Zellbereich{1, 1, 1, 1} << Zelle{1, 1};
        // Return moves one row down: Right reaches (2, 1), and Return lands on (2, 2).
        QTest::newRow("Enter") << std::vector<Taste>{{Qt::Key_Right}, {Qt::Key_Return}} << Zelle{2, 2}
                               << false << Zellbereich{2, 2, 2, 2} << Zelle{2, 2};
    }
    void Tastenfolgen() {
        QFETCH(std::vector<Taste>, tasten);
        // Pasted at (1, 1), the first line is empty. Each following line leaves column 1 empty and
        // puts "x" into columns 2 and 3, filling rows 2 to 4.
        Fuellen("\r\n\tx\tx\r\n\tx\tx\r\n\tx\tx");
        // The pasted data must stay, because the corner rows depend on it. The expected values
        // assume the sequence then starts at (1, 1).
        g->Zuruecksetzen();
        for (const Taste& t : tasten) QTest::keyClick(g.get(), t.key, t.mod);
        QTEST(g->Anker(), "anker");
        QTEST(g->Markiermodus(), "markiermodus");
        QTEST(g->Auswahl(), "auswahl");
        QTEST(g->Cursor(), "cursor");
    }

    // A page is one row fewer than the visible rows. With 10 visible rows, PageDown moves the
    // anchor from row 1 to row 10 and Shift+PageDown moves it to row 19; min caps this at 20 for
    // taller windows.
    void BlaetternVerschiebtAnkerUmEineSeite() {
        const int seite = g->SichtbareZeilen() - 1;
        // If the window showed only one row, seite would be 0 and the comparisons would prove
        // nothing.
        QVERIFY(seite >= 1);
        QTest::keyClick(g.get(), Qt::Key_PageDown);
        QCOMPARE(g->Anker(), (Zelle{1, 1 + seite}));
        QTest::keyClick(g.get(), Qt::Key_PageDown, Qt::ShiftModifier);
        QVERIFY(g->Markiermodus());
        QCOMPARE(g->Anker(), (Zelle{1, std::min(1 + 2 * seite, 20)}));
        // A plain PageUp leaves marking mode.
        QTest::keyClick(g.get(), Qt::Key_PageUp);
        QVERIFY(!g->Markiermodus());
    }

    // Shift+Down puts the cursor on (1, 2) in marking mode. Typing then edits that cell and leaves
    // marking mode, and Return stores "4,5" as typed and moves the cursor and anchor down to (1,
    // 3).
    void TippenBearbeitetEnterSchreibtUndGehtWeiter() {
        QTest::keyClick(g.get(), Qt::Key_Down, Qt::ShiftModifier);
        Tippen("4,5");
        QVERIFY(g->Bearbeitungsmodus());
        QVERIFY(g->Editiert());
        QVERIFY(!g->Markiermodus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!g->Editiert());
        QVERIFY(!g->Bearbeitungsmodus());
        QCOMPARE(g->Daten().Zelle(1, 2), std::string("4,5"));
        QCOMPARE(g->Cursor(), (Zelle{1, 3}));
        QCOMPARE(g->Anker(), (Zelle{1, 3}));
    }

    // After typing "ab" the caret is at the end, and Left moves it inside. The first Right only
    // brings it back to the end; the second Right, pressed at the end, commits "ab" and moves to
    // (2, 1).
    void RechtsAmTextendeVerlaesstDieZelle() {
        Tippen("ab");
        QVERIFY(g->Editiert());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // caret inside: stays
        QVERIFY(g->Editiert());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(!g->Editiert());
        QCOMPARE(g->Daten().Zelle(1, 1), std::string("ab"));
        QCOMPARE(g->Cursor(), (Zelle{2, 1}));
        QCOMPARE(g->Anker(), (Zelle{2, 1}));
    }

    // punkt turns a 1-based column and row into the pixel center of the 0-based model index. For
    // example, punkt(2, 3) is the center of index(2, 1).
    void Maus() {
        auto punkt = [this](int spalte, int zeile) {
            return g->visualRect(g->model()->index(zeile - 1, spalte - 1)).center();
        };
        // A plain left click sets the anchor to the clicked cell and starts editing it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, punkt(2, 3));
        QCOMPARE(g->Anker(), (Zelle{2, 3}));
        QVERIFY(g->Bearbeitungsmodus());
        // Shift+click extends the selection from the anchor (2, 3) to (3, 5).
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, punkt(3, 5));
        QVERIFY(g->Markiermodus());
        QCOMPARE(g->Auswahl(), (Zellbereich{2, 3, 3, 5}));
        // A right click inside the selection keeps it, outside makes it a single cell.
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, punkt(3, 4));
        QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, punkt(3, 4));
        QCOMPARE(g->Auswahl(), (Zellbereich{2, 3, 3, 5}));
        QTest::mousePress(g->viewport(), Qt::RightButton, {}, punkt(1, 1));
        QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, punkt(1, 1));
        QCOMPARE(g->Auswahl(), (Zellbereich{1, 1, 1, 1}));
        // A drag selects from the anchor.
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, punkt(1, 2));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, punkt(2, 4));
        // The press moved the anchor to (1, 2), so the release point (2, 4) closes the rectangle.
        QVERIFY(g->Markiermodus());
        QCOMPARE(g->Auswahl(), (Zellbereich{1, 2, 2, 4}));
    }

    // Pasting at (1, 1) fills a 2×2 block and selects it. Copying gives back the same text, with a
    // CRLF after every row including the last.
    void KopierenEinfuegenLoeschen() {
        Fuellen("1\t2\r\n3\t4\r\n");
        QCOMPARE(g->Auswahl(), (Zellbereich{1, 1, 2, 2}));
        QCOMPARE(g->Daten().Zelle(2, 2), std::string("4"));
        g->AuswahlKopieren();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t2\r\n3\t4\r\n"));
        // AuswahlSetzen takes the range and then the cursor cell: here column 2, rows 1 to 2, with
        // the cursor on (2, 1).
        g->AuswahlSetzen({2, 1, 2, 2}, {2, 1});
        // Cutting copies "2" and "4" as one-column rows, empties those cells and collapses the
        // selection to the range's first cell.
        g->Ausschneiden();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2\r\n4\r\n"));
        QCOMPARE(g->Daten().Zelle(2, 1), std::string());
        QCOMPARE(g->Auswahl(), (Zellbereich{2, 1, 2, 1}));
        // Select-all covers only the cells that still hold data. After the cut that is column 1,
        // rows 1-2, so the range is (1,1)-(1,2) rather than the whole 3×20 table.
        g->AllesMarkieren();
        QCOMPARE(g->Auswahl(), (Zellbereich{1, 1, 1, 2}));
        QCOMPARE(g->Anker(), (Zelle{1, 1}));
        // The clipboard without text: an error box, nothing written.
        QGuiApplication::clipboard()->clear();
        // With no text on the clipboard, Einfuegen returns false and the message goes through
        // fragen.
        QVERIFY(!g->Einfuegen());
        QCOMPARE(fragen.Protokoll().back().text, std::string("Clipboardinhalt nicht importfähig!"));
    }

    // Pasted beyond the edge: the information box says so, the cells inside are pasted as always.
    void GrossesGitterGrosserText() {
        // The text has 100000 rows of 16 fields, exceeding both the 15 columns and the 1000 rows.
        // Unlike g, this grid gets no FragenSetzen, and the test expects the note as a real
        // QMessageBox whose single button the handler clicks.
        Tabellenbeschreibung f;
        f.Spalten = 15;
        f.Zeilen = 1000;
        Gitter gross(f);
        gross.show();
        std::string text;
        for (int i = 0; i < 100000; ++i)
            text += "1,5\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\r\n";
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        bool eingefuegt = false;
        QVERIFY(ImNaechstenDialog<QMessageBox>(
            [&] { eingefuegt = gross.Einfuegen(); },
            [](QMessageBox* box) {
                QCOMPARE(box->icon(), QMessageBox::Information);
                QCOMPARE(box->text(), QStringLiteral("Die eingefügten Daten sind größer "
                                                     "als die Tabelle und werden "
                                                     "entsprechend beschnitten."));
                QCOMPARE(box->buttons().size(), 1);
                box->buttons().front()->click();
            }));
        QVERIFY(eingefuegt);
        QCOMPARE(gross.Auswahl(), (Zellbereich{1, 1, 15, 1000}));
        // The comma in "1,5" is kept as text. Row 1000, column 15 holds "15", so the 16th field of
        // each line and every row past 1000 are dropped.
        QCOMPARE(gross.Daten().Zelle(1, 1), std::string("1,5"));
        QCOMPARE(gross.Daten().Zelle(15, 1000), std::string("15"));
        gross.scrollToBottom();
        // A single value of 5 × 1024 × 1024 = 5242880 characters goes into the one selected cell.
        // The stored cell keeps every character, but the model's display data for index(2, 2),
        // which is cell (3, 3), stays under 5000 characters.
        QGuiApplication::clipboard()->setText(QString(5 * 1024 * 1024, QLatin1Char('9')));
        gross.AuswahlSetzen({3, 3, 3, 3}, {3, 3});
        QVERIFY(gross.Einfuegen());
        QCOMPARE(gross.Daten().Zelle(3, 3).size(), std::size_t(5 * 1024 * 1024));
        QVERIFY(gross.model()->data(gross.model()->index(2, 2)).toString().size() < 5000);
    }
};

// QTEST_MAIN supplies main, creating the application and running every private slot. The moc
// include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GitterTest)
#include "gitter.moc"
