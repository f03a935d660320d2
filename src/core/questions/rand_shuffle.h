#pragma once

#include <algorithm>
#include <cstdlib>

/// Reorders a range with the standard `rand`. Fewer than two elements draw no number.
template <class Iterator>
void randShuffle(Iterator first, Iterator last) {
    for (int i = 1; i < last - first; ++i) {
        const int j = std::rand() % (i + 1);
        if (i != j) std::iter_swap(first + i, first + j);
    }
}
