#include "calculator/NumberText.h"

#include "calculator/CalculatorFormulas.h"

#include <algorithm>
#include <cmath>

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
    const auto rounded = std::round (bpm);

    if (std::abs (rounded) < 9.0e18)
        return juce::String (static_cast<juce::int64> (rounded)) + " BPM";

    return juce::String (rounded) + " BPM";
}

juce::String formatStarRating (std::int32_t stars)
{
    const auto filled = std::clamp (stars, std::int32_t { 1 }, std::int32_t { 5 });
    return juce::String::repeatedString (juce::String::charToString (0x2605), filled)
         + juce::String::repeatedString (juce::String::charToString (0x2606), 5 - filled);
}
} // namespace vellumar
