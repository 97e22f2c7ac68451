#pragma once
// Chart pictures: the filters of the picture save dialog and the rule that completes a file name.
// Bitmaps come first, then vector pictures (SVG and PDF stand in for the Windows metafile formats).
#include <optional>
#include <string>
#include <vector>

namespace vek {

enum class Bildformat { Bmp, Png, Svg, Pdf };

struct Bildfilter {
    Bildformat Format;
    std::string Text;    // "Bitmaps (*.bmp)"
    std::string Endung;  // ".bmp"
};

// The filters in the order the save dialog offers them.
const std::vector<Bildfilter>& Bildfilterliste();

// The file name with the filter's extension appended unless its last four characters, in lower
// case, already are that extension: "grafik" -> "grafik.bmp", "GRAFIK.BMP" stays, "grafik.png" ->
// "grafik.png.bmp".
std::string BilddateiName(const std::string& name, Bildformat format);

// The format whose extension the name ends with, in any case ("x.PNG" is PNG); nothing for others.
std::optional<Bildformat> BildformatNachEndung(const std::string& name);

}  // namespace vek
