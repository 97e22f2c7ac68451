#include "kern/dateien/textdatei.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kern/eingabe/zahl_lesen.h"
#include "kern/text1252.h"

namespace vek {
namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr const char* kZuGross = "Die Datei ist größer als 64 MB und wird nicht geladen.";
constexpr std::array<char, 3> kTrennzeichen = {'\t', ';', ','};  // on a tie the earlier one wins

std::string InZeichen(std::string_view text) { return "„" + std::string(text) + "“"; }

std::string Zeile(int nummer) { return "Zeile " + std::to_string(nummer); }

// --- encoding

std::string AusUtf16(std::string_view b, bool kleinesEnde) {
    const auto einheit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(b[i]), c = static_cast<unsigned char>(b[i + 1]);
        return kleinesEnde ? a | (c << 8) : (a << 8) | c;
    };
    std::string aus;
    aus.reserve(b.size());
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        char32_t c = einheit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < b.size() && einheit(i + 2) >= 0xDC00 &&
            einheit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (einheit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        Utf8Anhaengen(aus, c);
    }
    return aus;
}

// Only whole lines of a file read in part: a character or a record cut off at the end is no data.
std::string_view BisZumLetztenZeilenende(std::string_view text) {
    const auto ende = text.find_last_of("\r\n");
    return ende == std::string_view::npos ? std::string_view() : text.substr(0, ende + 1);
}

std::string AlsUtf8(std::string_view bytes, bool vollstaendig) {
    if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const std::string text = AusUtf16(bytes.substr(2), bytes[0] == '\xFF');
        return std::string(vollstaendig ? std::string_view(text) : BisZumLetztenZeilenende(text));
    }
    if (!vollstaendig) bytes = BisZumLetztenZeilenende(bytes);
    if (bytes.substr(0, kBomUtf8.size()) == kBomUtf8) bytes.remove_prefix(kBomUtf8.size());
    return IstUtf8(bytes) ? std::string(bytes) : AusWindows1252(bytes);
}

// The line of the first control character other than tab and line ends (a binary file), 0 when there
// is none.
int Steuerzeichenzeile(std::string_view text) {
    int zeile = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++zeile;
        else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F)
            return zeile;
    }
    return 0;
}

// --- records

struct Feld {
    std::string Text;
    bool Zitiert = false;
};

struct Datensatz {
    int Zeile = 0;              // the line it begins on, from 1
    std::vector<Feld> Felder;   // the first fields, as many as the reader keeps
    std::size_t Anzahl = 0;     // all its fields
    bool TextDahinter = false;  // a field after those kept holds text

    bool Leer() const {
        return !TextDahinter &&
               std::all_of(Felder.begin(), Felder.end(), [](const Feld& f) { return f.Text.empty(); });
    }
};

bool Leerzeichen(char c) { return c == ' '; }

std::string_view OhneRand(std::string_view t) {
    while (!t.empty() && Leerzeichen(t.front())) t.remove_prefix(1);
    while (!t.empty() && Leerzeichen(t.back())) t.remove_suffix(1);
    return t;
}

// Splits the text into records by RFC 4180, leniently as spreadsheets read: blanks around an
// unquoted field are dropped, a quote opens a quoted field only at the field's start, text after
// the closing quote is appended. A line break inside quotes stays in the field as a line feed.
class Zerleger {
public:
    enum class Stand { Satz, Ende, ZuLang, OffenesZitat };

    Zerleger(std::string_view text, char trenner) : text_(text), trenner_(trenner) {}

