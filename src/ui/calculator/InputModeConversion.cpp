/*
 * Switches a segment between timecode, duration and tap input by reading its effective timecodes
 * at its frame rate and writing them back as the stored ones. Each switch also corrects the mode,
 * so that Time Length does not stay on a segment that takes a duration.
 */
#include "ui/calculator/InputModeConversion.h"

#include "calculator/FrameRate.h"
#include "calculator/Timecode.h"

namespace vellumar
{
InputMode inputModeOf (const SegmentData& segment) noexcept
{
    // Tap is checked first because tap input also sets isDurationMode, which would otherwise read
    // as duration input.
    if (segment.isTapTempoMode)
        return InputMode::tapTempo;

    return segment.isDurationMode ? InputMode::duration : InputMode::timecode;
}

void applyInputMode (SegmentData& segment, bool durationInput)
{
    const auto& rate = findFrameRate (segment.fpsLabel);
    const auto start = timecodeToSeconds (segment.effectiveStartTimecode, rate);
    const auto end = timecodeToSeconds (segment.effectiveEndTimecode, rate);

    segment.isDurationMode = durationInput;
    // Both the Timecode and the Duration button leave tap input here.
    segment.isTapTempoMode = false;
    segment.startTimecode = secondsToTimecode (start, rate);
    segment.endTimecode = secondsToTimecode (end, rate);
    // A start of 10 s and an end of 4 s give a duration of 0, not -6.
    segment.durationSeconds = end - start > 0.0 ? end - start : 0.0;

    if (durationInput && segment.mode == CalcMode::duration)
        segment.mode = CalcMode::barsBeats;
}

void applyTapTempoInput (SegmentData& segment)
{
    const auto& rate = findFrameRate (segment.fpsLabel);
    const auto start = timecodeToSeconds (segment.effectiveStartTimecode, rate);

    segment.isDurationMode = true;
    segment.isTapTempoMode = true;
    segment.startTimecode = secondsToTimecode (start, rate);
    segment.durationSeconds = 0.0;
    segment.endTimecode = segment.startTimecode;

    if (segment.mode == CalcMode::duration)
        segment.mode = CalcMode::barsBeats;
}

void applyModeChoice (SegmentData& segment, CalcMode mode) noexcept
{
    if (segment.isDurationMode && mode == CalcMode::duration)
        return;

    segment.mode = mode;
}
} // namespace vellumar
