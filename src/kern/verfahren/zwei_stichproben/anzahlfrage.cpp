#include "kern/verfahren/zwei_stichproben/anzahlfrage.h"

#include <algorithm>
#include <string>

#include "kern/eingabe/ganzzahl_pruefen.h"
#include "kern/eingabe/zahl_lesen.h"

namespace vek {

std::int32_t AnzahlAufteilungen(int n1, int n2) {
    // C(N, i+1) = C(N, i) * (N - i) / (i + 1) is exact at every step; the coefficients grow with i
    // up to k = min(n1, n2) <= N/2, so the first one beyond the bound decides.
    const int N = n1 + n2;
    const int k = std::min(n1, n2);
    std::uint64_t c = 1;
    for (int i = 0; i < k; ++i) {
        c = c * static_cast<std::uint64_t>(N - i) / static_cast<std::uint64_t>(i + 1);
        if (c > static_cast<std::uint64_t>(HoechsteAnzahl)) return -1;
    }
    return static_cast<std::int32_t>(c);
}

std::int32_t AnzahlVorzeichenmuster(int n) { return n <= 30 ? std::int32_t{1} << n : -1; }

Anzahlfrage AnzahlfrageStellen(std::int32_t ppmax, const Formateinstellungen& format) {
    const std::int32_t hoechstens = ppmax == -1 ? HoechsteAnzahl : ppmax;
    const std::string grenze = std::to_string(hoechstens);
    Anzahlfrage frage;
    if (ppmax == -1)
        frage.Text = {"Insgesamt sind über " + grenze + " Permutationen möglich.", ""};
    else
        frage.Text = {"Insgesamt sind " + grenze + " Permutationen möglich.", ""};
    frage.Text.push_back("Wieviele Permutationen sollen durchgeführt werden (1-" + grenze + ")?");
    frage.Vorschlag = std::to_string(ppmax != -1 && ppmax <= 100000 ? ppmax : 100000);
    frage.Pruefen = [hoechstens, format](const std::string& text) {
        return GanzzahlPruefen(1, hoechstens, text, format);
    };
    return frage;
}

std::optional<std::int32_t> AnzahlErfragen(Rueckfragen& fragen, std::int32_t ppmax,
                                           const Formateinstellungen& format) {
    const Anzahlfrage frage = AnzahlfrageStellen(ppmax, format);
    const auto text = fragen.AnzahlPermutationen(frage);
    if (!text) return std::nullopt;
    // A front end hands back only what the check passed; check again rather than trust it.
    if (frage.Pruefen(*text)) return std::nullopt;
    return static_cast<std::int32_t>(*GanzzahlLesen(*text));
}

}  // namespace vek