    // The next record, of which the first `behalten` fields are kept.
    Stand Lesen(Datensatz& satz, std::size_t behalten) {
        satz.Felder.clear();
        satz.Anzahl = 0;
        satz.TextDahinter = false;
        satz.Zeile = zeile_;
        const std::size_t n = text_.size();
        if (pos_ >= n) return Stand::Ende;
        anfang_ = pos_;
        for (;;) {
            const bool behalte = satz.Anzahl < behalten;
            Feld feld;
            bool text = false;
            std::size_t p = pos_;
            while (p < n && Leerzeichen(text_[p])) ++p;
            if (p < n && text_[p] == '"') {
                feld.Zitiert = true;
                zitatZeile_ = zeile_;
                pos_ = p + 1;
                for (;;) {
                    if (pos_ >= n) {
                        ++satz.Anzahl;  // the open field
                        return Stand::OffenesZitat;
                    }
                    if (ZuLang()) return Stand::ZuLang;
                    char c = text_[pos_++];
                    if (c == '"') {
                        if (pos_ < n && text_[pos_] == '"') {
                            ++pos_;
                        } else {
                            break;
                        }
                    } else if (c == '\r' || c == '\n') {
                        if (c == '\r' && pos_ < n && text_[pos_] == '\n') ++pos_;
                        ++zeile_;
                        c = '\n';
                    }
                    text = true;
                    if (behalte) feld.Text += c;
                }
            }
            const std::size_t rest = pos_;
            while (pos_ < n && !Feldende(text_[pos_])) ++pos_;
            if (ZuLang()) return Stand::ZuLang;
            const std::string_view hinten = OhneRand(text_.substr(rest, pos_ - rest));
            text = text || !hinten.empty();
            ++satz.Anzahl;
            if (behalte) {
                feld.Text += hinten;
                satz.Felder.push_back(std::move(feld));
            } else if (text) {
                satz.TextDahinter = true;
            }
            if (pos_ >= n) return Stand::Satz;
            const char c = text_[pos_++];
            if (c == trenner_ && trenner_ != '\0') continue;
            if (c == '\r' && pos_ < n && text_[pos_] == '\n') ++pos_;
            ++zeile_;
            return Stand::Satz;
        }
    }

    int ZitatZeile() const { return zitatZeile_; }

private:
    bool Feldende(char c) const { return c == '\r' || c == '\n' || (c == trenner_ && trenner_ != '\0'); }
    bool ZuLang() const { return pos_ - anfang_ > kZeileHoechstens; }

    std::string_view text_;
    char trenner_;
    std::size_t pos_ = 0, anfang_ = 0;
    int zeile_ = 1, zitatZeile_ = 0;
};

std::size_t Feldanzahl(std::string_view zeile, char trenner) {
    Datensatz satz;
    Zerleger(zeile, trenner).Lesen(satz, 0);
    return satz.Anzahl;
}

// --- numbers

enum class Zahlart { Text, OhneDezimalzeichen, Punkt, Komma };

Zahlart Art(const std::string& text) {
    static const Formateinstellungen punkt{.Dezimaltrenner = '.'}, komma{.Dezimaltrenner = ','};
    const bool p = ZahlLesen(text, punkt).has_value(), k = ZahlLesen(text, komma).has_value();
    if (p && k) return Zahlart::OhneDezimalzeichen;
    if (p) return Zahlart::Punkt;
    if (k) return Zahlart::Komma;
    return Zahlart::Text;
}

bool IstZahl(const std::string& text) { return Art(text) != Zahlart::Text; }

// --- separator

// The separator used by the most of the first `saetze` records (two or more fields); '\0' when every
// record is one field.
char TrennzeichenErkennen(std::string_view text, std::size_t saetze) {
    char bestes = '\0';
    std::size_t meiste = 0;
    for (char trenner : kTrennzeichen) {
        Zerleger zerleger(text, trenner);
        Datensatz satz;
        std::size_t mit = 0;
        for (std::size_t i = 0; i < saetze; ++i) {
            // A quote left open counts as the record it began: the file is refused for it then.
            const Zerleger::Stand stand = zerleger.Lesen(satz, 0);
            if (stand == Zerleger::Stand::Ende || stand == Zerleger::Stand::ZuLang) break;
            if (satz.Anzahl >= 2) ++mit;
            if (stand != Zerleger::Stand::Satz) break;
        }
        if (mit > meiste) {
            meiste = mit;
            bestes = trenner;
        }
    }
    return bestes;
}

