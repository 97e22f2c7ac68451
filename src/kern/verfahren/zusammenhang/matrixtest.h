#pragma once
// The permutation tests of two matrices of the same shape: the rows and columns of A are rearranged
// against B, and for each rearrangement the Mantel statistic Z (sum of cross-products), the Mantel
// statistic on midranks R and the concordance statistic Kr (per row, the signs of all pairs of cells)
// are compared with their observed values. A cell that is blank in either matrix takes no part.
//
// All rearrangements are enumerated in Heap's order, one exchange of two labels at a time; Z, R and Kr
// are updated for that exchange only (O(n) for Z and R, O(n m) for Kr) instead of being summed anew.
// The counts are those of the direct sums (Auswerten) over every rearrangement: R and Kr are integers
// in disguise and updated exactly; Z is exact too when the values are integers after scaling by powers
// of two, and otherwise a Z that comes within rounding reach of the observed one is summed anew.
// Comparisons are exact, except that a Z of values that are not exact in binary (0.1, 0.2, ...) counts
// as equal to the observed one within 1e-12 of the largest sum of magnitudes: mathematically equal sums
// taken in another order differ in their last bits, and an exact comparison would split such ties.
#include <cstdint>
#include <span>
#include <vector>

#include "kern/numerik/zeitlimit.h"

namespace vek {

// A blank cell of a matrix.
inline constexpr double Matrixleer = -999999.0;

struct Matrixwahl {
    bool Z = true, R = true, Kr = true;
};

// The statistics of one rearrangement.
struct Matrixwerte {
    long double Z = 0, R = 0;
    std::int64_t Kr = 0;
};

// For each statistic the rearrangements whose value is not below (rechts) and not above (links) the
// observed one (exact comparisons), and the number evaluated.
struct Matrixzaehlung {
    std::int64_t ZRechts = 0, ZLinks = 0, RRechts = 0, RLinks = 0, KrRechts = 0, KrLinks = 0, N = 0;
};

enum class Matrixhalt { Keiner, Zeit, Benutzer };

class Matrixtest {
public:
    // A and B row by row, n rows of m values, blanks as Matrixleer. quadrat: one permutation of n
    // labels serves rows and columns (n == m); otherwise rows and columns are permuted independently.
    Matrixtest(std::span<const double> A, std::span<const double> B, int n, int m, bool quadrat,
               Matrixwahl wahl);

    int n() const { return n_; }
    int m() const { return m_; }

    // The statistics with A's rows in the order `zeilen` and its columns in the order `spalten` (0-based
    // labels): Z and R summed in extended precision over the cells row by row.
    Matrixwerte Auswerten(std::span<const int> zeilen, std::span<const int> spalten) const;
    // The observed values (identity permutations) and each row's share of the observed Kr.
    Matrixwerte Beobachtet() const { return beobachtet_; }
    const std::vector<std::int64_t>& KrZeilen() const { return krZeilen_; }

    // n! (quadrat) or n! m!: the number of rearrangements.
    long double Gesamtzahl() const;

    // Every rearrangement, in Heap's order of exchanges, counted into z.
    Matrixhalt Exakt(Matrixzaehlung& z, Zeitlimit& limit) const;
    // R random rearrangements drawn by ZufallGemischt from the seed -13: a permutation of k labels
    // takes for position g = 1..k the label at place Trunc(u (k - g + 1) + 1) of those left. quadrat:
    // one permutation for rows and columns. Otherwise the larger side is always permuted, the smaller
    // only when a further draw is below (smaller)!/(larger)!; when not, it keeps its order.
    Matrixhalt Zufall(std::int32_t R, Matrixzaehlung& z, Zeitlimit& limit) const;

private:
    friend class Matrixlauf;

    int n_, m_, mp_;
    bool quadrat_;
    Matrixwahl wahl_;
    // A and B for Z (blank: 0), twice the midranks for R (blank: 0), all row by row; for Kr A's values
    // by their order (blank: NaN) in rows of mp_ >= m entries (a multiple of 8, padded with NaN) and B's
    // concordance signs per row, sign(b[i][j] - b[i][k]) at [(i m + j) mp_ + k] (0 for a blank and in
    // the padding), so the inner loops run over whole vectors.
    std::vector<double> az_, bz_, ar_, br_;
    std::vector<float> ak_, sb_;
    // Z is summed exactly in double when A and B are integers after scaling by these powers of two.
    bool zExakt_ = false;
    double zToleranz_ = 0;     // otherwise: the largest rounding error of an updated Z
    long double zGleich_ = 0;  // and the distance within which a Z equals the observed one
    Matrixwerte beobachtet_;
    std::vector<std::int64_t> krZeilen_;

    // Twice Kr of row i when A's row holds the values x (ak_ form, mp_ entries) in column order.
    std::int64_t KrZeile(int i, const float* x) const;
};

}  // namespace vek
