#include "kern/bericht/kopf.h"

#include <array>

namespace vek {
namespace {

constexpr std::array<const char*, 12> Monate = {"Januar",    "Februar", "März",     "April",
                                                "Mai",       "Juni",    "Juli",     "August",
                                                "September", "Oktober", "November", "Dezember"};
constexpr std::array<const char*, 12> MonateKurz = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
constexpr std::array<const char*, 7> Tage = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                             "Donnerstag", "Freitag", "Samstag"};
constexpr std::array<const char*, 7> TageKurz = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// 0 = Sunday (Sakamoto's method, Gregorian calendar).
int Wochentag(int jahr, int monat, int tag) {
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (monat < 3) jahr -= 1;
    return (jahr + jahr / 4 - jahr / 100 + jahr / 400 + t[(monat - 1) % 12] + tag) % 7;
}

std::string Zahl(int wert, std::size_t breite) {
    std::string s = std::to_string(wert);
    if (s.size() < breite) s.insert(0, breite - s.size(), '0');
    return s;
}

}  // namespace

std::string ZeitText(const Zeitpunkt& zeit, const std::string& muster) {
    const bool zwoelf = muster.find("AP") != std::string::npos || muster.find("ap") != std::string::npos;
    const int monat = (zeit.Monat + 11) % 12;
    std::string text;
    std::size_t i = 0;
    while (i < muster.size()) {
        const char c = muster[i];
        std::size_t n = 1;
        while (i + n < muster.size() && muster[i + n] == c) ++n;
        switch (c) {
            case 'd':
                if (n >= 4)
                    text += Tage[Wochentag(zeit.Jahr, zeit.Monat, zeit.Tag)];
                else if (n == 3)
                    text += TageKurz[Wochentag(zeit.Jahr, zeit.Monat, zeit.Tag)];
                else
                    text += Zahl(zeit.Tag, n);
                break;
            case 'M':
                text += n >= 4 ? Monate[monat] : n == 3 ? MonateKurz[monat] : Zahl(zeit.Monat, n);
                break;
            case 'y':
                text += n >= 3 ? Zahl(zeit.Jahr, 4) : Zahl(zeit.Jahr % 100, 2);
                break;
            case 'H':
            case 'h': {
                int stunde = zeit.Stunde;
                if (c == 'h' && zwoelf) stunde = stunde % 12 == 0 ? 12 : stunde % 12;
                text += Zahl(stunde, std::min<std::size_t>(n, 2));
                break;
            }
            case 'm':
                text += Zahl(zeit.Minute, std::min<std::size_t>(n, 2));
                break;
            case 's':
                text += Zahl(zeit.Sekunde, std::min<std::size_t>(n, 2));
                break;
            case 'z':
                text += Zahl(0, n >= 3 ? 3 : 1);
                break;
            case 't':
                break;
            case 'A':
            case 'a':
                if (i + 1 < muster.size() && (muster[i + 1] == 'P' || muster[i + 1] == 'p')) {
                    const bool nachmittag = zeit.Stunde >= 12;
                    text += c == 'A' ? (nachmittag ? "PM" : "AM") : (nachmittag ? "pm" : "am");
                    n = 2;
                } else {
                    text.append(n, c);
                }
                break;
            case '\'': {
                // quoted text up to the closing quote; '' is a quote
                std::size_t j = i + 1;
                if (j < muster.size() && muster[j] == '\'') {
                    text += '\'';
                    n = 2;
                    break;
                }
                while (j < muster.size() && muster[j] != '\'') text += muster[j++];
                n = j + 1 - i;
                break;
            }
            default:
                text.append(n, c);
        }
        i += n;
    }
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') + 1 - anfang);
}

std::string Kopfzeile(const Zeitpunkt& zeit, const Formateinstellungen& format) {
    return "######   Vek  7.2c           " + ZeitText(zeit, format.KurzesDatum) + "           " +
           ZeitText(zeit, format.LangeZeit) + "   ######";
}

std::string Titelzeile(const std::string& titel) { return "######   " + titel + "   ######"; }

std::vector<std::string> Kopfzeilen(const std::string& titel, const Uhr& uhr,
                                    const Formateinstellungen& format) {
    return {Kopfzeile(uhr.Jetzt(), format), Titelzeile(titel), ""};
}

}  // namespace vek
