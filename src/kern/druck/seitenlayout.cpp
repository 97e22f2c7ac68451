#include "kern/druck/seitenlayout.h"

#include <algorithm>

#include "kern/numerik/hilfsfunktionen.h"

namespace vek {
namespace {

int Px(long double wert) { return static_cast<int>(Runden(wert)); }

// Byte offsets where the characters of a UTF-8 text begin, plus the text's size at the end.
std::vector<std::size_t> Zeichenanfaenge(std::string_view text) {
    std::vector<std::size_t> anfang;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) anfang.push_back(i);
    anfang.push_back(text.size());
    return anfang;
}

// Breaks report lines into printed lines and places them on pages.
class Ergebnissatz {
public:
    Ergebnissatz(const Seitengeometrie& g, const Schriftmass& mass) : g_(g), mass_(mass) {
        links_ = RandLinks(g);
        oben_ = RandOben(g);
        abstand_ = std::max(1, Px(1.5L * g.Grundhoehe));
        zeilenProSeite_ = Px(static_cast<long double>(g.Hoehe - 2 * oben_) / abstand_);
        breite_ = g.Breite - 2 * links_;
        NeueSeite();
    }

    void Zeile(std::string_view rest) {
        while (mass_.Breite(rest) > breite_) {
            const auto anfang = Zeichenanfaenge(rest);
            const std::size_t zeichen = anfang.size() - 1;
            // The longest beginning that ends just before a blank at character position 10 or later.
            std::size_t blank = 0;
            for (std::size_t k = zeichen; k-- > 9;) {
                if (rest[anfang[k]] == ' ' && mass_.Breite(rest.substr(0, anfang[k])) <= breite_) {
                    blank = k;
                    break;
                }
            }
            if (blank == 0) {
                Drucken(rest.substr(0, anfang[LaengstePassende(rest, anfang)]));
                return;  // no blank to break at: the rest of this line is not printed
            }
            Drucken(rest.substr(0, anfang[blank]));
            rest = rest.substr(anfang[blank] + 1);
        }
        Drucken(rest);
    }

    std::vector<Druckseite> Seiten() && { return std::move(seiten_); }

private:
    // Number of characters of the longest beginning that fits the width.
    std::size_t LaengstePassende(std::string_view text, const std::vector<std::size_t>& anfang) const {
        std::size_t gut = 0, schlecht = anfang.size() - 1;
        while (schlecht - gut > 1) {
            const std::size_t mitte = (gut + schlecht) / 2;
            if (mass_.Breite(text.substr(0, anfang[mitte])) <= breite_)
                gut = mitte;
            else
                schlecht = mitte;
        }
        return gut;
    }

    void NeueSeite() {
        seiten_.emplace_back();
        seiten_.back().Texte.push_back(
            {links_ + Px(55.0L * g_.PixelProMmX), oben_, Seitennummer(static_cast<int>(seiten_.size()))});
        zeile_ = 2;
    }

    void Drucken(std::string_view text) {
        // Every page takes at least one line, however small the page.
        if (zeile_ >= zeilenProSeite_ && zeile_ > 2) NeueSeite();
        seiten_.back().Texte.push_back(
            {links_, oben_ + Px(static_cast<long double>(zeile_) * abstand_), std::string(text)});
        ++zeile_;
    }

    const Seitengeometrie& g_;
    const Schriftmass& mass_;
    int links_ = 0, oben_ = 0, abstand_ = 1, zeilenProSeite_ = 0, breite_ = 0, zeile_ = 2;
    std::vector<Druckseite> seiten_;
};

// A cell of the grid with its captions: row 0 and column 0 are the captions.
std::string_view GitterZelle(const Tabelle& t, const Gitterbeschriftung& b, int spalte, int zeile) {
    if (spalte == 0 && zeile == 0) return b.Ecke;
    if (zeile == 0)
        return static_cast<std::size_t>(spalte) <= b.Spalten.size() ? std::string_view(b.Spalten[spalte - 1])
                                                                    : std::string_view();
    if (spalte == 0)
        return static_cast<std::size_t>(zeile) <= b.Zeilen.size() ? std::string_view(b.Zeilen[zeile - 1])
                                                                  : std::string_view();
    return t.Zelle(spalte, zeile);
}

struct Gruppenspalte {
    int Spalte;
    int x;  // offset from the left margin
};

}  // namespace

int RandLinks(const Seitengeometrie& g) { return std::max(Px(15.0L * g.PixelProMmX), g.VersatzLinks); }
int RandOben(const Seitengeometrie& g) { return std::max(Px(15.0L * g.PixelProMmY), g.VersatzOben); }

