#include "kern/numerik/normalzufall.h"

namespace vek {

KnuthZufall::KnuthZufall(std::int32_t startwert) {
    constexpr std::int32_t Saat = 1618033;
    std::int32_t mj = (Saat - (startwert < 0 ? -startwert : startwert)) % Modul;
    if (mj < 0) mj += Modul;
    ma_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
        const int ii = (21 * i) % 55;
        ma_[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += Modul;
        mj = ma_[ii];
    }
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 55; ++i) {
            ma_[i] -= ma_[1 + (i + 30) % 55];
            if (ma_[i] < 0) ma_[i] += Modul;
        }
    inext_ = 0;
    inextp_ = 31;
}

}  // namespace vek
