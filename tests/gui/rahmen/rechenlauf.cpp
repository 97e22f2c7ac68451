// Long computations in the test dialog frame: the worker thread, the progress bar that shows only
// after Verzoegerung ms, "Abbrechen" (button and Esc) with the procedure's early-stop lines, the
// questions asked on the window's thread, and closing or destroying the window while it computes.
#include "gui/rahmen/rechenlauf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "../../langsame_probe.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"

using namespace vek;

namespace {

std::atomic<bool> angehalten{false};  // the last run of the slow procedure stopped early

// Answers Yes and notes on which thread it was asked.
class Threadfragen : public VorgegebeneAntworten {
public:
    Antwort Meldung(Meldungsart art, const std::string& text, Knoepfe knoepfe) override {
        imFensterthread = QThread::currentThread() == qApp->thread();
        protokoll.push_back(text);
        return knoepfe == Knoepfe::JaNein ? Antwort::Ja : VorgegebeneAntworten::Meldung(art, text, knoepfe);
    }
    bool imFensterthread = false;
    std::vector<std::string> protokoll;
};

// Watches a dialog every 5 ms while it computes: when its bar first showed, and a step to take then.
struct Beobachter {
    QElapsedTimer uhr;
    qint64 balkenNach = -1;  // ms from the start to the first sight of the bar
    int hoechsterWert = -1;
    QTimer takt;
    std::function<void()> beiBalken;  // once, when the bar shows with a share above 0

    explicit Beobachter(QPointer<Testdialog>& d) {
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [this, &d] {
            if (!d || !d->Fortschrittsbalken()->isVisible()) return;
            if (balkenNach < 0) balkenNach = uhr.elapsed();
            hoechsterWert = std::max(hoechsterWert, d->Fortschrittsbalken()->value());
            if (hoechsterWert > 0 && beiBalken) std::exchange(beiBalken, nullptr)();
        });
        uhr.start();
        takt.start();
    }
};

}  // namespace

class RechenlaufTest : public QObject {
    Q_OBJECT
    Verfahren verfahren = LangsameProbe({}, &angehalten);
    QPointer<Testdialog> d;

    Gitter* G() { return d->Tabelle(0); }
    void Zelle(int zeile, const QString& text) {
        G()->model()->setData(G()->model()->index(zeile - 1, 0), text);
    }
    QStringList Bericht() { return d->Berichtszeilen(); }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Optionen.ZeigeWarnungen = false;  // closing with data asks nothing
        Zustand().Format = Formateinstellungen{};
        d = new Testdialog(verfahren);
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    void cleanup() { delete d; }

    void AbbrechenMitDenAbbruchzeilen_data() {
        QTest::addColumn<bool>("mitEsc");
        QTest::newRow("Knopf") << false;
        QTest::newRow("Esc") << true;
    }
    void AbbrechenMitDenAbbruchzeilen() {
        QFETCH(bool, mitEsc);
        Zelle(1, QStringLiteral("100000"));  // about 100 s
        Beobachter b(d);
        bool rechnenGesperrt = false, zweiteAbgewiesen = false;
        b.beiBalken = [&] {
            rechnenGesperrt = !d->findChild<QPushButton*>("RechnenBtn")->isEnabled() &&
                              !d->findChild<QPushButton*>("RechnenBtn2")->isEnabled();
            // The other pages can be looked at; a second computation does not start.
            d->Seiten()->setCurrentIndex(SeiteOptionen);
            d->RechnenBtnClick();
            zweiteAbgewiesen = d->Rechnet();
            // Emptying cells while computing is harmless to it; the new report comes greyed.
            G()->AuswahlSetzen({1, 5, 1, 5}, {1, 5});
            G()->BereichLoeschen();
            if (mitEsc)
                QTest::keyClick(d->Seiten(), Qt::Key_Escape);
            else
                QTest::mouseClick(d->AbbrechenKnopf(), Qt::LeftButton);
        };
        d->RechnenBtnClick();

        QVERIFY(d);  // Esc cancelled, it did not close
        QVERIFY(!d->Rechnet());
        QVERIFY2(b.balkenNach >= Fortschrittsanzeige::Verzoegerung - 20,
                 qPrintable(QString::number(b.balkenNach)));
        QVERIFY(b.hoechsterWert > 0);
        QVERIFY(rechnenGesperrt);
        QVERIFY(zweiteAbgewiesen);
        QVERIFY(angehalten);
        const QStringList zeilen = Bericht();
        QCOMPARE(zeilen.size(), 5);
        QCOMPARE(zeilen[1], QStringLiteral("######   Langsame Probe   ######"));
        QCOMPARE(zeilen[3], QStringLiteral("Berechnung vom Benutzer abgebrochen."));
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^Bislang wurden [1-9][0-9]* von 100000 Schritten durchgeführt\\.$"))
                     .match(zeilen[4])
                     .hasMatch(),
                 qPrintable(zeilen[4]));
        QCOMPARE(d->Seiten()->currentIndex(), int(SeiteErgebnis));
        QVERIFY(d->ErgebnisVergraut());
        QVERIFY(!d->Fortschrittsbalken()->isVisible());
        QVERIFY(d->findChild<QPushButton*>("RechnenBtn")->isEnabled());
        QCOMPARE(d->cursor().shape(), Qt::ArrowCursor);