// A file of one column with decimal commas looks like a comma-separated one: "72,5" splits into
// 72 and 5. It is one column when every record is one field or two that together read as one number
// with decimal comma ("72" "5" but not "a" "b" or "1" "2,5"); a first record may be a column name.
struct Kommaprobe {
    bool Dezimalkomma = false;
    bool Eindeutig = true;  // false when every record but a name had exactly two such fields
};

Kommaprobe KommaPruefen(std::string_view text, std::size_t saetze) {
    static const Formateinstellungen komma{.Dezimaltrenner = ','};
    Zerleger zerleger(text, ',');
    Datensatz satz;
    bool zwei = false, alleZwei = true;
    for (std::size_t i = 0; i < saetze && zerleger.Lesen(satz, 2) == Zerleger::Stand::Satz; ++i) {
        if (satz.Leer()) continue;
        if (satz.Anzahl == 1) {
            if (i > 0 || IstZahl(satz.Felder[0].Text)) alleZwei = false;
            continue;
        }
        const Feld &a = satz.Felder[0], &b = satz.Felder[1];
        if (satz.Anzahl > 2 || a.Zitiert || b.Zitiert || !ZahlLesen(a.Text + "," + b.Text, komma)) return {};
        zwei = true;
    }
    return {zwei, !alleZwei};
}

// A detected separator holds for every line. Another one is used where an unquoted field that is
// no number splits by it into numbers ("1;2" in a file with tabs, "1,2,3" in one with semicolons), or where a
// line after the first is one such field that splits by it into as many fields as the first line of several
// has ("a,b,c" among "1;2;3"; a first line of one field may be a title). The message, or nothing.
std::optional<std::string> Trennzeichenwechsel(const std::vector<Datensatz>& saetze, char trenner) {
    const auto vorbild =
        std::find_if(saetze.begin(), saetze.end(), [](const Datensatz& s) { return s.Anzahl >= 2; });
    if (vorbild == saetze.end()) return std::nullopt;
    // Two numbers around a comma may be one number with a thousands separator ("1.000,5").
    const auto nurZahlen = [](const std::string& feld, char anderer) {
        Datensatz satz;
        Zerleger(feld, anderer).Lesen(satz, kZeileHoechstens);
        return satz.Anzahl >= (anderer == ',' ? 3u : 2u) &&
               std::all_of(satz.Felder.begin(), satz.Felder.end(),
                           [](const Feld& f) { return f.Text.empty() || IstZahl(f.Text); });
    };
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const Datensatz& satz = saetze[i];
        for (const Feld& feld : satz.Felder) {
            if (feld.Zitiert || IstZahl(feld.Text)) continue;
            for (char anderer : kTrennzeichen) {
                if (anderer == trenner || feld.Text.find(anderer) == std::string::npos) continue;
                if (nurZahlen(feld.Text, anderer) && satz.Anzahl >= 2)
                    return Zeile(satz.Zeile) + " ist mit " + Trennzeichenname(trenner) + " und mit " +
                           Trennzeichenname(anderer) +
                           " getrennt: Die Trennzeichen wechseln, die Datei wird " + "nicht geladen.";
                if (nurZahlen(feld.Text, anderer) ||
                    (i > 0 && satz.Anzahl == 1 && Feldanzahl(feld.Text, anderer) == vorbild->Anzahl))
                    return Zeile(satz.Zeile) + " ist mit " + Trennzeichenname(anderer) + " getrennt, " +
                           Zeile(vorbild->Zeile) + " mit " + Trennzeichenname(trenner) +
                           ": Die Trennzeichen wechseln, die Datei wird nicht geladen.";
            }
        }
    }
    return std::nullopt;
}

// --- the table

struct Gelesen {
    std::vector<Datensatz> Saetze;  // the first records, as many as can reach the grid
    bool MehrDaten = false;         // a later record holds text, or a row below the grid's last
};

std::string Namensliste(const Datensatz& satz) {
    constexpr std::size_t kHoechstens = 6, kLaenge = 30;
    std::string liste;
    for (std::size_t i = 0; i < satz.Felder.size() && i < kHoechstens; ++i) {
        std::string name = satz.Felder[i].Text;
        if (name.size() > kLaenge) name = name.substr(0, kLaenge) + "…";
        liste += (i ? ", " : "") + InZeichen(name);
    }
    if (satz.Anzahl > kHoechstens) liste += ", …";
    return liste;
}

