/*
 * Turns field text into numbers: whole numbers digit by digit with saturation, decimals through
 * the framework's parser with a finiteness check.
 */
#include "ui/calculator/CalculatorFieldText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumar
{
std::int32_t readWholeNumberField (const juce::String& text)
{
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;

    // For "  42x" the trimmed text reads 4, then 2, then stops at x, giving 42.
    for (auto p = text.trim().getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (c < '0' || c > '9')
            break;

        // Clamping at each digit keeps the 64-bit accumulator far from overflow: it never exceeds
        // highest * 10 + 9.
        value = std::min (value * 10 + (c - '0'), highest);
    }

    return static_cast<std::int32_t> (value);
}

std::optional<double> readDecimalField (const juce::String& text, DecimalFieldRead when)
{
    const auto trimmed = text.trim();

    if (trimmed == ".")
        return when == DecimalFieldRead::onCommit ? std::optional<double> (0.0) : std::nullopt;

    if (trimmed.isEmpty())
        return 0.0;

    const auto value = trimmed.getDoubleValue();

    if (! std::isfinite (value))
        return std::nullopt;

    return value;
}
} // namespace vellumar
