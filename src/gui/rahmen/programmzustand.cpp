#include "gui/rahmen/programmzustand.h"

namespace vek {

Programmzustand& Zustand() {
    static Programmzustand zustand;
    return zustand;
}

QString Zahlenlocalename() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (QString name = qEnvironmentVariable(variable); !name.isEmpty()) return name;
    return {};
}

QLocale GewaehlteLocale(const QString& zahlenlocale, const QLocale& system) {
    if (OhneGewaehlteLocale(zahlenlocale.toStdString())) return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

Formateinstellungen FormatAusLocale(const QLocale& locale) {
    Formateinstellungen format;
    const QString trenner = locale.decimalPoint();
    if (trenner.size() == 1 && trenner.at(0).unicode() < 0x80)
        format.Dezimaltrenner = trenner.at(0).toLatin1();
    format.KurzesDatum = locale.dateFormat(QLocale::ShortFormat).toStdString();
    format.LangeZeit = locale.timeFormat(QLocale::LongFormat).toStdString();
    return format;
}

}  // namespace vek
