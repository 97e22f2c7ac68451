#include "kern/druck/seitenlayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vek {
namespace {

// Every character 10 pixels wide, so widths are easy to follow.
class Festbreite : public Schriftmass {
public:
    int Breite(std::string_view text) const override {
        return 10 * static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
                   return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
               }));
    }
};

// 10 pixels per mm; left margin 150 (15 mm), top margin 200 (the offset), so 450 pixels of usable
// width (45 characters) on a 750 wide page; h = 20.
Seitengeometrie Geometrie(int breite = 750, int hoehe = 1000) {
    return {breite, hoehe, 0, 200, 10.0, 10.0, 20};
}

bool Hat(const Druckseite& seite, const Drucktext& text) {
    return std::find(seite.Texte.begin(), seite.Texte.end(), text) != seite.Texte.end();
}

bool HatText(const Druckseite& seite, const std::string& text) {
    return std::any_of(seite.Texte.begin(), seite.Texte.end(),
                       [&](const Drucktext& d) { return d.Text == text; });
}

std::vector<std::string> Gedruckt(const std::vector<Druckseite>& seiten) {
    std::vector<std::string> zeilen;
    for (const auto& s : seiten)
        for (std::size_t i = 1; i < s.Texte.size(); ++i) zeilen.push_back(s.Texte[i].Text);
    return zeilen;
}

TEST(ErgebnisSeiten, SeitenumbruchUndSeitennummern) {
    // LS = round(1.5 h) = 30; NL = round((1000 - 400) / 30) = 20: lines 2..19, 18 per page.
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 40; ++i) zeilen.push_back("Zeile " + std::to_string(i));
    const auto seiten = ErgebnisSeiten(zeilen, Geometrie(), Festbreite());
    ASSERT_EQ(seiten.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(seiten[p].Texte[0],
                  (Drucktext{150 + 550, 200, " - Seite " + std::to_string(p + 1) + " -"}));
        EXPECT_EQ(seiten[p].Texte.size(), p < 2 ? 19u : 5u);
    }
    EXPECT_TRUE(Hat(seiten[0], {150, 260, "Zeile 1"}));   // third line: T + 2 LS
    EXPECT_TRUE(Hat(seiten[0], {150, 770, "Zeile 18"}));  // T + 19 LS
    EXPECT_TRUE(Hat(seiten[1], {150, 260, "Zeile 19"}));
    EXPECT_EQ(Gedruckt(seiten), zeilen);

    // A page filled exactly gets no empty page after it; an empty report prints the page number.
    zeilen.resize(18);
    EXPECT_EQ(ErgebnisSeiten(zeilen, Geometrie(), Festbreite()).size(), 1u);
    const auto leer = ErgebnisSeiten({}, Geometrie(), Festbreite());
    ASSERT_EQ(leer.size(), 1u);
    EXPECT_EQ(leer[0].Texte.size(), 1u);

    // A page too small for two lines still takes one line each, and printing ends.
    EXPECT_EQ(ErgebnisSeiten({"a", "b", "c"}, Geometrie(750, 420), Festbreite()).size(), 3u);
}