// R's write.csv puts the row names first, under an empty quoted name: "1", "2", ... in quotes.
bool RZeilennamen(const std::vector<Datensatz>& saetze) {
    if (saetze.size() < 2) return false;
    const Datensatz& kopf = saetze[0];
    if (kopf.Felder.size() < 2 || !kopf.Felder[0].Zitiert || !kopf.Felder[0].Text.empty()) return false;
    for (std::size_t i = 1; i < saetze.size(); ++i) {
        const auto& felder = saetze[i].Felder;
        if (felder.empty() || !felder[0].Zitiert || felder[0].Text != std::to_string(i)) return false;
    }
    return true;
}

// The first record holds column names when none of its fields is a number and below a name of its
// stands a column of numbers (empty cells allowed), as in "Gruppe;Wert" over "A;1,5".
bool Kopfzeile(const std::vector<Datensatz>& saetze) {
    if (saetze.size() < 2 || saetze[0].Leer()) return false;
    const auto& kopf = saetze[0].Felder;
    if (std::any_of(kopf.begin(), kopf.end(), [](const Feld& f) { return IstZahl(f.Text); })) return false;
    for (std::size_t s = 0; s < kopf.size(); ++s) {
        if (kopf[s].Text.empty()) continue;
        bool zahl = false, text = false;
        for (std::size_t i = 1; i < saetze.size(); ++i) {
            if (s >= saetze[i].Felder.size() || saetze[i].Felder[s].Text.empty()) continue;
            (IstZahl(saetze[i].Felder[s].Text) ? zahl : text) = true;
        }
        if (zahl && !text) return true;
    }
    return false;
}

// Numbers with the program's decimal separator, each column by the mark its numbers have. A column
// that mixes both marks gives the message, naming both lines; ersteSpalte: the file's column of the
// grid's first.
std::optional<std::string> DezimalzeichenAngleichen(std::vector<Datensatz>& saetze, std::size_t spalten,
                                                    char dezimaltrenner, int ersteSpalte) {
    for (std::size_t s = 0; s < spalten; ++s) {
        const Datensatz *punkt = nullptr, *komma = nullptr;
        for (const Datensatz& satz : saetze) {
            if (s >= satz.Felder.size()) continue;
            const Zahlart art = Art(satz.Felder[s].Text);
            if (art == Zahlart::Punkt && !punkt) punkt = &satz;
            if (art == Zahlart::Komma && !komma) komma = &satz;
            if (punkt && komma) {
                const Datensatz* spaeter = punkt->Zeile > komma->Zeile ? punkt : komma;
                const Datensatz* frueher = spaeter == punkt ? komma : punkt;
                const auto zelle = [s](const Datensatz* d) { return InZeichen(d->Felder[s].Text); };
                return Zeile(spaeter->Zeile) + " schreibt " + zelle(spaeter) + " mit Dezimal" +
                       (spaeter == punkt ? "punkt" : "komma") + ", " + Zeile(frueher->Zeile) +
                       " in derselben Spalte " + std::to_string(s + ersteSpalte) + " " + zelle(frueher) +
                       " mit Dezimal" + (frueher == punkt ? "punkt" : "komma") +
                       ". Eine Spalte braucht ein Dezimalzeichen; die Datei wird nicht geladen.";
            }
        }
        const char zeichen = punkt ? '.' : komma ? ',' : dezimaltrenner;
        if (zeichen == dezimaltrenner) continue;
        const Zahlart art = punkt ? Zahlart::Punkt : Zahlart::Komma;
        for (Datensatz& satz : saetze)
            if (s < satz.Felder.size() && Art(satz.Felder[s].Text) == art)
                std::replace(satz.Felder[s].Text.begin(), satz.Felder[s].Text.end(), zeichen, dezimaltrenner);
    }

    return std::nullopt;
}

}  // namespace

