#include "kern/verfahren/mehrere_stichproben/friedman_exakt.h"

#include <algorithm>
#include <stdexcept>

namespace vek {

namespace {

// The distinct permutations of one block's doubled ranks.
std::vector<std::vector<int>> Permutationen(std::vector<int> block) {
    std::sort(block.begin(), block.end());
    std::vector<std::vector<int>> alle;
    do alle.push_back(block);
    while (std::next_permutation(block.begin(), block.end()));
    return alle;
}

}  // namespace

std::int64_t FriedmanAnordnungen(std::span<const std::vector<int>> doppelraenge) {
    std::int64_t a = 1;
    for (const auto& block : doppelraenge) a *= static_cast<std::int64_t>(Permutationen(block).size());
    return a;
}

FriedmanZaehlung FriedmanExaktZaehlen(std::span<const std::vector<int>> doppelraenge, std::int64_t vierS,
                                      Zeitlimit& limit) {
    FriedmanZaehlung z;
    const std::size_t n = doppelraenge.size();
    if (n == 0) return z;
    const std::size_t k = doppelraenge[0].size();
    if (k < 2 || k > 8 || 2 * k * n >= 256)
        throw std::invalid_argument("FriedmanExaktZaehlen: design too large");
    const int mitte = static_cast<int>(n * (k + 1));  // n(k + 1): the doubled mean rank sum

    // A state is the vector of partial doubled rank sums of treatments 1..k - 1 (the last follows from
    // the total), each sum offset by its least possible value 2·(blocks so far) and held in a dense
    // grid of side 2(k - 1)n + 1.
    const int seite = static_cast<int>(2 * (k - 1) * n + 1);
    const std::size_t d = k - 1;
    std::size_t zellen = 1;
    for (std::size_t j = 0; j < d; ++j) zellen *= static_cast<std::size_t>(seite);

    struct Zustand {
        std::vector<int> D;  // partial doubled sums of treatments 1..k (all k, for the last block)
        std::int64_t anzahl;
    };
    std::vector<Zustand> zustaende{{std::vector<int>(k, 0), 1}};
    std::vector<std::int64_t> gitter;
    std::vector<std::vector<std::vector<int>>> perms;
    for (const auto& block : doppelraenge) perms.push_back(Permutationen(block));

    for (std::size_t b = 0; b < n; ++b) {
        const auto& P = perms[b];
        const bool letzter = b + 1 == n;
        if (limit.Anhalten()) {
            z.Angehalten = true;
            z.Anteil = static_cast<double>(b) / static_cast<double>(n);
            return z;
        }
        limit.Fortschritt(static_cast<double>(b) / static_cast<double>(n));
        if (letzter) {
            // S for every state and last-block permutation: 4S = Σ (D_j + d_j - mitte)².
            for (std::size_t s = 0; s < zustaende.size(); ++s) {
                if ((s & 1023) == 1023 && limit.Anhalten()) {
                    z.Angehalten = true;
                    z.Anteil = (static_cast<double>(b) + static_cast<double>(s) / zustaende.size()) / n;
                    return z;
                }
                const Zustand& st = zustaende[s];
                std::int64_t extrem = 0;
                for (const auto& p : P) {
                    std::int64_t v = 0;
                    for (std::size_t j = 0; j < k; ++j) {
                        const std::int64_t a = st.D[j] + p[j] - mitte;
                        v += a * a;
                    }
                    if (v >= vierS) ++extrem;
                }
                z.Extrem += extrem * st.anzahl;
                z.Gesamt += static_cast<std::int64_t>(P.size()) * st.anzahl;
            }
            break;
        }
        // Convolution: every state moved by every permutation of this block.
        gitter.assign(zellen, 0);
        const int basis = static_cast<int>(2 * (b + 1));  // least doubled sum after this block
        for (const Zustand& st : zustaende)
            for (const auto& p : P) {
                std::size_t index = 0;
                for (std::size_t j = 0; j < d; ++j)
                    index = index * static_cast<std::size_t>(seite) +
                            static_cast<std::size_t>(st.D[j] + p[j] - basis);
                gitter[index] += st.anzahl;
            }
        int total = 0;
        for (std::size_t j = 0; j < k; ++j) total += zustaende[0].D[j] + P[0][j];
        std::vector<Zustand> neu;
        for (std::size_t index = 0; index < zellen; ++index) {
            if (gitter[index] == 0) continue;
            Zustand st{std::vector<int>(k, 0), gitter[index]};
            std::size_t rest = index;
            int teil = 0;
            for (std::size_t j = d; j-- > 0;) {
                st.D[j] = static_cast<int>(rest % static_cast<std::size_t>(seite)) + basis;
                rest /= static_cast<std::size_t>(seite);
                teil += st.D[j];
            }
            st.D[d] = total - teil;
            neu.push_back(std::move(st));
        }
        zustaende = std::move(neu);
    }
    limit.Fortschritt(1.0);
    return z;
}

}  // namespace vek
