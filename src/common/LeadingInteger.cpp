#include "common/LeadingInteger.h"

#include "common/Rounding.h"

#include <algorithm>
#include <limits>

namespace vellumar
{
std::int32_t readLeadingInteger (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();

    while (p.isWhitespace())
        ++p;

    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }

    // Stops growing one past the range, which saturates to the same end.
    constexpr std::int64_t beyond = (std::int64_t) std::numeric_limits<std::int32_t>::max() + 2;
    std::int64_t value = 0;
    for (; p.isDigit(); ++p)
        value = std::min (beyond, value * 10 + (std::int64_t) (*p - '0'));

    return saturateToInt32 (negative ? -value : value);
}
} // namespace vellumar
