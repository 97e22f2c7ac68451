#pragma once
// Sorting and the median of sorted values.
//
// Array convention: the program's data arrays are 1-based (values at 1..n). They are held as a
// std::vector<T> of n + 1 elements whose element 0 is unused; EinsBisN(v, n) gives the std::span over
// the n values, and every routine here and in rangbildung.h takes such a span (or a 0-based array
// directly). QuickSort is the exception: it works on any indexable array with bounds in that array's
// own indexing (QuickSort(v, 1, n) on a 1-based vector, QuickSort(s, 0, n - 1) on a span); the result
// is the same either way because the pivot position (L + R) div 2 moves with the bounds.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace vek {

template <typename T>
std::span<T> EinsBisN(std::vector<T>& feld, std::size_t n) {
    return std::span<T>(feld).subspan(1, n);
}
template <typename T>
std::span<const T> EinsBisN(const std::vector<T>& feld, std::size_t n) {
    return std::span<const T>(feld).subspan(1, n);
}

// Sorts a[L..R] ascending in place: Hoare's partition around the value at (L + R) div 2, exact
// comparisons, no median-of-three and no insertion sort, so equal values end up in the order this
// particular scheme leaves them (callers depend on it; std::sort would differ). The two parts left
// after a partition are disjoint, so sorting the smaller one by recursion and the larger one in the
// loop gives the same array as the plain double recursion, with a depth of at most log2(n).
template <typename Feld>
void QuickSort(Feld&& a, std::ptrdiff_t L, std::ptrdiff_t R) {
    using std::swap;
    while (L < R) {
        std::ptrdiff_t i = L;
        std::ptrdiff_t j = R;
        const auto pivot = a[(L + R) / 2];
        do {
            while (a[i] < pivot) ++i;
            while (a[j] > pivot) --j;
            if (i <= j) {
                swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - L < R - i) {
            if (L < j) QuickSort(a, L, j);
            L = i;
        } else {
            if (i < R) QuickSort(a, i, R);
            R = j;
        }
    }
}

// Sorts all values of the span: QuickSort over its positions.
template <typename T>
void Sortiere(std::span<T> a) {
    if (!a.empty()) QuickSort(a, 0, static_cast<std::ptrdiff_t>(a.size()) - 1);
}

// Median of sorted values: the middle value for odd n, the mean of the two middle values for even n.
// NaN for no values.
double Median(std::span<const double> sortiert);
// Median of values in any order: of a sorted copy.
double MedianVon(std::span<const double> werte);

}  // namespace vek