std::string Trennzeichenname(char trenner) {
    return trenner == '\t' ? std::string("Tabulator") : InZeichen(std::string(1, trenner));
}

Ladeergebnis TextdateiLesen(std::string_view bytes, bool vollstaendig, Tabelle& tabelle,
                            const Formateinstellungen& format, Rueckfragen& fragen,
                            Trennzeichenwahl trennzeichen) {
    const auto ablehnen = [&](const std::string& grund) {
        fragen.Fehler(grund);
        return Ladeergebnis::Abgelehnt;
    };
    std::string text = AlsUtf8(bytes, vollstaendig);
    if (!text.empty() && text.back() == '\x1A') text.pop_back();  // a DOS end-of-file mark is no data
    if (const int zeile = Steuerzeichenzeile(text))
        return ablehnen(Zeile(zeile) +
                        " enthält Steuerzeichen: Die Datei ist keine Text- oder CSV-Datei und wird nicht "
                        "geladen.");

    // Records that can reach the grid: a row of names, the grid's rows and one more to know that
    // the data go on below it.
    const std::size_t saetze = static_cast<std::size_t>(tabelle.Zeilen()) + 2;
    std::vector<std::string> hinweise;
    char trenner = trennzeichen.value_or('\0');
    if (!trennzeichen) {
        trenner = TrennzeichenErkennen(text, saetze);
        if (trenner == ',') {
            const Kommaprobe probe = KommaPruefen(text, saetze);
            if (probe.Dezimalkomma) {
                trenner = '\0';
                if (!probe.Eindeutig)
                    hinweise.push_back(
                        "Die Kommas werden als Dezimalkomma gelesen, die Datei als eine Spalte. Sind es "
                        "zwei Spalten, bitte das Trennzeichen „,“ vorgeben.");
            }
        }
    }

    // One column more than the grid, for R's row names.
    const std::size_t felder = static_cast<std::size_t>(tabelle.Spalten()) + 1;
    Gelesen gelesen;
    Zerleger zerleger(text, trenner);
    for (;;) {
        Datensatz satz;
        const Zerleger::Stand stand = zerleger.Lesen(satz, felder);
        if (stand == Zerleger::Stand::Satz) {
            if (gelesen.Saetze.size() < saetze) {
                for (Feld& f : satz.Felder)
                    if (!f.Zitiert && f.Text == "NA") f.Text.clear();
                gelesen.Saetze.push_back(std::move(satz));
                continue;
            }
            if (satz.Leer()) continue;
            gelesen.MehrDaten = true;
            break;
        }
        if (stand == Zerleger::Stand::ZuLang)
            return ablehnen(Zeile(satz.Zeile) + " ist länger als 1 MB und damit keine Zeile einer Tabelle; " +
                            "die Datei wird nicht geladen.");
        // The end of a part of the file may fall inside a quoted field.
        if (!vollstaendig) break;
        if (stand == Zerleger::Stand::OffenesZitat)
            return ablehnen("Das Anführungszeichen am Anfang eines Feldes in " +
                            Zeile(zerleger.ZitatZeile()) +
                            " wird bis zum Ende der Datei nicht geschlossen; die Datei wird nicht geladen.");
        break;
    }
    auto& saetzeGelesen = gelesen.Saetze;
    while (!saetzeGelesen.empty() && saetzeGelesen.back().Leer()) saetzeGelesen.pop_back();
    if (saetzeGelesen.empty() && !gelesen.MehrDaten)
        return ablehnen(vollstaendig ? "Die Datei enthält keine Daten." : kZuGross);

    if (!trennzeichen && trenner != '\0')
        if (const auto wechsel = Trennzeichenwechsel(saetzeGelesen, trenner)) return ablehnen(*wechsel);

    int ersteSpalte = 1;  // of the file, for messages
    if (RZeilennamen(saetzeGelesen)) {
        for (Datensatz& satz : saetzeGelesen) satz.Felder.erase(satz.Felder.begin());
        ersteSpalte = 2;
        hinweise.push_back(
            "Die erste Spalte enthält nur die Zeilennummern 1, 2, 3, … (Zeilennamen, wie R sie schreibt) "
            "und wird übersprungen.");
    }
    if (Kopfzeile(saetzeGelesen)) {
        hinweise.insert(hinweise.begin(), Zeile(saetzeGelesen.front().Zeile) + " (" +
                                              Namensliste(saetzeGelesen.front()) +
                                              ") enthält die Spaltennamen und wird übersprungen.");
        saetzeGelesen.erase(saetzeGelesen.begin());
    }

    // What reaches beyond the grid is cut off, as for any data file.
    const auto spalten = static_cast<std::size_t>(tabelle.Spalten());
    const auto zeilen = static_cast<std::size_t>(tabelle.Zeilen());
    bool beschnitten = false;
    for (std::size_t z = 0; z < saetzeGelesen.size(); ++z) {
        Datensatz& satz = saetzeGelesen[z];
        if (satz.Felder.size() > spalten) {
            for (std::size_t s = spalten; s < satz.Felder.size(); ++s)
                satz.TextDahinter = satz.TextDahinter || !satz.Felder[s].Text.empty();
            satz.Felder.resize(spalten);
        }
        beschnitten = beschnitten || satz.TextDahinter;
        gelesen.MehrDaten = gelesen.MehrDaten || (z >= zeilen && !satz.Leer());
    }
    // Of a part of the file, all the grid can take has been read only when data go on below it.
    if (!vollstaendig && !gelesen.MehrDaten) return ablehnen(kZuGross);
    beschnitten = beschnitten || gelesen.MehrDaten;
    if (saetzeGelesen.size() > zeilen) saetzeGelesen.resize(zeilen);

    if (const auto gemischt =
            DezimalzeichenAngleichen(saetzeGelesen, spalten, format.Dezimaltrenner, ersteSpalte))
        return ablehnen(*gemischt);

    if (beschnitten && !fragen.FrageOkAbbrechen(Meldungsart::Information, kTabelleBeschnitten))
        return Ladeergebnis::Abgebrochen;
    tabelle = Tabelle(tabelle.Spalten(), tabelle.Zeilen());
    for (std::size_t z = 0; z < saetzeGelesen.size(); ++z)
        for (std::size_t s = 0; s < saetzeGelesen[z].Felder.size(); ++s)
            tabelle.Setzen(static_cast<int>(s + 1), static_cast<int>(z + 1),
                           std::move(saetzeGelesen[z].Felder[s].Text));
    for (const auto& h : hinweise) fragen.Hinweis(h);
    return Ladeergebnis::Geladen;
}

