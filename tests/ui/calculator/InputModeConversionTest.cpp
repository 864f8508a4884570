/*
 * Checks the conversions between timecode, duration and tap-tempo input. applyInputMode,
 * applyTapTempoInput and applyModeChoice each change a segment in place, and inputModeOf reports
 * which input button is active. Every segment starts from onTheTimeline, which fixes the frame
 * rate and where the segment lies.
 */
#include "ui/calculator/InputModeConversion.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
SegmentData onTheTimeline (const char* fps, const char* start, const char* end, bool durationInput, bool tapInput = false)
{
    SegmentData s;
    s.fpsLabel = fps;
    s.isDurationMode = durationInput;
    s.isTapTempoMode = tapInput;
    s.startTimecode = "99:00:00:00"; // never read: the effective timecodes are
    s.endTimecode = "98:00:00:00";
    s.effectiveStartTimecode = start;
    s.effectiveEndTimecode = end;
    // 123 s matches no case, so each expected duration must come from the effective timecodes.
    s.durationSeconds = 123.0;
    return s;
}

TEST (InputModeConversion, TimecodeAndDurationButtonsKeepTheSegmentsPlace)
{
    struct Case
    {
        SegmentData segment;
        bool durationInput;
        const char *start, *end;
        double duration;
    };
    // Worked numbers: at 24 fps, 00:00:05:00 to 00:00:15:12 is 10 s and 12 frames, 10.5 s. At 25
    // fps, 2 s and 5 frames is 2.2 s. An end before the start gives 0. In drop-frame, 30 frames
    // are 1.001 s. The unknown rate gives 1.5 s for 1 s and 12 frames, as 24 fps would.
    const Case cases[] = {
        { onTheTimeline ("24", "00:00:05:00", "00:00:15:12", false), true, "00:00:05:00", "00:00:15:12", 10.5 },
        { onTheTimeline ("24", "00:00:08:00", "00:00:05:00", false), true, "00:00:08:00", "00:00:05:00", 0.0 },
        { onTheTimeline ("25", "00:00:02:00", "00:00:04:05", true), false, "00:00:02:00", "00:00:04:05", 2.2 },
        { onTheTimeline ("29.97 DF", "00:01:00;02", "00:01:01;02", false), true, "00:01:00;02", "00:01:01;02", 1.001 },
        { onTheTimeline ("24", "00:00:00:00", "00:00:03:00", true, true), false, "00:00:00:00", "00:00:03:00", 3.0 },
        { onTheTimeline ("nonsense", "00:00:01:00", "00:00:02:12", false), true, "00:00:01:00", "00:00:02:12", 1.5 },
    };
    for (const auto& c : cases)
    {
        auto s = c.segment;
        applyInputMode (s, c.durationInput);
        EXPECT_EQ (s.isDurationMode, c.durationInput) << c.start;
        // Either button leaves tap input off, even when the segment was tapping.
        EXPECT_FALSE (s.isTapTempoMode) << c.start;
        EXPECT_EQ (s.startTimecode, c.start);
        EXPECT_EQ (s.endTimecode, c.end);
        // A tolerance, since the drop-frame length 1.001 is not exact in binary.
        EXPECT_NEAR (s.durationSeconds, c.duration, 1e-9) << c.start;
    }
}

TEST (InputModeConversion, DurationInputCannotComputeADuration)
{
    struct Case
    {
        bool durationInput;
        CalcMode before, after;
    };
    // Switching to duration input turns the Time Length mode into bars and beats and leaves the
    // other modes as they were. Switching to timecode keeps Time Length.
    const Case cases[] = {
        { true, CalcMode::duration, CalcMode::barsBeats },
        { true, CalcMode::tempo, CalcMode::tempo },
        { false, CalcMode::duration, CalcMode::duration },
        { true, CalcMode::cueOptimiser, CalcMode::cueOptimiser },
    };
    for (const auto& c : cases)
    {
        // The segment starts in the opposite input mode, so each case is a real switch.
        auto s = onTheTimeline ("24", "00:00:00:00", "00:00:10:00", ! c.durationInput);
        s.mode = c.before;
        applyInputMode (s, c.durationInput);
        EXPECT_EQ (s.mode, c.after) << (int) c.before;
    }
}

TEST (InputModeConversion, TapTempoStartsAnEmptySegmentWhereTheOldOneStarted)
{
    for (const auto mode : { CalcMode::duration, CalcMode::perfectFit })
    {
        auto s = onTheTimeline ("25", "00:00:07:10", "00:00:20:00", false);
        s.mode = mode;
        // The new segment starts and ends at the old start with no length, and tap input also sets
        // the duration flag.
        applyTapTempoInput (s);

        EXPECT_TRUE (s.isDurationMode);
        EXPECT_TRUE (s.isTapTempoMode);
        EXPECT_EQ (s.startTimecode, "00:00:07:10");
        EXPECT_EQ (s.endTimecode, "00:00:07:10");
        EXPECT_EQ (s.durationSeconds, 0.0);
        EXPECT_EQ (s.mode, mode == CalcMode::duration ? CalcMode::barsBeats : mode);
        EXPECT_EQ (inputModeOf (s), InputMode::tapTempo);
    }
}

TEST (InputModeConversion, TheModeSelectorsChoiceAndTheActiveButton)
{
    struct Case
    {
        bool durationInput, tapInput;
        CalcMode chosen, result;
        InputMode active;
    };
    // With duration or tap input, a choice of Time Length is refused and the segment keeps its
    // Perfect Fit. With timecode input the choice is taken. Tap input shows as the active button
    // even though the duration flag is also set.
    const Case cases[] = {
        { true, false, CalcMode::duration, CalcMode::perfectFit, InputMode::duration },
        { true, true, CalcMode::duration, CalcMode::perfectFit, InputMode::tapTempo },
        { true, false, CalcMode::tempo, CalcMode::tempo, InputMode::duration },
        { false, false, CalcMode::duration, CalcMode::duration, InputMode::timecode },
    };
    for (const auto& c : cases)
    {
        auto s = onTheTimeline ("24", "00:00:00:00", "00:00:10:00", c.durationInput, c.tapInput);
        s.mode = CalcMode::perfectFit;
        applyModeChoice (s, c.chosen);
        EXPECT_EQ (s.mode, c.result) << (int) c.chosen;
        EXPECT_EQ (inputModeOf (s), c.active);
    }
}
} // namespace
} // namespace vellumar
