#include "ui/project/ProjectScreenText.h"

#include "calculator/FrameRate.h"
#include "common/Rounding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace vellumar
{
namespace
{
// Reads a number as C's atoi does: leading white space and a sign, then digits
// up to the first other character; none give 0. A number past the integer
// range gives the nearest end of it rather than wrapping.
int readLikeAtoi (const juce::String& text)
{
    auto p = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*p))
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
    while (juce::CharacterFunctions::isDigit (*p))
    {
        value = std::min (beyond, value * 10 + (std::int64_t) (*p - '0'));
        ++p;
    }

    return saturateToInt32 (negative ? -value : value);
}
} // namespace

juce::String statusLabel (int status)
{
    return status == 1 ? "Completed" : "In Progress";
}

CueStatus cueStatusFromInt (int status)
{
    return status == 1 ? CueStatus::completed : CueStatus::inProgress;
}

CueDifficulty cueDifficultyFromInt (int difficulty)
{
    if (difficulty == 1)
        return CueDifficulty::difficult;

    if (difficulty == 2)
        return CueDifficulty::complex;

    return CueDifficulty::standard;
}

FpsSetting fpsSettingForLabel (const juce::String& label)
{
    const auto& row = findFrameRate (label);
    return { row.label.toStdString(), row.fps, row.dropFrame };
}

int parseReelCount (const juce::String& text)
{
    const auto trimmed = text.trim().toStdString();
    const auto* first = trimmed.data();
    const auto* last = first + trimmed.size();

    // from_chars takes a minus but not a plus; a plus with a minus is no number.
    if (first != last && *first == '+')
        if (++first != last && *first == '-')
            return 0;

    int value = 0;
    return std::from_chars (first, last, value).ec == std::errc() ? value : 0;
}

std::int32_t cueReelFromText (const juce::String& text, std::int32_t currentReel)
{
    const auto trimmed = text.trim();

    if (trimmed.isEmpty())
        return currentReel;

    return std::max (1, readLikeAtoi (trimmed));
}

} // namespace vellumar
