/*
 * Checks the target duration display of a segment for a series of timecode pairs and frame rates.
 * A range counts as reversed only when the end timecode lies before the start at the segment's
 * frame rate and duration input is off. A reversed range switches the colour to the warning
 * colour. The text is effectiveDurationSeconds to three decimals.
 */
#include "ui/calculator/TargetDuration.h"

#include "theme/Palette.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (TargetDuration, AmberOnlyWhileTheTimecodesRunBackwards)
{
    struct Case
    {
        const char *fps, *start, *end;
        bool durationInput;
        double seconds;
        bool reversed;
        const char* text;
    };
    const Case cases[] = {
        { "24", "00:00:00:00", "00:00:10:00", false, 10.0, false, "10.000 s" },
        { "24", "00:00:08:00", "00:00:05:00", false, -3.0, true, "-3.000 s" },
        { "24", "00:00:05:00", "00:00:05:00", false, 0.0, false, "0.000 s" },
        { "24", "00:00:08:00", "00:00:05:00", true, 0.0, false, "0.000 s" },
        // 00:00:10;00 at drop frame lies 2 frames past 00:00:09;28 ...
        { "29.97 DF", "00:00:10;00", "00:00:09;28", false, -0.0667, true, "-0.067 s" },
        // ... but read at 24 fps, 28 frames would spill over.
        { "24", "00:00:10:00", "00:00:09:28", false, 0.1667, false, "0.167 s" },
    };
    for (const auto& c : cases)
    {
        SegmentData s;
        s.fpsLabel = c.fps;
        s.isDurationMode = c.durationInput;
        s.effectiveStartTimecode = c.start;
        s.effectiveEndTimecode = c.end;
        // The seconds are given directly, so the case can show a negative duration without
        // computing it from the timecodes.
        s.effectiveDurationSeconds = c.seconds;

        // Reversal is judged from frames at the segment's rate, not from string order. The same
        // pair of strings is reversed at drop frame but not at 24 fps.
        EXPECT_EQ (isTimecodeRangeReversed (s), c.reversed) << c.fps << " " << c.start << " " << c.end;
        EXPECT_EQ (targetDurationColour (s), c.reversed ? theme::warning : theme::textPrimary);
        EXPECT_EQ (targetDurationText (s), c.text);
    }
    EXPECT_EQ (theme::warning, juce::Colour (0xffd2962f));
}
} // namespace
} // namespace vellumar