std::string Textfeld(const std::string& zelle, char trenner) {
    const bool zahl = IstZahl(zelle);
    bool zitieren =
        zelle == "NA" || (!zelle.empty() && (Leerzeichen(zelle.front()) || Leerzeichen(zelle.back())));
    for (char c : zelle)
        zitieren = zitieren || c == '"' || c == '\r' || c == '\n' || c == trenner ||
                   (!zahl && std::find(kTrennzeichen.begin(), kTrennzeichen.end(), c) != kTrennzeichen.end());
    if (!zitieren) return zelle;
    std::string feld = "\"";
    for (char c : zelle) {
        if (c == '"') feld += '"';
        feld += c;
    }
    return feld + '"';
}

std::string CsvInhalt(const Tabelle& tabelle, const Formateinstellungen& format) {
    const Datenblock b = DatenAusdehnung(tabelle);
    std::string aus(kBomUtf8);
    for (int z = 1; z <= b.Zeilen; ++z) {
        for (int s = 1; s <= b.Spalten; ++s) {
            if (s > 1) aus += ';';
            std::string zelle = tabelle.Zelle(s, z);
            if (format.Dezimaltrenner != ',' && ZahlLesen(zelle, format))
                std::replace(zelle.begin(), zelle.end(), format.Dezimaltrenner, ',');
            aus += Textfeld(zelle, ';');
        }
        aus += "\r\n";
    }
    return aus;
}

}  // namespace vek