TEST(ErgebnisSeiten, UmbruchAnBlankAbPosition10SonstAbschneiden) {
    std::string woerter;
    for (int i = 0; i < 33; ++i) woerter += "abcdefgh ";
    woerter += "abc";  // 300 characters, blanks every ninth
    const std::string fuenf = "abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh";
    struct Fall {
        std::string zeile;
        std::vector<std::string> gedruckt;
    };
    const std::vector<Fall> faelle = {
        {woerter, {fuenf, fuenf, fuenf, fuenf, fuenf, fuenf, "abcdefgh abcdefgh abcdefgh abc"}},
        {std::string(300, 'x'), {std::string(45, 'x')}},
        {"12345678 " + std::string(60, 'y'), {"12345678 " + std::string(36, 'y')}},  // blank at 9
        {"123456789 " + std::string(60, 'y'), {"123456789", std::string(45, 'y')}},  // blank at 10
        {std::string(45, 'z'), {std::string(45, 'z')}},                              // fits exactly
        {[] {
             std::string s;
             for (int i = 0; i < 50; ++i) s += "ü";
             return s;
         }(),
         {[] {
             std::string s;
             for (int i = 0; i < 45; ++i) s += "ü";
             return s;
         }()}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(Gedruckt(ErgebnisSeiten({f.zeile}, Geometrie(), Festbreite())), f.gedruckt);
    }
}

// A grid whose first `gefuellt` rows hold the text in every column.
Tabelle Voll(int spalten, int zeilen, const std::string& text, int gefuellt) {
    Tabelle t(spalten, zeilen);
    for (int s = 1; s <= spalten; ++s)
        for (int z = 1; z <= gefuellt; ++z) t.Setzen(s, z, text);
    return t;
}

Gitterbeschriftung Beschriftung(int spalten, int zeilen) {
    Gitterbeschriftung b;
    for (int s = 1; s <= spalten; ++s) b.Spalten.push_back("Stichprobe " + std::to_string(s));
    for (int z = 1; z <= zeilen; ++z) b.Zeilen.push_back("Wert " + std::to_string(z));
    return b;
}

TEST(DatenSeiten, ZeilenbloeckeUndSpaltengruppen) {
    // Usable width 1500; w(0) = 70 ("Wert 40"), w = 120 for columns 1..9, 130 from 10 on, gap 100:
    // groups 1..6, 7..12, 13..15. RP = round(600 / 20) - 7 = 23: row blocks 1..23 and 24..40.
    const auto seiten = DatenSeiten("t-Test", "KOPF", Voll(15, 60, "12,5", 40), Beschriftung(15, 60),
                                    Geometrie(1800), Festbreite());
    ASSERT_EQ(seiten.size(), 6u);
    const int erste[] = {1, 7, 13, 1, 7, 13}, letzte[] = {6, 12, 15, 6, 12, 15};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        const auto& s = seiten[p];
        EXPECT_EQ(s.Texte[0], (Drucktext{700, 200, " - Seite " + std::to_string(p + 1) + " -"}));
        EXPECT_EQ(s.Texte[1], (Drucktext{150, 240, "KOPF"}));
        EXPECT_EQ(s.Texte[2], (Drucktext{150, 280, "Daten für t-Test", true}));
        EXPECT_TRUE(Hat(s, {320, 320, "Stichprobe " + std::to_string(erste[p])}));
        EXPECT_TRUE(HatText(s, "Stichprobe " + std::to_string(letzte[p])));
        EXPECT_FALSE(HatText(s, "Stichprobe " + std::to_string(letzte[p] + 1)));
        EXPECT_FALSE(HatText(s, "Stichprobe " + std::to_string(erste[p] - 1)));
        const int z0 = p < 3 ? 1 : 24, z1 = p < 3 ? 23 : 40;
        EXPECT_TRUE(Hat(s, {150, 360, "Wert " + std::to_string(z0)}));
        EXPECT_TRUE(Hat(s, {150, 200 + 20 * (8 + z1 - z0), "Wert " + std::to_string(z1)}));
        EXPECT_FALSE(HatText(s, "Wert " + std::to_string(z1 + 1)));
        // Captions, corner cell and every row: (1 + rows) x (1 + columns) texts after the three above.
        EXPECT_EQ(s.Texte.size(), 3u + (2 + z1 - z0) * (2 + letzte[p] - erste[p]));
        ASSERT_EQ(s.Linien.size(), 2u);
        EXPECT_EQ(s.Linien[1], (Drucklinie{260, 320, 260, 200 + 20 * (9 + z1 - z0), 5}));
    }
    // The rule under the captions ends at the group's last column: 150 + 1270 + 120.
    EXPECT_EQ(seiten[0].Linien[0], (Drucklinie{150, 350, 1540, 350, 5}));
    EXPECT_TRUE(Hat(seiten[0], {150 + 1270, 360, "12,5"}));
}

TEST(DatenSeiten, AusdehnungEndetAnErsterLeererZeileUndSpalte) {
    Tabelle t(4, 6);
    t.Setzen(1, 1, "1");
    t.Setzen(1, 2, "2");
    t.Setzen(2, 2, "3");
    t.Setzen(3, 5, "weg");  // column 3 is empty in rows 1 and 2, row 3 is empty
    t.Setzen(4, 1, "weg");
    const auto seiten = DatenSeiten("x", "k", t, Beschriftung(4, 6), Geometrie(1800), Festbreite());
    ASSERT_EQ(seiten.size(), 1u);
    std::vector<std::string> texte;
    for (const auto& d : seiten[0].Texte) texte.push_back(d.Text);
    EXPECT_EQ(texte, (std::vector<std::string>{" - Seite 1 -", "k", "Daten für x", "", "Stichprobe 1",
                                               "Stichprobe 2", "Wert 1", "1", "", "Wert 2", "2", "3"}));

    // An empty grid prints the page header only.
    const auto leer = DatenSeiten("x", "k", Tabelle(3, 3), Beschriftung(3, 3), Geometrie(), Festbreite());
    ASSERT_EQ(leer.size(), 1u);
    EXPECT_EQ(leer[0].Texte.size(), 3u);
    EXPECT_TRUE(leer[0].Linien.empty());

    // A column wider than the page still gets a page of its own; three of them give three pages.
    const auto breit = DatenSeiten("x", "k", Voll(3, 2, std::string(100, 'w'), 2), Beschriftung(3, 2),
                                   Geometrie(), Festbreite());
    EXPECT_EQ(breit.size(), 3u);
}

}  // namespace
}  // namespace vek
