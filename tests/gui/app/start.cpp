// The start-up sequence against a settings folder in a temporary directory: a missing settings
// file ends the program with the error box; otherwise the first-start mark shows the welcome window
// once, missing keys warn in order, and the options are written back at exit.
#include "gui/app/start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "gui/app/hauptfenster.h"
#include "gui/app/meldung.h"
#include "gui/rahmen/programmzustand.h"

namespace vek {

class StartTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QStringList meldungen_;
    QStringList fenster_;  // titles of the windows closed by the driver, in order

    QString Ordner() const { return temp_.path() + "/Vek"; }

    // Closes the modal window or, when none is open, the main window, as a user would.
    void Fahren() {
        auto* treiber = new QTimer(this);
        connect(treiber, &QTimer::timeout, this, [this, treiber] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                fenster_ << modal->windowTitle();
                modal->close();
                return;
            }
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* haupt = qobject_cast<TMainForm*>(w); haupt && haupt->isVisible()) {
                    fenster_ << haupt->windowTitle();
                    haupt->close();
                    treiber->deleteLater();
                }
            }
        });
        treiber->start(20);
    }

private slots:
    void init() {
        qputenv("XDG_CONFIG_HOME", temp_.path().toUtf8());
        QDir(temp_.path()).removeRecursively();
        meldungen_.clear();
        fenster_.clear();
        Meldungsanzeige() = [this](QWidget*, Meldungsart art, const std::string& text, Knoepfe) {
            meldungen_ << QString::number(int(art)) + ":" + QString::fromStdString(text);
            return true;
        };
    }

    void OhneEinstellungsdatei() {
        QCOMPARE(Vek7(*qApp), 1);
        QCOMPARE(meldungen_, QStringList{QString::number(int(Meldungsart::Fehler)) +
                                         ":INI-Datei nicht gefunden! Programm muss neu installiert werden!"});
    }

    void ErsterStartWarnungenUndZurueckschreiben() {
        QDir().mkpath(Ordner());
        QFile ini(Ordner() + "/Vek.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[RECHENZEIT]\r\nMinuten=20\r\n[EIGEN]\r\nX=1\r\n");
        ini.close();
        QFile(Ordner() + "/ErsterStart").open(QIODevice::WriteOnly);
        Zustand().Optionen = GlobaleOptionen{};

        Fahren();
        QCOMPARE(Vek7(*qApp), 0);

        QCOMPARE(fenster_, (QStringList{"Willkommen bei Vek", "Vek"}));
        QVERIFY(!QFile::exists(Ordner() + "/ErsterStart"));
        QCOMPARE(meldungen_.size(), 9);  // every key but Minuten
        QVERIFY(meldungen_.first().contains("[AUSGABE] - Hypothesen - nicht in der INI-Datei!"));
        QVERIFY(meldungen_.last().contains("[NORMALVERTEILUNG] - Standardverfahren -"));
        QCOMPARE(Zustand().Optionen.MaxRechenzeit, 20u);

        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray geschrieben = ini.readAll();
        QVERIFY(geschrieben.startsWith(
            "[RECHENZEIT]\r\nMinuten=20\r\n[EIGEN]\r\nX=1\r\n[AUSGABE]\r\nHypothesen=0\r\n"));
        QVERIFY(geschrieben.contains("[DRUCKER]\r\nSchrift=Courier\r\nArt=000\r\nGroesse=10\r\n"));
    }
};

}  // namespace vek

QTEST_MAIN(vek::StartTest)
#include "start.moc"
