/*
 * Converts between the Project screen's field texts or combo item numbers and the model's values:
 * cue status, difficulty, frame-rate setting, reel count and a cue's reel. Each function reads
 * only its arguments and keeps no state, so they can be called in any order.
 */
#include "ui/project/ProjectScreenText.h"

#include "calculator/FrameRate.h"
#include "calculator/NumberText.h"
#include "export/CueTextFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace vellumar
{
juce::String statusLabel (int status)
{
    // The label is built from the model value, so any item number other than 1 shows the
    // in-progress text.
    return cueStatusText (cueStatusFromInt (status));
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
    // The label is copied into a std::string, so the returned setting holds no juce::String.
    return { row.label.toStdString(), row.fps, row.dropFrame };
}

int parseReelCount (const juce::String& text)
{
    // The text is trimmed first so that " 3 " reads as 3. from_chars stops at the first non-digit,
    // so "3a" also gives 3.
    const auto trimmed = text.trim().toStdString();
    const auto* first = trimmed.data();
    const auto* last = first + trimmed.size();

    // from_chars takes a minus but not a plus; a plus with a minus is no number.
    if (first != last && *first == '+')
        if (++first != last && *first == '-')
            return 0;

    int value = 0;
    // A parse error such as no digits or a value beyond int gives 0, never a partial value.
    return std::from_chars (first, last, value).ec == std::errc() ? value : 0;
}

std::int32_t cueReelFromText (const juce::String& text, std::int32_t currentReel)
{
    const auto trimmed = text.trim();

    if (trimmed.isEmpty())
        return currentReel;

    // The leading integer is clamped to at least 1, so "0" becomes reel 1.
    return std::max (1, readLeadingInteger (trimmed));
}
} // namespace vellumar
