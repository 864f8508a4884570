#pragma once

#include <cstdint>

namespace vellumar
{
// The first index in [first, last] at which a predicate holds, for a
// predicate that is false up to some index and true from there on; last + 1
// when it never holds. Lets the recommendation searches jump to the few bar
// counts that can win instead of walking every one.
template <typename Predicate>
std::int64_t firstIndexWhere (std::int64_t first, std::int64_t last, Predicate&& holds)
{
    auto low = first;
    auto high = last + 1;

    while (low < high)
    {
        const auto middle = low + (high - low) / 2;

        if (holds (middle))
            high = middle;
        else
            low = middle + 1;
    }

    return low;
}
} // namespace vellumar
