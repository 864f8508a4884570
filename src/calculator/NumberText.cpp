/*
 * Formats seconds, tempos, tempo shifts and star ratings as display text. It also reads a leading
 * integer from text by atoi's rules, but saturates instead of overflowing.
 */
#include "calculator/NumberText.h"

#include "calculator/CalculatorFormulas.h"
#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vellumar
{
// fixedText never shows a zero as "-0.000".
juce::String formatSeconds (double seconds)
{
    return fixedText (seconds, 3) + " s";
}

juce::String formatBpm (double bpm)
{
    return fixedText (bpm, 3) + " BPM";
}

juce::String formatBpmShift (double difference)
{
    // Without the 0.0, -0.0 would print as "+-0.000".
    const auto value = difference + 0.0;
    return (value >= 0.0 ? "+" : "") + fixedText (value, 3) + " BPM";
}

juce::String formatRoundedBpm (double bpm)
{
    // std::round takes halves away from zero, so -2.5 gives -3.
    const auto rounded = std::round (bpm);

    if (std::abs (rounded) < 9.0e18)
        return juce::String (static_cast<juce::int64> (rounded)) + " BPM";

    return juce::String (rounded) + " BPM";
}

juce::String formatStarRating (std::int32_t stars)
{
    // Ratings outside the range are clamped: 0 shows one black star, and 7 shows five.
    const auto filled = std::clamp (stars, std::int32_t { 1 }, std::int32_t { 5 });
    return juce::String::repeatedString (juce::String::charToString (0x2605), filled)
         + juce::String::repeatedString (juce::String::charToString (0x2606), 5 - filled);
}

std::int32_t readLeadingInteger (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();

    // For "  -42abc", the spaces are skipped, the minus sign and the digits 42 are read, reading
    // stops at 'a', and the result is -42.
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
    // Negated, the cap still lies below the 32-bit minimum, so "-9999999999" saturates to that
    // minimum.
    std::int64_t value = 0;
    for (; p.isDigit(); ++p)
        value = std::min (beyond, value * 10 + (std::int64_t) (*p - '0'));

    return saturateToInt32 (negative ? -value : value);
}
} // namespace vellumar
