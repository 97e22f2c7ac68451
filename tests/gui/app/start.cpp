// The start-up sequence against a settings folder in a temporary directory: a missing settings
// file is created from the installed default, or ends the program with the error box when that is
// missing too; the first-start mark shows the welcome window once, missing keys warn in order, and
// the options are written back at exit.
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
#include "kern/bericht/kopf.h"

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
        qputenv("XDG_DATA_HOME", (temp_.path() + "/daten").toUtf8());
        QDir(temp_.path()).removeRecursively();
        meldungen_.clear();
        fenster_.clear();
        Meldungsanzeige() = [this](QWidget*, Meldungsart art, const std::string& text, Knoepfe) {
            meldungen_ << QString::number(int(art)) + ":" + QString::fromStdString(text);
            return true;
        };
    }

    // No settings file and an installation without its default: the error box, nothing created.
    void OhneEinstellungsdatei() {
        QTemporaryDir ohneVorgabe;
        QCOMPARE(Vek7(*qApp, ohneVorgabe.path().toStdString(), {}), 1);
        QCOMPARE(meldungen_, QStringList{QString::number(int(Meldungsart::Fehler)) +
                                         ":INI-Datei nicht gefunden! Programm muss neu installiert werden!"});
        QVERIFY(!QFile::exists(Ordner() + "/Vek.ini"));
    }

    // First start of an installed copy: the settings file from the default (private), the welcome
    // window, then the main window; no warning, as the default holds every key.
    void ErsterStartLegtEinstellungenAn() {
        Fahren();
        QCOMPARE(Vek7(*qApp, VEK_SHARE_DIR, {}), 0);
        QCOMPARE(fenster_, (QStringList{"Willkommen bei Vek", "Vek"}));
        QCOMPARE(meldungen_, QStringList{});
        QCOMPARE(QFile::permissions(Ordner() + "/Vek.ini") & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(!QFile::exists(Ordner() + "/ErsterStart"));
        // The second start shows no welcome window.
        fenster_.clear();
        Fahren();
        QCOMPARE(Vek7(*qApp, VEK_SHARE_DIR, {}), 0);
        QCOMPARE(fenster_, QStringList{"Vek"});
    }

    // Several files on the command line: the first, with a note.
    void MehrereDateien() {
        Fahren();
        QCOMPARE(Vek7(*qApp, VEK_SHARE_DIR, {"/tmp/a.vek", "/tmp/b.vek"}), 0);
        QCOMPARE(meldungen_, QStringList{QString::number(int(Meldungsart::Information)) +
                                         ":Es kann nur eine Datei geöffnet werden; geöffnet wird „a.vek“."});
        QCOMPARE(Zustand().Startdatei, QString("/tmp/a.vek"));
        Zustand().Startdatei.clear();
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
        QCOMPARE(Vek7(*qApp, VEK_SHARE_DIR, {}), 0);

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

    // A machine where no locale was chosen follows German conventions; a chosen locale is followed.
    void LocaleWahl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<char>("trenner");
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("C") << "C" << ',' << true;
        QTest::newRow("POSIX") << "POSIX" << ',' << true;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << ',' << true;
        QTest::newRow("de_DE") << "de_DE" << ',' << true;
        QTest::newRow("en_US") << "en_US" << '.' << false;
    }
    void LocaleWahl() {
        QFETCH(QString, name);
        QFETCH(char, trenner);
        QFETCH(bool, deutsch);
        const QLocale gewaehlt = GewaehlteLocale(name, QLocale(name));
        const Formateinstellungen format = FormatAusLocale(gewaehlt);
        QCOMPARE(format.Dezimaltrenner, trenner);
        const Formateinstellungen de = FormatAusLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(format.KurzesDatum == de.KurzesDatum && format.LangeZeit == de.LangeZeit, deutsch);
        QCOMPARE(gewaehlt.decimalPoint(), QString(QLatin1Char(trenner)));
    }

    // The whole start under LANG=C.UTF-8: the format of the reports and Qt's default locale.
    void StartOhneGewaehlteLocale() {
        QDir().mkpath(Ordner());
        QFile ini(Ordner() + "/Vek.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.close();
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        qputenv("LANG", "C.UTF-8");
        Zustand().Format.Dezimaltrenner = '?';
        const QLocale vorher;

        Fahren();
        QCOMPARE(Vek7(*qApp, VEK_SHARE_DIR, {}), 0);

        QCOMPARE(Zustand().Format.Dezimaltrenner, ',');
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        const FesteUhr uhr({2024, 5, 6, 9, 30, 5});
        QCOMPARE(Kopfzeile(uhr.Jetzt(), Zustand().Format),
                 std::string("######   Vek  7.2c           06.05.24           09:30:05   ######"));
        QLocale::setDefault(vorher);
    }
};

}  // namespace vek

QTEST_MAIN(vek::StartTest)
#include "start.moc"
