/*
 * Derives the TARGET DURATION read-out from a segment. The text is its formatted effective
 * duration. The colour switches to the warning colour when, in timecode input, the start converts
 * to more seconds than the end.
 */
#include "ui/calculator/TargetDuration.h"

#include "calculator/FrameRate.h"
#include "calculator/NumberText.h"
#include "calculator/Timecode.h"
#include "theme/Palette.h"

namespace vellumar
{
bool isTimecodeRangeReversed (const SegmentData& segment)
{
    if (segment.isDurationMode)
        return false;

    const auto& rate = findFrameRate (segment.fpsLabel);
    return timecodeToSeconds (segment.effectiveStartTimecode, rate) > timecodeToSeconds (segment.effectiveEndTimecode, rate);
}

juce::String targetDurationText (const SegmentData& segment)
{
    return formatSeconds (segment.effectiveDurationSeconds);
}

juce::Colour targetDurationColour (const SegmentData& segment)
{
    return isTimecodeRangeReversed (segment) ? theme::warning : theme::textPrimary;
}
} // namespace vellumar
