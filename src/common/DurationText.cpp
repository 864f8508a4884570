#include "common/DurationText.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vellumar
{
namespace
{
juce::String twoDigits (std::int64_t value)
{
    return juce::String (value).paddedLeft ('0', 2);
}

// Minutes as a plain number, then the seconds as two digits.
juce::String minutesAndSeconds (std::int64_t minutes, std::int64_t seconds)
{
    return juce::String (minutes) + ":" + twoDigits (seconds);
}
} // namespace

juce::String formatCueDuration (double seconds)
{
    const auto rounded = std::isfinite (seconds) ? std::round (seconds) : 0.0;
    const auto total = static_cast<std::int64_t> (std::max (0, saturateToInt32 (rounded)));
    const auto hours = total / 3600;

    if (hours == 0)
        return minutesAndSeconds (total / 60, total % 60);

    return juce::String (hours) + ":" + twoDigits ((total / 60) % 60) + ":" + twoDigits (total % 60);
}

juce::String formatSummaryDuration (double seconds)
{
    // Kept to a range that converts exactly; nobody schedules a billion hours.
    constexpr double largest = 1.0e15;
    const double rounded = std::isnan (seconds) ? 0.0 : std::round (std::clamp (seconds, 0.0, largest));
    const auto whole = static_cast<std::int64_t> (rounded);

    if (whole < 60)
        return juce::String (whole) + " s";

    return minutesAndSeconds (whole / 60, whole % 60);
}
} // namespace vellumar