        // The grid is intact and the window computes again; a short computation shows no bar.
        QCOMPARE(G()->Daten().Zelle(1, 1), std::string("100000"));
        Zelle(1, QStringLiteral("0"));
        Beobachter kurz(d);
        d->RechnenBtnClick();
        QCOMPARE(kurz.balkenNach, qint64(-1));
        QCOMPARE(Bericht().last(), QStringLiteral("0 Schritte"));
        QVERIFY(!d->ErgebnisVergraut());
    }

    void FrageAufDemFensterthread() {
        auto fragen = std::make_unique<Threadfragen>();
        Threadfragen* f = fragen.get();
        d->RueckfragenSetzen(std::move(fragen));
        Zelle(1, QStringLiteral("frage"));
        d->RechnenBtnClick();
        QCOMPARE(f->protokoll, std::vector<std::string>{"Weiter?"});
        QVERIFY(f->imFensterthread);
        QCOMPARE(Bericht().last(), QStringLiteral("ja"));
    }

    // Two windows compute at once; the second one's wait runs inside the first one's. Each report
    // shows when its own computation ends, not when the wait on top of it returns.
    void ZweiFensterZugleich() {
        QPointer<Testdialog> e = new Testdialog(verfahren);
        e->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        for (Testdialog* t : {d.data(), e.data()})
            t->Tabelle(0)->model()->setData(t->Tabelle(0)->model()->index(0, 0), QStringLiteral("100000"));
        Beobachter erster(d), zweiter(e);
        int stufe = 0;
        bool ersterZeigtVorZweitem = false;
        erster.beiBalken = [&] { e->RechnenBtnClick(); };
        zweiter.beiBalken = [&] {
            d->AbbrechenKnopf()->click();
            stufe = 1;
        };
        QTimer pruefen;
        pruefen.setInterval(5);
        connect(&pruefen, &QTimer::timeout, [&] {
            if (stufe != 1 || d->Rechnet()) return;
            stufe = 2;
            ersterZeigtVorZweitem = e->Rechnet() && d->Berichtszeilen().size() == 5;
            e->AbbrechenKnopf()->click();
        });
        pruefen.start();
        d->RechnenBtnClick();
        QCOMPARE(stufe, 2);
        QVERIFY(ersterZeigtVorZweitem);
        QCOMPARE(e->Berichtszeilen().value(3), QStringLiteral("Berechnung vom Benutzer abgebrochen."));
        delete e;
    }

    // Closing hides the window at once, cancels, and destroys it when the worker has ended; the main
    // window destroys its dialogs directly, which cancels and waits.
    void SchliessenWaehrendDerRechnung_data() {
        QTest::addColumn<bool>("zerstoeren");
        QTest::addColumn<bool>("perKlick");  // started by the button, whose handler is still running
        QTest::newRow("Schliessen") << false << false;
        QTest::newRow("Zerstoeren") << true << false;
        QTest::newRow("Zerstoeren nach Klick") << true << true;
    }
    void SchliessenWaehrendDerRechnung() {
        QFETCH(bool, zerstoeren);
        QFETCH(bool, perKlick);
        Zelle(1, QStringLiteral("100000"));
        Beobachter b(d);
        bool versteckt = false;
        b.beiBalken = [&] {
            if (zerstoeren) {
                delete d.data();
            } else {
                d->close();
                versteckt = !d->isVisible();
            }
        };
        angehalten = false;
        if (perKlick)
            QTest::mouseClick(d->findChild<QPushButton*>("RechnenBtn"), Qt::LeftButton);
        else
            d->RechnenBtnClick();
        QVERIFY(zerstoeren || versteckt);
        QTRY_VERIFY(d.isNull());
        QVERIFY(angehalten);
    }
};

QTEST_MAIN(RechenlaufTest)
#include "rechenlauf.moc"