std::string Seitennummer(int seite) { return " - Seite " + std::to_string(seite) + " -"; }

std::vector<Druckseite> ErgebnisSeiten(const std::vector<std::string>& zeilen, const Seitengeometrie& g,
                                       const Schriftmass& mass) {
    Ergebnissatz satz(g, mass);
    for (const auto& z : zeilen) satz.Zeile(z);
    return std::move(satz).Seiten();
}

std::vector<Druckseite> DatenSeiten(const std::string& titel, const std::string& kopfzeile,
                                    const Tabelle& tabelle, const Gitterbeschriftung& beschriftung,
                                    const Seitengeometrie& g, const Schriftmass& mass) {
    // Rows up to the first row without data, columns up to the first column empty in those rows.
    int letzteZeile = 0;
    for (int z = 1; z <= tabelle.Zeilen(); ++z) {
        bool leer = true;
        for (int s = 1; s <= tabelle.Spalten() && leer; ++s) leer = tabelle.Zelle(s, z).empty();
        if (leer) break;
        letzteZeile = z;
    }
    int letzteSpalte = 0;
    for (int s = 1; s <= tabelle.Spalten(); ++s) {
        bool leer = true;
        for (int z = 1; z <= letzteZeile && leer; ++z) leer = tabelle.Zelle(s, z).empty();
        if (leer) break;
        letzteSpalte = s;
    }

    std::vector<int> breite(letzteSpalte + 1, 0);
    for (int s = 0; s <= letzteSpalte; ++s)
        for (int z = 0; z <= letzteZeile; ++z)
            breite[s] = std::max(breite[s], mass.Breite(GitterZelle(tabelle, beschriftung, s, z)));

    const int links = RandLinks(g), oben = RandOben(g);
    const int h = g.Grundhoehe;
    const int luecke = Px(10.0L * g.PixelProMmX);
    const int nutzbar = g.Breite - 2 * links;
    // However small the page, every page takes one row and one column.
    const int zeilenProSeite =
        std::max(1, static_cast<int>(Px(static_cast<long double>(g.Hoehe - 2 * oben) / std::max(1, h)) - 7));

    std::vector<std::vector<Gruppenspalte>> gruppen;
    for (int c0 = 1; c0 <= letzteSpalte;) {
        std::vector<Gruppenspalte> gruppe;
        int x = breite[0] + luecke;
        for (int c = c0; c <= letzteSpalte && (gruppe.empty() || x + breite[c] < nutzbar); ++c) {
            gruppe.push_back({c, x});
            x += breite[c] + luecke;
        }
        c0 += static_cast<int>(gruppe.size());
        gruppen.push_back(std::move(gruppe));
    }
    if (gruppen.empty()) gruppen.emplace_back();

    auto y = [&](long double zeile) { return oben + Px(zeile * h); };
    const int stift = std::max(1, Px(0.5L * g.PixelProMmX));
    std::vector<Druckseite> seiten;
    auto kopf = [&]() -> Druckseite& {
        Druckseite& seite = seiten.emplace_back();
        seite.Texte.push_back(
            {links + Px(55.0L * g.PixelProMmX), y(0), Seitennummer(static_cast<int>(seiten.size()))});
        seite.Texte.push_back({links, y(2), kopfzeile});
        seite.Texte.push_back({links, y(4), "Daten für " + titel, true});
        return seite;
    };
    if (letzteZeile == 0) {
        kopf();
        return seiten;
    }

    for (int z0 = 1; z0 <= letzteZeile; z0 += zeilenProSeite) {
        const int z1 = std::min(letzteZeile, z0 + zeilenProSeite - 1);
        for (const auto& gruppe : gruppen) {
            Druckseite& seite = kopf();
            auto gitterzeile = [&](int z, int zeile) {
                seite.Texte.push_back(
                    {links, y(zeile), std::string(GitterZelle(tabelle, beschriftung, 0, z))});
                for (const auto& sp : gruppe)
                    seite.Texte.push_back({links + sp.x, y(zeile),
                                           std::string(GitterZelle(tabelle, beschriftung, sp.Spalte, z))});
            };
            gitterzeile(0, 6);
            for (int z = z0; z <= z1; ++z) gitterzeile(z, 8 + z - z0);
            const int rechts =
                gruppe.empty() ? links + breite[0] : links + gruppe.back().x + breite[gruppe.back().Spalte];
            seite.Linien.push_back({links, y(7.5L), rechts, y(7.5L), stift});
            const int xs = links + breite[0] + Px(4.0L * g.PixelProMmX);
            seite.Linien.push_back({xs, y(6), xs, y(8 + z1 - z0 + 1), stift});
        }
    }
    return seiten;
}

}  // namespace vek
