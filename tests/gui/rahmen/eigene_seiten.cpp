// Grids on pages of their own: each page with its own numbered buttons, the window's keys on the grid
// of the page showing, the page and grid that open first, print titles per grid, the pages a
// computation names, grids a computation rewrites, and the close question asked whatever the
// warnings say.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

using namespace vek;

namespace {

// Two grids on pages "Seite A" and "Seite B"; the first cell of grid 1 says where the computation
// ends: "daten2" refuses grid 2, "optionen" the options, anything else gives a report. Grid 1 is
// always rewritten with "neu" in its cell (2, 3) first.
Verfahren Zweiseitig() {
    Verfahren v;
    v.Name = "Seitenprobe";
    v.Fenstertitel = "Seitenprobe";
    Tabellenbeschreibung a;
    a.Spalten = 2;
    a.Zeilen = 20;
    a.Spaltenkoepfe = {"X", "Y"};
    a.Seite = "Seite A";
    a.Drucktitel = "Seitenprobe (A)";
    a.Druckauftrag = "Daten A";
    Tabellenbeschreibung b;
    b.Spalten = 2;
    b.Zeilen = 2;
    b.Spaltenkoepfe = {"P", "Q"};
    b.Zeilenkoepfe = {"erste", "zweite"};
    b.Spaltentitel = "oben";
    b.Zeilentitel = "links";
    b.Seite = "Seite B";
    v.Tabellen = {a, b};
    Feldbeschreibung niveau;
    niveau.Name = "option1";
    niveau.Beschriftung = "Signifikanzniveau";
    niveau.Vorgabe = "0.05";
    v.Felder = {niveau};
    v.Hilfekontexte = {240, 241, 242, 243};
    v.Starttabelle = 2;
    v.Schliessfrage = "Wirklich schließen?";
    v.Rechnen = [](const Eingabe& e, Rueckfragen&) {
        Ergebnis r;
        Tabelle neu = e.Tabellen[0];
        neu.Setzen(2, 3, "neu");
        r.Eingabetabellen[1] = neu;
        const std::string& was = e.Tabellen[0].Zelle(1, 1);
        if (was == "daten2")
            r.Seite = SeiteTabelle(2);
        else if (was == "optionen")
            r.Seite = SeiteOptionen;
        else
            r.Zeilen = {"Bericht"};
        return r;
    };
    return v;
}

}  // namespace

class EigeneSeitenTest : public QObject {
    Q_OBJECT
    Verfahren verfahren = Zweiseitig();
    QPointer<Testdialog> d;
    VorgegebeneAntworten* fragen = nullptr;

    void Antworten(std::vector<std::string> a) {
        auto f = std::make_unique<VorgegebeneAntworten>(std::move(a));
        fragen = f.get();
        d->RueckfragenSetzen(std::move(f));
    }
    Gitter* G(int i) { return d->Tabelle(i); }
    void Setzen(int g, int spalte, int zeile, const QString& text) {
        G(g)->model()->setData(G(g)->model()->index(zeile - 1, spalte - 1), text);
    }
    QPushButton* Knopf(const char* name) { return d->findChild<QPushButton*>(name); }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
        d = new Testdialog(verfahren);
        Antworten({});
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    void cleanup() { delete d; }

