#include "kern/dateien/bilddatei.h"

#include <cctype>

namespace vek {

const std::vector<Bildfilter>& Bildfilterliste() {
    static const std::vector<Bildfilter> filter = {
        {Bildformat::Bmp, "Bitmaps (*.bmp)", ".bmp"},
        {Bildformat::Png, "PNG-Bilder (*.png)", ".png"},
        {Bildformat::Svg, "SVG-Vektorgrafiken (*.svg)", ".svg"},
        {Bildformat::Pdf, "PDF-Dokumente (*.pdf)", ".pdf"},
    };
    return filter;
}

std::string BilddateiName(const std::string& name, Bildformat format) {
    std::string endung;
    for (const auto& f : Bildfilterliste())
        if (f.Format == format) endung = f.Endung;
    std::string ende = name.size() >= endung.size() ? name.substr(name.size() - endung.size()) : name;
    for (char& c : ende) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ende == endung ? name : name + endung;
}

std::optional<Bildformat> BildformatNachEndung(const std::string& name) {
    for (const auto& f : Bildfilterliste())
        if (BilddateiName(name, f.Format) == name) return f.Format;
    return std::nullopt;
}

}  // namespace vek
