#include "gui/app/start.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "gui/app/begruessung.h"
#include "gui/app/hauptfenster.h"
#include "gui/app/meldung.h"
#include "gui/app/uebersetzung.h"
#include "gui/rahmen/hilfe.h"
#include "gui/rahmen/programmzustand.h"
#include "kern/dateien/einstellungen.h"

namespace vek {

int Vek7(QApplication& anwendung) { return Vek7(anwendung, Freigabeordner(), anwendung.arguments().mid(1)); }

int Vek7(QApplication& anwendung, const std::string& freigabeordner, QStringList argumente) {
    anwendung.setApplicationName("Vek");
    anwendung.setApplicationVersion("7.2");
    // No display name: Qt would append it to every window caption ("Vek — Vek 7.2"); the
    // captions stay exactly as the windows name them.
    // Qt's own standard dialogs on every desktop: they read German through the translation and
    // behave alike everywhere.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    if (!QtUebersetzungLaden(anwendung))
        qWarning("qtbase_de.qm not found in %s; the standard dialogs stay English.",
                 qPrintable(Uebersetzungsordner().join(QStringLiteral(", "))));

    const QString ini = QString::fromStdString(Einstellungspfad());
    // First start of an installed copy: the settings file from the installed default, with the
    // welcome text, the first-start mark and the examples.
    ErsterStartEinrichten(freigabeordner);
    if (!QFileInfo(ini).isFile()) {
        Meldungsanzeige()(nullptr, Meldungsart::Fehler,
                          "INI-Datei nicht gefunden! Programm muss neu installiert werden!", Knoepfe::Ok);
        return 1;
    }
    Zustand().Einstellungsdatei = ini;

    // The installer leaves this mark next to a newly installed settings file.
    const QString marke = QString::fromStdString(ErsterStartMarke());
    if (QFile::exists(marke)) {
        QFile::remove(marke);
        TBegruessungs_Form(QString::fromStdString(Begruessungspfad())).exec();
    }

    const auto gelesen = EinstellungenLesen(DateiLesen(ini.toStdString()).value_or(""));
    for (const auto& warnung : gelesen.Warnungen) WarnungZeigen(nullptr, warnung);
    Zustand().Optionen = gelesen.Optionen;

    if (!HilfeVorhanden())
        WarnungZeigen(nullptr, "Hilfedatei nicht gefunden! Programm sollte neu installiert werden!");
    const QLocale locale = GewaehlteLocale(Zahlenlocalename(), QLocale::system());
    QLocale::setDefault(locale);
    Zustand().Format = FormatAusLocale(locale);

    // `vek DATEI.vek`, also how the file manager opens a data file: the next test dialog loads it.
    argumente.removeIf([](const QString& a) { return a.startsWith(QLatin1Char('-')); });
    Zustand().Startdatei.clear();
    if (!argumente.isEmpty()) {
        Zustand().Startdatei = QFileInfo(argumente.first()).absoluteFilePath();
        if (argumente.size() > 1)
            Meldungsanzeige()(nullptr, Meldungsart::Information,
                              "Es kann nur eine Datei geöffnet werden; geöffnet wird „" +
                                  QFileInfo(argumente.first()).fileName().toStdString() + "“.",
                              Knoepfe::Ok);
    }

    TMainForm hauptfenster;
    QObject::connect(&hauptfenster, &TMainForm::Beendet, &anwendung, &QApplication::quit,
                     Qt::QueuedConnection);
    hauptfenster.show();
    const int ergebnis = anwendung.exec();

    // A settings file that cannot be written is not reported.
    EinstellungenSpeichern(ini.toStdString(), Zustand().Optionen);
    HilfeBeenden();
    return ergebnis;
}

}  // namespace vek