    void SeitenKnoepfeUndStart() {
        QStringList seiten;
        for (int i = 0; i < d->Seiten()->count(); ++i) seiten << d->Seiten()->tabText(i);
        QCOMPARE(seiten, (QStringList{"Seite A", "Seite B", "Optionen", "Ergebnis"}));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d->Seiten()->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        // Each grid page has the whole button set numbered after its grid; "Optionen" has RechnenBtn3.
        for (int n = 1; n <= 2; ++n)
            for (const char* k : {"RechnenBtn", "FromClipboardBtn", "LadenBtn", "ClearBtn", "MarkierBtn",
                                  "SpeichernBtn", "ExportBtn", "DruckenBtn"}) {
                const QString name = QString::fromLatin1(k) + QString::number(n);
                auto* knopf = d->findChild<QPushButton*>(name);
                QVERIFY2(knopf, qPrintable(name));
                QVERIFY(d->Gitterseite(n - 1)->isAncestorOf(knopf));
            }
        QVERIFY(d->Optionsseite()->isAncestorOf(Knopf("RechnenBtn3")));
        QVERIFY(!Knopf("RechnenBtn"));
        // Opens on the declared grid's page with that grid focused.
        QCOMPARE(d->Seiten()->currentIndex(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(G(1)));
        // Row captions and the labels beside the second grid.
        QCOMPARE(G(1)->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("zweite"));
        QCOMPARE(G(0)->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("Wert 2"));
        QStringList labels;
        for (QLabel* l : d->Gitterseite(1)->findChildren<QLabel*>()) labels << l->text();
        labels.sort();
        QCOMPARE(labels, (QStringList{"links", "oben"}));
        // Print titles per grid: declared, or the procedure's.
        QCOMPARE(d->Drucktitel(0), (std::pair<QString, QString>{"Seitenprobe (A)", "Daten A"}));
        QCOMPARE(d->Drucktitel(1), (std::pair<QString, QString>{"Seitenprobe", "Daten Seitenprobe"}));
        // Page numbers of the computation to pages of the dialog.
        QCOMPARE(d->Seitenindex(SeiteDaten), 0);
        QCOMPARE(d->Seitenindex(SeiteTabelle(2)), 1);
        QCOMPARE(d->Seitenindex(SeiteOptionen), 2);
        QCOMPARE(d->Seitenindex(SeiteErgebnis), 3);
    }

    void KnoepfeUndTastenWirkenAufIhrGitter() {
        Setzen(0, 1, 1, "a");
        Setzen(1, 1, 1, "b");
        Zustand().Optionen.ZeigeWarnungen = false;
        // The second page's clear button empties only its grid, even with grid 1 focused last.
        d->Seiten()->setCurrentIndex(0);
        G(0)->setFocus();
        d->Seiten()->setCurrentIndex(1);
        QTest::mouseClick(Knopf("ClearBtn2"), Qt::LeftButton);
        QVERIFY(G(1)->Daten().Leer());
        QCOMPARE(G(0)->Daten().Zelle(1, 1), std::string("a"));
        // Ctrl+V on the page showing pastes into its grid; Delete on the first page deletes there.
        QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\r\n"));
        G(1)->setFocus();
        QTest::keyClick(G(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(G(1)->Daten().Zelle(2, 1), std::string("8"));
        QCOMPARE(G(0)->Daten().Zelle(2, 1), std::string());
        d->Seiten()->setCurrentIndex(0);
        G(0)->setFocus();
        G(0)->AuswahlSetzen({1, 1, 1, 1}, {1, 1});
        QTest::keyClick(G(0), Qt::Key_Delete);
        QVERIFY(G(0)->Daten().Leer());
        QCOMPARE(G(1)->Daten().Zelle(1, 1), std::string("7"));
        // "&Alles markieren" of page 2 selects in grid 2.
        QTest::mouseClick(Knopf("MarkierBtn2"), Qt::LeftButton);
        QCOMPARE(G(1)->Auswahl(), (Zellbereich{1, 1, 2, 1}));
    }

    void RechnungNenntSeiteUndSchreibtGitterUm_data() {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<int>("seite");
        QTest::newRow("Fehler in Gitter 2") << "daten2" << 1;
        QTest::newRow("Fehler in den Optionen") << "optionen" << 2;
        QTest::newRow("Bericht") << "x" << 3;
    }
    void RechnungNenntSeiteUndSchreibtGitterUm() {
        QFETCH(QString, zelle);
        Setzen(0, 1, 1, zelle);
        QTest::mouseClick(Knopf("RechnenBtn2"), Qt::LeftButton);
        QTEST(d->Seiten()->currentIndex(), "seite");
        // The rewrite stays also when the computation ends at an input check.
        QCOMPARE(G(0)->Daten().Zelle(2, 3), std::string("neu"));
        QCOMPARE(G(0)->Daten().Zelle(1, 1), zelle.toStdString());
    }

    void SchliessfrageUnabhaengigVonWarnungen() {
        Zustand().Optionen.ZeigeWarnungen = false;
        Setzen(0, 1, 1, "a");  // only grid 1 holds data: its page shows when the question comes
        Antworten({"abbrechen"});
        d->close();
        QVERIFY(d->isVisible());
        QCOMPARE(d->Seiten()->currentIndex(), 0);
        QCOMPARE(fragen->Protokoll().size(), std::size_t(1));
        QCOMPARE(fragen->Protokoll()[0].text, std::string("Wirklich schließen?"));
        QCOMPARE(fragen->Protokoll()[0].art, Meldungsart::Warnung);
        Antworten({"ok"});
        d->close();
        QTRY_VERIFY(d.isNull());
    }
};

QTEST_MAIN(EigeneSeitenTest)
#include "eigene_seiten.moc"
